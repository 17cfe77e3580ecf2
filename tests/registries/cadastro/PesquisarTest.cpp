// The generic lookup dialog: filter by the chosen column's type, confirming
// and cancelling.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "registries/cadastro/UPesquisar.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::test::BaseRegistro;
using vorda::test::clica;
using vorda::test::duploClique;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

class Pesquisar : public BaseRegistro {
 protected:
  // Three rows with codes 3, 12 and 112, so that a filter of "12" can tell an equal match (12
  // only) from a contains match (12 and 112).
  Pesquisar()
      : BaseRegistro({QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'CAMARA MUNICIPAL')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (12, 'PREFEITURA 12')"),
                      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (112, 'FUNDO PREVIDENCIA')")}) {}

  // Each call replaces any earlier dialog, which the unique_ptr then destroys; VarPesqSQL is
  // assigned before mostra is called.
  void abre(const QString &sql) {
    dialogo = std::make_unique<TFrmPesquisar>();
    dialogo->VarPesqSQL = sql;
    mostra(dialogo.get());
  }

  // The first column of the rows the grid shows.
  QStringList mostradas() const {
    QStringList r;
    // DsPesquisa is read as an item model: column 0 of each row, as text, in the order the model
    // holds them.
    const auto *m = dialogo->DsPesquisa;
    for (int i = 0; i < m->rowCount(); ++i) r << m->data(m->index(i, 0)).toString();
    return r;
  }

  // Clearing first makes each case's text replace the previous filter instead of being appended to
  // it.
  void filtra(const QString &texto) {
    dialogo->EdtFiltro->clear();
    digita(dialogo->EdtFiltro, texto);
  }

  std::unique_ptr<TFrmPesquisar> dialogo;
};

// Ordered by EMPRESA, so the unfiltered rows come as 3, 12, 112, and row 1 is 12.
const QString kEntidades = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA");

}  // namespace

TEST_F(Pesquisar, FiltraPeloTipoDaColunaEscolhida) {
  abre(kEntidades);
  EXPECT_EQ(dialogo->LabTitulo->text(), QStringLiteral("Pesquisar "));
  EXPECT_EQ(dialogo->LabCampo->text(), QStringLiteral("Pesquisando por EMPRESA"));

  struct Caso {
    int coluna;
    const char *filtro;
    QStringList linhas;
  };
  // The cases run in order on one dialog; each clicks a cell of its column before filtering, so
  // the last case leaves NOME as the searched column.
  const Caso casos[] = {
      {0, "12", {QStringLiteral("12")}},  // a number column: equal, so 112 is out
      {0, "'", {}},                       // not a number: nothing, no error
      {0, "", {QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("112")}},
      {1, "12", {QStringLiteral("12")}},  // a text column: contains
      {1, "mun", {QStringLiteral("3")}},  // typed in upper case, and case does not matter
      {1, "A'", {}},
      {1, "   ", {QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("112")}},
  };
  for (const Caso &c : casos) {
    clica(dialogo->DBGrid1, 0, c.coluna);
    filtra(QString::fromUtf8(c.filtro));
    EXPECT_EQ(mostradas(), c.linhas) << c.coluna << " '" << c.filtro << "'";
  }
  EXPECT_EQ(dialogo->LabCampo->text(), QStringLiteral("Pesquisando por NOME"));
  // Inputs with a quote, such as "'" and "A'", raise no message; they only empty the grid.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

// The cast gives every row the same DATE column; filtering on it hides nothing, so all 3 rows
// stay.
TEST_F(Pesquisar, ColunaDeDataSoOrdena) {
  abre(QStringLiteral("SELECT EMPRESA, CAST('2022-03-15' AS DATE) AS CRIACAO FROM TABEMPRESA"));
  clica(dialogo->DBGrid1, 0, 1);
  EXPECT_EQ(dialogo->LabCampo->text(),
            QStringLiteral("Pesquisa não disponível para o campo: CRIACAO. Apenas ordenação por Coluna."));
  filtra(QStringLiteral("2022"));
  EXPECT_EQ(mostradas().size(), 3);
}

TEST_F(Pesquisar, EnterEDuploCliqueConfirmamEscEEnterNoCancelarCancelam) {
  // The handler runs while Escolhe's modal dialog is shown; Enter in the filter confirms the row
  // that "112" left.
  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) {
    EXPECT_EQ(d->LabTitulo->text(), QStringLiteral("Pesquisar Entidades"));
    QTest::keyClicks(d->EdtFiltro, QStringLiteral("112"));
    QTest::keyClick(d->EdtFiltro, Qt::Key_Return);
  });
  auto escolha = TFrmPesquisar::Escolhe(nullptr, QStringLiteral("Pesquisar Entidades"), kEntidades);
  ASSERT_TRUE(escolha);
  EXPECT_EQ(escolha->value(QStringLiteral("EMPRESA")).toInt(), 112);
  EXPECT_EQ(escolha->value(QStringLiteral("NOME")).toString(), QStringLiteral("FUNDO PREVIDENCIA"));

  // Row 1 of the grid, ordered by EMPRESA, is code 12.
  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) { duploClique(d->DBGrid1, 1, 1); });
  escolha = TFrmPesquisar::Escolhe(nullptr, {}, kEntidades);
  ASSERT_TRUE(escolha);
  EXPECT_EQ(escolha->value(QStringLiteral("EMPRESA")).toInt(), 12);

  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_FALSE(TFrmPesquisar::Escolhe(nullptr, {}, kEntidades));

  // "Cancelar" reached by Tab: Enter presses it rather than confirming.
  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) {
    // At most 10 Tabs, so a button that is never reached fails the assertion below instead of
    // looping.
    for (int i = 0; i < 10 && d->focusWidget() != d->RzBitBtn2; ++i) QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(d->focusWidget(), d->RzBitBtn2);
    QTest::keyClick(d->RzBitBtn2, Qt::Key_Return);
    EXPECT_FALSE(d->isVisible()) << "Enter left the lookup open";
    // Ends the modal in either outcome, so Escolhe returns and the check below can run.
    d->reject();
  });
  EXPECT_FALSE(TFrmPesquisar::Escolhe(nullptr, {}, kEntidades));

  // An empty result confirms with empty values.
  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) { d->RzBitBtn1->click(); });
  // No code is below 0, so the query gives no rows; confirming still returns a result whose
  // EMPRESA is null.
  escolha =
      TFrmPesquisar::Escolhe(nullptr, {}, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA < 0"));
  ASSERT_TRUE(escolha);
  EXPECT_TRUE(escolha->value(QStringLiteral("EMPRESA")).isNull());
}
