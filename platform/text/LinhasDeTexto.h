#pragma once
#include <QByteArray>
#include <QStringList>

namespace vorda::text {

// The lines of a text file another program wrote: Windows-1252, or the
// encoding a leading byte-order mark names (UTF-8, UTF-16), the mark itself
// dropped. Lines end in CR LF, LF or CR alike; the end of the last line is
// no line of its own, and an empty file has none.
QStringList LinhasDeTexto(const QByteArray &bytes);

}  // namespace vorda::text
