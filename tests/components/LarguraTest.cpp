// Grid columns sized so that they read: the pure sharing of the width, then
// grids as the windows show them, following their data, their resizes and
// the user's drags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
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

// The inputs of one LargurasQueCabem call, per column: content width, title width, whether the
// text is long, and whether the user fixed the width. Then come the grid width, the widths
// expected back, and optionally which long columns give way first.
struct CasoLarguras {
  const char *nome;
  QList<int> conteudo, titulo;
  QList<bool> longa, fixa;
  int largura;
  QList<int> esperado;
  // Left out by the rows in which no column gives way first.
  QList<bool> cede = {};
};

// A long text keeps 140 pixels of itself throughout.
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
    {"a long text shorter than its least width is not cut",
     {30, 120, 500}, {40, 60, 60}, {false, true, true}, {}, 300, {40, 120, 140}},
    // Below the least widths nothing is cut further: titles and short
    // values stay whole and the grid scrolls.
    {"titles wider than their texts stay whole, the grid scrolls",
     {30, 30, 500}, {100, 70, 60}, {false, false, true}, {}, 260, {100, 70, 140}},
    {"long texts keep a few words, the grid scrolls",
     {30, 500, 500}, {100, 60, 60}, {false, true, true}, {}, 170, {100, 140, 140}},
    {"a dragged column keeps its width even when narrower than its title",
     {50, 500}, {100, 60}, {false, true}, {true, false}, 100, {50, 140}},
    // The file list: the folder in every path gives way to the description.
    {"a column that gives way first is cut alone while that suffices",
     {60, 500, 300}, {60, 60, 60}, {false, true, true}, {}, 760, {60, 500, 200}, {false, false, true}},
    {"then it keeps its least width and the others are cut",
     {60, 500, 300}, {60, 60, 60}, {false, true, true}, {}, 600, {60, 400, 140}, {false, false, true}},
};
// clang-format on

TEST(LargurasQueCabem, ShareTheGridsWidthOrScroll) {
  for (const CasoLarguras &c : kCasos) {
    SCOPED_TRACE(c.nome);
    // The 140 is the least width of a long text. For the first row: the short column takes its
    // title, 60, leaving 600. The long texts need 300, so 300 is spare and is shared 2:1:
    // 200+200=400 and 100+100=200. In the cut row at 400, 340 is left for the two long columns,
    // 170 each. In the giving-way row at 760, 860 is 100 too wide, so only the third column loses
    // it, 300 to 200.
    const QList<int> larguras = LargurasQueCabem(c.conteudo, c.titulo, c.longa, c.fixa, c.largura, 140, c.cede);
    EXPECT_EQ(larguras, c.esperado);
    const int soma = std::accumulate(larguras.begin(), larguras.end(), 0);
    // Fixed columns are skipped, since a dragged column may be narrower than its title (50 against
    // 100 in the dragged row).
    for (int i = 0; i < larguras.size(); ++i)
      if (!c.fixa.value(i)) EXPECT_GE(larguras[i], c.titulo[i]) << "column " << i << ": a title is never cut";
    // Widths that fit must fill the width exactly; when they exceed it the grid scrolls and the
    // sum is not checked.
    if (soma <= c.largura) EXPECT_EQ(soma, c.largura) << "the columns fill the width exactly";
  }
}

