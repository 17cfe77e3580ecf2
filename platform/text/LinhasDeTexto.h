#pragma once
#include <QByteArray>
#include <QStringList>

namespace vorda::text {

// How a text file another program wrote is encoded: Windows-1252 unless a
// byte-order mark at its head names a Unicode form.
enum class Codificacao { Cp1252, Utf8, Utf16Le, Utf16Be };
Codificacao CodificacaoDe(const QByteArray &bytes);

// The lines of such a file, the mark dropped. Lines end in CR LF, LF or CR
// alike; the end of the last line is no line of its own, and an empty file
// has none.
QStringList LinhasDeTexto(const QByteArray &bytes);

// `texto` in `codificacao`, with its byte-order mark for a Unicode form.
QByteArray CodificaTexto(const QString &texto, Codificacao codificacao);

}  // namespace vorda::text
