// The child windows by the keyboard alone, with real keys on X: the
// generation window opens on its first field and its Tab order follows the
// page; Shift+Tab leaves a child window before its first control as Tab
// leaves it after its last, and Tab comes back in; Ctrl+F4 closes the
// active child window as its close button does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "generation/UGerarArquivoTXT.h"
#include "generation/uDM_GerarArquivos.h"
#include "registries/rpps/ListaManual.h"
#include "tests/app/JanelaPrincipal.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/SobX.h"

namespace {

using K = Qt::Key;

// The keys that open each child window from a program just started, whose
// focus is on the side bar's first group: the arrows, Enter or Space.
const std::vector<Qt::Key> kAbreGeracao{K::Key_Space, K::Key_Down, K::Key_Return};
const std::vector<Qt::Key> kAbreArvore{K::Key_Down, K::Key_Return, K::Key_Down, K::Key_Down, K::Key_Down,
                                       K::Key_Down, K::Key_Down,   K::Key_Down, K::Key_Space};

// Each child window: the keys that open it, the action behind its side-bar
// button, and its first control in the Tab order.
struct Filha {
  const char *nome;
  const std::vector<Qt::Key> *teclas;
  QAction *TFrmPrincipalVORDA::*acao;
  QWidget *(*primeiro)(QWidget *janela);
};
const Filha kFilhas[] = {
    {"geração", &kAbreGeracao, &TFrmPrincipalVORDA::AcGerar,
     [](QWidget *w) -> QWidget * { return static_cast<TfrmGeraArquivoTXT *>(w)->PgGeral->tabBar(); }},
    {"RPPS", &kAbreArvore, &TFrmPrincipalVORDA::AcCadRPPS,
     [](QWidget *w) -> QWidget * { return static_cast<TFrmListaManual *>(w)->ListaManual; }},
};

class Teclado : public Principal {
 protected:
  // The child window the keys opened, once its control has the focus.
  QWidget *abre(TFrmPrincipalVORDA *janela, const std::vector<Qt::Key> &teclas) {
    if (!teclado) teclado = std::make_unique<vorda::test::TecladoX>();
    digita(*teclado, teclas);
    QMdiSubWindow *sub = janela->mdi()->currentSubWindow();
    if (!sub || !QTest::qWaitFor([sub] { return sub->isAncestorOf(QApplication::focusWidget()); }, 3000)) {
      ADD_FAILURE() << "no child window opened with the focus in it";
      return nullptr;
    }
    return sub->widget();
  }

