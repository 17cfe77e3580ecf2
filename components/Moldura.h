#pragma once
// The one-pixel 3-D frame of the in-house controls: the top and left edges of
// `q` in one colour, the bottom and right edges in another (the corners
// belong to the edges drawn last).
#include <QColor>
#include <QRect>

class QPainter;

namespace vorda::comp {

void DesenhaMoldura(QPainter &p, const QRect &q, const QColor &cimaEsquerda, const QColor &baixoDireita);

}  // namespace vorda::comp
