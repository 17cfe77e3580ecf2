#include "tests/support/TecladoX.h"

#include <gtest/gtest.h>

// The X headers define macros (KeyPress, None, Bool) that clash with Qt's
// names: they stay in this file.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vorda::test {

namespace {

KeySym simbolo(Qt::Key tecla) {
  switch (tecla) {
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Escape: return XK_Escape;
    case Qt::Key_Tab: return XK_Tab;
    case Qt::Key_Up: return XK_Up;
    case Qt::Key_Down: return XK_Down;
    case Qt::Key_Left: return XK_Left;
    case Qt::Key_Right: return XK_Right;
    case Qt::Key_Shift: return XK_Shift_L;
    case Qt::Key_Alt: return XK_Alt_L;
    default:
      if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) return XK_0 + (tecla - Qt::Key_0);
      if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return XK_a + (tecla - Qt::Key_A);
      ADD_FAILURE() << "no X key for " << tecla;
      return NoSymbol;
  }
}

}  // namespace

TecladoX::TecladoX() {
  Display *d = XOpenDisplay(nullptr);
  if (!d) {
    ADD_FAILURE() << "no X display";
    return;
  }
  int evento = 0, erro = 0, maior = 0, menor = 0;
  if (!XTestQueryExtension(d, &evento, &erro, &maior, &menor)) {
    ADD_FAILURE() << "the X server has no XTest";
    XCloseDisplay(d);
    return;
  }
  XAutoRepeatOn(d);
  XSync(d, False);
  display_ = d;
}

TecladoX::~TecladoX() {
  if (display_) XCloseDisplay(static_cast<Display *>(display_));
}

void TecladoX::envia(Qt::Key tecla, bool desce, int atrasoMs) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  const KeyCode codigo = XKeysymToKeycode(d, simbolo(tecla));
  XTestFakeKeyEvent(d, codigo, desce ? True : False, static_cast<unsigned long>(atrasoMs));
  XFlush(d);
}

void TecladoX::bate(Qt::Key tecla, int soltaMs) {
  if (tecla == Qt::Key_Backtab) {
    envia(Qt::Key_Shift, true, 0);
    bate(Qt::Key_Tab, soltaMs);
    envia(Qt::Key_Shift, false, 0);
    return;
  }
  envia(tecla, true, 0);
  envia(tecla, false, soltaMs);
}

void TecladoX::desce(Qt::Key tecla) { envia(tecla, true, 0); }
void TecladoX::sobe(Qt::Key tecla) { envia(tecla, false, 0); }

}  // namespace vorda::test