  // Made on X only: the test runs itself again there.
  std::unique_ptr<vorda::test::TecladoX> teclado;
};

// With the choices of an earlier run saved, a Space typed as the window
// opens lands in its first field: no run starts, no file is written.
TEST_F(Teclado, GeracaoAbreNoPrimeiroCampoEOEspacoNaoGera) {
  if (!vorda::test::SoNoX()) return;
  const QString saida = fx.programa() + QStringLiteral("saida");
  ASSERT_TRUE(QDir().mkpath(saida));
  {
    QFile ini(fx.programa() + QStringLiteral("VORDAPARAM.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[VORDA]\r\nCAMINHO=%1\r\nUNIDADE=123\r\nEMPRESA=1\r\nREFERENCIA=1\r\n"
                             "RESPONSAVELENVIO=0\r\nTIPOENVIO=2\r\nTIPOBALANCETE=0\r\nCheckConsolidar=1\r\n")
                  .arg(saida)
                  .toUtf8());
  }
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  teclado = std::make_unique<vorda::test::TecladoX>();
  digita(*teclado, {K::Key_Space, K::Key_Down});
  teclado->bate(K::Key_Return);
  teclado->bate(K::Key_Space);
  QTest::qWait(1500);
  ASSERT_TRUE(frmGeraArquivoTXT);
  EXPECT_EQ(QApplication::focusWidget(), frmGeraArquivoTXT->edMunicipio) << vorda::test::nomeDoFoco();
  EXPECT_TRUE(vorda::test::focoDeTeclado(frmGeraArquivoTXT->edMunicipio)) << "the focus shows at once";
  EXPECT_EQ(dialogos.textos(), QStringList());
  EXPECT_EQ(QDir(saida).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList()) << "a run wrote files";

  // The run by the keyboard: Space where the user put the focus, on the run
  // button; "Cancelar" holds the focus while the run lasts, and the run
  // button has it again once the run is over.
  frmGeraArquivoTXT->BitParar->setFocus(Qt::TabFocusReason);
  digita(*teclado, {K::Key_Backtab, K::Key_Space});
  ASSERT_TRUE(QTest::qWaitFor([] { return !frmGeraArquivoTXT->Ocupada(); }, 60000));
  QTest::qWait(300);
  EXPECT_EQ(dialogos.textos(),
            QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
  EXPECT_EQ(QApplication::focusWidget(), frmGeraArquivoTXT->btnGeraArq) << vorda::test::nomeDoFoco();
}

// The generation window's Tab order: the page's fields row by row, the
// list, the boxes under it, the run buttons, then the side bar; Shift+Tab
// from the first field goes back through the tab bar to the main window's
// help button and the side bar, and Tab comes back the same way.
TEST_F(Teclado, OrdemDeTabDaGeracaoSegueAPagina) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  auto *g = qobject_cast<TfrmGeraArquivoTXT *>(abre(janela.get(), kAbreGeracao));
  ASSERT_TRUE(g);
  ASSERT_EQ(QApplication::focusWidget(), g->edMunicipio) << vorda::test::nomeDoFoco();
  const QList<QWidget *> adiante{g->btnEntidade,     g->edEmpresa,
                                 g->cboMesSIM,       g->ComboResponsavel,
                                 g->ComboTipoEnvio,  g->ComboTipoBalancete,
                                 g->edCaminho,       g->btnAbrir,
                                 g->CheckConsolidar, g->GridList,
                                 g->CkZipar,         g->btnGeraArq,
                                 g->BitParar,        janela->RzGroup4->cabecalho()};
  for (QWidget *esperado : adiante) {
    digita(*teclado, {K::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), esperado) << vorda::test::nomeDoFoco();
  }
  g->edMunicipio->setFocus(Qt::TabFocusReason);
  const QList<QWidget *> atras{g->PgGeral->tabBar(), janela->BitHelp, janela->RzGroup3->cabecalho()};
  for (QWidget *esperado : atras) {
    digita(*teclado, {K::Key_Backtab});
    EXPECT_EQ(QApplication::focusWidget(), esperado) << vorda::test::nomeDoFoco();
  }
  const QList<QWidget *> volta{janela->BitHelp, g->PgGeral->tabBar(), g->edMunicipio};
  for (QWidget *esperado : volta) {
    digita(*teclado, {K::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), esperado) << vorda::test::nomeDoFoco();
  }
}

// Each child window: Shift+Tab on its first control reaches the help
// button, whose focus frame shows as clearly as the side bar's, and Tab
// comes back to that control.
TEST_F(Teclado, ShiftTabSaiDaJanelaFilhaETabVolta) {
  if (!vorda::test::SoNoX()) return;
  for (const Filha &c : kFilhas) {
    SCOPED_TRACE(c.nome);
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    QWidget *filha = abre(janela.get(), *c.teclas);
    ASSERT_TRUE(filha);
    QWidget *primeiro = c.primeiro(filha);
    primeiro->setFocus(Qt::TabFocusReason);
    digita(*teclado, {K::Key_Backtab});
    EXPECT_EQ(QApplication::focusWidget(), janela->BitHelp) << vorda::test::nomeDoFoco();
    // The frame: two pixels of the side bar's dark teal.
    const QImage ajuda = janela->BitHelp->grab().toImage();
    EXPECT_EQ(ajuda.pixelColor(1, ajuda.height() / 2), QColor(0x00, 0x33, 0x33));
    digita(*teclado, {K::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), primeiro) << vorda::test::nomeDoFoco();
  }
}

// Ctrl+F4 closes the active child window as its own close button does (the
// generation window saves its choices; both minimise), and the focus goes
// back to the side-bar button that opened it; the program goes on.
TEST_F(Teclado, CtrlF4FechaAJanelaFilhaAtiva) {
  if (!vorda::test::SoNoX()) return;
  for (const Filha &c : kFilhas) {
    SCOPED_TRACE(c.nome);
    QFile::remove(fx.programa() + QStringLiteral("VORDAPARAM.ini"));
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    QWidget *filha = abre(janela.get(), *c.teclas);
    ASSERT_TRUE(filha);
    QMdiSubWindow *sub = janela->mdi()->currentSubWindow();
    if (qobject_cast<TfrmGeraArquivoTXT *>(filha)) digita(*teclado, {K::Key_4, K::Key_5, K::Key_6});
    teclado->atalho(Qt::ControlModifier, K::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([sub] { return sub->isMinimized(); }, 3000)) << "the child window closed";
    QTest::qWait(200);
    EXPECT_EQ(QApplication::focusWidget(), botaoDe(janela.get(), (*janela).*(c.acao))) << vorda::test::nomeDoFoco();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(dialogos.textos(), QStringList());
    if (qobject_cast<TfrmGeraArquivoTXT *>(filha)) {
      QFile ini(fx.programa() + QStringLiteral("VORDAPARAM.ini"));
      ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << "the choices were saved";
      EXPECT_TRUE(ini.readAll().contains("UNIDADE=456"));
    }
  }
}

}  // namespace
