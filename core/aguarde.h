#pragma once
#include <QDialog>

class QLabel;
class TEvGauge;

// The wait window shown during long computations: a text and a gauge. The
// caller creates it, sets pST's text, shows it (not modal), sets the gauge's
// maximum with DefineMaximo, advances PROGRESS and frees it at the end.
class Tfrmaguarde : public QDialog {
  Q_OBJECT
 public:
  explicit Tfrmaguarde(QWidget *parent = nullptr);

  QLabel *pST;
  TEvGauge *PROGRESS;

  // Sets the gauge's maximum and shows the gauge unless the maximum is 1
  // (the gauge's resting value), also when the window is already shown.
  void DefineMaximo(int maximo);

 protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
};
