#include "platform/ui/PedidosDeTermino.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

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

void PedidosDeTermino::BloqueiaNoProcesso() {
  const sigset_t sinais = sinaisDeTermino();
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

PedidosDeTermino::PedidosDeTermino(std::function<void(int)> aoPedir, QObject *parent)
    : QObject(parent), aoPedir_(std::move(aoPedir)) {
  const sigset_t sinais = sinaisDeTermino();
  descritor_ = ::signalfd(-1, &sinais, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descritor_ < 0) return;
  notificador_ = new QSocketNotifier(descritor_, QSocketNotifier::Read, this);
  connect(notificador_, &QSocketNotifier::activated, this, &PedidosDeTermino::le);
}

PedidosDeTermino::~PedidosDeTermino() {
  delete notificador_;
  if (descritor_ >= 0) ::close(descritor_);
}

void PedidosDeTermino::le() {
  signalfd_siginfo info{};
  int sinal = 0;
  while (::read(descritor_, &info, sizeof info) == ssize_t(sizeof info)) sinal = int(info.ssi_signo);
  if (sinal != 0 && aoPedir_) aoPedir_(sinal);
}

}  // namespace vorda::ui
