// Title-click sorting and column sizing of data grids.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>

#include "core/funcoesGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "tests/support/Printers.h"

using namespace vorda::data;

namespace {
std::unique_ptr<ClientDataSet> erros() {
  auto cds = std::make_unique<ClientDataSet>();
  cds->FieldDefs().Add(QStringLiteral("SEQ"), FieldType::Integer);
  cds->FieldDefs().Add(QStringLiteral("TIPO"), FieldType::String, 60);
  cds->CreateDataSet();
  cds->AppendRecord({2, QStringLiteral("101 - GESTORES")});
  cds->AppendRecord({1, QStringLiteral("103 - ORGAOS")});
  cds->AppendRecord({3, QStringLiteral("1")});
  return cds;
}
}  // namespace

TEST(OrdenaGrid, FirstClickAscendsFurtherClicksToggleAnotherColumnStartsOver) {
  auto cds = erros();
  DataSetModel modelo(cds.get());
  const struct {
    int coluna;
    const char *indice;
    int primeiroSeq;
  } cliques[] = {
      {0, "idxSEQAsc", 1}, {0, "idxSEQDec", 3}, {0, "idxSEQAsc", 1}, {1, "idxTIPOAsc", 3}, {0, "idxSEQAsc", 1}};
  for (const auto &c : cliques) {
    cds->Last();
    OrdenaGrid(nullptr, &modelo, c.coluna);
    EXPECT_EQ(cds->IndexName(), QLatin1String(c.indice));
    EXPECT_EQ(cds->IndexDefs().Count(), 2);
    EXPECT_EQ(cds->RecNo(), 1);
    EXPECT_EQ(cds->FieldByName(QStringLiteral("SEQ"))->AsInteger(), c.primeiroSeq) << c.indice;
  }

  // Without index definitions, a field list on the clicked column turns descending.
  auto outro = erros();
  DataSetModel m2(outro.get());
  outro->setIndexFieldNames(QStringLiteral("SEQ"));
  OrdenaGrid(nullptr, &m2, 0);
  EXPECT_EQ(outro->IndexName(), QStringLiteral("idxSEQDec"));

  // Any other model is left alone, and so is the dataset passed beside it: the
  // dataset sorted is the model's own.
  QStandardItemModel comum;
  comum.appendRow({new QStandardItem(QStringLiteral("b")), new QStandardItem(QStringLiteral("2"))});
  comum.appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem(QStringLiteral("1"))});
  cds->Last();
  OrdenaGrid(cds.get(), &comum, 0);
  EXPECT_EQ(comum.item(0, 0)->text(), QStringLiteral("b"));
  EXPECT_EQ(comum.item(1, 0)->text(), QStringLiteral("a"));
  EXPECT_FALSE(comum.property("IndexFieldNames").isValid());
  EXPECT_EQ(cds->IndexName(), QStringLiteral("idxSEQAsc"));
  EXPECT_EQ(cds->IndexFieldNames(), QString());
  EXPECT_EQ(cds->IndexDefs().Count(), 2);
  EXPECT_EQ(cds->RecNo(), 3) << "the dataset beside it stays on its record";

  // A closed dataset is left alone.
  outro->Close();
  OrdenaGrid(nullptr, &m2, 0);
  EXPECT_EQ(outro->IndexName(), QStringLiteral("idxSEQDec"));
}

TEST(AjustaColunas, WidthsFollowTheLongestTextOrTheTitle) {
  auto cds = erros();
  cds->FieldByName(QStringLiteral("SEQ"))->setDisplayLabel(QStringLiteral("CAMPO"));
  DataSetModel modelo(cds.get());
  QTableView grid;
  grid.setModel(&modelo);
  cds->First();
  AjustaColunas(&grid, cds.get());
  EXPECT_EQ(grid.columnWidth(0), 5 * 10);  // "CAMPO" is longer than any number
  EXPECT_EQ(grid.columnWidth(1), 14 * 8);  // "101 - GESTORES"
  EXPECT_EQ(cds->RecNo(), 1);

  // Only the records from the current one on are measured.
  cds->Last();
  AjustaColunas(&grid, cds.get());
  EXPECT_EQ(grid.columnWidth(1), 4 * 10);  // "1" is shorter than "TIPO"
}
