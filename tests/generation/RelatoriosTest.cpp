// The delivery papers: cover letter, disk labels and error report, checked
// on their page model; one cover letter also through its PDF.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>
#include <optional>
#include <vector>

#include "generation/relatorios/FormatoRelatorio.h"
#include "generation/relatorios/RelErros.h"
#include "generation/relatorios/RelEtiqueta.h"
#include "generation/relatorios/RelOficio.h"
#include "tests/generation/ConferePaginas.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"

using vorda::report::ItemTexto;
using vorda::report::Pagina;

namespace {

// The texts of `textos` that are in `esperados`, in the order they appear.
QStringList apenas(const QStringList &textos, const QStringList &esperados) {
  // Keeps repeats as they occur in `textos` and drops texts not in `esperados`, so comparing the
  // result with `esperados` checks presence, count and relative order while ignoring the data
  // texts printed between the fixed ones; a fixed text printed twice would appear twice and fail
  // that comparison.
  QStringList r;
  for (const QString &t : textos)
    if (esperados.contains(t)) r.append(t);
  return r;
}

// Concatenates each page's texts in page order, so a text printed on two pages counts twice; the
// paging tests rely on this to check that every file appears exactly once in the whole report and
// that the report ends with the last signature.
QStringList todosOsTextos(const QList<Pagina> &paginas) {
  QStringList r;
  for (const Pagina &p : paginas) r += p.textosEmOrdem();
  return r;
}

// Returns the first matching item on the page, or nullptr when absent; the pointer lives only as
// long as the page. Callers that dereference it directly require the text to be on that page.
const ItemTexto *acha(const Pagina &p, const QString &texto) {
  for (const ItemTexto &t : p.textos)
    if (t.texto == texto) return &t;
  return nullptr;
}

// Formats must not follow the machine's locale: Qt's default, and the C
// library's where en_US is installed, are American English here.
class ComLocaleIngles : public ::testing::Test {
 protected:
  // Builds the LocaleTemporario for this test from three spellings of the en_US name and Qt's
  // American English locale; the optional lets it be created per test here and destroyed in
  // TearDown.
  void SetUp() override {
    locale_.emplace(std::vector<const char *>{"en_US.UTF-8", "en_US.utf8", "en_US"},
                    QLocale(QLocale::English, QLocale::UnitedStates));
    // A missing en_US is not a failure: it is recorded as a test property and noted on stderr, and
    // the test runs on.
    if (!locale_->ativo()) {
      RecordProperty("locale", "en_US is not installed: Qt's English locale only");
      std::cerr << "note: en_US is not installed; the C library keeps its locale, Qt's default is English\n";
    }
  }
  // Resetting the optional destroys the LocaleTemporario at the end of each test body, not when
  // the fixture is destroyed.
  void TearDown() override { locale_.reset(); }

