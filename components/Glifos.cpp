/*
 * Draws the widgets' small pictures in code on transparent pixmaps. Bitmap maps a resource name to
 * one of the drawing functions, Fechar draws the close cross, and NumeroDeImagens tells how many
 * equal square frames a glyph strip holds.
 */
#include "components/Glifos.h"

#include <QPainter>

namespace vorda::comp {

namespace {

// The transparent fill leaves only the drawn strokes over the button face.
QPixmap Vazio(int w, int h) {
  QPixmap p(w, h);
  p.fill(Qt::transparent);
  return p;
}

// The two calendar names differ only in the colour of this top band.
QPixmap Calendario(const QColor &faixa) {
  QPixmap p = Vazio(16, 16);
  QPainter g(&p);
  g.setPen(Qt::black);
  g.setBrush(Qt::white);
  g.drawRect(1, 2, 13, 12);
  g.fillRect(2, 3, 12, 3, faixa);
  g.setPen(Qt::darkGray);
  // Three rows by four columns of dots, 12 in all, stand for the days.
  for (int y = 8; y <= 12; y += 2)
    for (int x = 3; x <= 12; x += 3) g.drawPoint(x, y);
  return p;
}

QPixmap Calculadora() {
  QPixmap p = Vazio(16, 16);
  QPainter g(&p);
  g.setPen(Qt::black);
  g.setBrush(QColor(220, 220, 220));
  g.drawRect(2, 1, 11, 14);
  g.fillRect(4, 3, 8, 3, QColor(180, 220, 180));
  // Three rows by three columns of small bars, 9 keys in all.
  for (int y = 8; y <= 13; y += 2)
    for (int x = 4; x <= 11; x += 3) g.fillRect(x, y, 2, 1, Qt::black);
  return p;
}

QPixmap Pontos() {
  QPixmap p = Vazio(12, 12);
  QPainter g(&p);
  // Three 2 by 2 squares at x 1, 5 and 9.
  for (int x = 1; x <= 9; x += 4) g.fillRect(x, 8, 2, 2, Qt::black);
  return p;
}

}  // namespace

QPixmap Glifos::Bitmap(const QString &nome) {
  if (nome == QLatin1String("DBDATEED_CALEN")) return Calendario(QColor(0, 0, 128));
  if (nome == QLatin1String("DATEED_CALEN")) return Calendario(QColor(128, 0, 0));
  if (nome == QLatin1String("DBNUMED_CALC")) return Calculadora();
  if (nome == QLatin1String("DOTS")) return Pontos();
  return {};
}

QPixmap Glifos::Fechar() {
  QPixmap p = Vazio(9, 9);
  QPainter g(&p);
  g.setPen(QPen(Qt::black, 1.5));
  g.drawLine(1, 1, 7, 7);
  g.drawLine(7, 1, 1, 7);
  return p;
}

int Glifos::NumeroDeImagens(const QPixmap &glifo) {
  // E.g. 64 by 16 gives 4 frames and 48 by 16 gives 3, while 80 by 16 would give 5 and so counts
  // as 1.
  if (glifo.isNull() || glifo.height() == 0) return 1;
  if (glifo.width() % glifo.height() != 0) return 1;
  const int n = glifo.width() / glifo.height();
  return n >= 1 && n <= 4 ? n : 1;
}

}  // namespace vorda::comp
