// Where the focus goes as the user moves between the child windows, with
// real keys and clicks on X: Ctrl+Tab away and back, a click on a child's
// minimise, restore and maximise buttons. Each child window keeps its place;
// the focus is never on nothing and always shown.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTreeWidget>

#include "generation/UGerarArquivoTXT.h"
#include "registries/rpps/ListaManual.h"
#include "tests/app/JanelaPrincipal.h"
#include "tests/support/CliqueX.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/SobX.h"

namespace {

using K = Qt::Key;

// The centre of a button of the title bar of a child window that is not
// maximised, in the window's coordinates.
QPoint botaoDoTitulo(QMdiSubWindow *sub, QStyle::SubControl botao) {
  QStyleOptionTitleBar opcao;
  opcao.initFrom(sub);
  opcao.subControls = QStyle::SC_All;
  opcao.titleBarFlags = sub->windowFlags();
  opcao.titleBarState = int(sub->windowState());
  opcao.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, sub));
  return sub->style()->subControlRect(QStyle::CC_TitleBar, &opcao, botao, sub).center();
}

// Clicks a button of the maximised child window's controls at the right of
// the menu bar.
void clicaNoMenu(TFrmPrincipalVORDA *janela, QStyle::SubControl botao) {
  QWidget *controles = janela->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_TRUE(controles && controles->isVisible()) << "no window controls in the menu bar";
  QStyleOptionComplex opcao;
  opcao.initFrom(controles);
  opcao.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
  vorda::test::cliqueX(controles,
                       controles->style()->subControlRect(QStyle::CC_MdiControls, &opcao, botao, controles).center());
}

class FocoDasFilhas : public Principal {
 protected:
  // The generation window, opened by the keyboard from a program just
  // started.
  TfrmGeraArquivoTXT *abreGeracao(TFrmPrincipalVORDA *janela) {
    digita(teclado(), {K::Key_Space, K::Key_Down, K::Key_Return});
    if (!QTest::qWaitFor([] { return frmGeraArquivoTXT && frmGeraArquivoTXT->edMunicipio->hasFocus(); }, 3000)) {
      ADD_FAILURE() << "the generation window did not open with its focus";
      return nullptr;
    }
    janelaGeracao = janela->mdi()->currentSubWindow();
    return frmGeraArquivoTXT;
  }

  // The pension-regime tree, opened by the mouse: its group, then its button.
  TFrmListaManual *abreArvore(TFrmPrincipalVORDA *janela) {
    if (!janela->RzGroup1->aberto()) vorda::test::cliqueX(janela->RzGroup1->cabecalho());
    QToolButton *rpps = botaoDe(janela, janela->AcCadRPPS);
    if (!QTest::qWaitFor([rpps] { return rpps->isVisible(); }, 2000)) return nullptr;
    QTest::qWait(100);
    vorda::test::cliqueX(rpps);
    if (!QTest::qWaitFor([] { return FrmListaManual && FrmListaManual->ListaManual->hasFocus(); }, 3000)) {
      ADD_FAILURE() << "the tree did not open with its focus";
      return nullptr;
    }
    return FrmListaManual;
  }

  // The generation window opened by the keyboard, and a click in its field
  // `campo`, which has the focus then; null when it did not open.
  QLineEdit *clicaNaGeracao(TFrmPrincipalVORDA *janela, TEdit *TfrmGeraArquivoTXT::*campo) {
    TfrmGeraArquivoTXT *g = abreGeracao(janela);
    if (!g) return nullptr;
    QLineEdit *edit = (*g).*campo;
    vorda::test::cliqueX(edit);
    EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000)) << vorda::test::nomeDoFoco();
    return edit;
  }

  // Whether `w` has the focus, shown and in sight.
  static void focoVisivelEm(QWidget *w) {
    EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000)) << vorda::test::nomeDoFoco();
    EXPECT_TRUE(vorda::test::focoDeTeclado(w)) << "the focus shows";
    EXPECT_FALSE(w->visibleRegion().isEmpty()) << "the control is in sight";
  }

  vorda::test::TecladoX &teclado() {
    if (!teclado_) teclado_ = std::make_unique<vorda::test::TecladoX>();
    return *teclado_;
  }

  QMdiSubWindow *janelaGeracao = nullptr;

 private:
  std::unique_ptr<vorda::test::TecladoX> teclado_;
};

