// The main window's generation and editor entries, with the real lookups.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "components/TPLUVDBGrid.h"
#include "core/Caminhos.h"
#include "core/KorviParam.h"
#include "generation/UGerarArquivoTXT.h"
#include "generation/uDM_GerarArquivos.h"
#include "registries/LocalizaEmpresa.h"
#include "registries/UCaminhoNotas.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/UCadDiarias.h"
#include "registries/UCadObras.h"
#include "registries/UGestores.h"
#include "registries/UResponsaveis.h"
#include "registries/UOpenDiretorio.h"
#include "registries/UOrgaoSIM.h"
#include "registries/relacionamentos/URelacionaExtra.h"
#include "registries/relacionamentos/URelacionaFonteRecurso.h"
#include "registries/UUnidadeReceita.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"
#include "tests/support/QuandoModal.h"

using vorda::test::DialogRecorder;
using vorda::test::ProgramaFixture;
using vorda::test::QuandoModal;

namespace {

// Rows for the year database: the client row, and two entities. Entity 5 is the second row, so row
// index 1 of the lookup grid, and its municipality code 5 is shown padded as "005".
const QStringList kMunicipio{
    QStringLiteral(
        "INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE) VALUES ('2022', 'PREFEITURA DE TESTE', 'Teste', 'Ana')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA DE TESTE', 1, 123)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (5, 'FUNDO DE TESTE', 3, 5)")};

// Each test gets a program folder with the rows above, and a main window already started and
// shown. Nothing in this fixture waits for the window to become active, so its tests drive widgets
// directly instead of typing on the display.
class GeracaoPrincipal : public ::testing::Test {
 protected:
  // The program folder must be set before IniciaPrograma, and the fixture's `fx` is built first
  // because it is declared first. The start's exit code is not checked here.
  GeracaoPrincipal() : fx(QStringLiteral("2022"), true, kMunicipio) {
    DefineDiretorioPrograma(fx.programa());
    int codigo = -1;
    principal = IniciaPrograma(&codigo);
    principal->argumentos = {};
    // Screen width is fixed at 1280, so the layout does not depend on the machine running the
    // tests.
    principal->larguraTela = [] { return 1280; };
    principal->resize(1280, 800);
    principal->show();
  }
  // The window is destroyed while the program folder is still set; the folder is cleared only
  // afterwards.
  ~GeracaoPrincipal() override {
    principal.reset();
    DefineDiretorioPrograma(QString());
  }
  // Minimised children are still listed, so a count here includes them.
  QList<QMdiSubWindow *> filhas() const { return principal->mdi()->subWindowList(); }

  ProgramaFixture fx;
  DialogRecorder dialogos;
  std::unique_ptr<TFrmPrincipalVORDA> principal;
};

TEST_F(GeracaoPrincipal, GerarArquivosAbreAJanelaComAsPesquisasReais) {
  ASSERT_TRUE(principal->AcGerar->isEnabled());
  principal->AcGerar->trigger();
  // One trigger gives exactly one child, opened maximised.
  ASSERT_EQ(filhas().size(), 1);
  TfrmGeraArquivoTXT *j = frmGeraArquivoTXT;
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(filhas()[0]->widget(), j);
  EXPECT_TRUE(filhas()[0]->isMaximized());
  EXPECT_EQ(j->pTitulo->text(), QStringLiteral("VORDA  [ S I M  -  2022 ]"));

  // The handler is registered before the click that opens the modal, so it can act on the lookup
  // while the click is still running.
  QuandoModal<TFrmPesquisaEmpresa>([](TFrmPesquisaEmpresa *p) {
    p->Grade->setCurrentIndex(p->Grade->model()->index(1, 0));
    p->btnOk->click();
  });
  j->btnEntidade->click();
  EXPECT_EQ(j->edMunicipio->text(), QStringLiteral("005"));
  EXPECT_EQ(j->edEmpresa->text(), QStringLiteral("5"));
  EXPECT_EQ(j->lblNome->text(), QStringLiteral("5 - FUNDO DE TESTE"));

  const QString pasta = fx.programa() + QStringLiteral("saida");
  QDir().mkpath(pasta);
  // The folder is created first, so the chooser has a real folder to select; the field then gets
  // it with a trailing "/".
  QuandoModal<TfrmOpenDiretorio>([&pasta](TfrmOpenDiretorio *p) {
    p->SelecionaPasta(pasta);
    p->btnSelecionar->click();
  });
  j->btnAbrir->click();
  EXPECT_EQ(j->edCaminho->text(), pasta + QStringLiteral("/"));
  // No message box was requested by any step.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

// The second trigger minimises the first window instead of freeing it. The new one reads "123",
// which shows the first saved its choices when asked to close. "Sair" then frees only the active
// child: two become one.
TEST_F(GeracaoPrincipal, SegundaGeracaoMinimizaAPrimeiraQueSalvaAsEscolhas) {
  principal->AcGerar->trigger();
  QPointer<TfrmGeraArquivoTXT> primeira = frmGeraArquivoTXT;
  primeira->edMunicipio->setText(QStringLiteral("123"));
  principal->AcGerar->trigger();
  ASSERT_EQ(filhas().size(), 2);
  ASSERT_FALSE(primeira.isNull());
  EXPECT_NE(frmGeraArquivoTXT, primeira);
  EXPECT_TRUE(primeira->parentWidget()->isMinimized());
  EXPECT_EQ(frmGeraArquivoTXT->edMunicipio->text(), QStringLiteral("123")) << "the choices were saved on close";
  principal->SpeedButton1->click();
  EXPECT_EQ(filhas().size(), 1) << "\"Sair\" frees the active child";
}

// The builder runs in the middle of the generation and tries "Sair", a second generation and
// closing the main window. The counts taken there show that none of them freed or replaced the
// running window.
TEST_F(GeracaoPrincipal, DuranteARodadaAJanelaNaoELiberadaNemTrocada) {
  principal->AcGerar->trigger();
  TfrmGeraArquivoTXT *j = frmGeraArquivoTXT;
  j->edMunicipio->setText(QStringLiteral("123"));
  j->edEmpresa->setText(QStringLiteral("1"));
  j->cboMesSIM->setCurrentIndex(1);
  j->ComboResponsavel->setCurrentIndex(0);
  j->edCaminho->setText(fx.programa());
  int filhasDurante = -1;
  bool principalVisivel = false;
  j->DM_GeraArquivos()->Construtores.clear();  // only the builder below
  j->DM_GeraArquivos()->Construtores[101] = [&](TDM_GerarArquivos &m) {
    // When PodeGerar(101) refuses, the builder returns before any of the steps below.
    if (!m.PodeGerar(101)) return;
    principal->SpeedButton1->click();
    principal->AcGerar->trigger();
    principal->close();
    filhasDurante = filhas().size();
    principalVisivel = principal->isVisible();
    m.STATUS_TXT = QStringLiteral("3");
    m.FechaArquivo();
  };
  j->btnGeraArq->click();
  EXPECT_EQ(filhasDurante, 1);
  EXPECT_TRUE(principalVisivel);
  EXPECT_EQ(frmGeraArquivoTXT, j);
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));

