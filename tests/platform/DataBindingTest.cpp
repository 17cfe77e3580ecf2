// Widgets and grids over a dataset: the data link and the table model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DisplayFormat.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"

using namespace vorda::data;

namespace {
// Appends three records out of CODIGO order (2, 1, 3), so the dataset's own order differs from a
// sort by CODIGO. Ana's VALOR is left NULL for the empty-cell check. The cursor goes back to the
// first record, Bia.
std::unique_ptr<ClientDataSet> lista() {
  auto cds = std::make_unique<ClientDataSet>();
  cds->FieldDefs().Add(QStringLiteral("CODIGO"), FieldType::Integer);
  cds->FieldDefs().Add(QStringLiteral("NOME"), FieldType::String, 20);
  cds->FieldDefs().Add(QStringLiteral("VALOR"), FieldType::Money, 2);
  cds->FieldDefs().Add(QStringLiteral("ATIVO"), FieldType::Boolean);
  cds->CreateDataSet();
  cds->AppendRecord({2, QStringLiteral("Bia"), 1500.5, true});
  cds->AppendRecord({1, QStringLiteral("Ana"), QVariant(), false});
  cds->AppendRecord({3, QStringLiteral("Caio"), -2.0, true});
  cds->First();
  return cds;
}
}  // namespace

TEST(DataSetModel, ShowsTheRecordsInTheDatasetOrderAndFollowsItsCursor) {
  // The amounts are Brazilian on a machine whose locale is C.
  vorda::test::LocaleTemporario c({"C"}, QLocale::c());
  auto cds = lista();
  cds->FieldByName(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("#,0.00;-#,0.00"));
  // A hidden field is left out of the model, so four fields give three columns and VALOR is column
  // 2.
  cds->FieldByName(QStringLiteral("ATIVO"))->setVisible(false);
  cds->FieldByName(QStringLiteral("NOME"))->setDisplayLabel(QStringLiteral("Nome"));
  DataSetModel model(cds.get());
  QTableView grid;
  model.attach(&grid);

  ASSERT_EQ(model.rowCount(), 3);
  ASSERT_EQ(model.columnCount(), 3);
  // The display role gives the field's display label; UserRole gives its field name, which keeps
  // its case.
  EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Nome")));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::UserRole), QVariant(QStringLiteral("NOME")));
  // The vertical header counts rows from one, so row 2 shows 3.
  EXPECT_EQ(model.headerData(2, Qt::Vertical), QVariant(3));
  EXPECT_EQ(model.data(model.index(0, 2)), QVariant(QStringLiteral("1.500,50")));
  // A NULL amount shows as an empty text. EditRole bypasses the display format and gives the raw
  // value, as the -2.0 on the next line shows.
  EXPECT_EQ(model.data(model.index(1, 2)), QVariant(QString()));
  EXPECT_EQ(model.data(model.index(2, 2), Qt::EditRole), QVariant(-2.0));

  // The view's current row moves the cursor, and the cursor moves the view.
  grid.setCurrentIndex(model.index(2, 1));
  // RecNo counts from one, so view row 2 is record 3.
  EXPECT_EQ(cds->RecNo(), 3);
  cds->First();
  EXPECT_EQ(grid.currentIndex().row(), 0);

  // Setting the property sorts the dataset by CODIGO, so row 0 becomes Ana (code 1) instead of
  // Bia.
  model.setProperty("IndexFieldNames", QStringLiteral("CODIGO"));  // what the striped grid's title click does
  EXPECT_EQ(cds->IndexFieldNames(), QStringLiteral("CODIGO"));
  EXPECT_EQ(model.data(model.index(0, 1)), QVariant(QStringLiteral("Ana")));

  cds->Append();  // the unposted row shows, with what is typed
  EXPECT_EQ(model.rowCount(), 4);
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Novo"));
  EXPECT_EQ(model.data(model.index(3, 1)), QVariant(QStringLiteral("Novo")));
  EXPECT_EQ(grid.currentIndex().row(), 3);
  cds->Cancel();
  EXPECT_EQ(model.rowCount(), 3);
  // Closing empties the model of both its rows and its columns.
  cds->Close();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.columnCount(), 0);
}

