/*
 * Paints the program icon at several square sizes: Desenha draws one pixmap per side length, and
 * IconePrograma collects them into a single QIcon.
 */
#include "app/IconePrograma.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap Desenha(int lado) {
  QPixmap imagem(lado, lado);
  imagem.fill(Qt::transparent);
  QPainter p(&imagem);
  p.setRenderHint(QPainter::Antialiasing);
  // The frame pen is 1/16 of the side, and the rectangle is inset by half of it so the stroke
  // stays inside. At 16 pixels the rectangle runs from 0.5 to 15.5.
  const qreal borda = lado / 16.0;
  const QRectF quadro(borda / 2, borda / 2, lado - borda, lado - borda);
  p.setPen(QPen(QColor(0x33, 0xcc, 0xcc), borda));
  p.setBrush(Qt::black);
  p.drawRoundedRect(quadro, lado / 6.0, lado / 6.0);
  // The "V": two strokes meeting at the bottom.
  QPainterPath v;
  v.moveTo(lado * 0.24, lado * 0.22);
  v.lineTo(lado * 0.50, lado * 0.80);
  v.lineTo(lado * 0.76, lado * 0.22);
  p.setPen(QPen(QColor(0x33, 0xcc, 0xcc), lado / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(v);
  return imagem;
}

}  // namespace

QIcon IconePrograma() {
  QIcon icone;
  for (int lado : {16, 24, 32, 48, 64, 128}) icone.addPixmap(Desenha(lado));
  return icone;
}
