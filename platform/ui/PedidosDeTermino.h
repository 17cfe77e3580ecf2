#pragma once
// Terminate requests from outside the program (SIGTERM from a logout or a
// service stop, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal
// closes) reach the event loop as a call of a function.
//
// BloqueiaNoProcesso() must run first thing in main(), before any thread
// exists: every thread then inherits the signals blocked, so neither a
// library's own handler (the database client installs one) nor an
// interrupted wait in one of its threads gets them; they stay pending until
// the event loop reads them.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vorda::ui {

class PedidosDeTermino : public QObject {
 public:
  static void BloqueiaNoProcesso();

  // `aoPedir` runs in the event loop with the signal's number.
  explicit PedidosDeTermino(std::function<void(int)> aoPedir, QObject *parent = nullptr);
  ~PedidosDeTermino() override;

 private:
  void le();

  std::function<void(int)> aoPedir_;
  int descritor_ = -1;
  QSocketNotifier *notificador_ = nullptr;
};

}  // namespace vorda::ui
