// The two read-only lookups, opened through their entry points as their
// callers open them.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "components/TPLUVDBGrid.h"
#include "registries/LocalizaEmpresa.h"
#include "registries/LocalizaUnidadeOrcamentaria.h"
#include "tests/support/BaseDoAno.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::test::BaseDoAno;
using vorda::test::duploClique;
using vorda::test::QuandoModal;

namespace {

// Collects the horizontal header text of every column in the grid's model, in column order.
QStringList titulos(const QTableView *grade) {
  QStringList t;
  for (int c = 0; c < grade->model()->columnCount(); ++c) t << grade->model()->headerData(c, Qt::Horizontal).toString();
  return t;
}

QStringList coluna(const QTableView *grade, int c) {
  QStringList v;
  // Reads each row's cell through index().data(), which gives the display role. A NULL database
  // value comes back as an empty QString, which is why the expected lists use QString().
  for (int r = 0; r < grade->model()->rowCount(); ++r) v << grade->model()->index(r, c).data().toString();
  return v;
}

// Rows are inserted in key order 5, 1, 7, so the grid's 1, 5, 7 shows that the lookup sorts by
// EMPRESA. CONSORCIO has a NULL CODMUNTCE, to cover the empty cell and the null result field.
const QStringList kEntidades = {
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (5, 'FUNDO DE SAUDE', 3, 5)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA', 1, 123)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (7, 'CONSORCIO', 4, NULL)")};

class Localiza : public ::testing::Test, public BaseDoAno {
 protected:
  // Seeds the three entities into the year database before each test.
  Localiza() : BaseDoAno(kEntidades) {}
};

TEST_F(Localiza, EntidadeEscolhidaPeloUsuario) {
  // Each case makes a row current, then ends the dialog in one of four ways. Two of them choose
  // that row; the other two cancel.
  enum class Acao { OkNaLinha, DuploClique, Voltar, Esc };
  struct Caso {
    const char *nome;
    Acao acao;
    int linha;
    std::optional<EmpresaPesquisada> esperado;
  };
  // After sorting, row 1 is entity 5 (FUNDO DE SAUDE, code 5) and row 2 is entity 7, whose code is
  // a null QVariant. Voltar and escape choose nothing, whatever row is current.
  const Caso casos[] = {
      {"Ok on the second row", Acao::OkNaLinha, 1, EmpresaPesquisada{5, QStringLiteral("FUNDO DE SAUDE"), 5}},
      {"double click", Acao::DuploClique, 2, EmpresaPesquisada{7, QStringLiteral("CONSORCIO"), QVariant()}},
      {"Voltar", Acao::Voltar, 1, std::nullopt},
      {"escape", Acao::Esc, 1, std::nullopt},
  };
  for (const Caso &c : casos) {
    // Must be armed before Pesquisa, which blocks inside the modal dialog. c is captured by
    // reference; that is valid because the callback runs during this iteration's Pesquisa call.
    QuandoModal<TFrmPesquisaEmpresa>([&c](TFrmPesquisaEmpresa *j) {
      EXPECT_EQ(j->windowTitle(), QStringLiteral("Pesquisa de Empresas"));
      EXPECT_EQ(titulos(j->Grade),
                QStringList({QStringLiteral("ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("COD. MUNICÍPIO")}));
      EXPECT_EQ(coluna(j->Grade, 0), QStringList({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("7")}));
      EXPECT_EQ(coluna(j->Grade, 2), QStringList({QStringLiteral("123"), QStringLiteral("5"), QString()}));
      EXPECT_EQ(j->Grade->selectionBehavior(), QAbstractItemView::SelectRows);
      // The current index is set in column 1, yet the whole row is chosen, because the grid
      // selects rows.
      j->Grade->setCurrentIndex(j->Grade->model()->index(c.linha, 1));
      switch (c.acao) {
        case Acao::OkNaLinha: j->btnOk->click(); break;
        case Acao::DuploClique: duploClique(j->Grade, c.linha); break;
        case Acao::Voltar: j->btnVoltar->click(); break;
        case Acao::Esc: QTest::keyClick(j, Qt::Key_Escape); break;
      }
    });
    // Pesquisa opens the dialog itself, as its callers do. It returns the chosen entity, or
    // nullopt when nothing was chosen.
    const std::optional<EmpresaPesquisada> r = TFrmPesquisaEmpresa::Pesquisa();
    ASSERT_EQ(r.has_value(), c.esperado.has_value()) << c.nome;
    // A cancelled case has nothing more to compare.
    if (!r) continue;
    EXPECT_EQ(r->empresa.toInt(), c.esperado->empresa.toInt()) << c.nome;
    EXPECT_EQ(r->nome, c.esperado->nome) << c.nome;
    // toInt alone cannot tell NULL from zero, since QVariant().toInt() is 0. The isNull check is
    // what separates CONSORCIO's missing code from a real code.
    EXPECT_EQ(r->codMunTce.isNull(), c.esperado->codMunTce.isNull()) << c.nome;
    EXPECT_EQ(r->codMunTce.toInt(), c.esperado->codMunTce.toInt()) << c.nome;
  }
}

// No rows are seeded, so the lookup's grid starts empty.
class LocalizaVazia : public ::testing::Test, public BaseDoAno {};

TEST_F(LocalizaVazia, OkSemLinhasNaoEscolheNada) {
  QuandoModal<TFrmPesquisaEmpresa>([](TFrmPesquisaEmpresa *j) {
    EXPECT_EQ(j->Grade->model()->rowCount(), 0);
    // Pressing Ok with no rows at all must still end in no choice, not in an invalid entity.
    j->btnOk->click();
  });
  EXPECT_FALSE(TFrmPesquisaEmpresa::Pesquisa().has_value());
}

// Organs with budget dotations only, once each; the council's power has no
// court code.
const QStringList kOrgaos = {
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'EXECUTIVO', '01')"),
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('02', 'LEGISLATIVO', NULL)"),
    QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '002', 'SAUDE', '07')"),
    QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '001', 'GABINETE', '02')"),
    QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '003', 'SO EXTRA', '09')"),
    QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('02', '001', 'CAMARA', '01')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, PODER, ORGAO, EXTRA) VALUES (1, '01', '001', 'N')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, PODER, ORGAO, EXTRA) VALUES (2, '01', '001', 'N')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, PODER, ORGAO, EXTRA) VALUES (3, '01', '002', 'N')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, PODER, ORGAO, EXTRA) VALUES (4, '01', '003', 'S')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, PODER, ORGAO, EXTRA) VALUES (5, '02', '001', 'N')")};

