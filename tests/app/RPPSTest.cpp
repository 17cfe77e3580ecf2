// The main window's "RPPS" action and the pension-regime records window.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolButton>

#include "app/IconePrograma.h"
#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "core/Caminhos.h"
#include "registries/rpps/ListaManual.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ProgramaFixture.h"

namespace {

// Each test starts from a fixture program for the year 2022 that holds one CADCLI row, with the
// program directory pointed at the fixture's folder and the main window shown.
class AcaoRPPS : public ::testing::Test {
 protected:
  AcaoRPPS()
      : fx(QStringLiteral("2022"), true,
           {QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2022', 'PREFEITURA')")}) {
    DefineDiretorioPrograma(fx.programa());
    int codigo = -1;
    janela = IniciaPrograma(&codigo);
    if (janela) {
      // A fixed screen width of 1280 keeps the window's layout the same on every machine the tests
      // run on.
      janela->larguraTela = [] { return 1280; };
      janela->show();
    }
  }
  ~AcaoRPPS() override {
    // The window is destroyed while the program directory is still set, and only then is the
    // directory cleared.
    janela.reset();
    DefineDiretorioPrograma(QString());
  }

  vorda::test::ProgramaFixture fx;
  vorda::test::DialogRecorder dialogos;
  std::unique_ptr<TFrmPrincipalVORDA> janela;
};

}  // namespace

TEST_F(AcaoRPPS, AbreAListaMaximizadaQueMinimizaAoFecharESaiLiberta) {
  ASSERT_TRUE(janela);
  ASSERT_TRUE(janela->AcCadRPPS->isEnabled());
  janela->AcCadRPPS->trigger();
  // A QPointer turns null if the list is deleted, so the checks after the close can tell a
  // minimised list from a freed one.
  QPointer<TFrmListaManual> lista = FrmListaManual;
  ASSERT_TRUE(lista);
  QMdiSubWindow *sub = janela->mdi()->currentSubWindow();
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->widget(), lista.data());
  EXPECT_TRUE(sub->isMaximized());

  sub->close();
  EXPECT_TRUE(lista) << "closing only minimises it";
  EXPECT_TRUE(sub->isMinimized());
  // Minimised, it shows its caption and the program's icon.
  EXPECT_EQ(sub->windowTitle(),
            QStringLiteral("Lista de Itens para Lançamentos de Registros Manuais Referente ao RPPS"));
  ConfiguraAplicacao();
  EXPECT_EQ(sub->windowIcon().pixmap(16).toImage(), IconePrograma().pixmap(16).toImage());

  // Running the action again opens a new tree window.
  janela->AcCadRPPS->trigger();
  EXPECT_NE(FrmListaManual.data(), lista.data());
  EXPECT_EQ(janela->mdi()->subWindowList().size(), 2);

  janela->SpeedButton1->click();
  EXPECT_EQ(janela->mdi()->subWindowList().size(), 1) << "\"Sair\" frees the active one";
  // No dialog was asked for at any step of the test.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}
