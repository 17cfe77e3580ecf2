#include "tests/support/CliqueX.h"

#include <gtest/gtest.h>

#include <QWidget>

// The X headers' macros clash with Qt's names: they stay in this file.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace vorda::test {

void cliqueX(QWidget *w, QPoint ponto) {
  if (ponto == QPoint(-1, -1)) ponto = w->rect().center();
  const QPoint tela = w->mapToGlobal(ponto);
  Display *d = XOpenDisplay(nullptr);
  if (!d) {
    ADD_FAILURE() << "no X display";
    return;
  }
  XTestFakeMotionEvent(d, -1, tela.x(), tela.y(), 0);
  XTestFakeButtonEvent(d, 1, True, 10);
  XTestFakeButtonEvent(d, 1, False, 40);
  XSync(d, False);
  XCloseDisplay(d);
}

}  // namespace vorda::test
