#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

#include "app/GrupoBarra.h"
#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/UFundo.h"
#include "generation/UGerarArquivoTXT.h"
#include "registries/UCaminhoNotas.h"
#include "registries/rpps/ListaManual.h"
#include "tests/app/JanelaPrincipal.h"
#include "tests/support/CliqueX.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"
#include "platform/ui/Widgets.h"
#include "registries/UCadObras.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"

namespace {

TEST_F(Principal, MostraAnoEntidadeVersaoEUsuario) {
  auto janela = inicia({QStringLiteral("VORDA2022"), QStringLiteral("PLUV"), QStringLiteral("MARIA")});
  ASSERT_TRUE(janela);
  // Panel 0 is the configuration's year; the labels and AnoExercicio follow CADCLI.MEXER.
  EXPECT_EQ(janela->Painel(0), QStringLiteral("2022"));
  EXPECT_EQ(janela->Painel(1), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
  EXPECT_EQ(janela->Painel(2), QStringLiteral("Versão : 1.0.0.0"));
  EXPECT_EQ(janela->Painel(3), QStringLiteral("Usuário: MARIA"));
  EXPECT_EQ(AnoExercicio, QStringLiteral("2021"));
  EXPECT_EQ(janela->LabANO1->text(), QStringLiteral("- 2021 "));
  EXPECT_EQ(janela->LabANO2->text(), QStringLiteral("- 2021 "));
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  ASSERT_FALSE(janela->RzGroupBar1->grupos().isEmpty());
  for (TGrupo *g : janela->RzGroupBar1->grupos()) EXPECT_FALSE(g->aberto()) << g->legenda().toStdString();
  EXPECT_EQ(janela->windowTitle(), QString()) << "no program file named VORDA2022 in the folder";
}

TEST_F(Principal, SemSegundoArgumentoOUsuarioFicaVazio) {
  auto janela = inicia({QStringLiteral("VORDA2022")});
  ASSERT_TRUE(janela);
  EXPECT_EQ(janela->Painel(3), QStringLiteral("Usuário: "));
}

TEST_F(Principal, LegendaComADataDoArquivoDoPrograma) {
  QFile exe(fx.programa() + QStringLiteral("VORDA2022"));
  exe.open(QIODevice::WriteOnly);
  exe.close();
  auto janela = inicia({});
  ASSERT_TRUE(janela);
  const QString titulo = janela->windowTitle();
  EXPECT_TRUE(titulo.startsWith(QStringLiteral("PLUV 8.0 - MODULO VORDA - Atualizado dia "))) << titulo.toStdString();
  EXPECT_TRUE(titulo.endsWith(QStringLiteral("   Versão : 1.0.0.0"))) << titulo.toStdString();
  EXPECT_TRUE(titulo.contains(QRegularExpression(QStringLiteral("dia \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d   "))));
}

TEST_F(Principal, AbreMaximizadaEmQualquerTela) {
  // Maximised is the window's design state; an 800-pixel screen maximises
  // it again.
  int codigo = -1;
  for (int largura : {800, 1024, 1280}) {
    auto janela = IniciaPrograma(&codigo);
    ASSERT_TRUE(janela);
    janela->larguraTela = [largura] { return largura; };
    janela->show();
    EXPECT_TRUE(janela->isMaximized()) << largura;
  }
}

TEST_F(Principal, GruposExclusivos) {
  auto janela = inicia({});
  ASSERT_TRUE(janela);
  janela->RzGroup1->cabecalho()->click();
  EXPECT_TRUE(janela->RzGroup1->aberto());
  janela->RzGroup2->cabecalho()->click();
  EXPECT_TRUE(janela->RzGroup2->aberto());
  EXPECT_FALSE(janela->RzGroup1->aberto());
  janela->RzGroup2->cabecalho()->click();
  EXPECT_FALSE(janela->RzGroup2->aberto()) << "every group may be closed";
}

// A child window that, asked to close, only minimises (as the program's
// child windows do).
class Filha : public QWidget {
 protected:
  void closeEvent(QCloseEvent *e) override {
    e->ignore();
    if (parentWidget()) parentWidget()->showMinimized();
  }
};

TEST_F(Principal, SairFechaAFilhaAntesDeEncerrar) {
  auto janela = inicia({});
  ASSERT_TRUE(janela);
  QPointer<QWidget> primeira = new Filha;
  QPointer<QWidget> segunda = new Filha;
  janela->AbreJanelaFilha(primeira);
  janela->AbreJanelaFilha(segunda);
  EXPECT_EQ(janela->mdi()->subWindowList().size(), 2);
  EXPECT_EQ(janela->mdi()->currentSubWindow()->widget(), segunda.data());
  janela->mdi()->currentSubWindow()->showMinimized();  // a minimised child still counts
  janela->SpeedButton1->click();
  EXPECT_TRUE(segunda.isNull());
  EXPECT_TRUE(janela->isVisible());
  janela->mdi()->setActiveSubWindow(janela->mdi()->subWindowList().value(0));
  janela->SpeedButton1->click();
  EXPECT_TRUE(primeira.isNull());
  janela->SpeedButton1->click();
  EXPECT_FALSE(janela->isVisible()) << "with no child the program ends";
}

// With no child window open, the main window's speed, help and side-bar
// buttons take no key: a registry window closed with Enter on "Voltar"
// leaves no focus on "Sair", and the Space or Enter typed next presses
// nothing; the program goes on.
TEST_F(Principal, TeclaSemJanelaFilhaNaoPressionaBotaoDaJanelaPrincipal) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  vorda::test::TecladoX teclado;
  QTest::mouseClick(janela->RzGroup2->cabecalho(), Qt::LeftButton);
  QToolButton *orgaos = nullptr;
  for (QToolButton *b : janela->RzGroup2->findChildren<QToolButton *>())
    if (b->defaultAction() == janela->AcRelOrgaos) orgaos = b;
  ASSERT_TRUE(orgaos);
  bool fechou = false;
  vorda::test::QuandoModal<TFSIMPoder>([&](TFSIMPoder *registro) {
    if (QTest::qWaitForWindowActive(registro)) {
      registro->BtnVoltar->setFocus(Qt::TabFocusReason);
      teclado.bate(Qt::Key_Return);
      fechou = QTest::qWaitFor([registro] { return !registro->isVisible(); }, 3000);
    }
    if (!fechou) registro->reject();
  });
  QTest::mouseClick(orgaos, Qt::LeftButton);
  EXPECT_TRUE(fechou) << "Enter on Voltar closes the window";
  // The user types on as the window closes.
  for (const Qt::Key tecla : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space}) {
    teclado.bate(tecla);
    QTest::qWait(300);
  }
  EXPECT_TRUE(janela->isVisible()) << "nothing ended the program";
  EXPECT_TRUE(dialogos.pedidos.isEmpty()) << "nor showed the help's box";
  // The Tab may reach the side bar (with a window manager, which activates
  // the main window again); the Space then opens a group, never a window.
  EXPECT_TRUE(janela->mdi()->subWindowList().isEmpty());
  EXPECT_NE(QApplication::focusWidget(), janela->SpeedButton1);
}

