/*
 * Tests the date edits, plain and data-aware, and the calendar popup they open. ComEdit puts one
 * edit in a JanelaTeste with a fixed clock, so partial dates complete against 15/03/2024. The
 * kDigitacao table drives both edits through the same typed keys. After the edit is left, the
 * tests check the text the plain edit shows or the date the data-aware edit writes through
 * CampoProprio. Other tests cover refused dates (a beep, the error event, a year-range dialog),
 * Esc restoring the field and the C key acting as the button. The rest cover the calendar's
 * six-week grid, month stepping, placement, dragging, closing with its edit and use inside a modal
 * dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "components/CampoLocal.h"
#include "components/Formato.h"
#include "components/TEvDBDateEdit.h"
#include "components/TEvDateEdit.h"
#include "components/TFrmDateEdCal.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QuandoModal.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using vorda::comp::Formato;
using vorda::test::ContaBipes;
using vorda::test::JanelaTeste;

namespace {

// The fixed "today" given to every ComEdit. A date typed with only the day takes March 2024, and a
// month typed as 00 becomes March.
const QDate kHoje(2024, 3, 15);

// A window with one date edit whose "today" is kHoje.
template <class Edit>
struct ComEdit {
  ComEdit() {
    edit = janela.adiciona(new Edit);
    // The clock replaces the real date, so the expected dates in the tables never depend on when
    // the suite runs.
    edit->setRelogio([] { return kHoje; });
    janela.mostra();
  }
  // Focuses the edit, clears it, types `teclas` and leaves it.
  void digitaESai(const QString &teclas) {
    janela.foca(edit);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, teclas);
    // Leaving the edit is what completes and validates the date, so every check on the date comes
    // after this call.
    janela.sai();
  }
  JanelaTeste janela;
  Edit *edit = nullptr;
  // Counts beeps for the fixture's lifetime; the tests compare bipes.bipes with 0 or 1.
  ContaBipes bipes;
};

struct CasoDigitacao {
  const char *nome;
  const char *teclas;
  // The pivot passed to setOverCentury, with 0 for none. With 30, "45" goes to 1945 and "25" stays
  // in 2025; with 0, "45" stays in 2045.
  int overCentury;
  const char *esperado;  // the date shown after leaving; "" for the empty date
};

// Lets gtest name a failing case by its nome instead of dumping the struct's bytes.
void PrintTo(const CasoDigitacao &c, std::ostream *os) { *os << c.nome; }

// Days past the month's end become its last day: 31/02/2023 gives 28/02/2023, while 29/02 is kept
// in leap 2024. Month 13 becomes December and month 00 the month of kHoje. Rows with an empty
// esperado must leave the date empty.
const CasoDigitacao kDigitacao[] = {
    {"so o dia", "5", 0, "05/03/2024"},
    {"dia e mes com ponto", "5.7", 0, "05/07/2024"},
    {"31 de fevereiro vira o ultimo dia", "31/02/2023", 0, "28/02/2023"},
    {"29 de fevereiro bissexto mantido", "29/02/2024", 0, "29/02/2024"},
    {"mes 13 vira dezembro", "10/13/2024", 0, "10/12/2024"},
    {"mes 00 vira o mes atual", "10/00/2023", 0, "10/03/2023"},
    {"ano de dois digitos", "01/02/21", 0, "01/02/2021"},
    {"pivo: acima vai ao seculo anterior", "10/10/45", 30, "10/10/1945"},
    {"pivo: abaixo fica no seculo atual", "10/10/25", 30, "10/10/2025"},
    {"sem pivo fica no seculo atual", "10/10/45", 0, "10/10/2045"},
    {"zeros sao a data vazia", "00/00/0000", 0, ""},
    {"brancos sao a data vazia", "", 0, ""},
};

class DigitacaoData : public ::testing::TestWithParam<CasoDigitacao> {};

TEST_P(DigitacaoData, PlainEditCompletesOnExit) {
  const CasoDigitacao &c = GetParam();
  ComEdit<TEvDateEdit> f;
  f.edit->setOverCentury(c.overCentury);
  f.digitaESai(QString::fromUtf8(c.teclas));
  EXPECT_FALSE(f.edit->hasFocus());
  EXPECT_EQ(f.bipes.bipes, 0);
  // *c.esperado is false only for the rows whose expected text is "", the empty-date rows.
  if (*c.esperado) {
    EXPECT_EQ(f.edit->DateText(), QString::fromUtf8(c.esperado));
    EXPECT_EQ(f.edit->text(), QString::fromUtf8(c.esperado));
    EXPECT_FALSE(f.edit->DateEmpty());
  } else {
    EXPECT_TRUE(f.edit->DateEmpty());
    // The exact double DateValue reports for an empty date, compared exactly by EXPECT_EQ.
    EXPECT_EQ(f.edit->DateValue(), -693594.0);
    EXPECT_EQ(f.edit->TextoPintado(), QString());
  }
}

TEST_P(DigitacaoData, DataAwareEditWritesTheCompletedDate) {
  const CasoDigitacao &c = GetParam();
  ComEdit<TEvDBDateEdit> f;
  // The field starts at 01/01/2001, a date no row expects, so a written date can be told apart
  // from an untouched field. In the empty rows the field must turn null.
  f.edit->CampoProprio()->Carrega(QDate(2001, 1, 1));
  f.edit->setOverCentury(c.overCentury);
  f.digitaESai(QString::fromUtf8(c.teclas));
  const QVariant campo = f.edit->CampoProprio()->Valor();
  if (*c.esperado) {
    // The expected text is parsed with the same dd/MM/yyyy layout the edit shows.
    EXPECT_EQ(campo.toDate(), QDate::fromString(QString::fromUtf8(c.esperado), QStringLiteral("dd/MM/yyyy")));
  } else {
    EXPECT_TRUE(campo.isNull());
    EXPECT_TRUE(f.edit->DateEmpty());
  }
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// of nome becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Tabela, DigitacaoData, ::testing::ValuesIn(kDigitacao), [](const auto &info) {
  QString n = QString::fromUtf8(info.param.nome);
  n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
  return n.toStdString();
});

// With setAssumeDefault(false), 31/02/2023 is refused instead of becoming 28/02 as in the table.
// The edit beeps once, selects its whole text and keeps the focus.
TEST(DataEdit, RefusedDateBeepsSelectsAndKeepsTheFocus) {
  ComEdit<TEvDateEdit> f;
  f.edit->setAssumeDefault(false);
  f.digitaESai(QStringLiteral("31/02/2023"));
  EXPECT_TRUE(f.edit->hasFocus());
  EXPECT_EQ(f.bipes.bipes, 1);
  EXPECT_EQ(f.edit->selectedText(), f.edit->displayText());

  // Corrected, it leaves.
  QTest::keyClicks(f.edit, QStringLiteral("28/02/2023"));
  f.janela.sai();
  // proximo having the focus shows that the corrected date let the edit go.
  EXPECT_TRUE(f.janela.proximo->hasFocus());
  EXPECT_EQ(f.edit->DateText(), QStringLiteral("28/02/2023"));
}

// On the data-aware edit, an OnDateError handler is called instead of the beep. Month 13 is
// refused here rather than turned into December, and the field keeps 01/06/2020.
TEST(DataEdit, RefusedDateFiresTheErrorEventInsteadOfBeeping) {
  ComEdit<TEvDBDateEdit> f;
  f.edit->setAssumeDefault(false);
  f.edit->CampoProprio()->Carrega(QDate(2020, 6, 1));
  int erros = 0;
  f.edit->OnDateError = [&](QObject *sender) {
    EXPECT_EQ(sender, f.edit);
    ++erros;
  };
  f.digitaESai(QStringLiteral("10/13/2024"));
  EXPECT_EQ(erros, 1);
  EXPECT_EQ(f.bipes.bipes, 0);
  EXPECT_TRUE(f.edit->hasFocus());
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDate(), QDate(2020, 6, 1));  // nothing written
}

TEST(DataEdit, AfterTheCalendarClosedWithEscAClickAndTypedDateStartAtTheDay) {
  ComEdit<TEvDBDateEdit> f;
  f.edit->CampoProprio()->Carrega(QDate(2024, 3, 8));
  f.janela.foca(f.edit);
  QTest::keyClick(f.edit, Qt::Key_C);
  TFrmDateEdCal *cal = f.edit->CalendarioAberto();
  ASSERT_TRUE(cal && cal->isVisible());
  QTest::keyClick(cal->StrGrid, Qt::Key_Escape);
  // The window is shown again after the popup, and the edit must again hold the focus.
  f.janela.mostra();
  ASSERT_TRUE(f.edit->hasFocus());
  // A click in the year part, then a whole date typed: before, the digits
  // went into the year from where the mouse fell.
  const QFontMetrics fm(f.edit->font());
  // The x offset is the width of "08/03/20" plus 4 pixels, a point among the year digits of the
  // shown 08/03/2024. The eight digits typed next must still fill from the day onward and give
  // 13/12/2022.
  QTest::mouseClick(f.edit, Qt::LeftButton, {},
                    QPoint(fm.horizontalAdvance(QStringLiteral("08/03/20")) + 4, f.edit->height() / 2));
  QTest::keyClicks(f.edit, QStringLiteral("13122022"));
  f.janela.sai();
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDate(), QDate(2022, 12, 13));
}

// "13120803" reads as 13/12/0803. The year 0803 lies outside 1900 to 2099, so one dialog shows the
// message, the edit keeps the focus with all its text selected, and the field stays at 08/03/2024.
TEST(DataEdit, AYearOutsideTheAccountingsYearsIsRefusedWithAMessage) {
  vorda::test::DialogRecorder dialogos;
  ComEdit<TEvDBDateEdit> f;
  f.edit->CampoProprio()->Carrega(QDate(2024, 3, 8));
  f.digitaESai(QStringLiteral("13120803"));
  EXPECT_EQ(
      dialogos.textos(),
      QStringList{QStringLiteral("O ano 0803 está fora dos anos aceitos (1900 a 2099). Verifique a data digitada.")});
  EXPECT_TRUE(f.edit->hasFocus());
  EXPECT_EQ(f.edit->selectedText(), f.edit->displayText());
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDate(), QDate(2024, 3, 8));  // nothing written
  // Corrected, it leaves; the edges themselves are years of the accounting.
  for (const char *digitado : {"01011900", "31122099"}) {
    QTest::keyClicks(f.edit, QString::fromLatin1(digitado));
    f.janela.sai();
    EXPECT_FALSE(f.edit->hasFocus()) << digitado;
    f.janela.foca(f.edit);
  }
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDate(), QDate(2099, 12, 31));
  EXPECT_EQ(dialogos.textos().size(), 1);
}

// Esc drops the typed 05/05 and puts back the field's 10/01/2024, selected. Leaving afterwards
// writes nothing new.
TEST(DataEdit, EscRestoresTheFieldsDate) {
  ComEdit<TEvDBDateEdit> f;
  f.edit->CampoProprio()->Carrega(QDate(2024, 1, 10));
  f.janela.foca(f.edit);
  QTest::keyClicks(f.edit, QStringLiteral("05/05"));
  QTest::keyClick(f.edit, Qt::Key_Escape);
  EXPECT_EQ(f.edit->text(), QStringLiteral("10/01/2024"));
  EXPECT_EQ(f.edit->selectedText(), QStringLiteral("10/01/2024"));
  f.janela.sai();
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDate(), QDate(2024, 1, 10));
}

// On the plain edit an empty date shows no text, while DateText still gives 00/00/0000. "3/4/99"
// with no pivot lands in 2099, like the table's no-pivot row.
TEST(DataEdit, PlainEditShowsNothingWhenEmptyAndUnfocused) {
  ComEdit<TEvDateEdit> f;
  f.edit->setDateValue(Formato::DiaDe(QDate(2022, 12, 31)));
  EXPECT_EQ(f.edit->text(), QStringLiteral("31/12/2022"));
  f.edit->setDateValue(Formato::DataVazia);
  EXPECT_TRUE(f.edit->DateEmpty());
  EXPECT_EQ(f.edit->text(), QString());
  EXPECT_EQ(f.edit->DateText(), QStringLiteral("00/00/0000"));
  f.edit->setDateText(QStringLiteral("3/4/99"));
  EXPECT_EQ(f.edit->Data(), QDate(2099, 4, 3));
}

// The C key calls OnBtnClick only while the button is enabled; after setEnabledBtn(false) the
// count stays at 1.
TEST(DataEdit, KeyCActsAsTheButton) {
  ComEdit<TEvDateEdit> f;
  int cliques = 0;
  f.edit->OnBtnClick = [&](QObject *) { ++cliques; };
  f.janela.foca(f.edit);
  QTest::keyClick(f.edit, Qt::Key_C);
  EXPECT_EQ(cliques, 1);
  f.edit->setEnabledBtn(false);
  QTest::keyClick(f.edit, Qt::Key_C);
  EXPECT_EQ(cliques, 1);
}

// ------------------------------------------------------------------ calendar

TEST(Calendario, FillsSixWeeksFromTheSundayWithOtherMonthDaysGrey) {
  ComEdit<TEvDBDateEdit> f;
  // Row 0 holds the weekday names, and rows 1 to 6 hold six weeks starting from the Sunday before
  // the 1st, which is 26/02. The last cell, (6,6), is 26/02 plus 41 days, 08/04/2023.
  f.edit->CampoProprio()->Carrega(QDate(2023, 3, 15));  // March 2023 starts on a Wednesday
  f.janela.foca(f.edit);
  QTest::keyClick(f.edit, Qt::Key_C);
  TFrmDateEdCal *cal = f.edit->CalendarioAberto();
  ASSERT_NE(cal, nullptr);
  EXPECT_TRUE(cal->isVisible());
  EXPECT_EQ(cal->PanMonth->text(), QStringLiteral("Março/2023"));
  EXPECT_EQ(cal->StrGrid->item(0, 0)->text(), QStringLiteral("dom"));
  EXPECT_EQ(cal->StrGrid->item(0, 6)->text(), QStringLiteral("sáb"));
  // Cell (1,0) is a February day and (1,3) is 1 March, so their colours stand for other-month and
  // current-month days.
  const QColor cinza = cal->StrGrid->item(1, 0)->foreground().color();
  const QColor preto = cal->StrGrid->item(1, 3)->foreground().color();
  EXPECT_NE(cinza, preto);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(cal->DataDaCelula(1, c), QDate(2023, 2, 26 + c));
    EXPECT_EQ(cal->StrGrid->item(1, c)->foreground().color(), cinza);
  }
  EXPECT_EQ(cal->DataDaCelula(1, 3), QDate(2023, 3, 1));
  EXPECT_EQ(cal->DataDaCelula(6, 6), QDate(2023, 4, 8));
  EXPECT_EQ(cal->StrGrid->item(6, 6)->foreground().color(), cinza);
  EXPECT_EQ(cal->ActiveDate(), QDate(2023, 3, 15));
  cal->close();
}

// All seven rows, header plus six weeks, by seven columns must lie wholly inside the calendar
// window and the grid's viewport. Each cell's text must fit with 2 pixels to spare, and the font
// height must fit the cell height.
TEST(Calendario, EverySevenColumnsAndSixWeeksShowWholeInsideTheWindow) {
  TFrmDateEdCal cal;
  cal.Prepara(nullptr, QDate(2022, 3, 15));
  cal.show();
  QApplication::processEvents();
  const QRect janela = cal.rect();
  QFontMetrics medidas(cal.StrGrid->font());
  for (int l = 0; l < 7; ++l)
    for (int c = 0; c < 7; ++c) {
      SCOPED_TRACE(testing::Message() << "cell " << l << "," << c);
      const QRect celula = cal.StrGrid->visualRect(cal.StrGrid->model()->index(l, c));
      // visualRect is in viewport coordinates; mapping its corner onto the calendar lets the cell
      // be checked against the window's own rect.
      const QRect naJanela(cal.StrGrid->viewport()->mapTo(&cal, celula.topLeft()), celula.size());
      EXPECT_TRUE(janela.contains(naJanela)) << naJanela.x() << "+" << naJanela.width();
      EXPECT_TRUE(cal.StrGrid->viewport()->rect().contains(celula));
      EXPECT_LE(medidas.horizontalAdvance(cal.StrGrid->item(l, c)->text()), celula.width() - 2);
      EXPECT_LE(medidas.height(), celula.height());
    }
}

// UpDownMonthClick steps one month with no modifier, one year with Shift and ten years with Ctrl.
// A day past the target month's end drops to its last day: 31/01/2024 forward gives 29/02/2024,
// and 29/02/2024 plus ten years gives 28/02/2034.
TEST(Calendario, UpDownStepsMonthsYearsAndDecadesKeepingTheDayInTheMonth) {
  TFrmDateEdCal cal;
  struct {
    QDate de;
    bool direita;
    Qt::KeyboardModifiers mods;
    QDate para;
  } casos[] = {
      {QDate(2024, 1, 31), true, Qt::NoModifier, QDate(2024, 2, 29)},
      {QDate(2024, 12, 10), true, Qt::NoModifier, QDate(2025, 1, 10)},
      {QDate(2024, 1, 10), false, Qt::NoModifier, QDate(2023, 12, 10)},
      {QDate(2024, 2, 29), true, Qt::ShiftModifier, QDate(2025, 2, 28)},
      {QDate(2024, 2, 29), true, Qt::ControlModifier, QDate(2034, 2, 28)},
      {QDate(2024, 5, 5), false, Qt::ControlModifier, QDate(2014, 5, 5)},
  };
  for (const auto &c : casos) {
    // Prepara resets the active date every round, so the cases do not chain.
    cal.Prepara(nullptr, c.de);
    cal.UpDownMonthClick(c.direita, c.mods);
    EXPECT_EQ(cal.ActiveDate(), c.para) << c.de.toString(Qt::ISODate).toStdString();
  }
}

TEST(Calendario, ClickingAnOtherMonthDayRefillsAndEnterChoosesIt) {
  ComEdit<TEvDBDateEdit> f;
  f.edit->CampoProprio()->Carrega(QDate(2023, 3, 15));
  f.edit->ShowCalendar();
  TFrmDateEdCal *cal = f.edit->CalendarioAberto();
  // In March 2023, row 1, column 1 is Monday 27 February. Choosing it moves the header to
  // February.
  cal->StrGrid->setCurrentCell(1, 1);  // Monday 27 February
  EXPECT_EQ(cal->ActiveDate(), QDate(2023, 2, 27));
  EXPECT_EQ(cal->PanMonth->text(), QStringLiteral("Fevereiro/2023"));
  // Return closes the calendar and puts the date into the edit's text. The field receives it only
  // when the edit is left.
  QTest::keyClick(cal->StrGrid, Qt::Key_Return);
  EXPECT_FALSE(cal->isVisible());
  EXPECT_EQ(f.edit->text(), QStringLiteral("27/02/2023"));
  f.janela.mostra();  // back in the window, the edit has the focus
  f.janela.sai();
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDate(), QDate(2023, 2, 27));
}

TEST(Calendario, DataAwareCalendarOpensOnlyWhenTheFieldCanBeEdited) {
  ComEdit<TEvDBDateEdit> f;
  // A calendar left open by an earlier show is closed first, so the check sees only what the
  // read-only field allows.
  if (f.edit->CalendarioAberto()) f.edit->CalendarioAberto()->close();
  f.edit->CampoProprio()->DefineSomenteLeitura(true);
  f.edit->ShowCalendar();
  EXPECT_TRUE(!f.edit->CalendarioAberto() || !f.edit->CalendarioAberto()->isVisible());
}

TEST(Calendario, ClosesWithItsEditAndNeverWritesIntoIt) {
  auto f = std::make_unique<ComEdit<TEvDBDateEdit>>();
  f->edit->ShowCalendar();
  // QPointer is set to null if the calendar is destroyed, instead of being left dangling.
  QPointer<TFrmDateEdCal> cal = f->edit->CalendarioAberto();
  ASSERT_TRUE(cal && cal->isVisible());
  delete f->edit;
  EXPECT_FALSE(cal->isVisible());
  EXPECT_EQ(cal->Dono(), nullptr);
  cal->StrGridDblClick();  // choosing now reaches nobody
}

TEST(Calendario, OpensToTheLeftNearTheRightEdgeOfTheScreen) {
  ComEdit<TEvDBDateEdit> f;
  const QRect tela = f.janela.screen()->geometry();
  // Placed 100 pixels from the screen's right edge, the calendar cannot open from the edit's left.
  // Its right edge then sits 2 pixels inside the edit's right edge, and its top 3 pixels above the
  // edit's bottom.
  f.janela.move(tela.right() - 100, tela.top() + 20);  // the edit's left + 179 passes the edge
  QApplication::processEvents();
  f.edit->ShowCalendar();
  TFrmDateEdCal *cal = f.edit->CalendarioAberto();
  const QPoint p = f.edit->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(cal->x(), p.x() + f.edit->width() - cal->width() - 2);
  EXPECT_EQ(cal->y(), p.y() + f.edit->height() - 3);
  cal->close();
}

}  // namespace

// Press at (5,5), move by (12,7) with the left button held, then release. The calendar must move
// by exactly that offset, whether the drag starts on the month panel or on the grid's viewport.
TEST(Calendario, DraggingTheMonthPanelOrTheDayGridMovesTheWindow) {
  ComEdit<TEvDBDateEdit> f;
  f.edit->CampoProprio()->Carrega(QDate(2023, 3, 15));
  f.edit->ShowCalendar();
  TFrmDateEdCal *cal = f.edit->CalendarioAberto();
  ASSERT_TRUE(cal && cal->isVisible());
  for (QWidget *area : {static_cast<QWidget *>(cal->PanMonth), cal->StrGrid->viewport()}) {
    SCOPED_TRACE(area->objectName().toStdString());
    const QPoint antes = cal->pos();
    const QPointF local(5, 5);
    const QPointF global = area->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    QMouseEvent move(QEvent::MouseMove, local + QPointF(12, 7), global + QPointF(12, 7), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPointF(12, 7), global + QPointF(12, 7), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &release);
    EXPECT_EQ(cal->pos(), antes + QPoint(12, 7));
  }
}

TEST(Calendario, DentroDeUmaJanelaModalAbreRespondeEFecha) {
  QDialog janela;
  auto *edit = new TEvDBDateEdit(&janela);
  edit->CampoProprio()->Carrega(QDate(2023, 3, 15));
  bool verificado = false;
  // The callback receives the modal dialog, checked to be janela, and ends it with done(0). After
  // exec returns, verificado shows that the checks inside ran.
  vorda::test::QuandoModal<QDialog>([&](QDialog *modal) {
    ASSERT_EQ(modal, &janela);
    edit->ShowCalendar();
    TFrmDateEdCal *cal = edit->CalendarioAberto();
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->isVisible());
    // Part of the modal window's family, so the modal window does not block it.
    EXPECT_EQ(cal->parentWidget(), &janela);
    QTest::keyClick(cal->StrGrid, Qt::Key_Escape);
    EXPECT_FALSE(cal->isVisible());
    // Opened again and a day chosen: the edit takes it, the calendar closes.
    edit->ShowCalendar();
    // In March 2023, cell (2,3) is Wednesday 8 March, in the week after the one that starts on
    // 26/02.
    cal->StrGrid->setCurrentCell(2, 3);
    QTest::keyClick(cal->StrGrid, Qt::Key_Return);
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("08/03/2023"));
    verificado = true;
    janela.done(0);
  });
  janela.exec();
  EXPECT_TRUE(verificado);
}