// A grid as the windows show it, in a window of its own.
struct ComGrade {
  // The grid is a child of janela and shows modelo, which the fixture keeps.
  ComGrade() {
    grade = new vorda::comp::TPLUVDBGrid(&janela);
    grade->setModel(&modelo);
  }
  // The window has no layout, so the grid's geometry is set by hand to fill it.
  void mostra(int largura) {
    janela.resize(largura, 220);
    grade->setGeometry(0, 0, largura, 220);
    vorda::test::mostra(&janela);
    QApplication::processEvents();
  }
  // Only the grid changes size; processing events delivers the resize that refits the columns.
  void redimensiona(int largura) {
    grade->setGeometry(0, 0, largura, 220);
    QApplication::processEvents();
  }
  int soma() const {
    int s = 0;
    for (int c = 0; c < modelo.columnCount(); ++c) s += grade->columnWidth(c);
    return s;
  }
  // The pixel width of t in the grid's body font, the unit columnWidth is compared in.
  int texto(const QString &t) const { return grade->fontMetrics().horizontalAdvance(t); }
  // The title's caption fits inside its cell's frame and inset.
  bool tituloInteiro(int coluna) const {
    const QString legenda = modelo.headerData(coluna, Qt::Horizontal).toString();
    // Titles are measured in TitleFont, which need not be the body font.
    return QFontMetrics(grade->TitleFont()).horizontalAdvance(legenda) + 6 <= grade->columnWidth(coluna);
  }
  // A positive maximum means the columns together are wider than the viewport.
  bool rola() const { return grade->horizontalScrollBar()->maximum() > 0; }

  QWidget janela;
  QStandardItemModel modelo;
  vorda::comp::TPLUVDBGrid *grade = nullptr;
};

// A list of managers: a code, a long name, a date, as the managers' window
// shows them.
struct ComLista : ComGrade {
  ComLista() {
    modelo.setHorizontalHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("DT_INICIO")});
    const char *nomes[] = {"Beatriz Souza Amaral", "Fernando Dias Carvalho de Albuquerque", "Otávio Mendes Rocha"};
    for (int r = 0; r < 3; ++r) {
      // Codes 2400 to 2402, right-aligned like numbers.
      auto *codigo = new QStandardItem(QString::number(2400 + r));
      codigo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      modelo.appendRow(
          {codigo, new QStandardItem(QString::fromUtf8(nomes[r])), new QStandardItem(QStringLiteral("14/03/2022"))});
    }
  }
  // The longest of the three names, the one column 1 is compared against.
  int nomeInteiro() const { return texto(QStringLiteral("Fernando Dias Carvalho de Albuquerque")); }
};

TEST(CabeNaLargura, FewColumnsFillTheWidthAndFollowIt) {
  ComLista f;
  f.mostra(700);
  // The sum is compared with the viewport, not the grid, whose width also holds its frame.
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
  EXPECT_FALSE(f.rola());
  EXPECT_GT(f.grade->columnWidth(1), f.nomeInteiro());
  const int data = f.grade->columnWidth(2);
  // The spare width of a wide grid goes to the long name, not the short date.
  EXPECT_LT(data, f.grade->columnWidth(1) / 2) << "the spare width went to the name, not the date";

  f.redimensiona(1000);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
  // Widening adds nothing to the date; the extra width goes to the name.
  EXPECT_EQ(f.grade->columnWidth(2), data);

  // Narrower than the whole name: the name is cut, the code and the date not.
  f.redimensiona(320);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
  EXPECT_LT(f.grade->columnWidth(1), f.nomeInteiro());
  EXPECT_EQ(f.grade->columnWidth(2), data);
  EXPECT_GE(f.grade->columnWidth(0), f.texto(QStringLiteral("2402")));
  // Even with the name cut, every title stays whole.
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(f.tituloInteiro(c)) << c;
}

TEST(CabeNaLargura, NarrowGridKeepsAFewWordsOfLongTextsAndScrolls) {
  ComLista f;
  f.mostra(200);  // a window not yet at its size
  EXPECT_TRUE(f.rola());
  EXPECT_GT(f.soma(), f.grade->viewport()->width());
  // At 200 the name column still shows at least its first two words.
  EXPECT_GT(f.grade->columnWidth(1), f.texto(QStringLiteral("Fernando Dias")));
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(f.tituloInteiro(c)) << c;

  // Then wide: every column whole again, without the scroll bar.
  f.redimensiona(700);
  EXPECT_FALSE(f.rola());
  EXPECT_GT(f.grade->columnWidth(1), f.nomeInteiro());
}

