// The data-aware edits and the striped grid over a client dataset.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <memory>

#include "components/TEvDBDateEdit.h"
#include "components/TEvDBNumEdit.h"
#include "components/TEvDBTimeEdit.h"
#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::test::ContaBipes;
using vorda::test::JanelaTeste;

namespace {

// ID, NOME, SAIDA (date), HORA (time), VALOR (money, 2 places).
std::unique_ptr<ClientDataSet> diarias() {
  // Builds three records, the middle one with a null date, time and money value. MergeChangeLog
  // makes them count as already saved, and First leaves record 1 current for the edits to show.
  auto cds = std::make_unique<ClientDataSet>();
  cds->FieldDefs().Add(QStringLiteral("ID"), FieldType::Integer);
  cds->FieldDefs().Add(QStringLiteral("NOME"), FieldType::String, 20);
  cds->FieldDefs().Add(QStringLiteral("SAIDA"), FieldType::Date);
  cds->FieldDefs().Add(QStringLiteral("HORA"), FieldType::Time);
  cds->FieldDefs().Add(QStringLiteral("VALOR"), FieldType::Money, 2);
  cds->CreateDataSet();
  cds->AppendRecord({1, QStringLiteral("Carlos"), QDate(2024, 1, 10), QTime(8, 0), 100.5});
  cds->AppendRecord({2, QStringLiteral("Ana"), QVariant(), QVariant(), QVariant()});
  cds->AppendRecord({3, QStringLiteral("Bia"), QDate(2023, 7, 1), QTime(17, 30), 2.0});
  cds->MergeChangeLog();
  cds->First();
  return cds;
}

// Fixture with date, time and number edits bound to SAIDA, HORA and VALOR. cds is declared first,
// so it is built before the window and edits and destroyed after them.
struct ComEdits {
  ComEdits() {
    data = janela.adiciona(new TEvDBDateEdit);
    // The clock is fixed at 15/03/2024, so a partly typed date takes its month and year from it.
    data->setRelogio([] { return QDate(2024, 3, 15); });
    hora = janela.adiciona(new TEvDBTimeEdit);
    numero = janela.adiciona(new TEvDBNumEdit);
    numero->setMinimumWidth(200);
    data->Vincula(cds.get(), QStringLiteral("SAIDA"));
    hora->Vincula(cds.get(), QStringLiteral("HORA"));
    numero->Vincula(cds.get(), QStringLiteral("VALOR"));
    janela.mostra();
  }
  // Delete is pressed before the keys are typed; with an empty string that is the only key, which
  // is how a test empties the date.
  void digita(QWidget *w, const QString &teclas) {
    janela.foca(w);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, teclas);
  }
  // Reads the value from the dataset's current record, not from the edit, so tests see what was
  // actually written.
  QVariant campo(const char *nome) const { return cds->FieldByName(QString::fromLatin1(nome))->Value(); }

  std::unique_ptr<ClientDataSet> cds = diarias();
  JanelaTeste janela;
  TEvDBDateEdit *data = nullptr;
  TEvDBTimeEdit *hora = nullptr;
  TEvDBNumEdit *numero = nullptr;
  ContaBipes bipes;
};

TEST(Vinculo, EditsFollowTheCurrentRecord) {
  ComEdits f;
  EXPECT_EQ(f.data->text(), QStringLiteral("10/01/2024"));
  EXPECT_EQ(f.hora->text(), QStringLiteral("08:00:00"));
  EXPECT_EQ(f.numero->text(), QStringLiteral("100,50"));
  // The second record is all nulls: the date edit reports empty and paints nothing, while the time
  // and number edits show zeros.
  f.cds->Next();  // nulls
  EXPECT_TRUE(f.data->DateEmpty());
  EXPECT_EQ(f.data->TextoPintado(), QString());
  EXPECT_EQ(f.hora->text(), QStringLiteral("00:00:00"));
  EXPECT_EQ(f.numero->text(), QStringLiteral("0,00"));
  f.cds->Next();
  EXPECT_EQ(f.data->text(), QStringLiteral("01/07/2023"));
  // Closing the dataset makes the bound edits read-only.
  f.cds->Close();
  EXPECT_TRUE(f.data->isReadOnly());
}

