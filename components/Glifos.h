#pragma once
// Pictures of the in-house widgets, drawn in code: the edit buttons' glyphs
// by their resource names ("DBDATEED_CALEN", "DATEED_CALEN",
// "DBNUMED_CALC", "DOTS") and the close button of the calendar.
#include <QPixmap>
#include <QString>

namespace vorda::comp {

class Glifos {
 public:
  // The picture of a resource name; a null pixmap for an unknown name.
  static QPixmap Bitmap(const QString &nome);
  static QPixmap Fechar();
  // Images in a glyph strip: width / height when the width is a whole
  // multiple of the height and the quotient is at most 4, else 1.
  static int NumeroDeImagens(const QPixmap &glifo);
};

}  // namespace vorda::comp
