/*
 * Builds the 256-colour table only when a colour really changes, and paints one line per pixel
 * along the direction from it; a change of direction only repaints.
 */
#include "components/TEvGradient.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/Widgets.h"

namespace {
int Arredonda(double v) { return int(std::nearbyint(v)); }
}  // namespace

TEvGradient::TEvGradient(QWidget *parent) : QWidget(parent) {
  beginColor_ = CorBGR(16711680);
  endColor_ = CorBGR(0);
  resize(100, 100);
  ConstroiPaleta();
}

void TEvGradient::setBeginColor(const QColor &cor) {
  if (cor == beginColor_) return;
  beginColor_ = cor;
  ConstroiPaleta();
  update();
}

void TEvGradient::setEndColor(const QColor &cor) {
  if (cor == endColor_) return;
  endColor_ = cor;
  ConstroiPaleta();
  update();
}

void TEvGradient::setDirection(TEvFillDirection direcao) {
  if (direcao == direction_) return;
  direction_ = direcao;
  update();
}

// Entry i is begin + i x (end - begin) / 255 per channel, rounded half to even, so entry 0 is
// BeginColor and entry 255 is EndColor.
void TEvGradient::ConstroiPaleta() {
  paleta_.clear();
  const int r1 = beginColor_.red(), g1 = beginColor_.green(), b1 = beginColor_.blue();
  const int r2 = endColor_.red(), g2 = endColor_.green(), b2 = endColor_.blue();
  for (int i = 0; i <= 255; ++i)
    paleta_.append(QColor(Arredonda(r1 + i * (r2 - r1) / 255.0), Arredonda(g1 + i * (g2 - g1) / 255.0),
                          Arredonda(b1 + i * (b2 - b1) / 255.0)));
  ++construcoes_;
}

void TEvGradient::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const int h = height(), w = width();
  const bool vertical = direction_ == TEvFillDirection::fdTopToBottom || direction_ == TEvFillDirection::fdBottomToTop;
  const int tamanho = vertical ? h : w;
  // A zero size would divide by zero below.
  if (tamanho == 0) return;
  for (int a = 0; a <= tamanho; ++a) {
    p.setPen(paleta_.value(Arredonda(253.0 / tamanho * a + 1)));
    switch (direction_) {
      case TEvFillDirection::fdTopToBottom: p.drawLine(0, a, w, a); break;
      case TEvFillDirection::fdBottomToTop: p.drawLine(0, h - a, w, h - a); break;
      case TEvFillDirection::fdLeftToRight: p.drawLine(a, 0, a, h); break;
      case TEvFillDirection::fdRightToLeft: p.drawLine(w - a, 0, w - a, h); break;
    }
  }
}
