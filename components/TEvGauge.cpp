/*
 * Lays out and paints the gauge's fill. Inset and LarguraCaixa give the fill area and the box
 * width, Ajusta resizes the widget to fit them when AutoSize is on, and Preenchimento renders the
 * fill into an image that paintEvent draws inside the border and bevel. Most setters store the
 * value, then resize and/or ask for a repaint. setProgress instead compares the fill's signature
 * before and after the change, and repaints at once only when that changes. Both the signature and
 * the image round with Arredonda, so they agree on what is shown.
 */
#include "components/TEvGauge.h"

#include <QPainter>
#include <cmath>

#include "components/Moldura.h"
#include "platform/ui/Widgets.h"

namespace {
// Round half to even, as the fill's counts are rounded.
int Arredonda(double v) { return int(std::nearbyint(v)); }
}  // namespace

// The widget starts at 200 x 18, and Ajusta then snaps its width to whole boxes. With inset 2, box
// space 1 and 20 boxes, the free width is 200 - 4 - 19 = 177. Each box is ceil(177 / 20) = 9
// pixels, and the width becomes 9 x 20 + 4 + 19 = 203, which then divides exactly.
TEvGauge::TEvGauge(QWidget *parent) : QWidget(parent) {
  boxColor_ = CorBGR(8388608);
  color_ = palette().color(QPalette::Button);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  resize(200, 18);
  Ajusta();
}

int TEvGauge::Inset() const {
  return (bevelStyle_ != TEvGaugeBevel::bvNone ? 1 : 0) + (borderStyle_ == TBorderStyle::bsSingle ? 1 : 0) + margin_;
}

// Takes the width left after both insets and the quantas - 1 gaps, and divides it by quantas,
// rounding up. The boxes therefore reach the right edge or pass it, and Ajusta takes the overshoot
// in. A width too small gives 0, never a negative width.
int TEvGauge::LarguraCaixa(int quantas) const {
  const double livre = width() - 2 * Inset() - boxSpace_ * (quantas - 1);
  return qMax(0, int(std::ceil(livre / quantas)));
}

double TEvGauge::Fracao() const {
  // Measured from MinValue, so a range not starting at 0 still fills 0..1.
  return double(float(progress_ - minValue_) / float(maxValue_ - minValue_));
}

void TEvGauge::Repinta() { update(); }

// Acts only with AutoSize on. Boxes get exactly n boxes, n - 1 gaps and both insets; a picture
// gets its own size plus the insets; a bar keeps its size. ajustando_ stops the resizeEvent that
// resize() can send from running Ajusta again inside itself.
void TEvGauge::Ajusta() {
  if (!autoSize_ || ajustando_) return;
  ajustando_ = true;
  const int i = Inset();
  if (gaugeStyle_ == TEvGaugeStyle::gsBoxes) {
    resize(LarguraCaixa(boxNumber_) * boxNumber_ + 2 * i + boxSpace_ * (boxNumber_ - 1), height());
  } else if (gaugeStyle_ == TEvGaugeStyle::gsImage && !image_.isNull()) {
    resize(image_.width() + 2 * i, image_.height() + 2 * i);
  }
  ajustando_ = false;
}

void TEvGauge::setAutoSize(bool ajusta) {
  autoSize_ = ajusta;
  Ajusta();
}

void TEvGauge::setBevelStyle(TEvGaugeBevel estilo) {
  bevelStyle_ = estilo;
  Ajusta();
  Repinta();
}

void TEvGauge::setBorderStyle(TBorderStyle borda) {
  borderStyle_ = borda;
  Ajusta();
  Repinta();
}

void TEvGauge::setBoxColor(const QColor &cor) {
  if (cor == boxColor_) return;
  boxColor_ = cor;
  Repinta();
}

// Without AutoSize the width stays, and the count becomes the number of boxes of the new width
// that fit, rounded up. At width 203 with inset 2, box space 1 and 30 asked, boxes are ceil(170 /
// 30) = 6 wide, and 199 / 7 = 28.4 gives 29 boxes.
void TEvGauge::setBoxNumber(int quantas) {
  if (quantas < 2 || quantas > 100 || quantas == boxNumber_) return;
  boxNumber_ = quantas;
  if (autoSize_) {
    Ajusta();
  } else {
    const double x = double(width() - 2 * Inset()) / (LarguraCaixa(quantas) + boxSpace_);
    boxNumber_ = int(x) + (x > std::floor(x) ? 1 : 0);
  }
  Repinta();
}

void TEvGauge::setBoxSpace(int espaco) {
  if (espaco < 1 || espaco > 10 || espaco == boxSpace_) return;
  boxSpace_ = espaco;
  Ajusta();
  Repinta();
}

void TEvGauge::setGaugeStyle(TEvGaugeStyle estilo) {
  gaugeStyle_ = estilo;
  Ajusta();
  Repinta();
}