class LocalizaUnidade : public ::testing::Test, public BaseDoAno {
 protected:
  // Each test starts from the powers, organs and dotation records in kOrgaos.
  LocalizaUnidade() : BaseDoAno(kOrgaos) {}
};

// GABINETE has two dotation records but is listed once. SO EXTRA, whose only record has EXTRA 'S',
// is left out. The list follows power then organ, not insertion order: SAUDE was inserted before
// GABINETE.
TEST_F(LocalizaUnidade, SoOrgaosComDotacaoEPoderSemCodigoDaVazio) {
  QuandoModal<TFrmPesquisaUnidadeOrcamentaria>([](TFrmPesquisaUnidadeOrcamentaria *j) {
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Pesquisa"));
    const QLabel *cabecalho = j->findChild<QLabel *>(QStringLiteral("lblCabecalho"));
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_EQ(cabecalho->text(), QStringLiteral("  SELECIONE UNIDADES ORÇAMENTÁRIAS"));
    EXPECT_EQ(titulos(j->Grade),
              QStringList({QStringLiteral("OR TCM"), QStringLiteral("UO TCM"), QStringLiteral("NOME")}));
    EXPECT_EQ(coluna(j->Grade, 2),
              QStringList({QStringLiteral("GABINETE"), QStringLiteral("SAUDE"), QStringLiteral("CAMARA")}));
    // Column 0 holds the power's own CODTCE: '01' for both executive organs, and empty for the
    // legislative one, whose code is NULL.
    EXPECT_EQ(coluna(j->Grade, 0), QStringList({QStringLiteral("01"), QStringLiteral("01"), QString()}));
    // Row 2 is CAMARA, the organ under the power with no code.
    duploClique(j->Grade, 2);
  });
  const std::optional<UnidadePesquisada> r = TFrmPesquisaUnidadeOrcamentaria::Pesquisa();
  ASSERT_TRUE(r.has_value());
  // The power's NULL code becomes an empty string in the result. The organ's own code '01' is
  // kept.
  EXPECT_EQ(r->poderTce, QString());
  EXPECT_EQ(r->codTce, QStringLiteral("01"));
  EXPECT_EQ(r->nome, QStringLiteral("CAMARA"));

  // A fresh callback is armed for the second lookup; this time Voltar returns without a choice.
  QuandoModal<TFrmPesquisaUnidadeOrcamentaria>([](TFrmPesquisaUnidadeOrcamentaria *j) { j->btnVoltar->click(); });
  EXPECT_FALSE(TFrmPesquisaUnidadeOrcamentaria::Pesquisa().has_value());
}

}  // namespace
