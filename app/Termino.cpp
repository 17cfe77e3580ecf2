#include "app/Termino.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "app/PrincipalVORDA.h"
#include "core/BaseDados.h"

void EncerraAPedido(TFrmPrincipalVORDA *principal) {
  // Modal windows first, innermost first: their loops end and hand back to
  // whatever opened them.
  for (int i = 0; i < 20; ++i) {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) break;
    if (auto *dialogo = qobject_cast<QDialog *>(modal)) dialogo->reject();
    else modal->close();
    modal->hide();
  }
  if (!principal) return;
  TFrmPrincipalVORDA &janela = *principal;
  // A run in progress stops where it would for the user's cancel button.
  for (QMdiSubWindow *s : janela.mdi()->subWindowList())
    if (QWidget *w = s->widget(); w && w->property("Ocupada").toBool())
      if (auto *parar = w->findChild<QPushButton *>(QStringLiteral("BitParar"))) parar->click();

  auto *espera = new QTimer(&janela);
  QObject::connect(espera, &QTimer::timeout, &janela, [&janela, espera] {
    if (janela.FilhaOcupada()) return;
    espera->stop();
    if (dm && dm->Conexao.globalTransaction()) {
      try {
        dm->Conexao.rollbackGlobal();
      } catch (...) {
        dm->Conexao.forgetGlobal();
      }
    }
    QCoreApplication::exit(0);
  });
  espera->start(50);
}