// A window opened from the menu with a tap of Enter takes the next tap: its
// "Inserir" inserts, though the first tap's release went to the main
// window, which the new one blocks.
TEST_F(Principal, EnterNoMenuAbreAJanelaEANovaBatidaAgeNela) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  vorda::test::TecladoX teclado;
  QElapsedTimer relogio;
  QString foco;
  bool inseriu = false;
  vorda::test::QuandoModal<TFrmCadObras>([&](TFrmCadObras *obras) {
    if (QTest::qWaitForWindowActive(obras)) {
      foco = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
      QTest::qWait(int(std::max<qint64>(0, 800 - relogio.elapsed())));
      teclado.bate(Qt::Key_Return);
      inseriu = QTest::qWaitFor([obras] { return obras->BtnOk->isEnabled(); }, 2000);
    }
    obras->BtnCancelar->click();
    obras->reject();
  });
  auto *cadastros = qobject_cast<QMenu *>(janela->MnuObras->parent());
  ASSERT_TRUE(cadastros);
  QTest::mouseClick(janela->menuBar(), Qt::LeftButton, {},
                    janela->menuBar()->actionGeometry(cadastros->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([cadastros] { return cadastros->isVisible(); }));
  teclado.bate(Qt::Key_Up);  // the last item: the works
  ASSERT_TRUE(QTest::qWaitFor([&] { return cadastros->activeAction() == janela->MnuObras; }));
  relogio.start();
  teclado.bate(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return relogio.elapsed() > 800 && !QApplication::activeModalWidget(); }, 8000));
  EXPECT_EQ(foco, QStringLiteral("BtnInserir"));
  EXPECT_TRUE(inseriu) << "the fresh tap was taken for a repeat";
}

