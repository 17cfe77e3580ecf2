#pragma once
// How a text is set on a printed page. The preview, the printer and the PDF
// all paint at kDpiImpressao, and texts are measured at that resolution
// with the font as this machine resolves it (whatever family that is), so
// the lines measured are the lines printed.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/report/Pagina.h"

namespace vorda::report {

// Resolution of every device a report is painted on.
constexpr int kDpiImpressao = 1200;

// `texto` broken into the lines that fit `largura` millimetres: at word
// boundaries, inside a word only when that word alone is wider. A line
// feed in the text always ends a line. Blanks at the end of a broken line
// are dropped. Never empty: an empty text is one empty line.
QStringList QuebraLinhas(const QString &texto, const QFont &fonte, double largura);

// Millimetres from the top of one line of `fonte` to the top of the next.
double AlturaLinha(const QFont &fonte);

// `texto` set in `retangulo`: its lines as QuebraLinhas gives them at the
// rectangle's width, and the rectangle grown downwards until it holds them
// all (never shrunk).
ItemTexto ComporTexto(const QRectF &retangulo, const QString &texto, const QFont &fonte, Qt::Alignment alinhamento);

}  // namespace vorda::report
