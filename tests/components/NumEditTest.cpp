/*
 * Tests of the numeric edit and its calculator. A fixture loads a value into the edit's own field
 * and counts beeps. A table of key sequences checks the key filter's resulting text, cursor and
 * beeps. Further tests cover Brazilian separators, the range check on leaving, Esc, paste, the
 * null state, and values written into dataset columns. Calculadora is tested alone through its
 * keys, then inside the calculator window opened from the edit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "components/Calculadora.h"
#include "components/CampoLocal.h"
#include "components/TEvDBNumEdit.h"
#include "components/TFrmDBNumEdCalc.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/ui/Aplicacao.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using vorda::comp::Calculadora;
using vorda::test::ContaBipes;
using vorda::test::JanelaTeste;

namespace {

struct ComNumEdit {
  // The default 0.0 is a number; passing a null QVariant loads a field that holds no number.
  explicit ComNumEdit(QVariant valor = 0.0) {
    edit = janela.adiciona(new TEvDBNumEdit);
    edit->setMinimumWidth(200);
    edit->CampoProprio()->Carrega(valor);
    janela.mostra();
  }
  // Keys as typed; "<" is Home, ">" is End, "{" is Left, "}" is Right.
  void digita(const QString &teclas) {
    for (QChar c : teclas) {
      if (c == u'<') QTest::keyClick(edit, Qt::Key_Home);
      else if (c == u'>') QTest::keyClick(edit, Qt::Key_End);
      else if (c == u'{') QTest::keyClick(edit, Qt::Key_Left);
      else if (c == u'}') QTest::keyClick(edit, Qt::Key_Right);
      else QTest::keyClicks(edit, QString(c));
    }
  }
  JanelaTeste janela;
  TEvDBNumEdit *edit = nullptr;
  // Declared last, so it is installed before the constructor body shows the window and removed
  // first, before the window goes.
  ContaBipes bipes;
};

struct CasoTeclas {
  const char *nome;
  int decimais;
  double campo;
  const char *teclas;  // typed after focusing (all the text selected)
  const char *texto;
  int cursor;  // -1: not checked
  int bipes;
};

void PrintTo(const CasoTeclas &c, std::ostream *os) { *os << c.nome; }

// For example, "12,345" with 2 decimals refuses the 5 with one beep, and "12,3<,9" shows a second
// comma after Home moves to after the first, where the 9 goes. "1,23{9" replaces the last decimal
// after one Left. ">-" after End negates 15 to -15,00, and a second minus makes it positive again.
const CasoTeclas kTeclas[] = {
    {"casas decimais limitadas", 2, 0, "12,345", "12,34", 5, 1},
    {"ponto vira virgula", 2, 0, "7.5", "7,5", 3, 0},
    {"segunda virgula vai para depois da primeira", 2, 0, "12,3<,", "12,3", 3, 0},
    {"segunda virgula e o digito seguinte", 2, 0, "12,3<,9", "12,93", 4, 0},
    {"virgula corta o excesso de casas", 2, 0, "12345<},", "1,23", 2, 0},
    {"ultima casa trocada antes do fim", 2, 0, "1,23{9", "1,29", 4, 0},
    {"menos torna negativo", 2, 15, ">-", "-15,00", 6, 0},
    {"menos duas vezes volta a positivo", 2, 15, ">--", "15,00", 5, 0},
    {"menos em zero nada muda", 2, 0, ">-", "0,00", 4, 0},
    {"menos com tudo selecionado e digitado", 2, 15, "-5", "-5", 2, 0},
    {"digito antes do menos recusado", 2, -15, "<3", "-15,00", 0, 1},
    {"virgula sem casas recusada", 0, 0, "4,", "4", 1, 1},
    {"letra recusada", 2, 0, "1a", "1", 1, 1},
};

class TeclasNumero : public ::testing::TestWithParam<CasoTeclas> {};

TEST_P(TeclasNumero, KeyFilter) {
  const CasoTeclas &c = GetParam();
  ComNumEdit f(c.campo);
  f.edit->setDecimals(c.decimais);
  f.janela.foca(f.edit);
  f.digita(QString::fromUtf8(c.teclas));
  EXPECT_EQ(f.edit->text(), QString::fromUtf8(c.texto));
  // A cursor of -1 skips the cursor check.
  if (c.cursor >= 0) EXPECT_EQ(f.edit->cursorPosition(), c.cursor);
  EXPECT_EQ(f.bipes.bipes, c.bipes);
}

INSTANTIATE_TEST_SUITE_P(Tabela, TeclasNumero, ::testing::ValuesIn(kTeclas), [](const auto &info) {
  QString n = QString::fromUtf8(info.param.nome);
  n.replace(u' ', u'_');
  return n.toStdString();
});

TEST(NumEdit, ShowsBrazilianSeparatorsFocusedAndUnfocused) {
  ComNumEdit f(1234567.5);
  EXPECT_EQ(f.edit->text(), QStringLiteral("1.234.567,50"));
  EXPECT_EQ(f.edit->TextoPintado(), QStringLiteral("1.234.567,50"));
  f.janela.foca(f.edit);
  // With the focus, the text drops the thousand separators; the value is unchanged.
  EXPECT_EQ(f.edit->text(), QStringLiteral("1234567,50"));
  EXPECT_EQ(f.edit->Value(), 1234567.5);
  f.edit->setShowSeparator(false);
  // The painted text follows ShowSeparator while the focus is in the edit.
  EXPECT_EQ(f.edit->TextoPintado(), QStringLiteral("1234567,50"));
  f.janela.sai();
  EXPECT_EQ(f.edit->text(), QStringLiteral("1.234.567,50"));

  // Braces are needed: with parentheses this line would declare a function rather than an object.
  ComNumEdit nulo{QVariant()};
  EXPECT_EQ(nulo.edit->text(), QStringLiteral("0,00"));
}

TEST(NumEdit, LeavingWritesTheValueAndChecksTheRange) {
  ComNumEdit f;
  f.edit->setMinValue(1);
  f.edit->setMaxValue(10);
  f.janela.foca(f.edit);
  // 11 is over the maximum of 10, so leaving is refused: one beep, the focus stays and the field
  // keeps 0.
  f.digita(QStringLiteral("11"));
  f.janela.sai();
  EXPECT_TRUE(f.edit->hasFocus());
  EXPECT_EQ(f.bipes.bipes, 1);
  // The whole text is selected, so the next digita replaces it.
  EXPECT_EQ(f.edit->selectedText(), QStringLiteral("11"));
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDouble(), 0.0);

  int foraDaFaixa = 0;
  // With OnOutOfRange set, a value under the minimum calls the handler.
  f.edit->OnOutOfRange = [&](QObject *) { ++foraDaFaixa; };
  f.digita(QStringLiteral("0"));
  f.janela.sai();
  EXPECT_EQ(foraDaFaixa, 1);

  // 9,5 is within 1 to 10, so the focus moves on and the field gets 9.5, shown as "9,50".
  f.digita(QStringLiteral("9,5"));
  f.janela.sai();
  EXPECT_TRUE(f.janela.proximo->hasFocus());
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDouble(), 9.5);
  EXPECT_EQ(f.edit->text(), QStringLiteral("9,50"));
}

TEST(NumEdit, NoRangeCheckWhileBothLimitsAreZero) {
  ComNumEdit f;
  f.janela.foca(f.edit);
  f.digita(QStringLiteral("-99"));
  f.janela.sai();
  // Both limits are still at zero, so -99 passes.
  EXPECT_TRUE(f.janela.proximo->hasFocus());
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDouble(), -99.0);
}

TEST(NumEdit, EscBringsTheFieldBack) {
  ComNumEdit f(42.0);
  f.janela.foca(f.edit);
  f.digita(QStringLiteral("7"));
  // Esc drops the typed 7 and shows the field's 42 again.
  QTest::keyClick(f.edit, Qt::Key_Escape);
  EXPECT_EQ(f.edit->text(), QStringLiteral("42,00"));
}

TEST(NumEdit, PasteGoesThroughTheFilter) {
  struct {
    const char *area;
    int decimais;
    const char *texto;
  } casos[] = {
      {"-1.234,5", 2, "-1234,5"}, {"R$ 1.234,5", 2, "1234,5"}, {"sem numero", 2, "0"},
      {"12,5", 0, "13"},          {"3,14159", 2, "3,14"},
  };
  for (const auto &c : casos) {
    ComNumEdit f;
    f.edit->setDecimals(c.decimais);
    f.janela.foca(f.edit);
    QApplication::clipboard()->setText(QString::fromUtf8(c.area));
    QTest::keySequence(f.edit, QKeySequence::Paste);
    EXPECT_EQ(f.edit->text(), QString::fromUtf8(c.texto)) << c.area;
    // After a paste the cursor sits at the end of the text.
    EXPECT_EQ(f.edit->cursorPosition(), f.edit->text().size());
  }
}

// ---------------------------------------------------------------- calculator

struct CasoConta {
  const char *teclas;  // "t" changes the sign, "\b" erases
  const char *visor;
};

TEST(Calculadora, KeysGiveTheDisplay) {
  const CasoConta casos[] = {
      {"8+2=", "10"},      {"9-4=", "5"},
      {"3*4=", "12"},      {"7/2=", "3,5"},
      {"8+2=+3=", "13"},   {"8/0=", "E"},
      {"8/0=5", "5"},      {"200+50%", "100"},
      {"200+50%=", "300"}, {"123456789012345", "12345678901234"},
      {"12\b", "1"},       {"1\b", "0"},
      {"1,,5", "1,5"},     {"5t", "-5"},
      {"6+4=t", "-10"},    {"99999999*99999999=", "E"},
  };
  for (const auto &c : casos) {
    Calculadora calc;
    for (QChar k : QString::fromUtf8(c.teclas)) calc.Tecla(k);
    EXPECT_EQ(calc.Visor(), QString::fromUtf8(c.visor)) << c.teclas;
  }
}

TEST(Calculadora, DivisionByZeroResetsAndCannotBeWritten) {
  Calculadora calc;
  calc.Abre(8);
  calc.Operador(Calculadora::Dividido);
  calc.Tecla(u'0');
  calc.Igual();
  EXPECT_EQ(calc.Visor(), QStringLiteral("E"));
  // After an error nothing can be written and the buffer is reset to 0; CE clears the error, and
  // the o key then answers Ok.
  EXPECT_FALSE(calc.PodeGravar());
  EXPECT_EQ(calc.Buffer(), 0.0);
  calc.CE();
  EXPECT_TRUE(calc.PodeGravar());
  EXPECT_EQ(calc.Tecla(u'o'), Calculadora::Acao::Ok);
}

struct ComCalculadora : ComNumEdit {
  // The calculator opens on 8 from the edit's field, and CalculadoraAberta returns the window now
  // showing.
  ComCalculadora() : ComNumEdit(8.0) {
    edit->setShowButton(true);
    edit->setAutoHideCalculator(false);
    edit->ShowCalculator();
    calc = TEvDBNumEdit::CalculadoraAberta();
  }
  TFrmDBNumEdCalc *calc = nullptr;
};

TEST(CalculadoraJanela, OkWritesTheResultIntoTheEdit) {
  ComCalculadora f;
  ASSERT_NE(f.calc, nullptr);
  EXPECT_TRUE(f.calc->isVisible());
  EXPECT_EQ(f.calc->Visor(), QStringLiteral("8"));
  QTest::keyClicks(f.calc, QStringLiteral("+2="));
  EXPECT_EQ(f.calc->PanDisplay->text(), QStringLiteral("10"));
  QTest::mouseClick(f.calc->BtnOK, Qt::LeftButton);
  EXPECT_FALSE(f.calc->isVisible());
  EXPECT_EQ(f.edit->text(), QStringLiteral("10"));
  f.janela.mostra();  // back in the window, the edit has the focus
  EXPECT_TRUE(f.edit->hasFocus());
  f.janela.sai();
  // The result reaches the field only when the focus leaves the edit.
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDouble(), 10.0);
}

TEST(CalculadoraJanela, OkWritesNothingAfterAnError) {
  ComCalculadora f;
  QTest::keyClicks(f.calc, QStringLiteral("/0="));
  EXPECT_EQ(f.calc->PanDisplay->text(), QStringLiteral("E"));
  // The o key is OK; after an error it closes the window and leaves both the edit and the field at
  // 8.
  QTest::keyClicks(f.calc, QStringLiteral("o"));
  EXPECT_FALSE(f.calc->isVisible());
  EXPECT_EQ(f.edit->Value(), 8.0);
  EXPECT_EQ(f.edit->CampoProprio()->Valor().toDouble(), 8.0);
}

TEST(CalculadoraJanela, ClosesWithItsEditAndNeverWritesIntoIt) {
  auto f = std::make_unique<ComCalculadora>();
  // A QPointer, because the edit goes next and the test keeps using the window after that.
  QPointer<TFrmDBNumEdCalc> calc = f->calc;
  delete f->edit;
  EXPECT_FALSE(calc->isVisible());
  EXPECT_EQ(calc->Dono(), nullptr);
  // After the edit is gone the window has no owner, and OK must write nothing anywhere.
  calc->BtnOKClick();
}

}  // namespace

namespace {

TEST(NumEdit, NoNumberIsEmptyForTheChecksAndAnEmptiedEditWritesNull) {
  ComNumEdit f{QVariant()};
  EXPECT_EQ(f.edit->text(), QStringLiteral("0,00"));
  // A null field shows 0,00 yet counts as having no number.
  EXPECT_TRUE(f.edit->Vazio()) << "a null field shows 0,00 but holds no number";
  f.janela.foca(f.edit);
  EXPECT_TRUE(f.edit->Vazio());
  f.digita(QStringLiteral("0"));
  EXPECT_FALSE(f.edit->Vazio()) << "a zero typed is a number";
  f.janela.sai();
  // A typed zero is written as the number 0.0, not as null.
  EXPECT_EQ(f.edit->CampoProprio()->Valor(), QVariant(0.0));
  EXPECT_FALSE(f.edit->Vazio());

  f.janela.foca(f.edit);
  QTest::keyClick(f.edit, Qt::Key_Backspace);  // all the text was selected
  EXPECT_TRUE(f.edit->Vazio());
  f.janela.sai();
  // An edit emptied by Backspace writes null when the focus leaves.
  EXPECT_TRUE(f.edit->CampoProprio()->Valor().isNull());
  EXPECT_TRUE(f.edit->Vazio());
}

TEST(NumEdit, ANumberTooLargeForTheColumnIsRefusedAtTheEdit) {
  vorda::data::ClientDataSet cds;
  cds.FieldDefs().Add(QStringLiteral("QTD"), vorda::data::FieldType::Integer);
  cds.CreateDataSet();
  // 4 bytes give the field the range of a 4-byte integer, the range the message below quotes.
  cds.FieldByName(QStringLiteral("QTD"))->setColumnBytes(4);  // an INTEGER column
  cds.Append();
  std::vector<QString> erros;
  // The handler collects the messages of dataset errors; any other exception is recorded as "?" so
  // that it still counts.
  vorda::ui::Aplicacao::defineTratador([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const vorda::data::DataSetError &x) {
      erros.push_back(x.mensagem());
    } catch (...) {
      erros.push_back(QStringLiteral("?"));
    }
  });
  {
    JanelaTeste janela;
    auto *edit = janela.adiciona(new TEvDBNumEdit);
    edit->setMinimumWidth(300);
    edit->setDecimals(0);
    edit->Vincula(&cds, QStringLiteral("QTD"));
    janela.mostra();
    janela.foca(edit);
    QTest::keyClicks(edit, QStringLiteral("99999999999"));
    janela.sai();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], QStringLiteral("99999999999 is not a valid value for field 'QTD'. The allowed range is "
                                       "-2147483648 to 2147483647"));
    EXPECT_TRUE(edit->hasFocus());
    // The refused value stays selected with the focus in the edit, and the field stays null.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("99999999999"));
    EXPECT_TRUE(cds.FieldByName(QStringLiteral("QTD"))->IsNull());

    // The selected text is replaced by 2147483647, the top of the range; it is written, and no new
    // error comes.
    QTest::keyClicks(edit, QStringLiteral("2147483647"));
    janela.sai();
    EXPECT_EQ(cds.FieldByName(QStringLiteral("QTD"))->AsLargeInt(), 2147483647);
    EXPECT_EQ(erros.size(), 1u);
  }
  // An empty handler is set so that later tests do not call this lambda, which refers to the local
  // erros.
  vorda::ui::Aplicacao::defineTratador({});
}

TEST(NumEdit, EveryDigitTypedReachesAnExactColumn) {
  vorda::data::ClientDataSet cds;
  cds.FieldDefs().Add(QStringLiteral("V"), vorda::data::FieldType::Money, 4);  // a NUMERIC(18,4) column
  cds.CreateDataSet();
  cds.Append();
  {
    JanelaTeste janela;
    auto *edit = janela.adiciona(new TEvDBNumEdit);
    edit->setMinimumWidth(400);
    edit->setDecimals(4);
    edit->Vincula(&cds, QStringLiteral("V"));
    janela.mostra();
    janela.foca(edit);
    // 18 significant digits, more than a double holds exactly.
    QTest::keyClicks(edit, QStringLiteral("12345678901234,5678"));
    janela.sai();
  }
  cds.Post();
  // Through a double it was kept as 12345678901234.5684.
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("v.xml"));
  cds.SaveToFile(arquivo);
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray xml = f.readAll();
  // The saved XML must hold every typed digit.
  EXPECT_TRUE(xml.contains("V=\"12345678901234.5678\"")) << xml.toStdString();
}

}  // namespace
