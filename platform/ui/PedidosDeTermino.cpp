#include "platform/ui/PedidosDeTermino.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>

#include "platform/ui/Aplicacao.h"

namespace vorda::ui {

namespace {
sigset_t sinaisDeTermino() {
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGHUP);
  return sinais;
}
}  // namespace

// What the reader thread shares with the object: the object may go first.
struct PedidosDeTermino::Estado {
  int sinais = -1;           // signalfd of the terminate signals
  int parada[2] = {-1, -1};  // written when the object goes
  std::mutex guarda;
  PedidosDeTermino *dono = nullptr;  // null once the object is going
  bool prazoCorrendo = false;        // a request came: the process is ending

  ~Estado() {
    for (int fd : {sinais, parada[0], parada[1]})
      if (fd >= 0) ::close(fd);
  }
};

void PedidosDeTermino::BloqueiaNoProcesso() {
  const sigset_t sinais = sinaisDeTermino();
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

PedidosDeTermino::PedidosDeTermino(std::function<void(int)> aoPedir, QObject *parent)
    : QObject(parent), aoPedir_(std::move(aoPedir)), estado_(std::make_shared<Estado>()) {
  const sigset_t sinais = sinaisDeTermino();
  estado_->sinais = ::signalfd(-1, &sinais, SFD_CLOEXEC);
  if (estado_->sinais < 0 || ::pipe2(estado_->parada, O_CLOEXEC) != 0) return;
  estado_->dono = this;
  leitor_ = std::thread(&PedidosDeTermino::le, estado_);
}

PedidosDeTermino::~PedidosDeTermino() {
  if (!leitor_.joinable()) return;
  bool prazoCorrendo;
  {
    std::lock_guard trava(estado_->guarda);
    estado_->dono = nullptr;
    prazoCorrendo = estado_->prazoCorrendo;
  }
  if (prazoCorrendo) {
    // The program is ending on a request: the time allowed still holds
    // while the rest of it is taken down.
    leitor_.detach();
    return;
  }
  (void)!::write(estado_->parada[1], "x", 1);
  leitor_.join();
}

void PedidosDeTermino::le(std::shared_ptr<Estado> estado) {
  int sinal = 0;
  while (sinal == 0) {
    pollfd fds[2] = {{estado->sinais, POLLIN, 0}, {estado->parada[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;  // the object is going, and no request came
    signalfd_siginfo info{};
    if (::read(estado->sinais, &info, sizeof info) == ssize_t(sizeof info)) sinal = int(info.ssi_signo);
  }
  Aplicacao::marcaEncerrando();
  {
    std::lock_guard trava(estado->guarda);
    if (!estado->dono) return;  // the program is already being taken down
    estado->prazoCorrendo = true;
    PedidosDeTermino *dono = estado->dono;
    QMetaObject::invokeMethod(
        dono, [dono, sinal] { dono->aoPedir_(sinal); }, Qt::QueuedConnection);
  }
  std::this_thread::sleep_for(kPrazoTermino);
  // Still running: the signal's default action ends the process.
  ::signal(sinal, SIG_DFL);
  sigset_t so;
  sigemptyset(&so);
  sigaddset(&so, sinal);
  pthread_sigmask(SIG_UNBLOCK, &so, nullptr);
  ::raise(sinal);
  ::_exit(128 + sinal);
}

}  // namespace vorda::ui