// Ctrl+Tab (or Ctrl+Shift+Tab) to the tree and back, three times: each
// window has the focus where the user left it, shown, and a digit typed at
// once lands in the field the user left.
TEST_F(FocoDasFilhas, CtrlTabVoltaAoCampoQueTinhaOFoco) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    TEdit *TfrmGeraArquivoTXT::*campo;
    Qt::KeyboardModifiers atalho;
  };
  const Caso casos[] = {
      {"Cód. Entidade, Ctrl+Tab", &TfrmGeraArquivoTXT::edEmpresa, Qt::ControlModifier},
      {"Diretório, Ctrl+Shift+Tab", &TfrmGeraArquivoTXT::edCaminho, Qt::ControlModifier | Qt::ShiftModifier},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    QFile::remove(fx.programa() + QStringLiteral("VORDAPARAM.ini"));
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    RecusaModais modais;
    QLineEdit *campo = clicaNaGeracao(janela.get(), c.campo);
    ASSERT_TRUE(campo);
    TFrmListaManual *arvore = abreArvore(janela.get());
    ASSERT_TRUE(arvore);
    QString esperado = campo->text();
    for (int volta = 1; volta <= 3; ++volta) {
      SCOPED_TRACE(volta);
      teclado().atalho(c.atalho, K::Key_Tab);
      focoVisivelEm(campo);
      teclado().bate(K::Key_7);
      esperado += QLatin1Char('7');
      EXPECT_TRUE(QTest::qWaitFor([&] { return campo->text() == esperado; }, 2000)) << campo->text().toStdString();
      teclado().atalho(c.atalho, K::Key_Tab);
      focoVisivelEm(arvore->ListaManual);
    }
    EXPECT_EQ(modais.abertos, QStringList());
  }
}

// A click on the minimise button of the active child window, neither
// maximised: the child window used before it has the keyboard, at its place,
// or, with none left, the side-bar button the child was opened from; a Tab
// then moves a focus that shows.
TEST_F(FocoDasFilhas, MinimizarPassaOFocoAdiante) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    bool comArvore;
  };
  for (const Caso &c : {Caso{"com a árvore aberta", true}, Caso{"só a geração", false}}) {
    SCOPED_TRACE(c.nome);
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    RecusaModais modais;
    TfrmGeraArquivoTXT *g = abreGeracao(janela.get());
    ASSERT_TRUE(g);
    QWidget *esperado = botaoDe(janela.get(), janela->AcGerar);
    if (c.comArvore) {
      TFrmListaManual *arvore = abreArvore(janela.get());
      ASSERT_TRUE(arvore);
      esperado = arvore->ListaManual;
      teclado().atalho(Qt::ControlModifier, K::Key_Tab);
      focoVisivelEm(g->edMunicipio);
    }
    clicaNoMenu(janela.get(), QStyle::SC_MdiNormalButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !janelaGeracao->isMaximized(); }, 2000));
    focoVisivelEm(g->edMunicipio);
    vorda::test::cliqueX(janelaGeracao, botaoDoTitulo(janelaGeracao, QStyle::SC_TitleBarMinButton));
    ASSERT_TRUE(QTest::qWaitFor([this] { return janelaGeracao->isMinimized(); }, 2000));
    focoVisivelEm(esperado);
    QWidget *seguinte = vorda::test::passa(teclado(), K::Key_Tab);
    EXPECT_NE(seguinte, esperado) << "the Tab moved the focus";
    ASSERT_TRUE(seguinte);
    EXPECT_TRUE(vorda::test::focoDeTeclado(seguinte)) << vorda::test::nomeDoFoco();
    EXPECT_EQ(modais.abertos, QStringList());
  }
}

