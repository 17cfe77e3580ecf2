#include "platform/processo/ProgramaSeparado.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <vector>

namespace vorda::processo {

namespace {
// In the started program, before it runs: signals as a new process has them.
// Only calls that are safe between fork and exec.
void sinaisPadrao() {
  struct sigaction padrao {};
  padrao.sa_handler = SIG_DFL;
  sigemptyset(&padrao.sa_mask);
  for (int s = 1; s < NSIG; ++s)
    if (s != SIGKILL && s != SIGSTOP) ::sigaction(s, &padrao, nullptr);
  sigset_t vazio;
  sigemptyset(&vazio);
  ::sigprocmask(SIG_SETMASK, &vazio, nullptr);
}
}  // namespace

bool IniciaSeparado(const QString &programa, const QStringList &argumentos) {
  const QString caminho = programa.contains(QLatin1Char('/')) ? programa : QStandardPaths::findExecutable(programa);
  if (caminho.isEmpty()) return false;
  const QFileInfo info(caminho);
  if (!info.isFile() || !info.isExecutable()) return false;

  // Everything the new process needs is made before the fork.
  const QByteArray arquivo = QFile::encodeName(caminho);
  std::vector<QByteArray> textos{QFile::encodeName(programa)};
  for (const QString &a : argumentos) textos.push_back(a.toLocal8Bit());
  std::vector<char *> argv;
  for (QByteArray &t : textos) argv.push_back(t.data());
  argv.push_back(nullptr);

  // The program's exec failure comes back through the pipe; a successful
  // exec closes it.
  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) return false;
  const pid_t filho = ::fork();
  if (filho < 0) {
    ::close(tubo[0]);
    ::close(tubo[1]);
    return false;
  }
  if (filho == 0) {
    // An intermediate process that ends at once: the program is then no
    // child of this one and leaves nothing to be reaped.
    ::setsid();
    const pid_t neto = ::fork();
    if (neto == 0) {
      sinaisPadrao();
      ::execv(arquivo.constData(), argv.data());
      const int erro = errno;
      (void)!::write(tubo[1], &erro, sizeof erro);
      ::_exit(127);
    }
    ::_exit(neto < 0 ? 1 : 0);
  }
  ::close(tubo[1]);
  int estado = 0;
  while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {}
  int erro = 0;
  ssize_t lidos;
  while ((lidos = ::read(tubo[0], &erro, sizeof erro)) < 0 && errno == EINTR) {}
  ::close(tubo[0]);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && lidos == 0;
}

}  // namespace vorda::processo
