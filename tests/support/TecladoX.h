#pragma once
// Real keys on the X display this process runs on (see SobX), through the
// server's XTest extension: the server delivers them to the window that has
// its input focus, at its own time, as it does a keyboard's. A release the
// server holds back a few milliseconds reaches whichever window has the
// focus by then, as a quick tap's does when it opens a box; a key held down
// repeats as the server repeats it.
#include <QtGui/qwindowdefs.h>
#include <Qt>

namespace vorda::test {

// A connection of its own to the display, whose server has XTest (a
// Display *); null, with the test failed, when there is none.
void *AbreComXTest();

class TecladoX {
 public:
  // Opens a connection of its own to the display and turns the server's
  // key repeat on.
  TecladoX();
  ~TecladoX();
  TecladoX(const TecladoX &) = delete;
  TecladoX &operator=(const TecladoX &) = delete;

  // `tecla` goes down now and comes up `soltaMs` later (Qt::Key_Backtab is
  // Tab with Shift held).
  void bate(Qt::Key tecla, int soltaMs = 10);
  // `tecla` tapped while the modifiers `mod` (Control, Shift) are held.
  void atalho(Qt::KeyboardModifiers mod, Qt::Key tecla);
  void desce(Qt::Key tecla);
  void sobe(Qt::Key tecla);

 private:
  void envia(Qt::Key tecla, bool desce, int atrasoMs);
  void *display_ = nullptr;
};

// A window of another program: a second X client, on a connection of its
// own, mapped and given the server's input focus. While it has the focus the
// server sends it the keys, which the program never sees but through the
// server's input extension. Destroyed with the object.
class OutroProgramaX {
 public:
  OutroProgramaX();
  ~OutroProgramaX();
  OutroProgramaX(const OutroProgramaX &) = delete;
  OutroProgramaX &operator=(const OutroProgramaX &) = delete;

  // The focus back to `janela`, a window of the program, as a window
  // manager gives it when the user clicks there.
  void devolveFoco(WId janela);

 private:
  void *display_ = nullptr;
  unsigned long janela_ = 0;
};

}  // namespace vorda::test
