// The program as it runs for a user (start-up, main window, event loop,
// terminate requests), driven as a user would drive it: once the window
// shows, the generation window opens, the town hall's January delivery of
// the basic-data group into the folder given, and "Gerar Arquivos". While
// the run is under way, at the start of the bank-accounts file (CB 106),
// the program sends itself SIGTERM and writes "SINAL" to its standard
// output. Arguments: the way the run goes on after the signal, and the
// output folder.
//   entre-arquivos  the real builder goes on: the run meets its next check
//   preso           a builder that has written part of its file and then
//                   never comes back (as a statement that runs for minutes)
#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "generation/UGerarArquivoTXT.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr int kContasBancarias = 106;

void escolhe(QComboBox *combo, const QString &texto) {
  const int i = combo->findText(texto);
  combo->setCurrentIndex(i);
  emit combo->activated(i);
}

void enviaSinal() {
  ::kill(::getpid(), SIGTERM);
  std::fputs("SINAL\n", stdout);
  std::fflush(stdout);
}

void geraAoMostrar(TFrmPrincipalVORDA &principal, const QString &modo, const QString &saida) {
  principal.AcGerar->trigger();
  TfrmGeraArquivoTXT *j = frmGeraArquivoTXT;
  j->edMunicipio->setText(QStringLiteral("123"));
  j->edEmpresa->setText(QStringLiteral("1"));
  escolhe(j->cboMesSIM, QStringLiteral("01 - Janeiro"));
  escolhe(j->ComboResponsavel, QStringLiteral("PR - Prefeitura"));
  j->edCaminho->setText(saida);
  j->PgGeral->setCurrentIndex(1);
  j->CheckTOD->click();  // a month: every group unticked
  j->CheckBAS->click();
  j->PgGeral->setCurrentIndex(0);

  auto &construtores = j->DM_GeraArquivos()->Construtores;
  if (modo == QLatin1String("preso")) {
    construtores[kContasBancarias] = [](TDM_GerarArquivos &m) {
      if (!m.PodeGerar(kContasBancarias)) return;
      m.IniciaRegistros(0);
      // More than the file's buffer: part of it is on the disk.
      for (int i = 0; i < 5000; ++i)
        m.GravaLinha(QStringLiteral("PARCIAL %1 ....................................").arg(i));
      enviaSinal();
      for (;;) QThread::sleep(1);
    };
  } else {
    auto real = construtores[kContasBancarias];
    construtores[kContasBancarias] = [real](TDM_GerarArquivos &m) {
      enviaSinal();
      real(m);
    };
  }
  j->btnGeraArq->click();
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fputs("uso: vorda_geracao_interrompida entre-arquivos|preso <pasta de saída>\n", stderr);
    return 2;
  }
  const QString modo = QString::fromLocal8Bit(argv[1]);
  const QString saida = QString::fromLocal8Bit(argv[2]);
  int n = 1;
  char *programa[] = {argv[0], nullptr};
  return RodaPrograma(n, programa, [modo, saida](TFrmPrincipalVORDA &principal) {
    // From the event loop, as the user's click would come.
    QTimer::singleShot(0, &principal, [&principal, modo, saida] { geraAoMostrar(principal, modo, saida); });
  });
}