 private:
  // Empty outside a test, engaged from SetUp to TearDown.
  std::optional<vorda::test::LocaleTemporario> locale_;
};

// Even with an English locale the value must use '.' for thousands and ',' for decimals, with two
// places.
TEST_F(ComLocaleIngles, ValorBrasileiro) {
  // The rounding cases: 999.995 carries into a new thousands group ("1.000,00"), 0.005 rounds up
  // to "0,01", and -0.004 rounds to zero and must print with no minus sign; 1234567.891 shows a
  // separator every three digits.
  const std::pair<double, const char *> casos[] = {{0, "0,00"},
                                                   {1234.56, "1.234,56"},
                                                   {-1234.5, "-1.234,50"},
                                                   {999.995, "1.000,00"},
                                                   {1234567.891, "1.234.567,89"},
                                                   {0.005, "0,01"},
                                                   {-0.004, "0,00"},
                                                   {100, "100,00"},
                                                   {-100000, "-100.000,00"}};
  for (const auto &[valor, esperado] : casos) EXPECT_EQ(ValorBrasileiro(valor), esperado) << valor;
}

// The expected text starts with ", " so it can follow the city name, has no leading zero on the
// day and a lowercase Portuguese month whatever the locale; an invalid date yields an empty
// string, not ", ".
TEST_F(ComLocaleIngles, DataPorExtenso) {
  EXPECT_EQ(DataPorExtenso(QDate(2026, 3, 5)), ", 5 de março de 2026");
  EXPECT_EQ(DataPorExtenso(QDate(2022, 1, 31)), ", 31 de janeiro de 2022");
  EXPECT_EQ(DataPorExtenso(QDate(2022, 12, 1)), ", 1 de dezembro de 2022");
  EXPECT_EQ(DataPorExtenso(QDate()), "");
}

// --- Cover letter ---------------------------------------------------------

// Out of order on purpose: the letter sorts by code and order.
QList<LinhaOficio> linhasOficio() {
  // As the expected texts below pair them, the fields are code, order, group, file, description,
  // line count, value and legend; the line count prints as six digits (12 gives "000012") and the
  // value in Brazilian format. Three rows share UG202201.BAS and three share CA202201.CRD, so one
  // file row carries several value rows.
  return {
      {"701", 3, "CRD", "CA202201.CRD", "CRÉDITOS ADICIONAIS", 3, 1000.0, "Suplementar"},
      {"102", 3, "BAS", "UG202201.BAS", "UNIDADES GESTORAS", 4, 88.0, "Outro"},
      {"102", 1, "BAS", "UG202201.BAS", "UNIDADES GESTORAS", 4, 1500.5, ""},
      {"703", 1, "CRD", "RA202201.CRD", "REDUÇÕES", 2, -250.0, ""},
      {"701", 2, "CRD", "CA202201.CRD", "CRÉDITOS ADICIONAIS", 3, 1234.56, "Crédito total"},
      {"101", 1, "BAS", "GE202201.BAS", "GESTORES", 12, 0.0, ""},
      {"102", 2, "BAS", "UG202201.BAS", "UNIDADES GESTORAS", 4, 77.0, "Extra"},
      {"701", 4, "CRD", "CA202201.CRD", "CRÉDITOS ADICIONAIS", 3, 0.0, "Por anulação"},
  };
}

// Both entities carry "7" as third field, and a single "7" follows "Valor do Lote:" in the
// expected texts; the names print in the order given.
QList<Entidade> entidades() {
  return {{"AA", "PREFEITURA MUNICIPAL DE VILA RICA", "7"}, {"02", "CÂMARA MUNICIPAL DE VILA RICA", "7"}};
}

// A fixed city and date let texts such as "Vila Rica, 5 de março de 2026" be matched exactly; each
// call builds a new letter.
RelOficio oficio() { return RelOficio("Vila Rica", QDate(2026, 3, 5), linhasOficio(), entidades()); }

TEST(RelOficio, AgrupaPorTipoEArquivoComValoresConformeAOrdem) {
  const QList<Pagina> paginas = oficio().paginas();
  ASSERT_EQ(paginas.size(), 1);
  const QStringList textos = paginas[0].textosEmOrdem();
  // "Somatório" is the last column title; if it were absent indexOf gives -1, so `inicio` would be
  // 0 and the ASSERT_GT below stops the test.
  const qsizetype inicio = textos.indexOf("Somatório") + 1;
  const qsizetype fim =
      textos.indexOf("Unidades Administrativas Munícipais Representadas na Documentação Descriminada Anteriormente:");
  ASSERT_GT(inicio, 0);
  ASSERT_GT(fim, inicio);

  // Reading the list: groups BAS before CRD, files ordered by code (101, 102, 701, 703), each
  // file's value rows by order, whatever the input order; file 701 has no order 1 row, so its
  // first value is order 2.
  const QStringList esperado = {"BAS",
                                "000012",
                                "GE202201.BAS",
                                "GESTORES",  // value 0: none
                                "000004",
                                "UG202201.BAS",
                                "UNIDADES GESTORAS",
                                "1.500,50",
                                "",  // ORDEM 2 has no line
                                "88,00",
                                "Outro",
                                "CRD",
                                "000003",
                                "CA202201.CRD",
                                "CRÉDITOS ADICIONAIS",
                                "1.234,56",
                                "Crédito total",  // ORDEM 2 first
                                "1.000,00",
                                "Suplementar",
                                "0,00",
                                "Por anulação",
                                "000002",
                                "RA202201.CRD",
                                "REDUÇÕES"};  // negative: none
  // mid(inicio, fim - inicio) takes exactly the texts after "Somatório" and before the entities
  // heading.
  EXPECT_EQ(textos.mid(inicio, fim - inicio), esperado);
}

TEST(RelOficio, LinhaApenasEntreGrupos) {
  const Pagina pagina = oficio().paginas().first();
  // Under the column titles (however many lines they took) and their rule.
  double titulos = 0;
  // Titles can wrap, so the lowest title bottom plus 1 mm stands for the rule under them; lines at
  // or above that belong to the titles.
  for (const char *titulo : {"Arquivos por Grupo", "Nº lin.", "Nome Arquivo", "Descrição do Arquivo", "Somatório"})
    titulos = std::max(titulos, acha(pagina, titulo)->retangulo.bottom() + 1);
  const double bas = acha(pagina, "BAS")->retangulo.top();
  const double ultimaDeBas = acha(pagina, "Outro")->retangulo.top();
  const double crd = acha(pagina, "CRD")->retangulo.top();
  // Lines are told apart by their start y only, which takes them to be horizontal: none may sit
  // between the titles and the first BAS row, exactly one between the last BAS row ("Outro") and
  // the CRD group.
  int antesDoPrimeiro = 0, entreGrupos = 0;
  for (const auto &l : pagina.linhas) {
    const double y = l.linha.y1();
    if (y > titulos && y < bas) ++antesDoPrimeiro;
    if (y > ultimaDeBas && y < crd) ++entreGrupos;
  }
  EXPECT_EQ(antesDoPrimeiro, 0);
  EXPECT_EQ(entreGrupos, 1);
}

TEST(RelOficio, TextosFixosEmOrdem) {
  const QStringList textos = oficio().paginas().first().textosEmOrdem();
  const QStringList esperado = {
      "1ª. VIA",
      "Página 1 de 1",
      "Vila Rica, 5 de março de 2026",
      "Ofício nº. ______/ _____",
      "SENHOR PRESIDENTE,",
      "OBS.: Envio do tipo DOCUMENTAÇÃO MENSAL ( conforme manual do DUD 2011, item 4.7)",
      "Arquivos por Grupo",
      "Nº lin.",
      "Nome Arquivo",
      "Descrição do Arquivo",
      "Somatório",
      "Unidades Administrativas Munícipais Representadas na Documentação Descriminada Anteriormente:",
      "PREFEITURA MUNICIPAL DE VILA RICA",
      "CÂMARA MUNICIPAL DE VILA RICA",
      "Valor do Lote:",
      "7",
      "Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos arquivos "
      "digitais, constantes nos disquetes aqui relacionados.",
      "Cordialmente,",
      "Prefeito",
      "Assessoria Contábil",
      "Assessoria de informática"};
  // Filtering with `apenas` makes the data texts between the fixed ones irrelevant, so only
  // presence and order of the fixed texts are checked.
  EXPECT_EQ(apenas(textos, esperado), esperado);
  // The opening paragraph is checked only by substrings, the city name and "artigo 42", since its
  // full wording is not pinned here.
  EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const QString &t) {
    return t.contains("Município de Vila Rica") && t.contains("artigo 42");
  }));
}