TEST(Vinculo, TypingEditsTheRecordAndLeavingWritesTheField) {
  ComEdits f;
  // One key is enough to put the dataset in Edit. The digit 5 becomes the day, completed with
  // March 2024 from the fixed clock.
  f.digita(f.data, QStringLiteral("5"));
  EXPECT_EQ(f.cds->State(), DataSetState::Edit);
  // 24:00 is out of range and is written as the last instant of the day, 23:59:59.999.
  f.digita(f.hora, QStringLiteral("24:00"));
  f.digita(f.numero, QStringLiteral("1234,5"));
  // Leaving the last edit writes all three fields, and the number text is then shown again with a
  // thousands dot and two decimals.
  f.janela.sai();
  EXPECT_EQ(f.campo("SAIDA"), QVariant(QDate(2024, 3, 5)));
  EXPECT_EQ(f.campo("HORA").toTime(), QTime(23, 59, 59, 999));
  EXPECT_EQ(f.campo("VALOR").toDouble(), 1234.5);
  EXPECT_EQ(f.numero->text(), QStringLiteral("1.234,50"));
  f.cds->Post();
  EXPECT_EQ(f.campo("SAIDA"), QVariant(QDate(2024, 3, 5)));
}

TEST(Vinculo, PostTakesWhatIsStillBeingTyped) {
  ComEdits f;
  f.digita(f.data, QStringLiteral("20/02/2024"));
  ASSERT_TRUE(f.data->hasFocus());
  // Post takes the value from the focused edit even though it was never left.
  f.cds->Post();
  EXPECT_EQ(f.cds->State(), DataSetState::Browse);
  EXPECT_EQ(f.campo("SAIDA"), QVariant(QDate(2024, 2, 20)));

  f.digita(f.data, QString());  // emptied: the field becomes null
  f.cds->Post();
  EXPECT_TRUE(f.campo("SAIDA").isNull());
}

TEST(Vinculo, RefusedValueStopsThePostSilently) {
  ComEdits f;
  // With defaults off, the impossible date 31/02/2023 is refused. Post throws the silent Abort
  // after one beep, leaves the dataset in Edit, and keeps the stored date.
  f.data->setAssumeDefault(false);
  f.digita(f.data, QStringLiteral("31/02/2023"));
  EXPECT_THROW(f.cds->Post(), vorda::data::Abort);
  EXPECT_EQ(f.bipes.bipes, 1);
  EXPECT_EQ(f.cds->State(), DataSetState::Edit);
  EXPECT_EQ(f.campo("SAIDA"), QVariant(QDate(2024, 1, 10)));
  // Drops the pending edit before the range case.
  f.cds->Cancel();

  // 50 lies outside 1 to 10, so the post is stopped the same way and VALOR keeps 100.5.
  f.numero->setMinValue(1);
  f.numero->setMaxValue(10);
  f.digita(f.numero, QStringLiteral("50"));
  EXPECT_THROW(f.cds->Post(), vorda::data::Abort);
  EXPECT_EQ(f.campo("VALOR").toDouble(), 100.5);
}

TEST(Vinculo, GridTitlesShowTheClientDatasetsOrder) {
  auto cds = diarias();
  DataSetModel modelo(cds.get());
  JanelaTeste janela;
  auto *grade = janela.adiciona(new vorda::comp::TPLUVDBGrid);
  grade->setModel(&modelo);
  modelo.attach(grade);
  grade->setTitleClick(true);
  janela.mostra();

  const int nome = modelo.columnOf(QStringLiteral("NOME"));
  QHeaderView *h = grade->horizontalHeader();
  // Clicks 5 pixels into the NOME header section. With title clicks on, this sorts the dataset by
  // that field through IndexFieldNames, so row 0 becomes Ana and the order is not a named index.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(nome) + 5, 5));
  EXPECT_EQ(cds->IndexFieldNames(), QStringLiteral("NOME"));
  EXPECT_EQ(modelo.data(modelo.index(0, nome)), QVariant(QStringLiteral("Ana")));
  EXPECT_EQ(grade->OrdemAtual().coluna, nome);
  EXPECT_FALSE(grade->OrdemAtual().indiceNomeado);

  // A window's own handler builds named indexes; the descending one shows.
  cds->IndexDefs().Add(QStringLiteral("idxNOMEAsc"), QStringLiteral("NOME"));
  // The final true makes this index descending. Selecting it by name shows in OrdemAtual as
  // descending and named, and Carlos comes first.
  cds->IndexDefs().Add(QStringLiteral("idxNOMEDec"), QStringLiteral("NOME"), true);
  cds->setIndexName(QStringLiteral("idxNOMEDec"));
  const auto ordem = grade->OrdemAtual();
  EXPECT_EQ(ordem.coluna, nome);
  EXPECT_TRUE(ordem.descendente);
  EXPECT_TRUE(ordem.indiceNomeado);
  EXPECT_EQ(modelo.data(modelo.index(0, nome)), QVariant(QStringLiteral("Carlos")));
}

}  // namespace