TEST(CabeNaLargura, ManyColumnsScrollSidewaysWithEveryTitleWhole) {
  // An allocation policy: the entity, two dates and sixteen percentages,
  // titled with their column names.
  ComGrade f;
  QStringList titulos = {QStringLiteral("ENTIDADE"), QStringLiteral("DATA_APROV")};
  // Sixteen percentages between the entity, the approval date and DATA_REF make 19 columns whose
  // titles are far wider than their values.
  for (const char *t :
       {"PERC_TES_NAC", "PERC_TIT_TN", "PERC_OPER_COMPROMISSADAS", "PERC_RENDA_FIXA_REFERENCIADO", "PERC_RENDA_FIXA",
        "PERC_POUPANCA", "PERC_DIREITOS_CRED_ABERTO", "PERC_DIREITOS_CRED_FECHADO", "PERC_RENDA_FIXA_PRIVADO",
        "PERC_ACOES_REFERENCIADOS", "PERC_INDICES_REFERENCIADOS_ACOES", "PERC_ACOES", "PERC_MULTIMERCADO_ABERTO",
        "PERC_PARTICIPACOES_FECHADO", "PERC_IMOBILIARIO", "PERC_OUTROS_INVESTIMENTOS"})
    titulos << QString::fromLatin1(t);
  titulos << QStringLiteral("DATA_REF");
  f.modelo.setHorizontalHeaderLabels(titulos);
  for (int r = 0; r < 2; ++r) {
    QList<QStandardItem *> linha;
    for (int c = 0; c < titulos.size(); ++c) {
      // Columns 1 and the last hold dates; the others hold c*2.5+r with one decimal, for example
      // "8.5" in column 3, row 1.
      auto *item = new QStandardItem(c == 1 || c == titulos.size() - 1 ? QStringLiteral("20/12/2021")
                                                                       : QString::number(c * 2.5 + r, 'f', 1));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      linha << item;
    }
    f.modelo.appendRow(linha);
  }
  f.mostra(900);

  EXPECT_TRUE(f.rola());
  for (int c = 0; c < titulos.size(); ++c) {
    EXPECT_TRUE(f.tituloInteiro(c)) << titulos[c].toStdString();
    // Each column is wide enough for both its title and its row-0 value.
    EXPECT_GE(f.grade->columnWidth(c), f.texto(f.modelo.item(0, c)->text())) << titulos[c].toStdString();
  }
  // Scrolled to its end, the grid shows the last column whole.
  f.grade->horizontalScrollBar()->setValue(f.grade->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  // Scrolled to the maximum, the last column's rectangle must lie inside the viewport.
  const QRect ultima = f.grade->visualRect(f.modelo.index(0, int(titulos.size()) - 1));
  EXPECT_GE(ultima.left(), 0);
  EXPECT_LE(ultima.right(), f.grade->viewport()->width());
}

TEST(CabeNaLargura, DraggedColumnKeepsItsWidth) {
  ComLista f;
  f.mostra(700);
  QHeaderView *h = f.grade->horizontalHeader();
  // The right edge of column 2 in header viewport coordinates, where the resize handle is; the -1
  // keeps the press inside the section.
  const int borda = h->sectionViewportPosition(2) + h->sectionSize(2) - 1;
  const int antes = f.grade->columnWidth(2);
  QTest::mousePress(h->viewport(), Qt::LeftButton, {}, QPoint(borda, h->height() / 2));
  QTest::mouseMove(h->viewport(), QPoint(borda + 60, h->height() / 2));
  QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, QPoint(borda + 60, h->height() / 2));
  QApplication::processEvents();
  const int arrastada = f.grade->columnWidth(2);
  // The column grows by exactly the 60 pixels dragged.
  EXPECT_EQ(arrastada, antes + 60);

  // Neither a resize nor new data takes it back.
  f.redimensiona(900);
  // New data would refit the columns, but the dragged one is left alone while the others absorb
  // the change.
  f.modelo.item(0, 1)->setText(QStringLiteral("Ana"));
  QApplication::processEvents();
  EXPECT_EQ(f.grade->columnWidth(2), arrastada);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
}