void TEvGauge::setImage(const QImage &imagem) {
  image_ = imagem.copy();
  Ajusta();
  Repinta();
}

void TEvGauge::setMargin(int margem) {
  if (margem < 0 || margem > 9 || margem == margin_) return;
  margin_ = margem;
  Ajusta();
  Repinta();
}

void TEvGauge::setMaxValue(int valor) {
  if (valor == maxValue_ || valor <= minValue_) return;
  maxValue_ = valor;
  progress_ = qBound(minValue_, progress_, maxValue_);
  Repinta();
}

void TEvGauge::setMinValue(int valor) {
  if (valor == minValue_ || valor >= maxValue_) return;
  minValue_ = valor;
  progress_ = qBound(minValue_, progress_, maxValue_);
  Repinta();
}

// A step too small to change a box, a bar pixel or the percentage costs no paint. With 20 boxes
// and no percentage, going from 20 to 22 in 0..100 gives 4.4 boxes, rounded to 4 as before. A real
// change repaints only the fill area, at once rather than queued, and not while hidden.
void TEvGauge::setProgress(int valor) {
  const int novo = qBound(minValue_, valor, maxValue_);
  if (novo == progress_) return;
  const QString antes = Assinatura();
  progress_ = novo;
  if (Assinatura() == antes || !isVisible()) return;
  const int i = Inset();
  repaint(i, i, width() - 2 * i, height() - 2 * i);
}

void TEvGauge::setShowPercent(bool mostra) {
  if (mostra == showPercent_) return;
  showPercent_ = mostra;
  Repinta();
}

void TEvGauge::setColor(const QColor &cor) {
  color_ = cor;
  Repinta();
}

void TEvGauge::Add(int valor) { setProgress(progress_ + valor); }

void TEvGauge::Initialize(int min, int max) {
  setMinValue(min);
  setMaxValue(max);
  setProgress(0);
}

QString TEvGauge::Assinatura() const {
  const double f = Fracao();
  const int largura = width() - 2 * Inset();
  int cheio = 0;
  if (gaugeStyle_ == TEvGaugeStyle::gsBoxes) cheio = Arredonda(f * boxNumber_);
  else cheio = Arredonda(largura * f);
  return QString::number(cheio) + u'/' + (showPercent_ ? QString::number(Arredonda(f * 100)) : QString());
}

// The image is the widget less its insets; when that leaves no area, the null image is returned
// unpainted. Boxes are laid from x = 0 at every box width plus gap. The picture's own left
// fraction is stretched over the fill's left fraction.
QImage TEvGauge::Preenchimento() const {
  const int i = Inset();
  QImage bmp(qMax(0, width() - 2 * i), qMax(0, height() - 2 * i), QImage::Format_RGB32);
  if (bmp.isNull()) return bmp;
  bmp.fill(color_);
  QPainter p(&bmp);
  p.setPen(Qt::NoPen);
  p.setBrush(boxColor_);
  const double f = Fracao();
  if (gaugeStyle_ == TEvGaugeStyle::gsBoxes) {
    const int w = LarguraCaixa(boxNumber_);
    const int caixas = Arredonda(f * boxNumber_);
    for (int k = 0, x = 0; k < caixas; ++k, x += w + boxSpace_) p.drawRect(x, 0, w, bmp.height());
  } else if (gaugeStyle_ == TEvGaugeStyle::gsBar) {
    p.drawRect(0, 0, Arredonda(bmp.width() * f), bmp.height());
  } else if (!image_.isNull()) {
    const QRect origem(0, 0, Arredonda(image_.width() * f), image_.height());
    p.drawImage(QRect(0, 0, Arredonda(bmp.width() * f), bmp.height()), image_, origem);
  }
  if (showPercent_) {
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(bmp.rect(), Qt::AlignCenter, QString::number(Arredonda(f * 100)) + u'%');
  }
  return bmp;
}

// A single border is one black pixel and shrinks the rectangle before the bevel. A lowered bevel
// passes the dark colour first, and a raised one passes the light colour first.
void TEvGauge::paintEvent(QPaintEvent *) {
  QPainter p(this);
  QRect r = rect();
  if (borderStyle_ == TBorderStyle::bsSingle) {
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  const QColor sombra = palette().color(QPalette::Dark), luz = palette().color(QPalette::Light);
  const QRect bisel = r.adjusted(0, 0, -1, -1);
  if (bevelStyle_ == TEvGaugeBevel::bvLowered) vorda::comp::DesenhaMoldura(p, bisel, sombra, luz);
  else if (bevelStyle_ == TEvGaugeBevel::bvRaised) vorda::comp::DesenhaMoldura(p, bisel, luz, sombra);
  const int i = Inset();
  p.drawImage(i, i, Preenchimento());
}

void TEvGauge::resizeEvent(QResizeEvent *e) {
  QWidget::resizeEvent(e);
  Ajusta();
}
