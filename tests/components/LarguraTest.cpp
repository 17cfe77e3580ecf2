// Grid columns fitted to the grid's width: the pure sharing of the width,
// then a grid as the windows show it, following its data and its resizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <numeric>

#include "components/CabeNaLargura.h"
#include "components/TPLUVDBGrid.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using vorda::comp::LargurasQueCabem;

namespace {

struct CasoLarguras {
  const char *nome;
  QList<int> conteudo, titulo;
  QList<bool> longa, fixa;
  int largura;
  QList<int> esperado;
};

// minimo 40, comodo 140 throughout.
// clang-format off
const CasoLarguras kCasos[] = {
    {"spare width goes to the long texts in proportion",
     {50, 200, 100}, {60, 60, 60}, {false, true, true}, {}, 660, {60, 400, 200}},
    {"with no long text the last column takes the spare",
     {50, 70}, {60, 60}, {false, false}, {}, 300, {60, 240}},
    {"a column the user sized keeps its width",
     {50, 200, 100}, {60, 60, 60}, {false, true, true}, {false, false, true}, 660, {60, 500, 100}},
    // The error log: the current value's long texts no longer starve the
    // solution's; both are cut to one width.
    {"long texts are cut to one shared width, widest first",
     {40, 580, 170}, {60, 150, 150}, {false, true, true}, {}, 400, {60, 170, 170}},
    {"long texts are cut evenly",
     {40, 580, 400}, {60, 150, 150}, {false, true, true}, {}, 400, {60, 170, 170}},
    // Past the comfortable width of the long texts, the titles wider than
    // their texts give way, in proportion to their excess.
    {"then titles wider than their texts are cut",
     {30, 30, 500}, {100, 70, 60}, {false, false, true}, {}, 260, {67, 53, 140}},
    {"last, the long texts down to a few characters",
     {30, 500, 500}, {100, 60, 60}, {false, true, true}, {}, 170, {40, 65, 65}},
    {"what never fits keeps the least widths (the grid scrolls)",
     {30, 500, 500}, {100, 60, 60}, {false, true, true}, {}, 50, {40, 40, 40}},
};
// clang-format on

TEST(LargurasQueCabem, ShareTheGridsWidth) {
  for (const CasoLarguras &c : kCasos) {
    SCOPED_TRACE(c.nome);
    const QList<int> larguras = LargurasQueCabem(c.conteudo, c.titulo, c.longa, c.fixa, c.largura, 40, 140);
    EXPECT_EQ(larguras, c.esperado);
    const int soma = std::accumulate(larguras.begin(), larguras.end(), 0);
    if (c.largura >= 120) EXPECT_EQ(soma, c.largura) << "the columns fill the width exactly";
  }
}

// A list of managers: a code, a long name, a date, as the managers' window
// shows them.
struct ComLista {
  ComLista() {
    modelo.setHorizontalHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("DT_INICIO")});
    const char *nomes[] = {"Beatriz Souza Amaral", "Fernando Dias Carvalho de Albuquerque", "Otávio Mendes Rocha"};
    for (int r = 0; r < 3; ++r) {
      auto *codigo = new QStandardItem(QString::number(2400 + r));
      codigo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      modelo.appendRow(
          {codigo, new QStandardItem(QString::fromUtf8(nomes[r])), new QStandardItem(QStringLiteral("14/03/2022"))});
    }
    grade = new vorda::comp::TPLUVDBGrid(&janela);
    grade->setModel(&modelo);
  }
  void mostra(int largura) {
    janela.resize(largura, 200);
    grade->setGeometry(0, 0, largura, 200);
    vorda::test::mostra(&janela);
    QApplication::processEvents();
  }
  int soma() const {
    int s = 0;
    for (int c = 0; c < modelo.columnCount(); ++c) s += grade->columnWidth(c);
    return s;
  }
  // What the longest name needs.
  int nomeInteiro() const {
    return grade->fontMetrics().horizontalAdvance(QStringLiteral("Fernando Dias Carvalho de Albuquerque"));
  }

  QWidget janela;
  QStandardItemModel modelo;
  vorda::comp::TPLUVDBGrid *grade = nullptr;
};

TEST(CabeNaLargura, ColumnsFollowTheGridsWidthBothWays) {
  ComLista f;
  f.mostra(200);  // laid out narrow first, as a window not yet at its size
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
  EXPECT_LT(f.grade->columnWidth(1), f.nomeInteiro());

  f.grade->setGeometry(0, 0, 700, 200);  // then wide: the name is whole again
  QApplication::processEvents();
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
  EXPECT_GT(f.grade->columnWidth(1), f.nomeInteiro());
  const int data = f.grade->columnWidth(2);
  EXPECT_LT(data, f.grade->columnWidth(1) / 2) << "the spare width went to the name, not the date";

  f.grade->setGeometry(0, 0, 1000, 200);
  QApplication::processEvents();
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
  EXPECT_EQ(f.grade->columnWidth(2), data);
}

TEST(CabeNaLargura, WidthsSetByAWindowAndNewDataAreFittedAgain) {
  ComLista f;
  f.mostra(700);
  const int nome = f.grade->columnWidth(1);
  f.grade->setColumnWidth(1, 50);
  f.grade->setColumnWidth(2, 380);
  QApplication::processEvents();
  EXPECT_EQ(f.grade->columnWidth(1), nome);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());

  // A longer code widens its column.
  const int codigo = f.grade->columnWidth(0);
  f.modelo.item(0, 0)->setText(QStringLiteral("24010000000000"));
  QApplication::processEvents();
  EXPECT_GT(f.grade->columnWidth(0), codigo);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
}

TEST(CabeNaLargura, PlainGridGetsItOnceWithCutTextsOnOneLine) {
  QTableView grade;
  vorda::comp::CabeNaLargura(&grade);
  vorda::comp::CabeNaLargura(&grade);
  EXPECT_EQ(grade.children().size(), QTableView().children().size() + 1) << "one fitting, not two";
  EXPECT_EQ(grade.textElideMode(), Qt::ElideRight);
  EXPECT_FALSE(grade.wordWrap());
}

}  // namespace
