#pragma once
// The real pointer of the X display this process runs on (see SobX),
// through the server's XTest extension: the server moves it and delivers its
// buttons to the window under it, at its own time, as it does a mouse's. A
// drag runs the toolkit's own event loop from its start, so what a gesture
// does after its start is queued at once, each step a delay after the last.
#include <QPoint>
#include <Qt>

namespace vorda::test {

class MouseX {
 public:
  MouseX();
  ~MouseX();
  MouseX(const MouseX &) = delete;
  MouseX &operator=(const MouseX &) = delete;

  // To `global` (screen coordinates), `atrasoMs` after the previous step.
  void move(QPoint global, int atrasoMs = 0);
  void desce(Qt::MouseButton botao, int atrasoMs = 0);
  void sobe(Qt::MouseButton botao, int atrasoMs = 0);
  // Presses the left button at `de`, moves to `para` in steps and lets go
  // there: a drag when `de` lies on a selection.
  void arrasta(QPoint de, QPoint para);

 private:
  void *display_ = nullptr;
};

}  // namespace vorda::test