// With the keyboard only, from a program just started: the focus is on the
// side bar's first group, the arrows walk the side bar, Enter or Space on a
// group's caption opens the group and on a button opens its window.
TEST_F(Principal, SoOTecladoAbreAsJanelasDaBarraLateral) {
  if (!vorda::test::SoNoX()) return;
  using K = Qt::Key;
  struct Caso {
    std::vector<Qt::Key> teclas;
    const char *janela;
  };
  const Caso casos[] = {
      {{K::Key_Space, K::Key_Down, K::Key_Return}, "TfrmGeraArquivoTXT"},
      {{K::Key_Down, K::Key_Return, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down,
        K::Key_Space},
       "TFrmListaManual"},
      // "Fonte de Recurso", disabled, is passed over.
      {{K::Key_Right, K::Key_Down, K::Key_Space, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down,
        K::Key_Return},
       "TFSIMPoder"},
      // Shift+Tab: the help button, then the last group's caption.
      {{K::Key_Backtab, K::Key_Backtab, K::Key_Return, K::Key_Down, K::Key_Space}, "TfrmCaminhoNotas"},
  };
  for (const Caso &caso : casos) {
    SCOPED_TRACE(caso.janela);
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    vorda::test::TecladoX teclado;
    QString aberta;
    vorda::test::AtendeModais fecha([&](QWidget *modal) {
      if (qobject_cast<TFundoBase *>(modal)) return;  // the backdrop under the window
      aberta = janelaAberta(janela.get());
      if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
    });
    digita(teclado, caso.teclas);
    QTest::qWaitFor([&] { return !aberta.isEmpty() || janela->mdi()->currentSubWindow(); }, 3000);
    if (aberta.isEmpty()) aberta = janelaAberta(janela.get());
    EXPECT_EQ(aberta, QString::fromLatin1(caso.janela));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(dialogos.textos(), QStringList());
  }
}

// Enter held down on a side-bar button opens its window once: the key's
// repeats press neither the button again nor the new window's own button
// that has the focus.
TEST_F(Principal, EnterSeguradoNaBarraLateralAbreUmaJanela) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  RecusaModais modais;
  vorda::test::TecladoX teclado;
  digita(teclado, {Qt::Key_Space, Qt::Key_Down});
  teclado.desce(Qt::Key_Return);
  QTest::qWait(1500);
  teclado.sobe(Qt::Key_Return);
  QTest::qWait(300);
  EXPECT_EQ(janela->mdi()->subWindowList().size(), 1);
  EXPECT_EQ(modais.abertos, QStringList());
  EXPECT_EQ(dialogos.textos(), QStringList()) << "the generation ran";
}

// A child window does not keep the keyboard in: Tab after its last control
// goes on to the side bar, where the generation window opens.
TEST_F(Principal, TabDaJanelaFilhaPassaABarraLateral) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  RecusaModais modais;
  vorda::test::TecladoX teclado;
  using K = Qt::Key;
  digita(teclado, {K::Key_Down, K::Key_Space, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down,
                   K::Key_Down, K::Key_Return});
  ASSERT_TRUE(QTest::qWaitFor([] { return FrmListaManual && FrmListaManual->ListaManual->hasFocus(); }, 3000))
      << "the tree window opened with the focus in its tree";
  digita(teclado, {K::Key_Tab});
  EXPECT_EQ(QApplication::focusWidget(), janela->RzGroup4->cabecalho());
  digita(teclado, {K::Key_Return, K::Key_Down, K::Key_Return});
  QMdiSubWindow *atual = janela->mdi()->currentSubWindow();
  ASSERT_TRUE(atual);
  EXPECT_TRUE(qobject_cast<TfrmGeraArquivoTXT *>(atual->widget()));
  EXPECT_EQ(janela->mdi()->subWindowList().size(), 2);
  EXPECT_EQ(modais.abertos, QStringList());
}