bool ehLinhaDeArquivo(const QString &texto) {
  // Matches the file names built in MuitosArquivos: "A", a number, a dot and one of the three
  // groups; static so it is compiled once.
  static const QRegularExpression nome("^A[0-9]+\\.(BAS|DCD|PAT)$");
  return nome.match(texto).hasMatch();
}

// Ninety files whose descriptions and legends take two lines: every page
// carries the letter's heading and "Página n de N", the column titles when
// it holds file rows and only then; every file prints once; no text
// overlaps another or leaves the printable area; and the PDF prints every
// word inside the text the model placed.
TEST(RelOficio, MuitosArquivosPaginamSemSobreporNada) {
  // Ninety rows, thirty per group (i / 30 gives 0, 1, 2), codes 100 to 189, line count i and value
  // i * 10; rows with i % 7 == 0 (0, 7, …, 84, thirteen rows) carry a legend.
  QList<LinhaOficio> linhas;
  const QStringList grupos = {"BAS", "DCD", "PAT"};
  for (int i = 0; i < 90; ++i)
    linhas.append({QString::number(100 + i), 1, grupos[i / 30], QString("A%1.%2").arg(i).arg(grupos[i / 30]),
                   QString("DESCRIÇÃO BEM LONGA DO ARQUIVO NÚMERO %1 QUE OCUPA DUAS LINHAS").arg(i), i, i * 10.0,
                   i % 7 == 0 ? "Total empenhado no mês de referência" : ""});
  const RelOficio relatorio("Vila Rica", QDate(2026, 3, 5), linhas, entidades());
  const QList<Pagina> paginas = relatorio.paginas();
  // At least three pages, so there is a middle page with neither the opening nor the closing.
  ASSERT_GE(paginas.size(), 3);

  for (const Pagina &p : paginas) {
    SCOPED_TRACE(p.numero);
    const QStringList textos = p.textosEmOrdem();
    // The page total must already be final on each page: "Página 2 de 4", never a count made
    // before paging ended.
    EXPECT_EQ(textos.count(QString("Página %1 de %2").arg(p.numero).arg(paginas.size())), 1);
    // The letter's heading is in the page header: on every page.
    EXPECT_EQ(textos.count("SENHOR PRESIDENTE,"), 1);
    EXPECT_EQ(textos.count("A Sua Excelência o Senhor"), 1);
    const bool comArquivos = std::any_of(textos.begin(), textos.end(), ehLinhaDeArquivo);
    // Column titles appear once on a page holding a file row and not at all on one without.
    EXPECT_EQ(textos.count("Arquivos por Grupo"), comArquivos ? 1 : 0);
    // A4 portrait: 297 mm high with 15 mm margins, so the printable area ends at 282 mm.
    vorda::test::ConfereLayout(p, 15, 297 - 15);
  }
  const QStringList todos = todosOsTextos(paginas);
  // Each file name appears exactly once across all pages: a page break neither repeats nor drops a
  // row.
  for (const LinhaOficio &l : linhas) EXPECT_EQ(todos.count(l.arquivo), 1) << l.arquivo.toStdString();
  // The closing comes after every row, so the report's last text is the last signature role.
  EXPECT_EQ(todos.last(), "Assessoria de informática");

  // The PDF comparison is skipped without pdftotext, after the model checks above have already
  // run.
  if (!vorda::test::TemPdftotext()) GTEST_SKIP() << "pdftotext not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(relatorio.salvaPdf(dir.filePath("oficio.pdf")));
  vorda::test::ConferePdfComModelo(paginas, dir.filePath("oficio.pdf"));
}

