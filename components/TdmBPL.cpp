/*
 * Draws the six images once, each on a transparent 16 x 16 premultiplied ARGB canvas. The
 * constructor's list order must follow the Imagem enum, because ImageListBPL looks images up by
 * that index. Instancia builds the single instance on first call as a function-local static.
 */
#include "components/TdmBPL.h"

#include <QPainter>
#include <QPolygon>

namespace {

QImage Nova() {
  QImage i(16, 16, QImage::Format_ARGB32_Premultiplied);
  i.fill(Qt::transparent);
  return i;
}

QImage Seta(bool descendente) {
  QImage i = Nova();
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // Both arrows are solid white triangles without an outline; cima points up, baixo points down.
  const QPolygon cima({QPoint(8, 4), QPoint(13, 11), QPoint(3, 11)});
  const QPolygon baixo({QPoint(3, 5), QPoint(13, 5), QPoint(8, 12)});
  p.drawPolygon(descendente ? baixo : cima);
  return i;
}

QImage Caixa(bool marcada) {
  QImage i = Nova();
  QPainter p(&i);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(2, 2, 11, 11);
  if (marcada) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(4, 8, 7, 11);
    p.drawLine(7, 11, 12, 4);
  }
  return i;
}

QImage Radio(bool marcado) {
  QImage i = Nova();
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  if (marcado) {
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
  }
  return i;
}

}  // namespace

// The list order fixes the indices: arrows 0 to 1, check boxes 2 to 3, radio buttons 4 to 5.
TdmBPL::TdmBPL() { imagens_ = {Seta(false), Seta(true), Caixa(true), Caixa(false), Radio(true), Radio(false)}; }

const TdmBPL &TdmBPL::Instancia() {
  static const TdmBPL instancia;
  return instancia;
}
