/*
 * Tests the data grid component on two fixtures. ComGrade puts the grid in a test window over a
 * four-row, two-column item model and reads colours by grabbing the viewport or header, so
 * stripes, current-row and focused-cell colours and the sorted title colour are checked as painted
 * pixels; it also drives title clicks for sorting and column widening. ComMarcas attaches the grid
 * to a client dataset with a one-letter check field MARCA and checks radio and check-box marking
 * by clicks and keys, the images drawn for each state, and the need for a client dataset in radio
 * mode. Other tests cover title font sizes, pasting into a text cell and the grid's starting
 * state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <QStandardItemModel>
#include <QTest>

#include "components/TPLUVDBGrid.h"
#include "components/TdmBPL.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using Grade = vorda::comp::TPLUVDBGrid;
using vorda::test::JanelaTeste;

namespace {

// The rows are unsorted by both columns, so every sort in the tests moves them.
struct ComGrade {
  ComGrade() {
    modelo.setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Codigo")});
    const char *linhas[][2] = {{"Carlos", "3"}, {"Ana", "1"}, {"Bia", "4"}, {"Davi", "2"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 2; ++c) modelo.setItem(r, c, new QStandardItem(QString::fromUtf8(linhas[r][c])));
    grade = janela.adiciona(new Grade);
    grade->setModel(&modelo);
    grade->setMinimumSize(220, 120);
    janela.mostra();
  }
  // The colour painted in the right part of a data cell.
  QColor corDaCelula(int linha, int coluna) {
    // Grabbing renders the viewport now, so the colour is the one actually painted, not a palette
    // value.
    const QImage img = grade->viewport()->grab().toImage();
    const QRect r = grade->visualRect(modelo.index(linha, coluna));
    // Four pixels in from the right edge at mid-height, away from text that starts at the left.
    return img.pixelColor(r.right() - 4, r.center().y());
  }
  QColor corDoTitulo(int coluna) {
    QHeaderView *h = grade->horizontalHeader();
    const QImage img = h->viewport()->grab().toImage();
    // Four pixels in from the section's right end, in viewport coordinates, at mid-height of the
    // header.
    return img.pixelColor(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) - 4, h->height() / 2);
  }
  void clicaTitulo(int coluna) {
    QHeaderView *h = grade->horizontalHeader();
    // Five pixels into the section, away from its resize handle at the right end.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
  }
  QStringList coluna(int c) const {
    QStringList valores;
    // Reads the model, not the view, so it shows the order the data itself is in after a sort.
    for (int r = 0; r < modelo.rowCount(); ++r) valores << modelo.item(r, c)->text();
    return valores;
  }

  JanelaTeste janela;
  QStandardItemModel modelo;
  Grade *grade = nullptr;
};

TEST(Grade, StripesByRecordNumberWithCurrentRowAndFocusedCell) {
  ComGrade f;
  f.grade->setCurrentIndex(f.modelo.index(0, 0));
  // After sai the grid lacks the focus, so no focused-cell colour applies.
  f.janela.sai();
  // Current row, odd record, even record and focused cell; stripes follow the record number, so
  // row index 1 is record 2 and even.
  const QColor linha(192, 220, 192), impar(218, 218, 197), par(236, 236, 217), foco(210, 230, 210);
  EXPECT_EQ(f.corDaCelula(0, 1), linha);
  EXPECT_EQ(f.corDaCelula(1, 1), par);    // record 2
  EXPECT_EQ(f.corDaCelula(2, 1), impar);  // record 3
  EXPECT_EQ(f.corDaCelula(3, 1), par);
  EXPECT_EQ(f.corDaCelula(0, 0), linha);  // no focused cell without the focus

  f.janela.foca(f.grade);
  f.grade->setCurrentIndex(f.modelo.index(2, 1));
  // With the focus, only the current cell takes the focus colour; the rest of its row keeps the
  // current-row colour.
  EXPECT_EQ(f.corDaCelula(2, 1), foco);
  EXPECT_EQ(f.corDaCelula(2, 0), linha);
  EXPECT_EQ(f.corDaCelula(0, 0), impar);  // record 1, no longer current
}

TEST(Grade, TitleClickSortsAscendingAndMarksTheTitle) {
  ComGrade f;
  f.clicaTitulo(0);
  EXPECT_EQ(f.coluna(0), QStringList({"Carlos", "Ana", "Bia", "Davi"}));  // notification off
  // Title clicks sort only once this is on.
  f.grade->setTitleClick(true);
  f.clicaTitulo(0);
  EXPECT_EQ(f.coluna(0), QStringList({"Ana", "Bia", "Carlos", "Davi"}));
  // OrdemAtual records the sorted column and its direction.
  EXPECT_EQ(f.grade->OrdemAtual().coluna, 0);
  f.clicaTitulo(0);  // a second click keeps the ascending order
  EXPECT_EQ(f.coluna(0), QStringList({"Ana", "Bia", "Carlos", "Davi"}));
  EXPECT_FALSE(f.grade->OrdemAtual().descendente);
  f.clicaTitulo(1);
  // The one-digit codes sort the same as text and as numbers.
  EXPECT_EQ(f.coluna(1), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(f.grade->OrdemAtual().coluna, 1);
}

TEST(Grade, WindowHandlerReplacesTheBuiltInSort) {
  ComGrade f;
  f.grade->setTitleClick(true);
  QList<int> clicadas;
  // With a handler set, the click goes to it instead of the built-in sort; the handler sorts
  // descending itself and reports the order with DefineOrdem.
  f.grade->OnTitleClick = [&](int coluna) {
    clicadas << coluna;
    f.modelo.sort(coluna, Qt::DescendingOrder);
    f.grade->DefineOrdem({coluna, true, true});
  };
  f.clicaTitulo(1);
  // One call and a descending result: the built-in ascending sort did not also run.
  EXPECT_EQ(clicadas, QList<int>({1}));
  EXPECT_EQ(f.coluna(1), QStringList({"4", "3", "2", "1"}));
  // The column sorted through a named index gets the light-green title.
  EXPECT_EQ(f.corDoTitulo(1), Grade::CorTituloOrdenado());
  // Only the ordered column's title takes that colour.
  EXPECT_NE(f.corDoTitulo(0), Grade::CorTituloOrdenado());
}

TEST(Grade, DatasetModelIsSortedThroughIndexFieldNames) {
  ComGrade f;
  // UserRole header data gives each column its field name.
  f.modelo.setHeaderData(0, Qt::Horizontal, QStringLiteral("NOME"), Qt::UserRole);
  f.modelo.setHeaderData(1, Qt::Horizontal, QStringLiteral("CODIGO"), Qt::UserRole);
  // A model with an IndexFieldNames property is sorted by setting that property to the field name,
  // not by moving rows.
  f.modelo.setProperty("IndexFieldNames", QString());
  f.grade->setTitleClick(true);
  f.clicaTitulo(1);
  EXPECT_EQ(f.modelo.property("IndexFieldNames").toString(), QStringLiteral("CODIGO"));
  EXPECT_EQ(f.grade->OrdemAtual().coluna, 1);
  EXPECT_EQ(f.coluna(1), QStringList({"3", "1", "4", "2"}));  // the dataset orders itself
}

TEST(Grade, SortedColumnWidensUntilCaptionAndArrowFit) {
  ComGrade f;
  f.modelo.setHeaderData(0, Qt::Horizontal, QStringLiteral("Nome completo do gestor"));
  // A 40-pixel column cannot hold the long caption.
  f.grade->setColumnWidth(0, 40);
  // Ordering by the column directly, without a click.
  f.grade->OrdenaPorTitulo(0);
  const int legenda = QFontMetrics(f.grade->TitleFont()).horizontalAdvance(QStringLiteral("Nome completo do gestor"));
  // The width leaves more than 16 but at most 32 pixels beyond the caption, room for the arrow
  // without growing further.
  EXPECT_GT(f.grade->columnWidth(0) - 16, legenda);
  EXPECT_LE(f.grade->columnWidth(0) - 32, legenda);
}

TEST(Grade, OrderOnHiddenOrMissingColumnChangesNoWidth) {
  ComGrade f;
  f.modelo.setHeaderData(1, Qt::Horizontal, QStringLiteral("Codigo do cadastro principal"));
  f.grade->setColumnHidden(1, true);
  const int largura0 = f.grade->columnWidth(0);
  // Column 1 is hidden, 2 is one past the last column, and 99 is far out of range.
  for (int coluna : {1, 2, 99}) {
    f.grade->DefineOrdem({coluna, false, false});
    // The order is recorded even for these columns.
    EXPECT_EQ(f.grade->OrdemAtual().coluna, coluna);
    EXPECT_TRUE(f.grade->isColumnHidden(1));
    // The hidden column stays hidden and column 0 keeps its width.
    EXPECT_EQ(f.grade->columnWidth(0), largura0);
  }
}

// A list of three records with the check field MARCA, all saved as "N".
struct ComMarcas {
  ComMarcas() {
    cds.FieldDefs().Add(QStringLiteral("NOME"), vorda::data::FieldType::String, 20);
    cds.FieldDefs().Add(QStringLiteral("MARCA"), vorda::data::FieldType::String, 1);
    cds.CreateDataSet();
    for (const char *nome : {"Ana", "Bia", "Caio"}) cds.AppendRecord({QString::fromLatin1(nome), QStringLiteral("N")});
    // MergeChangeLog saves the three N values, so the tests can tell an unsaved mark from a saved
    // one.
    cds.MergeChangeLog();
    // Back on the first record before the grid is attached.
    cds.First();
    grade = janela.adiciona(new Grade);
    modelo.attach(grade);
    grade->setCampoCK(QStringLiteral("MARCA"));
    grade->setMinimumSize(220, 120);
    janela.mostra();
  }
  QStringList marcas() const {
    QStringList valores;
    // Column 1 is MARCA, in the order the field definitions give.
    for (int r = 0; r < modelo.rowCount(); ++r) valores << modelo.index(r, 1).data().toString();
    return valores;
  }
  void clica(int linha, int coluna) {
    const QRect r = grade->visualRect(modelo.index(linha, coluna));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
  }
  // The 16 x 16 picture at the place of the check image in a cell, and what
  // TdmBPL's image `imagem` looks like there over the cell's background.
  QImage naCelula(int linha) {
    const QImage tela = grade->viewport()->grab().toImage();
    const QRect r = grade->visualRect(modelo.index(linha, 1));
    // Centred across column 1 and one pixel below the cell's top: half the column width less 8,
    // rounded, so a width of 100 starts at 42; RGB32 drops alpha to compare with esperada.
    return tela.copy(r.left() + int(std::lrint(grade->columnWidth(1) / 2.0 - 8)), r.top() + 1, 16, 16)
        .convertToFormat(QImage::Format_RGB32);
  }
  QImage esperada(int linha, int imagem) {
    QImage i(16, 16, QImage::Format_RGB32);
    // The row's background shows through the image's transparent parts, as it does in the cell.
    i.fill(grade->CorDaLinha(linha));
    QPainter p(&i);
    p.drawImage(0, 0, TdmBPL::Instancia().ImageListBPL(imagem));
    return i;
  }

  JanelaTeste janela;
  vorda::data::ClientDataSet cds;
  vorda::data::DataSetModel modelo{&cds};
  Grade *grade = nullptr;
};

const QStringList kNNN{"N", "N", "N"};

TEST(GradeMarcas, FreshGridActsInRadioModeAndUndoesOnlyAnUnsavedMark) {
  ComMarcas f;
  // Neither mode is on, yet the marking below behaves as the radio mode.
  EXPECT_FALSE(f.grade->CheckBox());
  EXPECT_FALSE(f.grade->RadioButton());
  // Marking only happens once editing of the check field is allowed.
  f.grade->setCampoCKEditar(true);
  f.clica(0, 1);
  EXPECT_EQ(f.marcas(), QStringList({"S", "N", "N"}));
  f.clica(1, 1);  // the first mark was not saved: it goes
  EXPECT_EQ(f.marcas(), QStringList({"N", "S", "N"}));
  f.cds.MergeChangeLog();  // saved
  f.clica(2, 1);
  // A saved mark stays, so clicking row 2 leaves two S.
  EXPECT_EQ(f.marcas(), QStringList({"N", "S", "S"}));
  f.janela.sai();
  EXPECT_EQ(f.naCelula(1), f.esperada(1, TdmBPL::RadioMarcado));
  EXPECT_EQ(f.naCelula(0), f.esperada(0, TdmBPL::RadioVazio));
}

TEST(GradeMarcas, CheckBoxTogglesInItsColumnOrAnywhereWithAutoCheck) {
  ComMarcas f;
  // Turning on the check box clears the radio mode, as the next check shows.
  f.grade->setRadioButton(true);
  f.grade->setCheckBox(true);
  EXPECT_FALSE(f.grade->RadioButton());
  f.grade->setCampoCKEditar(true);
  f.clica(1, 1);
  f.clica(2, 1);
  EXPECT_EQ(f.marcas(), QStringList({"N", "S", "S"}));
  f.clica(1, 1);
  EXPECT_EQ(f.marcas(), QStringList({"N", "N", "S"}));
  f.clica(0, 0);  // another column
  EXPECT_EQ(f.marcas(), QStringList({"N", "N", "S"}));
  // With AutoCheck a click in any column toggles the row.
  f.grade->setAutoCheck(true);
  f.clica(0, 0);
  EXPECT_EQ(f.marcas(), QStringList({"S", "N", "S"}));
  f.janela.sai();
  EXPECT_EQ(f.naCelula(0), f.esperada(0, TdmBPL::CaixaMarcada));
  EXPECT_EQ(f.naCelula(1), f.esperada(1, TdmBPL::CaixaVazia));
}

TEST(GradeMarcas, NavigationKeysMarkTheRowReached) {
  ComMarcas f;
  f.grade->setCampoCKEditar(true);
  f.janela.foca(f.grade);
  // Starts on row 0 without marking it.
  f.grade->setCurrentIndex(f.modelo.index(0, 1));
  QTest::keyClick(f.grade, Qt::Key_Down);
  // Moving down marks the row reached and clears the one left.
  EXPECT_EQ(f.marcas(), QStringList({"N", "S", "N"}));
  QTest::keyClick(f.grade, Qt::Key_Down);
  EXPECT_EQ(f.marcas(), QStringList({"N", "N", "S"}));
  QTest::keyClick(f.grade, Qt::Key_Up);
  EXPECT_EQ(f.marcas(), QStringList({"N", "S", "N"}));
  f.grade->setCheckBox(true);
  QTest::keyClick(f.grade, Qt::Key_Return);  // toggles the current row
  EXPECT_EQ(f.marcas(), QStringList({"N", "N", "N"}));
  QTest::keyClick(f.grade, Qt::Key_Tab);  // leaves the grid, toggling on its way
  EXPECT_EQ(f.marcas(), QStringList({"N", "S", "N"}));
  EXPECT_FALSE(f.grade->hasFocus());
}

TEST(GradeMarcas, WithoutCampoCKEditarNothingChangesButTheImagesShow) {
  ComMarcas f;
  QList<int> clicadas;
  // OnCellClick gets the column of each click.
  f.grade->OnCellClick = [&](int coluna) { clicadas << coluna; };
  f.clica(1, 1);
  f.clica(0, 0);
  f.janela.foca(f.grade);
  QTest::keyClick(f.grade, Qt::Key_Down);
  EXPECT_EQ(f.marcas(), kNNN);
  EXPECT_EQ(f.cds.ChangeCount(), 0);
  EXPECT_EQ(clicadas, QList<int>({1, 0, 0}));  // the clicks and the key still reach the window
  f.janela.sai();
  // The image still matches the unmarked value.
  EXPECT_EQ(f.naCelula(2), f.esperada(2, TdmBPL::RadioVazio));
  // A check field the dataset lacks marks nothing.
  f.grade->setCampoCK(QStringLiteral("OUTRO"));
  f.grade->setCampoCKEditar(true);
  f.clica(0, 1);
  EXPECT_EQ(f.marcas(), kNNN);
}

// A dataset that is not a client dataset: the check box works on it, the
// radio mode (which cancels pending changes) cannot.
class ListaSimples : public vorda::data::DataSet {
 protected:
  // Opening only builds fields from the definitions.
  void openData() override { buildFields(fieldDefs_.items()); }
};

TEST(GradeMarcas, RadioModeNeedsAClientDataset) {
  ListaSimples lista;
  lista.FieldDefs().Add(QStringLiteral("MARCA"), vorda::data::FieldType::String, 1);
  lista.Open();
  lista.AppendRecord({QStringLiteral("N")});
  vorda::data::DataSetModel modelo(&lista);
  // The grid is never shown; CellClick is called directly, without a mouse event.
  Grade grade;
  modelo.attach(&grade);
  grade.setCampoCK(QStringLiteral("MARCA"));
  grade.setCampoCKEditar(true);
  grade.setCheckBox(true);
  grade.CellClick(0);
  EXPECT_EQ(lista.FieldByName(QStringLiteral("MARCA"))->AsString(), QStringLiteral("S"));
  // In radio mode the next click fails with an error from the data layer.
  grade.setRadioButton(true);
  try {
    grade.CellClick(0);
    // Reached only if CellClick returns normally.
    ADD_FAILURE() << "no error";
  } catch (const vorda::data::DataSetError &e) {
    EXPECT_EQ(e.mensagem(), QStringLiteral("Invalid class typecast"));
  }
}

// A title measured in one size and painted in another is cut although its
// column holds it: the titles take the grid's size unless given their own.
TEST(Grade, TitlesAreMeasuredInTheSizeTheyArePaintedIn) {
  ComGrade f;
  QFont fonte = f.grade->font();
  fonte.setPointSize(17);
  f.grade->setFont(fonte);
  // The title font keeps its family while taking the grid's point size.
  EXPECT_EQ(f.grade->TitleFont().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(f.grade->TitleFont().pointSize(), fonte.pointSize());
  const auto precisa = [&f](const QFont &fonteTitulo) {
    // The section hint is the caption's width plus eight pixels.
    return QFontMetrics(fonteTitulo).horizontalAdvance(QStringLiteral("Codigo")) + 8;
  };
  EXPECT_EQ(f.grade->horizontalHeader()->sectionSizeHint(1), precisa(f.grade->TitleFont()));

  // A model's title font (the link grids' bold code titles) keeps the size too.
  QFont negrito(QStringLiteral("Tahoma"));
  negrito.setBold(true);
  f.modelo.setHeaderData(1, Qt::Horizontal, negrito, Qt::FontRole);
  QFont esperada = f.grade->TitleFont();
  esperada.setBold(true);
  // The hint uses the grid's title font made bold, at the grid's size.
  EXPECT_EQ(f.grade->horizontalHeader()->sectionSizeHint(1), precisa(esperada));

  QFont propria(QStringLiteral("Verdana"), 20);
  // An explicit title font keeps its own size.
  f.grade->setTitleFont(propria);
  EXPECT_EQ(f.grade->TitleFont().pointSize(), 20);
}

// A text cell is edited in the program's single-line edit: a name pasted
// with the line break it was copied with goes in as one line.
TEST(Grade, CelulaDeTextoTomaOColadoNumaLinha) {
  ComGrade f;
  // Editing opens only on F2, so the editor is opened on purpose.
  f.grade->setEditTriggers(QAbstractItemView::EditKeyPressed);
  f.grade->setFocus();
  f.grade->setCurrentIndex(f.modelo.index(1, 0));
  QTest::keyClick(f.grade, Qt::Key_F2);
  // The open editor holds the focus; it is only checked to differ from the grid.
  QWidget *editor = QApplication::focusWidget();
  ASSERT_NE(editor, f.grade) << "no editor opened";
  // End before pasting, so the text goes after the existing name.
  QTest::keyClick(editor, Qt::Key_End);
  // Cola pastes the text with its trailing CR LF.
  vorda::test::Cola(editor, QStringLiteral(" da Conceição\r\n"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits from the event loop
  // The line break is gone and the pasted text follows the name on one line.
  EXPECT_EQ(f.modelo.item(1, 0)->text(), QStringLiteral("Ana da Conceição"));
}

TEST(Grade, StartsReadOnlyWithTag99) {
  Grade grade;
  // A fresh grid carries tag 99, the same tag the focus colour tests skip.
  EXPECT_EQ(Tag(&grade), 99);
  EXPECT_EQ(grade.editTriggers(), QAbstractItemView::NoEditTriggers);
  // inherits walks the meta-object class names, so TDBGrid is among the grid's bases.
  EXPECT_TRUE(grade.inherits("TDBGrid"));
  EXPECT_FALSE(grade.TitleClick());
}

}  // namespace
