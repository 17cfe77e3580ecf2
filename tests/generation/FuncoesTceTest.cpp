/*
 * Unit tests for the formatters that turn values into fields of a court file. They cover text
 * cleaning and quoting, zero and blank padding, digit extraction, number formatting and date
 * columns. Most tests build a list of obtained and expected pairs and hand it to Confere. The last
 * two tests run one shared set of checks under the C locale and a German locale through
 * LocaleTemporario, to show that the output does not follow the process or Qt locale.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "generation/funcoes_tce.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One check: the formatter's result, already computed when the list is built, and the text it must
// equal.
struct Caso {
  QString obtido;
  QString esperado;
};

// EXPECT_EQ rather than ASSERT, so every pair is checked even after a failure; each failure is
// tagged with its index, so "case 3" is the fourth entry of the list.
void Confere(const std::vector<Caso> &casos) {
  for (size_t i = 0; i < casos.size(); ++i) EXPECT_EQ(casos[i].obtido, casos[i].esperado) << "case " << i;
}

}  // namespace

// Accents are mapped, the text is upper-cased, characters are dropped or blanked, and then the
// result is cut: "João D'Ávila - Filho" becomes "JOAO D AVILA  FILHO" (the apostrophe turns into a
// blank, the hyphen is dropped), and its first 10 characters are "JOAO D AVI".
TEST(CampoTexto, CleansMapsFiltersAndCutsBetweenQuotes) {
  Confere({
      {CampoTexto(u"João D'Ávila - Filho"_s, 10), u"\"JOAO D AVI\""_s},
      {CampoTexto(u"Rua 1, nº 2"_s, 20), u"\"RUA 1 N 2\""_s},
      // Quote, backslash and CR become blanks; LF, tab, ";" and ":" are dropped.
      {CampoTexto(u"a\"b\\c\rd"_s, 10), u"\"A B C D\""_s},
      {CampoTexto(u"um\ndois;três:x\ty"_s, 30), u"\"UMDOISTRESXY\""_s},
      {CampoTexto(u"Ñandú Ýgor ÿ Straße"_s, 30), u"\"NANDU YGOR Y STRAE\""_s},
      {CampoTexto(u"50% $ & (x) @_./"_s, 30), u"\"50% $ & (X) @_./\""_s},
      // Not padded, not trimmed.
      {CampoTexto(u"AB"_s, 5), u"\"AB\""_s},
      {CampoTexto(u"  ação  "_s, 10), u"\"  ACAO  \""_s},
  });
}

// When cleaning leaves nothing, the field holds the width in blanks rather than empty quotes. A
// width of zero or below gives "" whatever the input.
TEST(CampoTexto, NothingLeftGivesTheWidthInBlanks) {
  Confere({
      {CampoTexto(QString(), 5), u"\"     \""_s},
      {CampoTexto(u"   "_s, 5), u"\"     \""_s},
      {CampoTexto(u"-\n,º"_s, 3), u"\"   \""_s},
      {CampoTexto(u"ABC"_s, 0), u"\"\""_s},
      {CampoTexto(QString(), -2), u"\"\""_s},
  });
}

// Unlike CampoTexto, this keeps ",", ";" and "º" and trims both ends. Its result is therefore not
// a finished field.
TEST(LimpaTexto, CleansUpperCasesAndTrimsWithoutFilteringOrQuoting) {
  Confere({
      {LimpaTexto(u"  a/b-c 'd'  "_s), u"A BC  D"_s},
      {LimpaTexto(u"nº 5, ok; Ação"_s), u"Nº 5, OK; ACAO"_s},
      {LimpaTexto(u"\tSão Paulo\n"_s), u"SAO PAULO"_s},
      // Every control character inside the text becomes a blank, as the
      // carriage return does: a stored code never breaks a court line.
      {LimpaTexto(u"12\n34"_s), u"12 34"_s},
      {LimpaTexto(u"12\r\n34"_s), u"12  34"_s},
      {LimpaTexto(u"a\tb\001c\037\013d"_s), u"A B C  D"_s},
      // Nothing above them changes: DEL and the no-break space stay.
      {LimpaTexto(u"a\177b\u00a0c"_s), u"A\177B\u00a0C"_s},
  });
}

// Lower-case "a" is dropped as well, so CaracteresPermitidos keeps only upper-case ASCII letters,
// digits, the blank and the listed symbols; it expects text that is already upper-cased.
TEST(RemoveAcentosECaracteresPermitidos, MapAndFilterCharacterByCharacter) {
  Confere({
      {RemoveAcentos(u"áâãàäå ÁÂÃÀÄÅ éêèë ÉÊÈË íîìï ÍÎÌÏ óôõòö ÓÔÕÒÖ úûùü ÚÛÙÜ çÇ ñÑ ýÿÝ"_s),
       u"aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO uuuu UUUU cC nN yyY"_s},
      {RemoveAcentos(u"º ª ß Ø"_s), u"º ª ß Ø"_s},
      {CaracteresPermitidos(u"a-Z 9,;:\"'\\_\t\nÇ$%&()./@"_s), u"-Z 9\\_$%&()./@"_s},
  });
}

// Example: ZerosEsquerdaLimpo(6, " 12/3 ") cleans the value to "12 3" (the slash becomes a blank
// and the ends are trimmed), then pads those four characters to "0012 3". ZerosSemPontos drops
// points and blanks but never cuts.
TEST(ZerosEPreenchimentos, CutThenPadByTheirOwnRules) {
  Confere({
      {ZerosEsquerdaLimpo(4, u"12-3"_s), u"0123"_s},
      {ZerosEsquerdaLimpo(2, u"12345"_s), u"12"_s},
      {ZerosEsquerdaLimpo(6, u" 12/3 "_s), u"0012 3"_s},
      {ZerosEsquerdaLimpo(3, QString()), u"000"_s},
      {ZerosEsquerdaLimpo(0, u"12"_s), QString()},
      {ZerosEsquerdaLimpo(6, u"12\n34"_s), u"012 34"_s},
      // No cleaning, but trimmed.
      {ZerosEsquerdaCorta(5, u" 12 "_s), u"00012"_s},
      {ZerosEsquerdaCorta(5, u"a-1"_s), u"00a-1"_s},
      {ZerosEsquerdaCorta(2, u"12-345"_s), u"12"_s},
      // Neither cleaned nor trimmed; padded on the right.
      {ZerosDireita(5, u"12"_s), u"12000"_s},
      {ZerosDireita(3, u" 12345"_s), u" 12"_s},
      {ZerosDireita(1, QString()), u"0"_s},
      {EspacosDireita(5, u"AB"_s), u"AB   "_s},
      {EspacosDireita(2, u"ABCD"_s), u"AB"_s},
      {EspacosDireita(4, u" A"_s), u" A  "_s},
      // Never cut.
      {CompletaZeros(u"12345"_s, 3), u"12345"_s},
      {CompletaZeros(u"7"_s, 2), u"07"_s},
      {CompletaZeros(QString(), 2), u"00"_s},
      {ZerosSemPontos(u"1.234.5"_s, 9), u"000012345"_s},
      {ZerosSemPontos(u"2022 01"_s, 6), u"202201"_s},
      {ZerosSemPontos(u"12.345.678"_s, 2), u"12345678"_s},
  });
}

// CampoCodigo is checked against its defining form over every pairing of these values with these
// widths, including width zero and values that cleaning empties.
TEST(CampoCodigo, IsTheCodeOfTheRecordTablesAndAppendsInPlace) {
  // The code form: ZerosEsquerdaLimpo then CampoTexto at the same width.
  for (const QString &v : {u"7"_s, u"12-3"_s, u" 12/3 "_s, u"12345"_s, QString(), u"   "_s, u"aç"_s, u"1º"_s, u"AA"_s,
                           u"\"x\""_s, u"1\n2"_s, u"1\t23"_s})
    for (int largura : {0, 2, 4, 6}) {
      // The loop gives a failure no other tag, so the trace names the value and the width.
      SCOPED_TRACE(v.toStdString() + " " + std::to_string(largura));
      EXPECT_EQ(CampoCodigo(v, largura), CampoTexto(ZerosEsquerdaLimpo(largura, v), largura));
    }
  Confere({
      {CampoCodigo(u"7"_s, 2), u"\"07\""_s},
      // Padded before the text filter drops "º": shorter than the width.
      {CampoCodigo(u"1º"_s, 3), u"\"01\""_s},
      {CampoCodigo(u"12\n34"_s, 6), u"\"012 34\""_s},
  });
  // The appending forms add to a line that already exists. This record of four fields shows they
  // keep the existing text and add what the returning forms would give: "João D'Ávila" at width 8
  // gives "JOAO D A", and " - " at width 3 gives three blanks.
  QString linha = u"\"101\","_s;
  AcrescentaCampoTexto(linha, u"João D'Ávila"_s, 8);
  linha += u',';
  AcrescentaCampoCodigo(linha, u"5"_s, 2);
  linha += u',';
  AcrescentaCampoTexto(linha, u" - "_s, 3);
  EXPECT_EQ(linha, u"\"101\",\"JOAO D A\",\"05\",\"   \""_s);
}

// The Arabic-Indic two and the fullwidth four are dropped, so only ASCII 0 to 9 survive.
TEST(SomenteDigitos, KeepsOnlyAsciiDigits) {
  Confere({
      {SomenteDigitos(u"123.456.789-09"_s), u"12345678909"_s},
      {SomenteDigitos(u"12.345.678/0001-95"_s), u"12345678000195"_s},
      {SomenteDigitos(u"abc"_s), QString()},
      {SomenteDigitos(QString()), QString()},
      {SomenteDigitos(u"1٢3４"_s), u"13"_s},  // other scripts' digits are not digits of the layout
  });
}

// A point always separates the decimals and there is no grouping. A negative number of decimals
// acts as zero: 12.6 with -1 gives "13".
TEST(FormataValor, FixedWithPointAndNoGrouping) {
  Confere({
      {FormataValor(1234.5, 2), u"1234.50"_s},
      {FormataValor(-0.5, 2), u"-0.50"_s},
      {FormataValor(0, 2), u"0.00"_s},
      {FormataValor(1234567.891, 2), u"1234567.89"_s},
      {FormataValor(1234567.891, 6), u"1234567.891000"_s},
      {FormataValor(12.34, 1), u"12.3"_s},
      {FormataValor(-1234567890.12, 2), u"-1234567890.12"_s},
      {FormataValor(9.999, 2), u"10.00"_s},
      {FormataValor(12.6, 0), u"13"_s},
      {FormataValor(12.6, -1), u"13"_s},
  });
}

// A result that rounds to zero drops its minus: -0.004 at two decimals gives "0.00", not "-0.00".
TEST(FormataValor, ZeroNeverCarriesASign) {
  Confere({
      {FormataValor(-0.0, 2), u"0.00"_s},
      {FormataValor(-0.004, 2), u"0.00"_s},
      {FormataValor(-0.4, 0), u"0"_s},
      {FormataValor(0.0 * -1, 2), u"0.00"_s},
      {FormataValor(-1e-300, 6), u"0.000000"_s},
  });
}

// Rounding works on the stored binary value. The double nearest 123456789012345678901 is
// 123456789012345683968; its eighteen leading digits round to ...684, and the remaining places are
// written as zeros.
TEST(FormataValor, RoundsTheExactValueHalfAwayFromZeroAtEighteenDigits) {
  Confere({
      // 0.125 is exactly half-way; 2.675 is stored just below 2.675.
      {FormataValor(0.125, 2), u"0.13"_s},
      {FormataValor(-0.125, 2), u"-0.13"_s},
      {FormataValor(2.675, 2), u"2.67"_s},
      {FormataValor(2.5, 0), u"3"_s},
      {FormataValor(-2.5, 0), u"-3"_s},
      // Past 18 significant digits only zeros, never an exponent.
      {FormataValor(123456789012345678901.0, 2), u"123456789012345684000.00"_s},
  });
}

// NaN and both infinities throw std::invalid_argument instead of giving text.
TEST(FormataValor, RefusesWhatIsNotANumber) {
  EXPECT_THROW(FormataValor(std::numeric_limits<double>::quiet_NaN(), 2), std::invalid_argument);
  EXPECT_THROW(FormataValor(-std::numeric_limits<double>::infinity(), 2), std::invalid_argument);
}

// Day counts start at 1899-12-30 as day 0, so 44592 is 2022-01-31 and -1 is the day before. Only
// the value 0, or the date 1899-12-30 itself, gives the empty column "0"; 0.5 still gives a date.
// Years below 1000 are padded to four digits.
TEST(Datas, ZeroDateGivesZeroAndOthersTheirDigits) {
  Confere({
      {DataAAAAMMDD(QDate(2022, 1, 31)), u"20220131"_s},
      {HoraMinuto(QTime(9, 5, 59)), u"09:05"_s},
      {HoraMinuto(QTime(23, 59)), u"23:59"_s},
      {HoraMinuto(QTime()), u"00:00"_s},
      {DataAAAAMMDD(QDate()), u"0"_s},
      {DataAAAAMMDD(QDate(1899, 12, 30)), u"0"_s},
      {DataAAAAMMDD(QDate(999, 3, 4)), u"09990304"_s},
      // Day counts: 0 is the empty column, not "18991230"; the time is ignored.
      {DataAAAAMMDD(0.0), u"0"_s},
      {DataAAAAMMDD(44592.0), u"20220131"_s},
      {DataAAAAMMDD(44592.99), u"20220131"_s},
      {DataAAAAMMDD(-1.0), u"18991229"_s},
      {DataAAAAMMDD(0.5), u"18991230"_s},
      {DataAAAAMMDD(std::nan("")), u"0"_s},
      // Column values.
      {DataAAAAMMDD(QVariant()), u"0"_s},
      {DataAAAAMMDD(QVariant(QMetaType::fromType<QDate>())), u"0"_s},
      {DataAAAAMMDD(QVariant(QDate(2024, 2, 29))), u"20240229"_s},
      {DataAAAAMMDD(QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59)))), u"20240229"_s},
      {DataAAAAMMDD(QVariant(44592)), u"20220131"_s},
      {DataAAAAMM(QDate(2022, 1, 31)), u"202201"_s},
      {DataAAAAMM(44592.0), u"202201"_s},
      {DataAAAAMM(QVariant()), u"0"_s},
      {DataAA(QDate(2005, 3, 1)), u"05"_s},
      {DataAA(44592.0), u"22"_s},
      {DataAA(0.0), u"0"_s},
      {DataAA(QDate()), u"0"_s},
  });
}

// The same results whatever the C library's and Qt's locale.
namespace {

using vorda::test::LocaleTemporario;

// Each check could go wrong under a different locale: the decimal point, the sign of small
// negative values, the upper-casing of accented letters and the date digits.
void ConfereIndependenteDoLocale() {
  Confere({
      {FormataValor(1234567.891, 2), u"1234567.89"_s},
      {FormataValor(-0.5, 2), u"-0.50"_s},
      {FormataValor(-0.001, 2), u"0.00"_s},
      {FormataValor(1234.5, 6), u"1234.500000"_s},
      {CampoTexto(u"João D'Ávila - Filho"_s, 10), u"\"JOAO D AVI\""_s},
      {LimpaTexto(u"ação"_s), u"ACAO"_s},
      {DataAAAAMMDD(QDate(2022, 1, 31)), u"20220131"_s},
      {DataAAAAMM(44592.0), u"202201"_s},
  });
}

}  // namespace

// The checks are meaningless unless the C locale was really set, so an inactive swap stops the
// test.
TEST(FormatadoresELocale, CLocale) {
  LocaleTemporario l({"C"}, QLocale::c());
  ASSERT_TRUE(l.ativo());
  ConfereIndependenteDoLocale();
}

// Qt's German locale always applies, so the checks run even without de_DE. The C-library part is
// confirmed only when the swap took effect: the comma shows that a German decimal point was in
// force while FormataValor still wrote ".".
TEST(FormatadoresELocale, GermanLocale) {
  LocaleTemporario l({"de_DE.UTF-8", "de_DE.utf8", "de_DE"}, QLocale(QLocale::German, QLocale::Germany));
  ConfereIndependenteDoLocale();
  if (!l.ativo()) GTEST_SKIP() << "de_DE is not installed: checked under Qt's German locale only";
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}