// A window opened from a side-bar button the user went to gives the focus
// back to that button as it closes, to no other: the next Space presses it
// again, and nothing ends.
TEST_F(Principal, JanelaQueFechaDevolveOFocoAoBotaoQueATinha) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  QToolButton *orgaos = botaoDe(janela.get(), janela->AcRelOrgaos);
  ASSERT_TRUE(orgaos);
  vorda::test::TecladoX teclado;
  using K = Qt::Key;
  digita(teclado,
         {K::Key_Down, K::Key_Down, K::Key_Space, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down});
  ASSERT_EQ(QApplication::focusWidget(), orgaos);
  int aberturas = 0;
  bool fechou = false;
  vorda::test::AtendeModais voltar([&](QWidget *modal) {
    if (qobject_cast<TFundoBase *>(modal)) return;
    auto *registro = qobject_cast<TFSIMPoder *>(modal);
    ++aberturas;
    if (registro && QTest::qWaitForWindowActive(registro)) {
      registro->BtnVoltar->setFocus(Qt::TabFocusReason);
      teclado.bate(Qt::Key_Return);
      fechou = QTest::qWaitFor([registro] { return !registro->isVisible(); }, 3000);
    }
    if (auto *d = qobject_cast<QDialog *>(modal); d && d->isVisible()) d->reject();
  });
  digita(teclado, {K::Key_Return});
  ASSERT_TRUE(QTest::qWaitFor([&] { return aberturas == 1 && !QApplication::activeModalWidget(); }, 5000));
  EXPECT_TRUE(fechou) << "Enter on Voltar closes the window";
  QTest::qWait(200);
  EXPECT_EQ(janela->focusWidget(), orgaos);
  digita(teclado, {K::Key_Space});
  EXPECT_TRUE(QTest::qWaitFor([&] { return aberturas == 2 && !QApplication::activeModalWidget(); }, 5000))
      << "the Space presses the button the focus went back to";
  EXPECT_TRUE(janela->isVisible());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

// Alt takes the keyboard to the menu bar and Esc brings it back to the
// side-bar control it came from.
TEST_F(Principal, MenuDevolveOFocoAoControleDaBarraLateral) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  vorda::test::TecladoX teclado;
  digita(teclado, {Qt::Key_Down, Qt::Key_Alt});
  EXPECT_EQ(QApplication::focusWidget(), janela->menuBar());
  digita(teclado, {Qt::Key_Escape});
  EXPECT_EQ(QApplication::focusWidget(), janela->RzGroup1->cabecalho());
}

// The program starts with the focus shown on the side bar's first group,
// where the first key acts. "Sair" clicked with the keyboard's focus in a
// child window frees the child; the focus goes back, shown, to the side-bar
// button the child was opened from, never to "Sair" nor to nothing: the
// next key presses that button again.
TEST_F(Principal, SairComOFocoNaFilhaDevolveOFocoABarraLateral) {
  if (!vorda::test::SoNoX()) return;
  auto janela = iniciaAtiva();
  ASSERT_TRUE(janela);
  RecusaModais modais;
  QWidget *primeiro = janela->RzGroup4->cabecalho();
  EXPECT_EQ(QApplication::focusWidget(), primeiro) << vorda::test::nomeDoFoco();
  EXPECT_TRUE(vorda::test::focoDeTeclado(primeiro)) << "the focus shows from the start";
  vorda::test::TecladoX teclado;
  using K = Qt::Key;
  digita(teclado, {K::Key_Space});
  EXPECT_TRUE(janela->RzGroup4->aberto()) << "the first Space opens the group";
  digita(teclado, {K::Key_Down, K::Key_Return});
  QMdiSubWindow *geracao = janela->mdi()->currentSubWindow();
  ASSERT_TRUE(geracao);
  ASSERT_TRUE(geracao->isAncestorOf(QApplication::focusWidget())) << "the focus is in the generation window";
  vorda::test::cliqueX(janela->SpeedButton1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return janela->mdi()->subWindowList().isEmpty(); }, 3000));
  QToolButton *gerar = botaoDe(janela.get(), janela->AcGerar);
  EXPECT_EQ(QApplication::focusWidget(), gerar) << vorda::test::nomeDoFoco();
  EXPECT_TRUE(vorda::test::focoDeTeclado(gerar));
  digita(teclado, {K::Key_Space});
  EXPECT_EQ(janela->mdi()->subWindowList().size(), 1) << "the Space opens the generation window again";
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(modais.abertos, QStringList());
  EXPECT_EQ(dialogos.textos(), QStringList());
}

