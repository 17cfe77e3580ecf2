// The pension-regime records window: its items and what a double click on
// each does.
#include <QApplication>
#include <QTreeWidget>

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "registries/ListaManual.h"
#include "registries/URPPSLegislacao.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::test::BaseRegistro;
using vorda::test::QuandoModal;
using vorda::test::duploClique;
using vorda::test::mostra;

namespace {

// Each test starts with one RPPS_LEGISLACAO row seeded through BaseRegistro. The window is shown
// before any test body runs, so its tree is populated and laid out before the tests read items or
// double click them.
class ListaManual : public BaseRegistro {
 protected:
  ListaManual()
      : BaseRegistro({QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (7, 'Lei')")}) {
    mostra(&janela);
  }

  void duploCliqueNoItem(int linha) {
    QTreeWidget *arvore = janela.ListaManual;
    // Double clicks at the centre of the item's on-screen rectangle, so the event goes through the
    // tree's own mouse handling, as a user's double click would. Calling the handler directly
    // would skip that path. The row index is a top-level position, so 5 is the sixth item in the
    // list that DezItensEmOrdem checks.
    duploClique(arvore, arvore->visualItemRect(arvore->topLevelItem(linha)).center());
  }

  TFrmListaManual janela;
};

}  // namespace

TEST_F(ListaManual, DezItensEmOrdem) {
  QStringList itens;
  for (int i = 0; i < janela.ListaManual->topLevelItemCount(); ++i) {
    // The list is flat: every top-level item must have no children, so a collected text is always
    // a whole entry.
    EXPECT_EQ(janela.ListaManual->topLevelItem(i)->childCount(), 0);
    itens << janela.ListaManual->topLevelItem(i)->text(0);
  }
  EXPECT_EQ(itens, (QStringList{QStringLiteral("965 - Comitê de Investimentos"),
                                QStringLiteral("966 - Membros do Comitê de Investimentos"),
                                QStringLiteral("967 - Investimentos"), QStringLiteral("968 - Conselho"),
                                QStringLiteral("969 - Membros do Conselho"), QStringLiteral("970 - Legislação"),
                                QStringLiteral("971 - Alocação de Recursos"), QStringLiteral("972 - Parcelamentos"),
                                QStringLiteral("973 - Beneficios Segurado"), QStringLiteral("974 - Pensionistas")}));
}

TEST_F(ListaManual, SemItemEscolhidoPedeODuploClique) {
  // Calls the handler directly while no item is current, the one case with no row to open.
  janela.ListaManualDblClick();
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Clique duas vezes para abrir o item escolhido!"));
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
}

TEST_F(ListaManual, ItensSemCadastroAvisamACadaVez) {
  // 973 and 974 have none; the other registries until they are built.
  for (int linha : {8, 8, 9, 0}) duploCliqueNoItem(linha);
  EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Em Desenvolvimento. Aguarde nova versão!")));
  // None of the four clicks leaves a modal window open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListaManual, LegislacaoAbreModalComATabelaESeLibertaAoFechar) {
  int linhas = -1;
  QString legenda;
  // Armed before the double click, because the registry runs modally and the click only returns
  // after it closes. The callback reads the title and row count while the window is open, then
  // closes it through its own close handler so the modal loop ends.
  QuandoModal<TFrmRPPSLegislacao>([&](TFrmRPPSLegislacao *registro) {
    legenda = registro->windowTitle();
    linhas = registro->DTSRPPSLegis->rowCount();
    registro->BtnFecharClick();
  });
  // Row 5 is "970 - Legislação". The expected row count of 1 is the single row seeded by the
  // fixture.
  duploCliqueNoItem(5);
  EXPECT_EQ(legenda, QStringLiteral("Legislação do RPPS"));
  EXPECT_EQ(linhas, 1);
  // Once the double click returns, the form pointer is null: the registry window has been freed,
  // not just hidden.
  EXPECT_TRUE(FrmRPPSLegislacao.isNull()) << "freed when it returns";
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}
