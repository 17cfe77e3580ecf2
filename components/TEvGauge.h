#pragma once
// A progress indicator drawn by the program: a row of boxes, a bar or the
// left part of a picture, filled in proportion to Progress within
// MinValue..MaxValue, optionally with the percentage in the middle. Setting
// Progress paints the fill at once (only when the visible fill changes), so
// the gauge moves while a long task keeps the event loop busy.
#include <QColor>
#include <QImage>
#include <QWidget>

enum class TEvGaugeBevel { bvLowered, bvNone, bvRaised };
enum class TEvGaugeStyle { gsBoxes, gsBar, gsImage };

class TEvGauge : public QWidget {
  Q_OBJECT
 public:
  enum class TBorderStyle { bsNone, bsSingle };

  explicit TEvGauge(QWidget *parent = nullptr);

  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool ajusta);
  TEvGaugeBevel BevelStyle() const { return bevelStyle_; }
  void setBevelStyle(TEvGaugeBevel estilo);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle borda);
  QColor BoxColor() const { return boxColor_; }
  void setBoxColor(const QColor &cor);
  int BoxNumber() const { return boxNumber_; }
  // Ignored unless 2 to 100.
  void setBoxNumber(int quantas);
  int BoxSpace() const { return boxSpace_; }
  // Ignored unless 1 to 10.
  void setBoxSpace(int espaco);
  TEvGaugeStyle GaugeStyle() const { return gaugeStyle_; }
  void setGaugeStyle(TEvGaugeStyle estilo);
  QImage Image() const { return image_; }
  void setImage(const QImage &imagem);
  int Margin() const { return margin_; }
  // Ignored above 9.
  void setMargin(int margem);
  int MaxValue() const { return maxValue_; }
  // Accepted only when greater than MinValue.
  void setMaxValue(int valor);
  int MinValue() const { return minValue_; }
  // Accepted only when less than MaxValue.
  void setMinValue(int valor);
  int Progress() const { return progress_; }
  // Clamped to MinValue..MaxValue; a change paints the fill at once.
  void setProgress(int valor);
  bool ShowPercent() const { return showPercent_; }
  void setShowPercent(bool mostra);
  // Background of the fill area (button face by default).
  QColor Color() const { return color_; }
  void setColor(const QColor &cor);

  // Progress := Progress + valor.
  void Add(int valor);
  // MinValue := min, then MaxValue := max, then Progress := 0, each by its
  // own rule (a min not below the current MaxValue is refused).
  void Initialize(int min, int max);

  // Pixels between the control's edge and the fill.
  int Inset() const;
  // The fill as painted now (background, boxes/bar/picture, percentage).
  QImage Preenchimento() const;

 protected:
  void paintEvent(QPaintEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

 private:
  double Fracao() const;
  int LarguraCaixa(int quantas) const;
  // What the fill shows: boxes, bar pixels or picture pixels, and the
  // percentage; a change of Progress repaints only when this changes.
  QString Assinatura() const;
  void Ajusta();
  void Repinta();

  bool autoSize_ = true;
  TEvGaugeBevel bevelStyle_ = TEvGaugeBevel::bvLowered;
  TBorderStyle borderStyle_ = TBorderStyle::bsNone;
  QColor boxColor_;
  int boxNumber_ = 20;
  int boxSpace_ = 1;
  TEvGaugeStyle gaugeStyle_ = TEvGaugeStyle::gsBoxes;
  QImage image_;
  int margin_ = 1;
  int maxValue_ = 100;
  int minValue_ = 0;
  int progress_ = 20;
  bool showPercent_ = false;
  QColor color_;
  bool ajustando_ = false;
};
