#include <gtest/gtest.h>

#include <QCoreApplication>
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

#include "app/GrupoBarra.h"
#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"
#include "platform/ui/Widgets.h"
#include "registries/UCadObras.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"

using vorda::test::DialogRecorder;
using vorda::test::ProgramaFixture;

namespace {

const QStringList kMunicipio{
    QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2021', 'PREFEITURA MUNICIPAL DE TESTE')")};

class Principal : public ::testing::Test {
 protected:
  explicit Principal(bool criaBase = true) : fx(QStringLiteral("2022"), criaBase, kMunicipio) {
    DefineDiretorioPrograma(fx.programa());
  }
  ~Principal() override { DefineDiretorioPrograma(QString()); }

  std::unique_ptr<TFrmPrincipalVORDA> inicia(const QStringList &args) {
    int codigo = -1;
    auto janela = IniciaPrograma(&codigo);
    EXPECT_EQ(codigo, 0);
    if (janela) {
      janela->argumentos = args;
      janela->larguraTela = [] { return 1280; };
      janela->show();
    }
    return janela;
  }

  // Started and active, as on a desktop: the window system's keys reach it.
  std::unique_ptr<TFrmPrincipalVORDA> iniciaAtiva() {
    auto janela = inicia({});
    if (!janela) return janela;
    janela->activateWindow();
    if (!QTest::qWaitForWindowActive(janela.get())) ADD_FAILURE() << "the main window never became active";
    return janela;
  }

  ProgramaFixture fx;
  DialogRecorder dialogos;
};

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
  EXPECT_FALSE(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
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
