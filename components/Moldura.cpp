/*
 * Draws the frame as four one-pixel lines, changing the painter's pen between them; the pen is
 * left set to the second colour afterwards.
 */
#include "components/Moldura.h"

#include <QPainter>

namespace vorda::comp {

void DesenhaMoldura(QPainter &p, const QRect &q, const QColor &cimaEsquerda, const QColor &baixoDireita) {
  p.setPen(cimaEsquerda);
  p.drawLine(q.topLeft(), q.topRight());
  p.drawLine(q.topLeft(), q.bottomLeft());
  p.setPen(baixoDireita);
  p.drawLine(q.bottomLeft(), q.bottomRight());
  p.drawLine(q.topRight(), q.bottomRight());
}

}  // namespace vorda::comp