// Whatever the number of files, a page carries the column titles when it
// holds file rows and only then: the closing alone on a page has none. The
// closing text goes under the lot's value whenever it fits there with the
// greeting and the signatures that stay with it.
TEST(RelOficio, TitulosDeColunaSoEmPaginasComArquivos) {
  const QString finalmente =
      "Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos "
      "arquivos digitais, constantes nos disquetes aqui relacionados.";
  // Summed over every count from 20 to 40; the final expectation makes sure some count really
  // leaves a closing-only page, or the title check at the loop's end would never meet one.
  int paginasSoDeFechamento = 0;
  for (int quantos = 20; quantos <= 40; ++quantos) {
    SCOPED_TRACE(quantos);
    QList<LinhaOficio> linhas;
    for (int i = 0; i < quantos; ++i)
      linhas.append({QString::number(100 + i), 1, "BAS", QString("A%1.BAS").arg(i), "ARQUIVO", i, 10.0, ""});
    const QList<Pagina> paginas = RelOficio("Vila Rica", QDate(2026, 3, 5), linhas, entidades()).paginas();
    // First page and rectangle of a text, or {0, empty rectangle} when no page has it.
    const auto pagina = [&paginas](const QString &texto) {
      for (const Pagina &p : paginas)
        if (const ItemTexto *t = acha(p, texto)) return std::pair{p.numero, t->retangulo};
      return std::pair{0, QRectF()};
    };
    const auto [paginaLote, lote] = pagina("Valor do Lote:");
    const auto [paginaFinal, texto] = pagina(finalmente);
    // The closing as tall as it printed, from its paragraph down to the
    // signatures' roles (their band runs a little further).
    const double fechamento = 6 + pagina("Prefeito").second.bottom() - texto.top();
    // If the closing moved off the lot's page it must not have fitted: the lot's bottom plus the
    // closing must pass 297 − 15 − 2 = 280 mm, 2 mm short of the 282 mm foot.
    if (paginaFinal != paginaLote) EXPECT_GT(lote.bottom() + fechamento, 297 - 15 - 2) << "it fitted";
    for (const Pagina &p : paginas) {
      const QStringList textos = p.textosEmOrdem();
      // Every row here is a BAS file named "A<n>.BAS", so this test alone recognises file rows.
      const bool comArquivos = std::any_of(textos.begin(), textos.end(),
                                           [](const QString &t) { return t.startsWith('A') && t.endsWith(".BAS"); });
      EXPECT_EQ(textos.contains("Arquivos por Grupo"), comArquivos) << "page " << p.numero;
      // The letter's heading is on every page, the closing-only page included.
      EXPECT_TRUE(textos.contains("SENHOR PRESIDENTE,")) << "page " << p.numero;
      vorda::test::ConfereLayout(p, 15, 297 - 15);
      paginasSoDeFechamento += comArquivos ? 0 : 1;
    }
  }
  EXPECT_GT(paginasSoDeFechamento, 0) << "some count leaves the closing alone on its page";
}

