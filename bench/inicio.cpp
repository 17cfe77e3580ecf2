// Start-up on the demo year: the time from the start of this process to the
// first paint of the main window, through the program's own start-up
// (configuration, connection, main window). The demo year is made first in a
// temporary folder, outside the measured time of the second start; the
// figure is the best of the starts asked for.
//
//   inicio [starts]      (default 5)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "app/Inicio.h"
#include "bench/Programa.h"
#include "app/PrincipalVORDA.h"
#include "core/Caminhos.h"

namespace {

// Milliseconds since this process started, from the kernel's record of it.
double msDesdeOInicio() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  QFile uptime(QStringLiteral("/proc/uptime"));
  if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
  const QByteArray s = stat.readAll();
  const QList<QByteArray> campos = s.mid(s.lastIndexOf(')') + 2).split(' ');
  const double inicio = campos.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
  const double agora = uptime.readAll().split(' ').value(0).toDouble();
  return (agora - inicio) * 1000.0;
}

class PrimeiraPintura : public QObject {
 public:
  double ms = -1;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint && ms < 0) {
      ms = msDesdeOInicio();
      QCoreApplication::exit(0);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool filho = argc > 1 && QByteArray(argv[1]) == "--filho";
  if (filho) {
    // One measured start, in a fresh process: the program folder is argv[2].
    QApplication app(argc, argv);
    ConfiguraAplicacao();
    bench::SemDialogos semDialogos;
    vorda::ui::Dialogos::instala(&semDialogos);
    DefineDiretorioPrograma(QString::fromLocal8Bit(argv[2]));
    int codigo = 0;
    auto janela = IniciaPrograma(&codigo);
    if (!janela) return 1;
    PrimeiraPintura pintura;
    janela->installEventFilter(&pintura);
    janela->resize(1024, 768);
    janela->show();
    QApplication::exec();
    std::printf("%.0f\n", pintura.ms);
    return 0;
  }

  QCoreApplication app(argc, argv);
  const int vezes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  QTemporaryDir dir;
  QString programa;
  try {
    programa =
        bench::CriaPrograma(dir, {QStringLiteral(VORDA_DB_DIR "/schema"), QStringLiteral(VORDA_DB_DIR "/demo")}).pasta;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  double melhor = 1e18;
  for (int i = 0; i < vezes; ++i) {
    QProcess processo;
    processo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), programa});
    processo.waitForFinished(60000);
    const double ms = processo.readAllStandardOutput().trimmed().toDouble();
    if (ms > 0) melhor = std::min(melhor, ms);
  }
  std::printf("process start to first paint of the main window (demo year, best of %d): %.0f ms\n", vezes, melhor);
  return 0;
}