// What the toolkit says of objects deleted the wrong way, while it lives.
class AvisosDeObjetos {
 public:
  AvisosDeObjetos() : anterior_(qInstallMessageHandler(&AvisosDeObjetos::nota)) { atual_ = this; }
  ~AvisosDeObjetos() {
    qInstallMessageHandler(anterior_);
    atual_ = nullptr;
  }
  QStringList avisos;

 private:
  static void nota(QtMsgType, const QMessageLogContext &, const QString &texto) {
    if (atual_ && texto.contains(QLatin1String("deleted"))) atual_->avisos << texto;
  }
  QtMessageHandler anterior_;
  static inline AvisosDeObjetos *atual_ = nullptr;
};

// The main window destroyed (as the program's end destroys it) while a
// control of a child window holds the focus: the focus goes as the child's
// controls go, and no handler of the main window runs on what its own end
// already took.
TEST_F(Principal, JanelaDestruidaComOFocoNumaFilha) {
  struct Caso {
    const char *nome;
    QAction *TFrmPrincipalVORDA::*acao;
  };
  for (const Caso &c : {Caso{"geração", &TFrmPrincipalVORDA::AcGerar}, Caso{"RPPS", &TFrmPrincipalVORDA::AcCadRPPS}}) {
    SCOPED_TRACE(c.nome);
    AvisosDeObjetos avisos;
    auto janela = iniciaAtiva();
    ASSERT_TRUE(janela);
    ((*janela).*(c.acao))->trigger();
    QMdiSubWindow *filha = janela->mdi()->currentSubWindow();
    ASSERT_TRUE(filha);
    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco && filha->isAncestorOf(foco)) << "the child window holds the focus";
    QTest::qWait(50);
    janela.reset();
    EXPECT_EQ(avisos.avisos, QStringList());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
  }
}

TEST_F(Principal, FerramentaDeLimpezaAusente) {
  auto janela = inicia({});
  ASSERT_TRUE(janela);
  janela->MnuAcertaDuplicados->trigger();
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
  EXPECT_EQ(dialogos.pedidos[0].icone, vorda::ui::Icone::Informacao);
  EXPECT_EQ(dialogos.pedidos[0].texto,
            QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\r"
                           "Arquivo: \"Mesclador.exe\"\rFaça um Donwload do Arquivo em: "
                           "\"http://www.brevano.com.br/downloads/Mesclador.zip\"!"));
}

TEST_F(Principal, FerramentaDeLimpezaQueNaoInicia) {
  QFile f(fx.programa() + QStringLiteral("Mesclador.exe"));  // not executable
  f.open(QIODevice::WriteOnly);
  f.close();
  auto janela = inicia({});
  ASSERT_TRUE(janela);
  janela->MnuAcertaDuplicados->trigger();
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\r\r"
                                                      "               Favor Verificar !!!               "));
}

TEST_F(Principal, AjudaAusente) {
  auto janela = inicia({});
  ASSERT_TRUE(janela);
  janela->BitHelp->click();
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Arquivo de Ajuda"));
}

class SemBase : public Principal {
 protected:
  SemBase() : Principal(false) {}
};

TEST_F(SemBase, UmaSoMensagemESaidaComErro) {
  int codigo = 0;
  auto janela = IniciaPrograma(&codigo);
  EXPECT_FALSE(janela);
  EXPECT_EQ(codigo, 1);
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Erro na Base de Dados"));
  EXPECT_EQ(dialogos.pedidos[0].texto,
            QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
  EXPECT_EQ(dialogos.pedidos[0].icone, vorda::ui::Icone::Erro);
  EXPECT_EQ(dm, nullptr) << "the main window and its data module are gone";
}

}  // namespace

namespace {
TEST(Aplicacao, TextosDoQtEmPortugues) {
  ConfiguraAplicacao();
  QDialogButtonBox botoes(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("VORDA [2022]"));
}
}  // namespace