// The attestation is signed where it stands: wherever the page breaks, its
// paragraph, the greeting and the three signature lines share one page. The
// letter is laid out for every number of files that moves the closing past
// the foot of the first page, with an entity whose name takes two lines.
TEST(RelOficio, AtestadoNaMesmaPaginaDasAssinaturas) {
  const QString finalmente =
      "Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos "
      "arquivos digitais, constantes nos disquetes aqui relacionados.";
  const QStringList fechamento = {finalmente, "Cordialmente,", "Prefeito", "Assessoria Contábil",
                                  "Assessoria de informática"};
  // The second entity's name is long enough to take two lines, making the entity list taller and
  // the page break fall differently.
  const QList<Entidade> comNomeLongo = {
      {"AA", "PREFEITURA MUNICIPAL DE VILA RICA", "7"},
      {"03",
       "INSTITUTO DE PREVIDÊNCIA SOCIAL DOS SERVIDORES PÚBLICOS MUNICIPAIS DE SÃO SEBASTIÃO DO PARAÍSO "
       "DAS ÁGUAS CLARAS DA SERRA DO MAR",
       "7"}};
  int comQuebra = 0;
  // Counts from 0 to 45 move the closing from under the table on page one past the foot of that
  // page.
  for (int quantos = 0; quantos <= 45; ++quantos) {
    SCOPED_TRACE(quantos);
    QList<LinhaOficio> linhas;
    for (int i = 0; i < quantos; ++i)
      linhas.append({QString::number(100 + i), 1, "BAS", QString("A%1.BAS").arg(i), "ARQUIVO", i, 10.0, ""});
    const QList<Pagina> paginas = RelOficio("Vila Rica", QDate(2026, 3, 5), linhas, comNomeLongo).paginas();
    // Page number of each closing text in turn; a missing text adds nothing and a text printed on
    // two pages adds two entries.
    QList<int> onde;
    for (const QString &texto : fechamento)
      for (const Pagina &p : paginas)
        if (acha(p, texto)) onde.append(p.numero);
    // Sizes differ unless each closing text was found exactly once.
    ASSERT_EQ(onde.size(), fechamento.size());
    // Every closing text must share the paragraph's page.
    for (qsizetype k = 1; k < onde.size(); ++k) EXPECT_EQ(onde[k], onde[0]) << fechamento[k].toStdString();
    // Only counts that spill onto a second page are counted, so the final expectation proves the
    // break case was exercised.
    if (paginas.size() > 1) ++comQuebra;
    for (const Pagina &p : paginas) vorda::test::ConfereLayout(p, 15, 297 - 15);
  }
  EXPECT_GT(comQuebra, 0) << "some count breaks the closing onto a page of its own";
}

// A description the column wraps, or nearly, starts on its row's line, as
// printed: the words' tops in the PDF.
TEST(RelOficio, DescricaoNaLinhaDoArquivo) {
  if (!vorda::test::TemPdftotext()) GTEST_SKIP() << "pdftotext not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("oficio.pdf");
  // Descriptions of increasing length, the last long enough to wrap in its column, so the first
  // word's position shows whether a wrapped description starts on its row.
  const QList<LinhaOficio> linhas = {
      {"614", 1, "DCD", "XD202203.DCD", "DESPESAS EXTRA-ORÇAMENTÁRIAS", 5, 100.0, ""},
      {"971", 1, "RPP", "AR202203.RPP", "ALOCAÇÃO DE RECURSOS DO RPPS", 3, 200.0, ""},
      {"903", 1, "PAT", "RB202203.PAT", "REAVALIAÇÕES E BAIXAS DE BENS DO MUNICÍPIO", 2, 300.0, ""}};
  ASSERT_TRUE(RelOficio("Vila Rica", QDate(2026, 3, 5), linhas, entidades()).salvaPdf(pdf));
  const QList<QList<vorda::test::PalavraPdf>> paginas = vorda::test::PalavrasDoPdf(pdf);
  ASSERT_EQ(paginas.size(), 1);
  // Top of the first PDF word equal to the given text on the only page, or -1 when absent.
  const auto topo = [&paginas](const QString &palavra) {
    for (const vorda::test::PalavraPdf &p : paginas.first())
      if (p.texto == palavra) return p.caixa.top();
    return -1.0;
  };
  for (const auto &[nome, descricao] : {std::pair{"XD202203.DCD", "DESPESAS"}, std::pair{"AR202203.RPP", "ALOCAÇÃO"},
                                        std::pair{"RB202203.PAT", "REAVALIAÇÕES"}}) {
    // The file name must be found before its description's top can be compared with it.
    ASSERT_GT(topo(nome), 0) << nome;
    // The description's first word must start on the file name's line, within 0.4 of its top.
    EXPECT_NEAR(topo(QString::fromUtf8(descricao)), topo(nome), 0.4) << descricao;
  }
}