// The generation window maximised, the focus in a field: a click on the
// restore button at the menu bar's right, then on the maximise button of the
// window's title, leaves the focus in that field. What is typed after each
// lands there, and the window saves it as it closes.
TEST_F(FocoDasFilhas, RestaurarEMaximizarMantemOFoco) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    TEdit *TfrmGeraArquivoTXT::*campo;
    const char *chave;
  };
  const Caso casos[] = {
      {"Cód. Município", &TfrmGeraArquivoTXT::edMunicipio, "UNIDADE"},
      {"Cód. Entidade", &TfrmGeraArquivoTXT::edEmpresa, "EMPRESA"},
      {"Diretório", &TfrmGeraArquivoTXT::edCaminho, "CAMINHO"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    const QString ini = fx.programa() + QStringLiteral("VORDAPARAM.ini");
    QFile::remove(ini);
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    RecusaModais modais;
    QLineEdit *campo = clicaNaGeracao(janela.get(), c.campo);
    ASSERT_TRUE(campo);
    campo->clear();
    clicaNoMenu(janela.get(), QStyle::SC_MdiNormalButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !janelaGeracao->isMaximized(); }, 2000));
    focoVisivelEm(campo);
    digita(teclado(), {K::Key_1, K::Key_2});
    vorda::test::cliqueX(janelaGeracao, botaoDoTitulo(janelaGeracao, QStyle::SC_TitleBarMaxButton));
    ASSERT_TRUE(QTest::qWaitFor([this] { return janelaGeracao->isMaximized(); }, 2000));
    focoVisivelEm(campo);
    digita(teclado(), {K::Key_3});
    EXPECT_EQ(campo->text(), QStringLiteral("123"));
    teclado().atalho(Qt::ControlModifier, K::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([this] { return janelaGeracao->isMinimized(); }, 2000));
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << "the choices were saved";
    EXPECT_TRUE(arquivo.readAll().contains(QByteArray(c.chave) + "=123\r\n"));
    EXPECT_EQ(modais.abertos, QStringList());
  }
}

// The focus shows, and takes keys, from the program's first moment: on the
// side bar's first group, where a Space opens the group. After a window
// opened by a click closes, it is there again.
TEST_F(FocoDasFilhas, JanelaPrincipalMostraOFocoDesdeOInicio) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  QWidget *primeiro = janela->RzGroup4->cabecalho();
  focoVisivelEm(primeiro);
  digita(teclado(), {K::Key_Space});
  EXPECT_TRUE(janela->RzGroup4->aberto()) << "the first Space opens the group";

  vorda::test::cliqueX(janela->RzGroup2->cabecalho());
  QToolButton *orgaos = botaoDe(janela.get(), janela->AcRelOrgaos);
  ASSERT_TRUE(QTest::qWaitFor([orgaos] { return orgaos->isVisible(); }, 2000));
  QTest::qWait(100);
  int abertas = 0;
  vorda::test::AtendeModais fecha([&](QWidget *modal) {
    if (qobject_cast<TFundoBase *>(modal)) return;
    ++abertas;
    if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
  });
  vorda::test::cliqueX(orgaos);
  ASSERT_TRUE(QTest::qWaitFor([&] { return abertas == 1 && !QApplication::activeModalWidget(); }, 5000));
  // The window manager activates the main window again (the virtual
  // display has none).
  EXPECT_EQ(janela->focusWidget(), primeiro);
  janela->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
  focoVisivelEm(primeiro);
  digita(teclado(), {K::Key_Space});
  EXPECT_TRUE(janela->RzGroup4->aberto()) << "the Space opens the first group again";
  EXPECT_EQ(dialogos.textos(), QStringList());
}

}  // namespace
