/*
 * Tests the general helpers: mask formatting and rounding, including under several C and Qt
 * locales, a modulo-11 check digit, days in a month, and text trimming and padding. They also
 * cover the message-box wrappers, opening the help file, and counting and deleting files. Most
 * tests are tables of inputs and expected outputs, run in a loop or as parameterised suites, with
 * SCOPED_TRACE or streamed values naming the failing case. Message boxes go to a DialogRecorder,
 * which records each request and answers with a scripted button or the default one. Fixtures that
 * touch files work in a fresh temporary folder, and those that set the program folder or the help
 * opener restore them in TearDown.
 */
#include "core/funcoes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <clocale>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Caminhos.h"
#include "tests/support/DbFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"

using vorda::test::DialogRecorder;
using vorda::ui::Botao;
using vorda::ui::Icone;

namespace {

// ------------------------------------------------------------ FormataMascara

struct CasoMascara {
  const char *mascara;
  double valor;
  const char *esperado;
};

// Masks use a point for grouping and a comma for decimals, with each # or 0 as a digit slot, and
// the result is right-aligned to the mask's width. For example, 1234.5 in ###.##0,00 gives
// 1.234,50, padded with two spaces to ten characters.
const CasoMascara kMascaras[] = {
    {"###.##0,00", 1234.5, "  1.234,50"},
    {"###.##0,00", -123, "   -123,00"},  // '-.123,00' loses its point
    {"###.##0,00", -5, "     -5,00"},
    {"###.##0,00", -1234.5, " -1.234,50"},
    {"###.##0,00", 0, "      0,00"},
    {"###.##0,00", -0.001, "      0,00"},  // rounds to zero: no minus sign
    {"###.##0,00", 0.125, "      0,13"},   // exact half: away from zero
    {"###.##0,00", -0.125, "     -0,13"},
    {"###.##0,00", 999.999, "  1.000,00"},  // the carry reaches a new group
    {"##0,00", 2.675, "  2,67"},            // 2.675 is 2.67499... in binary
    {"###.###.##0,00", 987654321.987, "987.654.321,99"},
    {"###.###.###.##0,00", -98765432.1, "    -98.765.432,10"},
    // Wider than the mask: the digits left of the mask stay ungrouped.
    {"###.##0,00", 1234567.5, "1234.567,50"},
    {"###.###.##0,00", 1234567890123.45, "1234567.890.123,45"},
    // Beyond 18 significant digits only zeros follow (the double is 12345678901234567168).
    {"#.###.###.###.###.###.###.##0", 12345678901234567890.0, "   12.345.678.901.234.567.200"},
    {"0,00000000000000000000", 0.1, "0,10000000000000000600"},
    // No comma in the mask: an integer, grouped by the mask.
    {"###.##0", 1234.5, "  1.235"},
    {"###.##0", -2.5, "     -3"},
    {"##0,", 7.4, "  7,"},
};

class FormataMascaraTest : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(FormataMascaraTest, LaysOutTheValueByTheMask) {
  const CasoMascara &c = GetParam();
  EXPECT_EQ(FormataMascara(QString::fromLatin1(c.mascara), c.valor), QString::fromLatin1(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, FormataMascaraTest, ::testing::ValuesIn(kMascaras));

// The machine's locale must not leak into the separators.
struct CasoLocale {
  const char *nome;
  std::vector<const char *> nomesC;  // the C library's spellings of the locale
  QLocale qt;
  const char *separadorDeMilhar;  // what the C library uses once it took
  friend void PrintTo(const CasoLocale &c, std::ostream *os) { *os << c.nome; }
};

class FormataMascaraLocale : public ::testing::TestWithParam<CasoLocale> {};

TEST_P(FormataMascaraLocale, SeparatorsDoNotFollowTheMachineLocale) {
  const CasoLocale &c = GetParam();
  // ativo is false when none of the C spellings could be set; the test then still runs under the
  // given Qt locale.
  vorda::test::LocaleTemporario locale(c.nomesC, c.qt);
  if (locale.ativo()) EXPECT_STREQ(std::localeconv()->thousands_sep, c.separadorDeMilhar) << "the locale is in force";
  // Formatting and rounding are checked whether or not the C locale took effect; the skip comes
  // only after these checks.
  EXPECT_EQ(FormataMascara("###.###.##0,00", -1234567.891), " -1.234.567,89");
  EXPECT_EQ(Arredonda(2, 1234.567), 1234.57);
  if (!locale.ativo()) GTEST_SKIP() << c.nome << " is not installed: checked under Qt's locale only";
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FormataMascaraLocale,
    ::testing::Values(
        CasoLocale{"C", {"C"}, QLocale::c(), ""},
        CasoLocale{"de_DE", {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}, QLocale(QLocale::German, QLocale::Germany), "."},
        CasoLocale{
            "en_US", {"en_US.UTF-8", "en_US.utf8", "en_US"}, QLocale(QLocale::English, QLocale::UnitedStates), ","}),
    [](const ::testing::TestParamInfo<CasoLocale> &i) { return std::string(i.param.nome); });

TEST(FormataMascaraTest, NotANumberIsRefused) {
  // NaN and infinity are refused with invalid_argument instead of being formatted or rounded.
  EXPECT_THROW(FormataMascara("##0,00", std::nan("")), std::invalid_argument);
  EXPECT_THROW(Arredonda(2, INFINITY), std::invalid_argument);
}

// ------------------------------------------------------------------ Arredonda

struct CasoArredonda {
  int decimais;
  double valor;
  double esperado;
};

// Rounding works on the double's exact binary value, so 1.005 goes down and 1.235 goes up.
TEST(Arredonda, HalfAwayFromZeroOnTheExactValue) {
  const CasoArredonda casos[] = {
      {2, 1.234, 1.23},      {2, 0.125, 0.13}, {2, -0.125, -0.13},  // exact halves go away from zero
      {0, 2.5, 3.0},         {0, -2.5, -3.0},  {0, 0.5, 1.0},      {1, 0.25, 0.3},
      {2, 1.005, 1.0},   // 1.00499999... in binary
      {2, 1.235, 1.24},  // 1.23500000000000009...
      {2, 1234.999, 1235.0}, {3, 10.0, 10.0},  {0, 0.4, 0.0},      {2, 123456789012.345678, 123456789012.35},
      {-1, 7.6, 8.0},  // negative decimals count as none
  };
  for (const CasoArredonda &c : casos) {
    SCOPED_TRACE(testing::Message() << c.decimais << ", " << c.valor);
    EXPECT_EQ(Arredonda(c.decimais, c.valor), c.esperado);
  }
  // -0.001 rounds to zero and must come back as +0.0, which EXPECT_EQ alone cannot tell apart from
  // -0.0.
  EXPECT_FALSE(std::signbit(Arredonda(2, -0.001))) << "no negative zero";
}

// ------------------------------------------------------------- small helpers

TEST(DigitoModulo11, WeightsGrowFromTheRightWithoutWrapping) {
  // Weights run 2, 3, 4 and upward from the rightmost digit, and non-digits are skipped. The sum
  // times 10 is taken mod 11, and a result of 10 becomes 0.
  const std::pair<const char *, const char *> casos[] = {
      {"1-2-3", "6"},        // 1*4 + 2*3 + 3*2 = 16; 160 mod 11 = 6
      {"261533", "9"},       // sum 90; 900 mod 11 = 9
      {"6", "0"},            // sum 12; 120 mod 11 = 10 -> 0
      {"10000000000", "0"},  // weight 12 (a wrap after 9 would give 4 and "7")
      {"", "0"},
      {"abc", "0"},
  };
  for (const auto &[texto, digito] : casos) EXPECT_EQ(DigitoModulo11(texto), digito) << texto;
}

TEST(DiasDoMes, CountsTheDaysOfTheMonth) {
  // Covers the leap-year rules: years divisible by 4 are leap years, except centuries, except
  // every 400th year.
  const std::array<int, 3> casos[] = {{2, 2024, 29},  {2, 2023, 28}, {2, 1900, 28}, {2, 2000, 29},
                                      {12, 2022, 31}, {4, 2023, 30}, {1, 2023, 31}};
  for (const auto &[mes, ano, dias] : casos) EXPECT_EQ(DiasDoMes(mes, ano), dias) << mes << "/" << ano;
  // Months outside 1 to 12 throw instead of giving a day count.
  EXPECT_THROW(DiasDoMes(0, 2023), std::invalid_argument);
  EXPECT_THROW(DiasDoMes(13, 2023), std::invalid_argument);
}

TEST(Vazio, OnlyBlanksAreEmpty) {
  // Only the space counts as blank, so a lone tab is not empty.
  EXPECT_TRUE(Vazio(""));
  EXPECT_TRUE(Vazio("   "));
  EXPECT_TRUE(Vazio(QString(300, ' ')));
  EXPECT_FALSE(Vazio(" a"));
  EXPECT_FALSE(Vazio("\t"));
  EXPECT_FALSE(Vazio(QString(255, ' ') + "a")) << "the whole text counts";
}

struct CasoTexto {
  QString obtido;
  const char *esperado;
};

TEST(TextHelpers, Table) {
  // ZerosEsquerda keeps only digits, then pads with zeros on the left or keeps the rightmost
  // digits to fit the width. TiraEspacosDireita strips spaces but not tabs, and leaves one space
  // when the text is all spaces. Negative counts give empty text for Direita, Espacos and
  // RepeteCaractere.
  const CasoTexto casos[] = {
      {ZerosEsquerda("12-3", 6), "000123"},
      {ZerosEsquerda("1234567", 4), "4567"},
      {ZerosEsquerda("", 3), "000"},
      {ZerosEsquerda("123", 0), ""},
      {TiraEspacosDireita("   "), " "},
      {TiraEspacosDireita("ab  "), "ab"},
      {TiraEspacosDireita(" a b "), " a b"},
      {TiraEspacosDireita("a\t "), "a\t"},
      {TiraEspacosDireita(""), ""},
      {TiraEspacosEsquerda("  a b "), "a b "},
      {Direita("abcdef", 3), "def"},
      {Direita("ab", 5), "ab"},
      {Direita("abc", 0), ""},
      {Direita("abc", -1), ""},
      {CompletaDireita("ab", 4), "ab  "},
      {CompletaDireita("abcdef", 4), "abcd"},
      {CompletaDireita("", 2), "  "},
      {CompletaDireita("abc", 0), ""},
      {RetiraEspacos(" 1 2\t3 "), "12\t3"},
      {SoNumeros("12.345-6/a"), "123456"},
      {SoNumeros("123.456.789-09"), "12345678909"},
      {SoNumeros("abc"), ""},
      {SoNumeros(QStringLiteral("1٢3４")), "13"},  // other scripts' digits are not digits of the layouts
      {Espacos(3), "   "},
      {Espacos(0), ""},
      {Espacos(-2), ""},
      {RepeteCaractere(3, '*'), "***"},
      {RepeteCaractere(-1, '*'), ""},
      {SeEntao(true, "A", "B"), "A"},
      {SeEntao(false, "A", "B"), "B"},
      {VersaoExe(), "1.0.0.0"},
  };
  for (size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(casos[i].obtido, QString::fromUtf8(casos[i].esperado)) << i;
  EXPECT_EQ(Maiusculas(QString::fromUtf8("ação b1")), QString::fromUtf8("AçãO B1")) << "a to z only";
  // Only a single digit from 0 to 9 counts: longer text, empty text and other scripts' digits are
  // refused.
  EXPECT_TRUE(EhDigito("7"));
  EXPECT_FALSE(EhDigito("45"));
  EXPECT_FALSE(EhDigito(""));
  EXPECT_FALSE(EhDigito(QString::fromUtf8("٣")));  // another script's digit
}

// ------------------------------------------------------------ message dialogs

struct CasoTipo {
  TMsgDlgType tipo;
  const char *tituloPadrao;
  const char *tituloPersonalizado;
  Icone icone;
};

// Default titles are the English names and custom titles the Portuguese ones. mtCustom shows no
// icon and takes the application's name as its title in both cases.
const CasoTipo kTipos[] = {
    {mtWarning, "Warning", "Atenção", Icone::Aviso},
    {mtError, "Error", "Erro", Icone::Erro},
    {mtInformation, "Information", "Informação", Icone::Informacao},
    {mtConfirmation, "Confirm", "Confirmação", Icone::Pergunta},
    {mtCustom, nullptr, nullptr, Icone::Nenhum},  // the application's name
};

// A null title in the table stands for the application's name.
QString Titulo(const char *t) { return t ? QString::fromUtf8(t) : QCoreApplication::applicationName(); }

// Whatever the type, MostraMensagem offers one Ok button and no custom captions.
TEST(Mensagens, MostraMensagemTitlesByTypeWithOneOk) {
  for (const CasoTipo &c : kTipos) {
    DialogRecorder rec;
    MostraMensagem("Registro\r\nGravado", c.tipo);
    ASSERT_EQ(rec.pedidos.size(), 1);
    const auto &p = rec.pedidos[0];
    EXPECT_EQ(p.titulo, Titulo(c.tituloPadrao));
    EXPECT_EQ(p.texto, "Registro\r\nGravado");
    EXPECT_EQ(p.icone, c.icone);
    EXPECT_EQ(p.botoes, vorda::ui::Botoes(Botao::Ok));
    EXPECT_TRUE(p.legendas.isEmpty());
  }
}

TEST(Mensagens, MostraPerguntaReturnsTheAnswerAndDefaultsToYes) {
  DialogRecorder rec;
  // The scripted answer serves the next dialog only, so the second call gets the default answer,
  // which is Yes when Yes is offered.
  rec.responde(vorda::ui::mrNo);
  EXPECT_EQ(MostraPergunta("Excluir?", mtConfirmation, Botao::Yes | Botao::No), vorda::ui::mrNo);
  // Without a scripted answer the recorder presses the default button.
  EXPECT_EQ(MostraPergunta("Excluir?", mtWarning, Botao::Yes | Botao::No | Botao::Cancel), vorda::ui::mrYes);
  ASSERT_EQ(rec.pedidos.size(), 2);
  EXPECT_EQ(rec.pedidos[0].titulo, "Confirm");
  EXPECT_EQ(rec.pedidos[0].icone, Icone::Pergunta);
  EXPECT_EQ(rec.pedidos[0].botoes, Botao::Yes | Botao::No);
  EXPECT_EQ(rec.pedidos[0].padrao, vorda::ui::mrYes);
  EXPECT_EQ(rec.pedidos[1].titulo, "Warning");
  EXPECT_EQ(rec.pedidos[1].botoes, Botao::Yes | Botao::No | Botao::Cancel);
}

TEST(Mensagens, MostraPerguntaWithoutYesHasNoDefault) {
  DialogRecorder rec;
  // With no Yes button there is no default, and the recorder answers Ok here.
  EXPECT_EQ(MostraPergunta("Continuar?", mtConfirmation, Botao::Ok | Botao::Cancel), vorda::ui::mrOk);
  ASSERT_EQ(rec.pedidos.size(), 1);
  EXPECT_EQ(rec.pedidos[0].padrao, vorda::ui::mrNone);
}

TEST(Mensagens, MensagemPersonalizadaAsTheCodeListEditorAsks) {
  DialogRecorder rec;
  const int r = MensagemPersonalizada(QString::fromUtf8("Deseja realmente importa os dados novamente deste XML?"),
                                      mtConfirmation, Botao::Yes | Botao::No, QString::fromUtf8("Atenção"), 1,
                                      {"&Sim", QString::fromUtf8("&Não")}, 0, vorda::ui::mrNo);
  EXPECT_EQ(r, vorda::ui::mrNo) << "the default button answers";
  ASSERT_EQ(rec.pedidos.size(), 1);
  const auto &p = rec.pedidos[0];
  EXPECT_EQ(p.titulo, QString::fromUtf8("Atenção"));
  EXPECT_EQ(p.texto, QString::fromUtf8("Deseja realmente importa os dados novamente deste XML?"));
  EXPECT_EQ(p.icone, Icone::Pergunta);
  EXPECT_EQ(p.botoes, Botao::Yes | Botao::No);
  EXPECT_EQ(p.padrao, vorda::ui::mrNo);
  EXPECT_EQ(p.legendas, QStringList({"&Sim", QString::fromUtf8("&Não")}));
}

TEST(Mensagens, MensagemPersonalizadaTitlesAndCaptions) {
  for (const CasoTipo &c : kTipos) {
    DialogRecorder rec;
    rec.responde(vorda::ui::mrCancel);
    // An empty title falls back to the type's title, and the scripted Cancel overrides the default
    // Ok.
    EXPECT_EQ(MensagemPersonalizada("x", c.tipo, Botao::Ok | Botao::Cancel, "", 1, {}, 0, vorda::ui::mrOk),
              vorda::ui::mrCancel);
    ASSERT_EQ(rec.pedidos.size(), 1);
    EXPECT_EQ(rec.pedidos[0].titulo, Titulo(c.tituloPersonalizado));
    EXPECT_EQ(rec.pedidos[0].icone, c.icone);
    EXPECT_TRUE(rec.pedidos[0].legendas.isEmpty());
  }

  DialogRecorder rec;
  const QStringList legendas{"Um texto de mais de vinte letras", "Dois", "Tres"};
  // The fifth argument limits which captions are used: 0 keeps only the first, and 5 is capped at
  // the two buttons offered. Each caption is cut to 20 characters.
  MensagemPersonalizada("x", mtWarning, Botao::Yes | Botao::No, "", 0, legendas, 0, vorda::ui::mrYes);
  MensagemPersonalizada("x", mtWarning, Botao::Yes | Botao::No, "", 5, legendas, 0, vorda::ui::mrYes);
  ASSERT_EQ(rec.pedidos.size(), 2);
  EXPECT_EQ(rec.pedidos[0].legendas, QStringList({"Um texto de mais de "})) << "index 0 only, cut to 20";
  EXPECT_EQ(rec.pedidos[1].legendas, QStringList({"Um texto de mais de ", "Dois"})) << "no more than the buttons";
}

// ----------------------------------------------------------------- AbreAjuda

class AbreAjudaTest : public ::testing::Test {
 protected:
  // The help opener is replaced by one that records file|topic, so no viewer starts; the previous
  // opener is kept for TearDown.
  void SetUp() override {
    pasta_ = vorda::test::novaPastaTemporaria();
    DefineDiretorioPrograma(pasta_->path());
    anterior_ = DefineAbridorAjuda(
        [this](const QString &arquivo, const QString &topico) { aberturas_ << arquivo + "|" + topico; });
  }
  void TearDown() override {
    DefineAbridorAjuda(anterior_);
    DefineDiretorioPrograma(QString());
  }
  void criaArquivo(const QString &nome) {
    QFile f(QDir(pasta_->path()).filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  std::unique_ptr<QTemporaryDir> pasta_;
  AbridorAjuda anterior_;
  QStringList aberturas_;
};

// The help file is found whatever the case of its name, and opened as it is named.
TEST_F(AbreAjudaTest, OpensTheHelpFileWhenItExistsWhateverItsCase) {
  // Each file is removed before the next spelling is tried, so only one help file exists at a time
  // and the path must match its name on disk.
  for (const QString nome : {QStringLiteral("PLUV9.chm"), QStringLiteral("pluv9.CHM")}) {
    SCOPED_TRACE(nome.toStdString());
    const QString caminho = QDir(pasta_->path()).filePath(nome);
    criaArquivo(nome);
    aberturas_.clear();
    DialogRecorder rec;
    AbreAjuda("::/KORVI_SIM_PG1.htm");
    EXPECT_TRUE(rec.pedidos.isEmpty());
    EXPECT_EQ(aberturas_, QStringList({caminho + "|::/KORVI_SIM_PG1.htm"}));
    ASSERT_TRUE(QFile::remove(caminho));
  }
}

TEST_F(AbreAjudaTest, TellsWhenTheHelpFileIsMissing) {
  // A help file under a different name does not count; the warning is shown with no owner window.
  criaArquivo("PLUV8.chm");
  DialogRecorder rec;
  AbreAjuda("::/KORVI_SIM_PG1.htm");
  EXPECT_TRUE(aberturas_.isEmpty());
  ASSERT_EQ(rec.pedidos.size(), 1);
  const auto &p = rec.pedidos[0];
  EXPECT_EQ(p.titulo, "Arquivo de Ajuda");
  EXPECT_EQ(p.texto, QString::fromUtf8("O Arquivo de Ajuda do PLUV 8.0 (PLUV9.chm), \r\nNão foi Encontrado, Faça uma "
                                       "Atualização do Item \"Arquivo de Ajuda do PLUV 8.0\"."));
  EXPECT_EQ(p.icone, Icone::Aviso);
  EXPECT_EQ(p.botoes, vorda::ui::Botoes(Botao::Ok));
  EXPECT_EQ(p.dono, nullptr);
}

// ---------------------------------------------------------------------- files

class ArquivosTest : public ::testing::Test {
 protected:
  // Calling this again with the same name replaces the old content, since opening with WriteOnly
  // truncates the file.
  QString escreve(const QString &nome, const QByteArray &conteudo) {
    const QString caminho = QDir(pasta_->path()).filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
  }
  std::unique_ptr<QTemporaryDir> pasta_ = vorda::test::novaPastaTemporaria();
};

TEST_F(ArquivosTest, ContaLinhasCountsLinesWithOrWithoutTheLastEnd) {
  // Lines end at CR LF, at LF or at a lone CR. A last line without an end still counts, and an
  // empty file has no lines.
  const std::pair<QByteArray, int> casos[] = {
      {"", 0},         {"a", 1},         {"a\r\nb\r\n", 2}, {"a\r\nb", 2},
      {"\r\n\r\n", 2}, {"a\nb\nc\n", 3}, {"a\rb\r", 2},     {QByteArray(70000, 'x') + "\r\n" + "y", 2},
  };
  for (const auto &[conteudo, linhas] : casos)
    EXPECT_EQ(ContaLinhas(escreve("t.txt", conteudo)), linhas) << conteudo.left(20).toStdString();
  // A CR LF split across two reads still ends one line.
  EXPECT_EQ(ContaLinhas(escreve("t.txt", QByteArray(65535, 'x') + "\r\nz\r\n")), 2);
}

TEST_F(ArquivosTest, ContaLinhasOfAMissingFileRaises) {
  const QString ausente = QDir(pasta_->path()).filePath("AUSENTE.TXT");
  try {
    ContaLinhas(ausente);
    FAIL() << "no exception";
  } catch (const std::runtime_error &e) {
    // The exception text carries the full path that was given.
    EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Arquivo não encontrado: ") + ausente);
  }
  EXPECT_THROW(ContaLinhas(pasta_->path()), std::runtime_error) << "a folder is no text file";
}

TEST_F(ArquivosTest, ApagaArquivosDeletesTheMatchingFilesOnly) {
  // Matching ignores case, so B.TXT goes, and folders are skipped, so sub.txt stays. The *.*
  // pattern also removes a name with no dot.
  for (const char *nome : {"a.txt", "B.TXT", "c.dat", "semextensao"}) escreve(nome, "x");
  QDir(pasta_->path()).mkdir("sub.txt");
  ApagaArquivos(pasta_->path() + "/*.TXT");
  QDir pasta(pasta_->path());
  EXPECT_EQ(pasta.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({"c.dat", "semextensao", "sub.txt"}));
  ApagaArquivos(pasta_->path() + "/*.*");
  EXPECT_EQ(pasta.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), QStringList({"sub.txt"}));
}

}  // namespace
