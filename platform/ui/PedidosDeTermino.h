#pragma once
// Terminate requests from outside the program (SIGTERM from a logout or a
// service stop, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal
// closes) reach the event loop as a call of a function.
//
// BloqueiaNoProcesso() must run first thing in main(), before any thread
// exists: every thread then inherits the signals blocked, so neither a
// library's own handler (the database client installs one) nor an
// interrupted wait in one of its threads gets them; they stay pending until
// the reader thread takes them. A program this one starts must not inherit
// the mask (see vorda::processo::IniciaSeparado).
//
// From the first request on, the program is ending (Aplicacao::encerrando):
// no message box waits for an answer, and the process ends within
// kPrazoTermino of the request whatever it is doing. Past that time (a long
// statement, a window that does not close) it ends at once, as the signal's
// default action would end it; court files are written under a temporary
// name and take their own only when complete, so none is left half-written.
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace vorda::ui {

inline constexpr std::chrono::milliseconds kPrazoTermino{4000};

class PedidosDeTermino : public QObject {
 public:
  static void BloqueiaNoProcesso();

  // `aoPedir` runs in the event loop with the signal's number, at the first
  // request only.
  explicit PedidosDeTermino(std::function<void(int)> aoPedir, QObject *parent = nullptr);
  ~PedidosDeTermino() override;

 private:
  struct Estado;
  static void le(std::shared_ptr<Estado> estado);

  std::function<void(int)> aoPedir_;
  std::shared_ptr<Estado> estado_;
  std::thread leitor_;
};

}  // namespace vorda::ui