TEST(DataLink, ShowsTheFieldWritesItBackBeforePostAndFollowsCursorAndState) {
  auto cds = lista();
  QLineEdit nome;
  QCheckBox ativo;
  // Each link fills its widget from the current record as soon as it is made, which the two checks
  // below rely on.
  new DataLink(&nome, *cds, QStringLiteral("NOME"));
  new DataLink(&ativo, *cds, QStringLiteral("ATIVO"));
  EXPECT_EQ(nome.text(), QStringLiteral("Bia"));
  EXPECT_TRUE(ativo.isChecked());
  cds->Next();
  EXPECT_EQ(nome.text(), QStringLiteral("Ana"));
  EXPECT_FALSE(ativo.isChecked());

  cds->Edit();
  nome.setText(QStringLiteral("Ana Maria"));  // as the user types
  ativo.setChecked(true);
  // During Edit the typed text stays in the widgets; the field still holds Ana until Post pulls
  // the linked widgets' values in.
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Ana"));
  cds->Post();
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Ana Maria"));
  EXPECT_TRUE(cds->FieldByName(QStringLiteral("ATIVO"))->AsBoolean());

  cds->Edit();
  nome.setText(QStringLiteral("descartado"));
  // Cancel drops the typed text, and the link puts the field's value back into the widget.
  cds->Cancel();
  EXPECT_EQ(nome.text(), QStringLiteral("Ana Maria"));

  cds->Edit();
  nome.clear();  // an emptied edit stores NULL
  cds->Post();
  EXPECT_TRUE(cds->FieldByName(QStringLiteral("NOME"))->IsNull());

  nome.setText(QStringLiteral("sem edição"));  // typed in browse state: not written
  cds->Next();
  cds->Prior();
  EXPECT_TRUE(cds->FieldByName(QStringLiteral("NOME"))->IsNull());
  // Closing the dataset clears the linked widget.
  cds->Close();
  EXPECT_EQ(nome.text(), QString());
}

TEST(DisplayFormat, NumbersAndDatesByPictureFormatsAreBrazilianUnderAnyLocale) {
  vorda::test::LocaleTemporario c({"C"}, QLocale::c());
  const struct {
    const char *formato;
    double valor;
    const char *texto;
  } numeros[] = {{"#,0.00;-#,0.00", -1234.5, "-1.234,50"},
                 {"###,##0.00", 0, "0,00"},
                 {"000000", 42, "000042"},
                 {"#,##0", 1234567.4, "1.234.567"},
                 {"0.##", 2.5, "2,5"},
                 {"0.00;(0.00);zero", 0.001, "zero"},
                 {"R$ #,0.00", 3, "R$ 3,00"}};
  // Sections split by ';' are for positive, negative and zero. 0.001 rounds to 0.00 at two
  // decimals and so takes the third section. "#,##0" rounds 1234567.4 to whole units, and "0.##"
  // keeps only the decimals that are present.
  for (const auto &n : numeros)
    EXPECT_EQ(FormatFloat(QLatin1String(n.formato), n.valor), QLatin1String(n.texto)) << n.formato;
  const QDateTime quando(QDate(2022, 3, 5), QTime(14, 7, 9));
  // "mm" after a day is the month here. In the next format it follows "hh" and gives minutes.
  EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), quando), QStringLiteral("05/03/2022"));
  EXPECT_EQ(FormatDateTime(QStringLiteral("d/m/yy hh:mm:ss"), quando), QStringLiteral("5/3/22 14:07:09"));
  // Quoted text is copied as it stands, and "mmmm" gives the full month name in Portuguese.
  EXPECT_EQ(FormatDateTime(QStringLiteral("',' d 'de' mmmm 'de' yyyy"), quando),
            QStringLiteral(", 5 de março de 2022"));
  // The date is a Saturday: "ddd" gives the short weekday, "dddd" the full weekday, and "mmm" the
  // short month.
  EXPECT_EQ(FormatDateTime(QStringLiteral("ddd dd-mmm dddd"), quando), QStringLiteral("sáb 05-mar sábado"));
}
