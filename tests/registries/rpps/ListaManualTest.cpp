// The pension-regime records window: its items and what a double click on
// each does.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTreeWidget>

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "registries/rpps/ListaManual.h"
#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"

using vorda::test::BaseRegistro;
using vorda::test::duploClique;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Seeds one legislation row, number 7, so the legislation registry opens with one row; the list
// window is owned by value and shown at once.
class ListaManual : public BaseRegistro {
 protected:
  ListaManual()
      : BaseRegistro({QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (7, 'Lei')")}) {
    mostra(&janela);
  }

  // Double-clicks the centre of the item's on-screen rectangle, so the item has to be visible for
  // the click to land on it.
  void duploCliqueNoItem(int linha) {
    QTreeWidget *arvore = janela.ListaManual;
    duploClique(arvore, arvore->visualItemRect(arvore->topLevelItem(linha)).center());
  }

  TFrmListaManual janela;
};

}  // namespace

// The tree is flat: each top-level item has no children, and the ten captions come in this order.
TEST_F(ListaManual, DezItensEmOrdem) {
  QStringList itens;
  for (int i = 0; i < janela.ListaManual->topLevelItemCount(); ++i) {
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

// Calling the handler directly, with no item chosen, gives only a hint to double-click.
TEST_F(ListaManual, SemItemEscolhidoPedeODuploClique) {
  janela.ListaManualDblClick();
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].texto, QStringLiteral("Clique duas vezes para abrir o item escolhido!"));
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
}

// Rows 8 and 9 are 973 and 974; row 8 is clicked twice to show that the warning comes back every
// time, and no modal is left open.
TEST_F(ListaManual, ItensSemCadastroAvisamACadaVez) {
  // 973 and 974 have none.
  for (int linha : {8, 8, 9}) duploCliqueNoItem(linha);
  EXPECT_EQ(dialogos.textos(), QStringList(3, QStringLiteral("Em Desenvolvimento. Aguarde nova versão!")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Rows 0 to 7 each open a modal registry; the QuandoModal handler records its object name, title
// and row count and then closes it, so the double click returns.
TEST_F(ListaManual, CadaItemAbreSeuCadastroModalComATabelaESeLibertaAoFechar) {
  struct Caso {
    int linha;
    const char *janela;
    QString legenda;
    int linhas;  // rows of its table in the fixture
  };
  const Caso casos[] = {
      {0, "FrmRPPSComite", QStringLiteral("Comitê do RPPS"), 0},
      {1, "FrmRPPSComiteMembro", QStringLiteral("Membros do Comitê do RPPS"), 0},
      {2, "FrmRPPSInvestimento", QStringLiteral("Investimentos do RPPS"), 0},
      {3, "FrmRPPSConselho", QStringLiteral("Conselho do RPPS"), 0},
      {4, "FrmRPPSConselhoMembro", QStringLiteral("Membros do Conselho do RPPS"), 0},
      {5, "FrmRPPSLegislacao", QStringLiteral("Legislação do RPPS"), 1},
      {6, "FrmRPPSAlocacaoRecursos", QStringLiteral("Alocação de Recursos do RPPS"), 0},
      {7, "FrmRPPSParcelamento", QStringLiteral("Parcelamentos do RPPS"), 0},
  };
  for (const Caso &c : casos) {
    QString nome, legenda;
    // Stays -1 if no modal opened, so a missing window also fails the row check.
    int linhas = -1;
    QuandoModal<TFrmCadastro>([&](TFrmCadastro *registro) {
      nome = registro->objectName();
      legenda = registro->windowTitle();
      linhas = registro->Fonte()->rowCount();
      registro->BtnFecharClick();
    });
    duploCliqueNoItem(c.linha);
    EXPECT_EQ(nome, QString::fromLatin1(c.janela));
    EXPECT_EQ(legenda, c.legenda);
    EXPECT_EQ(linhas, c.linhas) << c.janela;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_TRUE(FrmRPPSLegislacao.isNull()) << "freed when it returns";
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

// Enter on the tree's current item opens what a double click on it opens.
// When the tree takes the focus its first item is current, not yet
// selected; the arrows move on from there.
TEST_F(ListaManual, EnterNoItemAbreOQueODuploCliqueAbre) {
  // When SoNoX() is false the test returns early and checks nothing; TecladoX below sends the key
  // presses.
  if (!vorda::test::SoNoX()) return;
  ASSERT_TRUE(QTest::qWaitFor([this] { return janela.ListaManual->hasFocus(); }));
  vorda::test::TecladoX teclado;
  struct Caso {
    int descidas;  // Down keys from the item of the case before
    const char *janela;
    QString mensagem;
  };
  // The descents add up: 0 stays on the first item (965), 5 more reach row 5 (970), and 3 more
  // reach row 8 (973), which has no registry.
  const Caso casos[] = {
      {0, "FrmRPPSComite", QString()},
      {5, "FrmRPPSLegislacao", QString()},
      {3, "", QStringLiteral("Em Desenvolvimento. Aguarde nova versão!")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.janela);
    dialogos.pedidos.clear();
    QString aberta;
    // Any modal that opens is recorded by name and rejected, so each Enter returns before the next
    // case.
    vorda::test::AtendeModais fecha([&](QWidget *modal) {
      aberta = modal->objectName();
      if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
    });
    for (int i = 0; i < c.descidas; ++i) {
      teclado.bate(Qt::Key_Down);
      // The short waits let each key press be handled before the next one.
      QTest::qWait(80);
    }
    teclado.bate(Qt::Key_Return);
    // Waits up to 3 s for either a modal or a message, then a little longer, so a late second
    // reaction would also be caught.
    QTest::qWaitFor([&] { return !aberta.isEmpty() || !dialogos.pedidos.isEmpty(); }, 3000);
    QTest::qWait(100);
    EXPECT_EQ(aberta, QString::fromLatin1(c.janela));
    EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}