  // After the run, the same "Sair" frees the child, and the guarded global pointer is cleared.
  principal->SpeedButton1->click();
  EXPECT_TRUE(filhas().isEmpty()) << "once the run is over, \"Sair\" frees it";
  EXPECT_TRUE(frmGeraArquivoTXT.isNull());
}

TEST_F(GeracaoPrincipal, CaminhoDoEditorPelaBarraEPeloMenu) {
  // Stores the editor path, which both entries must show in the field of the dialog they open.
  GravaBlocoNotas(QStringLiteral("/usr/bin/editor"));
  for (QAction *a : {principal->AcUtilEditor, principal->MnuCaminhoNotas}) {
    ASSERT_TRUE(a->isEnabled()) << a->text().toStdString();
    bool aberta = false;
    QuandoModal<TfrmCaminhoNotas>([&aberta](TfrmCaminhoNotas *p) {
      aberta = true;
      EXPECT_EQ(p->edCaminho->text(), QStringLiteral("/usr/bin/editor"));
      p->reject();
    });
    a->trigger();
    EXPECT_TRUE(aberta) << a->text().toStdString();
  }
}

// Triggers `acao` and expects a modal T, which it closes.
template <class T>
void AbreEFecha(QAction *acao) {
  // An ASSERT in a void helper only returns from the helper, so the caller goes on to its next
  // action.
  ASSERT_TRUE(acao->isEnabled()) << acao->text().toStdString();
  bool aberta = false;
  QuandoModal<T>([&aberta](T *janela) {
    aberta = true;
    janela->reject();
  });
  acao->trigger();
  EXPECT_TRUE(aberta) << acao->text().toStdString();
}

// Each registry action opens its window over a backdrop; the funding-source
// links open from the menu while their side-bar button stays disabled.
TEST_F(GeracaoPrincipal, CadastrosERelacionamentosAbremSuasJanelas) {
  // The works window is reached twice: once from the side bar and once from the menu.
  AbreEFecha<TfrmOrgaoSIM>(principal->AcCadDadosOrgaos);
  AbreEFecha<TFrmCadObras>(principal->AcCadObras);
  AbreEFecha<TfrmGestores>(principal->AcCadGestores);
  AbreEFecha<TfrmResponsaveis>(principal->AcCadResponsavel);
  AbreEFecha<TFrmCadDiarias>(principal->AcCadDiarias);
  AbreEFecha<TFrmCadObras>(principal->MnuObras);
  AbreEFecha<TFRMCCorrente>(principal->AcRelConta);
  AbreEFecha<TFrmUnidadeReceita>(principal->AcRelUnidOrcRec);
  AbreEFecha<TFSIMPoder>(principal->AcRelOrgaos);
  AbreEFecha<TFSIMUnidade>(principal->AcRelUnidGestora);
  AbreEFecha<TFSIMUOrcamentaria>(principal->AcRelUnidOrc);
  AbreEFecha<TFrmRelacionaExtra>(principal->AcRelExtra);
  AbreEFecha<TFrmRelacionaFonteRecurso>(principal->MnuFonteRecurso);
  // The side-bar action for the funding-source links is disabled, although the menu entry above
  // opens the same window.
  EXPECT_FALSE(principal->AcRelFonteRecurso->isEnabled());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

}  // namespace
