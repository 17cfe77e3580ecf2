#include "tests/support/MouseX.h"

#include "tests/support/TecladoX.h"

#include <gtest/gtest.h>

// The X headers define macros (None, Bool) that clash with Qt's names: they
// stay in this file.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace vorda::test {

namespace {

unsigned int numero(Qt::MouseButton botao) {
  switch (botao) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: ADD_FAILURE() << "no X button for " << botao; return 1;
  }
}

}  // namespace

MouseX::MouseX() : display_(AbreComXTest()) {}

MouseX::~MouseX() {
  if (display_) XCloseDisplay(static_cast<Display *>(display_));
}

void MouseX::move(QPoint global, int atrasoMs) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  XTestFakeMotionEvent(d, -1, global.x(), global.y(), static_cast<unsigned long>(atrasoMs));
  XFlush(d);
}

void MouseX::desce(Qt::MouseButton botao, int atrasoMs) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  XTestFakeButtonEvent(d, numero(botao), True, static_cast<unsigned long>(atrasoMs));
  XFlush(d);
}

void MouseX::sobe(Qt::MouseButton botao, int atrasoMs) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  XTestFakeButtonEvent(d, numero(botao), False, static_cast<unsigned long>(atrasoMs));
  XFlush(d);
}

void MouseX::arrasta(QPoint de, QPoint para) {
  move(de);
  desce(Qt::LeftButton, 50);
  constexpr int kPassos = 8;
  for (int i = 1; i <= kPassos; ++i) move(de + (para - de) * i / kPassos, 40);
  // The target answers for the position it was last shown before the drop.
  move(para + QPoint(1, 0), 60);
  move(para, 60);
  sobe(Qt::LeftButton, 100);
}

}  // namespace vorda::test
