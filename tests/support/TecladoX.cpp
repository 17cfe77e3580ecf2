/*
 * Sends synthetic keys through the XTest extension on a separate connection to the X display. It
 * can also open a second client window that takes the input focus away from the program under
 * test. AbreComXTest gives TecladoX its connection. envia turns a Qt key into a key code and
 * queues a press or release with a delay the server applies; bate and atalho build taps and
 * modifier chords from it. OutroProgramaX owns its own connection, window and focus changes.
 */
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
    case Qt::Key_Home: return XK_Home;
    case Qt::Key_End: return XK_End;
    case Qt::Key_Insert: return XK_Insert;
    case Qt::Key_Backspace: return XK_BackSpace;
    case Qt::Key_Slash: return XK_slash;
    case Qt::Key_Control: return XK_Control_L;
    case Qt::Key_Shift: return XK_Shift_L;
    case Qt::Key_Alt: return XK_Alt_L;
    default:
      // Digits and F-keys map by offset, so Qt::Key_7 gives XK_0 + 7; letters map to lowercase
      // symbols, so Qt::Key_A gives XK_a.
      if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) return XK_0 + (tecla - Qt::Key_0);
      if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) return XK_F1 + (tecla - Qt::Key_F1);
      if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return XK_a + (tecla - Qt::Key_A);
      ADD_FAILURE() << "no X key for " << tecla;
      return NoSymbol;
  }
}

}  // namespace

void *AbreComXTest() {
  // A null name opens the display named by DISPLAY, which SobX sets for the child process.
  Display *d = XOpenDisplay(nullptr);
  if (!d) {
    ADD_FAILURE() << "no X display";
    return nullptr;
  }
  int evento = 0, erro = 0, maior = 0, menor = 0;
  if (!XTestQueryExtension(d, &evento, &erro, &maior, &menor)) {
    ADD_FAILURE() << "the X server has no XTest";
    // Closed here, because the caller gets null and never closes it.
    XCloseDisplay(d);
    return nullptr;
  }
  return d;
}

TecladoX::TecladoX() : display_(AbreComXTest()) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  // Key repeat is turned on so a key held with desce repeats until sobe.
  XAutoRepeatOn(d);
  XSync(d, False);
}

TecladoX::~TecladoX() {
  if (display_) XCloseDisplay(static_cast<Display *>(display_));
}

void TecladoX::envia(Qt::Key tecla, bool desce, int atrasoMs) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  const KeyCode codigo = XKeysymToKeycode(d, simbolo(tecla));
  // The server applies the delay, counted from the previous queued event; XFlush sends the request
  // without waiting for it to be processed.
  XTestFakeKeyEvent(d, codigo, desce ? True : False, static_cast<unsigned long>(atrasoMs));
  XFlush(d);
}

void TecladoX::bate(Qt::Key tecla, int soltaMs) {
  // No symbol is mapped for Backtab, so it becomes Shift+Tab.
  if (tecla == Qt::Key_Backtab) {
    atalho(Qt::ShiftModifier, Qt::Key_Tab);
    return;
  }
  envia(tecla, true, 0);
  envia(tecla, false, soltaMs);
}

void TecladoX::atalho(Qt::KeyboardModifiers mod, Qt::Key tecla) {
  // Modifiers go down first and come up in reverse order, each 10 ms after the previous event.
  if (mod & Qt::ShiftModifier) envia(Qt::Key_Shift, true, 0);
  if (mod & Qt::ControlModifier) envia(Qt::Key_Control, true, 0);
  bate(tecla);
  if (mod & Qt::ControlModifier) envia(Qt::Key_Control, false, 10);
  if (mod & Qt::ShiftModifier) envia(Qt::Key_Shift, false, 10);
}

void TecladoX::desce(Qt::Key tecla) { envia(tecla, true, 0); }
void TecladoX::sobe(Qt::Key tecla) { envia(tecla, false, 0); }

OutroProgramaX::OutroProgramaX() {
  Display *d = XOpenDisplay(nullptr);
  if (!d) {
    ADD_FAILURE() << "no X display";
    return;
  }
  display_ = d;
  const int tela = DefaultScreen(d);
  janela_ = XCreateSimpleWindow(d, RootWindow(d, tela), 0, 0, 200, 100, 0, BlackPixel(d, tela), WhitePixel(d, tela));
  XSelectInput(d, janela_, StructureNotifyMask | KeyPressMask | KeyReleaseMask);
  XMapRaised(d, janela_);
  XEvent evento;
  // Focus can only go to a viewable window, so this waits for the map event first.
  do XWindowEvent(d, janela_, StructureNotifyMask, &evento);
  while (evento.type != MapNotify);
  XSetInputFocus(d, janela_, RevertToPointerRoot, CurrentTime);
  XSync(d, False);
}

OutroProgramaX::~OutroProgramaX() {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  XDestroyWindow(d, janela_);
  XCloseDisplay(d);
}

void OutroProgramaX::devolveFoco(WId janela) {
  auto *d = static_cast<Display *>(display_);
  if (!d) return;
  XRaiseWindow(d, static_cast<Window>(janela));
  XSetInputFocus(d, static_cast<Window>(janela), RevertToPointerRoot, CurrentTime);
  XSync(d, False);
}

}  // namespace vorda::test
