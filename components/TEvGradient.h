#pragma once
// A container that fills its area with a two-colour linear gradient in one
// of four directions. The 256 colours between the two are computed once per
// colour change; each pixel row (or column) takes entry 253 / size x
// position + 1, so the strip runs from 1/255 of the way from BeginColor to
// 1/255 short of EndColor.
#include <QColor>
#include <QList>
#include <QWidget>

enum class TEvFillDirection { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };

class TEvGradient : public QWidget {
  Q_OBJECT
 public:
  explicit TEvGradient(QWidget *parent = nullptr);

  QColor BeginColor() const { return beginColor_; }
  void setBeginColor(const QColor &cor);
  QColor EndColor() const { return endColor_; }
  void setEndColor(const QColor &cor);
  TEvFillDirection Direction() const { return direction_; }
  void setDirection(TEvFillDirection direcao);

  // Entry i (0..255) of the colour table.
  QColor Entrada(int i) const { return paleta_.value(i); }
  // How many times the table was built (it is built per colour change only).
  int Construcoes() const { return construcoes_; }

 protected:
  void paintEvent(QPaintEvent *e) override;

 private:
  void ConstroiPaleta();

  QColor beginColor_;
  QColor endColor_;
  TEvFillDirection direction_ = TEvFillDirection::fdTopToBottom;
  QList<QColor> paleta_;
  int construcoes_ = 0;
};
