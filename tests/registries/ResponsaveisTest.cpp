// The persons responsible for sending: the one row, made by the first save,
// driven as a user would on a real database.
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/UResponsaveis.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;

namespace {

// kTabela selects every column, so linhas(kTabela) yields each row as its values joined by '|',
// with NULL for unset columns, as the expectations below show.
const QString kTabela = u"SELECT * FROM KORVI_RESP"_s;

// BaseRegistro is given no setup lines here, so the table starts empty. The window is built and
// shown in the constructor, so every test begins with it already on screen.
class Responsaveis : public BaseRegistro {
 protected:
  explicit Responsaveis(const QStringList &linhas = {}) : BaseRegistro(linhas) {
    janela = std::make_unique<TfrmResponsaveis>();
    mostra(janela.get());
  }
  // Edit mode is read from the OK button, which the tests below find enabled only while a change
  // is pending.
  bool emEdicao() const { return janela->BitOk->isEnabled(); }
  std::unique_ptr<TfrmResponsaveis> janela;
};

// Same window, but the table already holds row 1 with a CPF and a name, inserted through the
// base's setup lines before the window opens.
class ResponsaveisGravados : public Responsaveis {
 protected:
  ResponsaveisGravados()
      : Responsaveis(
            {u"INSERT INTO KORVI_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME) VALUES (1, '111.444.777-35', 'ANA')"_s}) {}
};

}  // namespace

TEST_F(Responsaveis, PrimeiraGravacaoCriaALinhaUmMesmoDepoisDeCancelar) {
  // With no row yet, insert and delete are hidden, the back button reads as exit and the count is
  // 0.
  EXPECT_FALSE(janela->BitInserir->isVisible());
  EXPECT_FALSE(janela->BitExcluir->isVisible());
  EXPECT_EQ(janela->BitVoltar->text(), u"Sai&r"_s);
  EXPECT_EQ(janela->pnMsg->text(), u".: 0 Registros encontrados."_s);

  // Altering an empty table still starts editing, on the first page, with the focus in DbEdit9.
  janela->BitAlterar->click();
  ASSERT_TRUE(emEdicao());
  EXPECT_EQ(janela->PG->currentIndex(), 0);
  EXPECT_TRUE(janela->DbEdit9->hasFocus());
  digita(janela->DbEdit9, u"99999"_s);
  janela->BitCancelar->click();
  EXPECT_FALSE(emEdicao());
  // The cancelled edit leaves the table without any row.
  EXPECT_EQ(linhas(kTabela), QStringList{});

  // Cancelled on first use, the row is still there to edit.
  janela->BitAlterar->click();
  ASSERT_TRUE(emEdicao());
  // The value typed before cancelling is not shown again.
  EXPECT_EQ(janela->DbEdit9->text(), QString());
  // Twelve digits are typed, but the saved row keeps eleven (12345678901); likewise the 15-digit
  // CNPJ below is saved with fourteen.
  digita(janela->DbEdit9, u"123456789012"_s);
  digita(janela->EdGestorNome, u"Helena Prado"_s);
  // Index 0 of the position combo is stored as "00" in the fourth column.
  janela->CbGestorCargo->setCurrentIndex(0);
  digita(janela->EdEmpCnpj, u"456789010001309"_s);
  digita(janela->EdInfEmpresa, u"Serena Informatica"_s);
  janela->BitOk->click();
  EXPECT_FALSE(emEdicao());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  // The first save creates the row with CODIGO 1, and every column left unfilled comes back as
  // NULL.
  EXPECT_EQ(linhas(kTabela),
            QStringList{u"1|12345678901|Helena Prado|00|NULL|NULL|NULL|45678901000130|NULL|NULL|NULL|NULL|"
                        "Serena Informatica"_s});
  EXPECT_EQ(janela->pnMsg->text(), u".: 1 Registros encontrados."_s);
}

TEST_F(Responsaveis, FecharSemGravarDeixaATabelaVazia) {
  janela->BitAlterar->click();
  digita(janela->DbEdit9, u"1"_s);
  // Closing the window while editing discards the pending change, so no row is created.
  janela->close();
  EXPECT_EQ(linhas(kTabela), QStringList{});
}

TEST_F(ResponsaveisGravados, AlteraALinhaEPesquisaVaziaListaTudo) {
  // A description search that matches nothing shows a count of 0; searching again with the filter
  // cleared lists the single row.
  janela->RbDescricao->setChecked(true);
  digita(janela->EdPesquisar, u"XYZ"_s);
  janela->BtnPesquisar->click();
  EXPECT_EQ(janela->pnMsg->text(), u".: 0 Registros encontrados."_s);
  janela->EdPesquisar->clear();
  janela->BtnPesquisar->click();
  EXPECT_EQ(janela->pnMsg->text(), u".: 1 Registros encontrados."_s);
  EXPECT_TRUE(dialogos.pedidos.isEmpty()) << "an empty search lists everything without a message";

  // Editing loads the stored CPF with its punctuation. selectAll before typing makes the new name
  // replace the old one instead of being appended to it.
  janela->BitAlterar->click();
  EXPECT_EQ(janela->DbEdit9->text(), u"111.444.777-35"_s);
  janela->EdGestorNome->selectAll();
  digita(janela->EdGestorNome, u"ANA LIMA"_s);
  janela->BitOk->click();
  // Only the name changed; the key and the CPF stay as they were seeded.
  EXPECT_EQ(linhas(u"SELECT CODIGO, GESTOR_CPF, GESTOR_NOME FROM KORVI_RESP"_s),
            QStringList{u"1|111.444.777-35|ANA LIMA"_s});
}