TEST(CabeNaLargura, WidthsSetByAWindowAndNewDataAreFittedAgain) {
  ComLista f;
  f.mostra(700);
  const int nome = f.grade->columnWidth(1);
  // Widths set directly by a window are overridden: the name column gets its fitted width back.
  f.grade->setColumnWidth(1, 50);
  f.grade->setColumnWidth(2, 380);
  QApplication::processEvents();
  EXPECT_EQ(f.grade->columnWidth(1), nome);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());

  // A longer code widens its column.
  const int codigo = f.grade->columnWidth(0);
  // A 14-digit code is wider than any code before it.
  f.modelo.item(0, 0)->setText(QStringLiteral("24010000000000"));
  QApplication::processEvents();
  EXPECT_GT(f.grade->columnWidth(0), codigo);
  EXPECT_EQ(f.soma(), f.grade->viewport()->width());
}

TEST(CabeNaLargura, TypicalTextsKeepTheWidthsWhileTheRowsArrive) {
  ComGrade f;
  f.modelo.setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Descricao")});
  // The typical texts are given before any row exists, so the widths are settled from them at the
  // first show.
  vorda::comp::TextosTipicos(f.grade, {{QStringLiteral("Nome"), {QStringLiteral("GE202203.BAS")}},
                                       {QStringLiteral("Descricao"),
                                        {QStringLiteral("101-GESTORES"), QStringLiteral("106-CONTAS BANCÁRIAS")}}});
  f.mostra(500);
  const int nome = f.grade->columnWidth(0), descricao = f.grade->columnWidth(1);
  EXPECT_GE(nome, f.texto(QStringLiteral("GE202203.BAS")));
  for (const char *d : {"101-GESTORES", "106-CONTAS BANCÁRIAS"}) {
    f.modelo.appendRow({new QStandardItem(QStringLiteral("GE202203.BAS")), new QStandardItem(QString::fromUtf8(d))});
    QApplication::processEvents();
    // Each arriving row holds only the typical texts, so no width may change.
    EXPECT_EQ(f.grade->columnWidth(0), nome) << d;
    EXPECT_EQ(f.grade->columnWidth(1), descricao) << d;
  }
}

TEST(CabeNaLargura, AGridAsWideAsItAsksForDoesNotScroll) {
  ComLista f;
  f.modelo.appendRow({new QStandardItem(QStringLiteral("1")),
                      new QStandardItem(QStringLiteral("Maria Aparecida dos Santos Figueiredo Lima Prado")),
                      new QStandardItem(QStringLiteral("01/01/2022"))});
  // The width the grid asks for with every column whole: exactly that does not scroll, 30 pixels
  // less does.
  const int pedida = vorda::comp::LarguraPedida(f.grade);
  f.mostra(pedida);
  EXPECT_FALSE(f.rola());
  f.redimensiona(pedida - 30);
  EXPECT_TRUE(f.rola());
  QTableView plana;
  // A plain QTableView without the fitting asks for 0.
  EXPECT_EQ(vorda::comp::LarguraPedida(&plana), 0) << "a grid without the fitting asks for nothing";
}

TEST(CabeNaLargura, PlainGridGetsItOnceWithCutTextsOnOneLine) {
  QTableView grade;
  // Called twice on purpose: the fitting attaches as one child object, so a second call must add
  // nothing.
  vorda::comp::CabeNaLargura(&grade);
  vorda::comp::CabeNaLargura(&grade);
  // A fresh QTableView's child count gives the baseline, so the check does not depend on how many
  // children Qt itself creates.
  EXPECT_EQ(grade.children().size(), QTableView().children().size() + 1) << "one fitting, not two";
  EXPECT_EQ(grade.textElideMode(), Qt::ElideRight);
  EXPECT_FALSE(grade.wordWrap());
}

}  // namespace
