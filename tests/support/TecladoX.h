#pragma once
// Real keys on the X display this process runs on (see SobX), through the
// server's XTest extension: the server delivers them to the window that has
// its input focus, at its own time, as it does a keyboard's. A release the
// server holds back a few milliseconds reaches whichever window has the
// focus by then, as a quick tap's does when it opens a box; a key held down
// repeats as the server repeats it.
#include <Qt>

namespace vorda::test {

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
  void desce(Qt::Key tecla);
  void sobe(Qt::Key tecla);

 private:
  void envia(Qt::Key tecla, bool desce, int atrasoMs);
  void *display_ = nullptr;
};

}  // namespace vorda::test
