// The program as it runs for a user, with a child window open: once the main
// window shows, the action named by the argument opens its window ("gerar":
// the generation window with the focus on its "Gerar Arquivos" button, where
// a click on the side bar used to leave it; "rpps": the pension-regime tree,
// the focus in its tree), and "ABERTA" goes to the standard output. The test
// then sends the terminate request.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "generation/UGerarArquivoTXT.h"
#include "platform/ui/Widgets.h"
#include "registries/rpps/ListaManual.h"

namespace {

void abre(TFrmPrincipalVORDA &principal, const QString &janela) {
  QWidget *foco = nullptr;
  if (janela == QLatin1String("gerar")) {
    principal.AcGerar->trigger();
    foco = frmGeraArquivoTXT->btnGeraArq;
  } else {
    principal.AcCadRPPS->trigger();
    foco = FrmListaManual->ListaManual;
  }
  foco->setFocus(Qt::OtherFocusReason);
  const bool temFoco = QApplication::focusWidget() == foco;
  std::fputs(temFoco ? "ABERTA\n" : "SEM FOCO\n", stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fputs("uso: vorda_janela_aberta gerar|rpps\n", stderr);
    return 2;
  }
  const QString janela = QString::fromLocal8Bit(argv[1]);
  int n = 1;
  char *programa[] = {argv[0], nullptr};
  return RodaPrograma(n, programa, [janela](TFrmPrincipalVORDA &principal) {
    // From the event loop, as the user's click would come, once the window
    // is active.
    QTimer::singleShot(200, &principal, [&principal, janela] { abre(principal, janela); });
  });
}