TEST(RelOficio, PdfContemOsTextosDasLinhas) {
  // Looks pdftotext up directly since its path is needed to run it.
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("oficio.pdf");
  ASSERT_TRUE(oficio().salvaPdf(pdf));

  QProcess processo;
  // "-enc UTF-8" keeps the accents and "-" writes the text to standard output.
  processo.start(pdftotext, {"-enc", "UTF-8", pdf, "-"});
  // Waits up to 30 seconds; a timeout fails the test.
  ASSERT_TRUE(processo.waitForFinished(30000));
  // On failure pdftotext's error output is shown.
  ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
  const QString texto = QString::fromUtf8(processo.readAllStandardOutput());
  for (const char *esperado :
       {"1ª. VIA", "Vila Rica, 5 de março de 2026", "SENHOR PRESIDENTE,", "000012", "GE202201.BAS", "GESTORES",
        "UG202201.BAS", "1.500,50", "88,00", "CA202201.CRD", "CRÉDITOS ADICIONAIS", "1.234,56", "Crédito total",
        "Por anulação", "RA202201.CRD", "CÂMARA MUNICIPAL DE VILA RICA", "Assessoria de informática"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
  // "77,00" is the value of order 2 of file 102, which the letter leaves out, as the empty row in
  // AgrupaPorTipo shows.
  EXPECT_FALSE(texto.contains("77,00"));
}

// --- Disk labels ----------------------------------------------------------

Etiqueta etiqueta(const QString &municipio, const QString &entidade) {
  // Ninety entries, "| GEBAS100" to "| GEBAS189", joined by spaces into one list long enough to
  // wrap in the label.
  QStringList arquivos;
  for (int i = 0; i < 90; ++i) arquivos.append(QString("| GEBAS%1").arg(100 + i));
  // Fields in order: list, municipality, entity, original disk line, backup disk line, signature;
  // the expected texts below put the original line on the first label and the backup line on the
  // second.
  return {arquivos.join(' '),
          municipio,
          entidade,
          "Março/2022       Disco ORIGINAL 1/1",
          "Março/2022       Disco BACKUP 1/1",
          "Ass.: FULANO DE TAL"};
}

TEST(RelEtiqueta, DuasEtiquetasEmolduradasComDiscoEBackup) {
  const Etiqueta e = etiqueta("Município de Vila Rica", "PREFEITURA MUNICIPAL DE VILA RICA");
  const QList<Pagina> paginas = RelEtiqueta(e).paginas();
  ASSERT_EQ(paginas.size(), 1);
  // The instructions, then the same list, names and signature on each label, one label per disk
  // line.
  const QStringList esperado = {"ETIQUETAS A SEREM COLADAS NOS DISCOS",
                                " - responsável deve assinar nos locais indicados ",
                                " - recortar as etiquetas abaixo, nas bordas das linhas",
                                " - colar nos discos gerados, se for o caso",
                                "arquivos contidos no disco",
                                e.lista,
                                e.municipio,
                                e.entidade,
                                "Março/2022       Disco ORIGINAL 1/1",
                                e.prefeito,
                                "arquivos contidos no disco",
                                e.lista,
                                e.municipio,
                                e.entidade,
                                "Março/2022       Disco BACKUP 1/1",
                                e.prefeito};
  EXPECT_EQ(paginas[0].textosEmOrdem(), esperado);
}

// Each frame holds its whole label, the wrapped list and names too long for
// one line included; the two frames do not overlap, nor do the texts; the
// PDF prints every word inside its text.
TEST(RelEtiqueta, CadaMolduraContemSuaEtiqueta) {
  // The second label has names too long for one line, so its texts wrap and the frame must grow
  // with them.
  const Etiqueta etiquetas[] = {
      etiqueta("Município de Vila Rica", "PREFEITURA MUNICIPAL DE VILA RICA"),
      etiqueta("Município de São Sebastião do Paraíso das Águas Claras da Serra do Mar Grande e Alta",
               "FUNDO MUNICIPAL DE PREVIDÊNCIA SOCIAL DOS SERVIDORES PÚBLICOS DE SÃO SEBASTIÃO DO PARAÍSO")};
  for (const Etiqueta &e : etiquetas) {
    SCOPED_TRACE(e.municipio.toStdString());
    const RelEtiqueta relatorio(e);
    const QList<Pagina> paginas = relatorio.paginas();
    ASSERT_EQ(paginas.size(), 1);
    const Pagina &p = paginas[0];
    // Two frames, the first wholly above the second.
    ASSERT_EQ(p.molduras.size(), 2);
    EXPECT_LT(p.molduras[0].retangulo.bottom(), p.molduras[1].retangulo.top());
    for (const ItemTexto &t : p.textos) {
      // Texts above the first frame are the instructions and belong to neither label.
      if (t.retangulo.top() < p.molduras[0].retangulo.top()) continue;  // the instructions
      const bool naPrimeira = p.molduras[0].retangulo.contains(t.retangulo);
      const bool naSegunda = p.molduras[1].retangulo.contains(t.retangulo);
      // != on two bools is exclusive or: a text in both frames means they overlap, in neither that
      // it escaped its label.
      EXPECT_TRUE(naPrimeira != naSegunda) << t.texto.left(40).toStdString();
    }
    vorda::test::ConfereLayout(p, 15, 297 - 15);

    // The PDF check runs only when pdftotext is present, without skipping the model checks for the
    // other label.
    if (vorda::test::TemPdftotext()) {
      QTemporaryDir dir;
      ASSERT_TRUE(relatorio.salvaPdf(dir.filePath("etiqueta.pdf")));
      vorda::test::ConferePdfComModelo(paginas, dir.filePath("etiqueta.pdf"));
    }
  }
}

// --- Error report ---------------------------------------------------------

const CabecalhoErros kCabecalho{2022, "PREFEITURA MUNICIPAL DE VILA RICA", "RUA DAS FLORES, 10", "12.345.678/0001-90"};

TEST(RelErros, AgrupaPorTipoDepoisPorId) {
  // Faults of file 101 alternate between two fields; file 102 comes between.
  const QList<LinhaErro> linhas = {
      {3, "ERRO", "101 - GESTORES", "CPF DO GESTOR", "E1", "S1", "CAMPO VAZIO", "l1"},
      {5, "ERRO", "101 - GESTORES", "NOME DO GESTOR", "E2", "S2", "X", "l2"},
      {0, "ERRO", "102 - UNIDADES", "ARQUIVO OBRIGATÓRIO", "E3", "S3", "SEM REGISTRO", ""},
      {3, "ERRO", "101 - GESTORES", "CPF DO GESTOR", "E4", "S4", "123", "l4"},
  };
  // The error report is landscape: 297 by 210 mm.
  const QList<Pagina> paginas = RelErros(kCabecalho, linhas).paginas();
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_EQ(paginas[0].tamanho, QSizeF(297, 210));

  // Grouping by type, then by ID: E1 and E4 share "CPF DO GESTOR" and print together in input
  // order though E2 came between them, and file 102 comes last. Each row prints Erro, Campo (the
  // number), Solução and Valor do Campo; the eighth field ("l1", …) appears nowhere in these
  // texts.
  const QStringList esperado = {"RELATORIO DE ERROS - EXPORTAÇÃO DUD",
                                "Exercício: 2022",
                                "PREFEITURA MUNICIPAL DE VILA RICA",
                                "Endereço: RUA DAS FLORES, 10 - CNPJ: 12.345.678/0001-90",
                                "Tipo:",
                                "101 - GESTORES",
                                "ID:",
                                "CPF DO GESTOR",
                                "Erro:",
                                "E1",
                                "Campo:",
                                "3",
                                "Solução:",
                                "S1",
                                "Valor do Campo:",
                                "CAMPO VAZIO",
                                "Erro:",
                                "E4",
                                "Campo:",
                                "3",
                                "Solução:",
                                "S4",
                                "Valor do Campo:",
                                "123",
                                "ID:",
                                "NOME DO GESTOR",
                                "Erro:",
                                "E2",
                                "Campo:",
                                "5",
                                "Solução:",
                                "S2",
                                "Valor do Campo:",
                                "X",
                                "Tipo:",
                                "102 - UNIDADES",
                                "ID:",
                                "ARQUIVO OBRIGATÓRIO",
                                "Erro:",
                                "E3",
                                "Campo:",
                                "0",
                                "Solução:",
                                "S3",
                                "Valor do Campo:",
                                "SEM REGISTRO",
                                "Página 1 de 1"};
  EXPECT_EQ(paginas[0].textosEmOrdem(), esperado);
}

TEST(RelErros, EnderecoEmBrancoNaoInformado) {
  // A null and a spaces-only address both count as blank.
  for (const QString &endereco : {QString(), QString("   ")}) {
    CabecalhoErros c = kCabecalho;
    c.endereco = endereco;
    // Index 3 is the address line, after the title, the year and the name; an empty list of rows
    // still gives a page.
    EXPECT_EQ(RelErros(c, {}).paginas().first().textosEmOrdem().at(3),
              "Endereço: Não Informado - CNPJ: 12.345.678/0001-90");
  }
}

// Many rows whose texts take several lines, one value that is a single
// word wider than its column, and a heading longer than a line: rows page
// under the heading, no group heading ends a page, every row prints once,
// no text overlaps another or reaches the footer, and the PDF prints every
// word inside its text.
TEST(RelErros, MuitasLinhasPaginamSemSobreporORodape) {
  QList<LinhaErro> linhas;
  // The phrase has 20 characters, so twelve repeats make 240.
  const QString longo = QString("TEXTO LONGO DE ERRO ").repeated(12);  // 240 characters
  // 150 rows: the type changes every 50 (101, 102, 103) and the ID cycles over five fields, so a
  // row's ID group changes from one row to the next.
  for (int i = 0; i < 150; ++i)
    linhas.append({i, "ERRO", QString("%1 - ARQUIVO").arg(101 + i / 50), QString("CAMPO %1").arg(i % 5),
                   longo + QString::number(i), "INFORME NO MENU " + longo,
                   i % 10 == 0 ? QString("1234567890").repeated(25) : QString("CAMPO VAZIO"), ""});
  CabecalhoErros cabecalho = kCabecalho;
  // Five repeats make the address longer than one line of the heading.
  cabecalho.endereco = QString("AVENIDA DOS EXPEDICIONÁRIOS BRASILEIROS DA SEGUNDA GUERRA, ").repeated(5) + "10";
  const RelErros relatorio(cabecalho, linhas);
  const QList<Pagina> paginas = relatorio.paginas();
  ASSERT_GE(paginas.size(), 3);

  int erros = 0;
  for (const Pagina &p : paginas) {
    SCOPED_TRACE(p.numero);
    const QStringList textos = p.textosEmOrdem();
    EXPECT_EQ(textos.first(), "RELATORIO DE ERROS - EXPORTAÇÃO DUD");
    EXPECT_EQ(textos.last(), QString("Página %1 de %2").arg(p.numero).arg(paginas.size()));
    erros += textos.count("Erro:");

    // A group heading never ends a page: a row follows it on the same page.
    const qsizetype ultimoGrupo = std::max(textos.lastIndexOf("Tipo:"), textos.lastIndexOf("ID:"));
    if (ultimoGrupo >= 0) EXPECT_GT(textos.lastIndexOf("Erro:"), ultimoGrupo);

    // The body stays above the footer's rule.
    ASSERT_FALSE(p.linhas.isEmpty());
    // The page's last line is taken as the footer's rule.
    const double rodape = p.linhas.last().linha.y1();
    for (const ItemTexto &t : p.textos)
      if (t.texto != textos.last()) EXPECT_LT(t.retangulo.bottom(), rodape) << t.texto.left(20).toStdString();
    // Landscape: 210 mm high, printable area ending at 195 mm.
    vorda::test::ConfereLayout(p, 15, 210 - 15);
  }
  // Exactly one "Erro:" per row across all pages: no row lost or repeated at a break.
  EXPECT_EQ(erros, 150);

  if (!vorda::test::TemPdftotext()) GTEST_SKIP() << "pdftotext not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(relatorio.salvaPdf(dir.filePath("erros.pdf")));
  vorda::test::ConferePdfComModelo(paginas, dir.filePath("erros.pdf"));
}

// The test run under its own font configuration (only DejaVu visible) must
// really print with DejaVu, or it checks the same fonts twice.
TEST(FonteDosRelatorios, ConfiguracaoDeTesteSoComDejaVu) {
  // QFontInfo reports the family actually matched for the report font, not the one asked for.
  const QString familia = QFontInfo(FonteRelatorio(10)).family();
  RecordProperty("familia", familia.toStdString());
  // Only under the test's font configuration must the match be DejaVu; elsewhere the test is
  // skipped, reporting the machine's match.
  if (!qEnvironmentVariable("FONTCONFIG_FILE").endsWith("fontes-so-dejavu.conf"))
    GTEST_SKIP() << "the machine's fonts: \"Arial\" is " << familia.toStdString();
  EXPECT_EQ(familia, "DejaVu Sans");
}

}  // namespace
