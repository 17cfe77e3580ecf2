#pragma once
// What the calculator and the calendar windows share: each closes when the
// edit that opened it is destroyed, and moves when dragged by its
// background with the left button.
#include <QMetaObject>
#include <QPoint>

class QEvent;
class QObject;
class QWidget;

namespace vorda::comp {

class JanelaFlutuante {
 public:
  explicit JanelaFlutuante(QWidget *janela) : janela_(janela) {}

  // The window closes when `dono` (may be null) is destroyed; the earlier
  // owner no longer closes it.
  void FechaComDono(QObject *dono);
  // An event of a dragging area: a press remembers the point; a move with
  // the left button held moves the window by the distance moved.
  void Arrasta(const QEvent *evento);

 private:
  QWidget *janela_;
  QMetaObject::Connection fechaComDono_;
  QPoint ultimo_;
};

}  // namespace vorda::comp
