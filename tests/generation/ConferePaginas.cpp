/*
 * Checks printed pages in two ways: on the page model, and against a PDF read back through the
 * pdftotext tool. ConfereLayout walks a page's texts once. It checks each text against the usable
 * rectangle between the margins and the footer, checks that its lines fit its height, and compares
 * it with every later text for overlap. PalavrasDoPdf runs pdftotext with -bbox, cuts its XML
 * output into pages and words with two regular expressions, and turns point coordinates into
 * millimetres. ConferePdfComModelo takes those words and looks for each one inside a model text of
 * the same page, and TemPdftotext tells callers whether the tool is installed.
 */
#include "tests/generation/ConferePaginas.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace vorda::test {

using vorda::report::ItemTexto;
using vorda::report::Pagina;

namespace {

// Rectangles that merely touch (one row's bottom is the next one's top)
// do not overlap; the sums that place them may differ in the last bits.
constexpr double kToque = 1e-6;
// pdftotext places words from the font's own ascent and descent, which may
// reach a little past the line the text was set in.
constexpr double kFolgaPdf = 0.4;
// 25.4 mm per inch divided by 72 points per inch, about 0.3528 mm per point: a word at x = 72
// points sits 25.4 mm from the left edge.
constexpr double kMmPorPonto = 25.4 / 72.0;

// True only when the shared area is wider and higher than kToque. Two rows that share an edge meet
// in a zero-height strip and do not count as overlapping.
bool sobrepoe(const QRectF &a, const QRectF &b) {
  const QRectF comum = a.intersected(b);
  return comum.width() > kToque && comum.height() > kToque;
}

// The first 30 characters of a text, enough to name it in a failure message.
QString trecho(const QString &texto) { return texto.left(30); }

// pdftotext writes its words as XML text.
QString semEntidades(QString texto) {
  texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  texto.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
  // "&amp;" is replaced last. Done first, a text holding the literal characters "&lt;", written
  // out as "&amp;lt;", would end up as "<".
  texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return texto;
}

}  // namespace

void ConfereLayout(const Pagina &pagina, double margem, double fundo) {
  // The usable area runs from (margem, margem) down to fundo, not to the paper's bottom less a
  // margin. On 210 mm paper with margem 10 and fundo 280, it spans (10, 10) to (200, 280).
  const QRectF util(margem, margem, pagina.tamanho.width() - 2 * margem, fundo - margem);
  for (qsizetype a = 0; a < pagina.textos.size(); ++a) {
    const ItemTexto &t = pagina.textos[a];
    const QRectF &r = t.retangulo;
    // Each edge may pass its limit by kToque, which absorbs rounding in the sums that place texts.
    EXPECT_TRUE(r.left() >= util.left() - kToque && r.right() <= util.right() + kToque &&
                r.top() >= util.top() - kToque && r.bottom() <= util.bottom() + kToque)
        << "page " << pagina.numero << ": \"" << trecho(t.texto).toStdString() << "\" at (" << r.left() << ", "
        << r.top() << ")-(" << r.right() << ", " << r.bottom() << ") leaves (" << util.left() << ", " << util.top()
        << ")-(" << util.right() << ", " << util.bottom() << ")";
    EXPECT_FALSE(t.linhas.isEmpty()) << trecho(t.texto).toStdString();
    // The lines, stacked at alturaLinha each, must fit the rectangle's height: 3 lines of 4.5 mm
    // need at least 13.5 mm.
    EXPECT_LE(t.alturaLinha * double(t.linhas.size()), r.height() + kToque)
        << "page " << pagina.numero << ": \"" << trecho(t.texto).toStdString() << "\" has " << t.linhas.size()
        << " lines of " << t.alturaLinha << " mm in " << r.height() << " mm";
    // Starting at a + 1 compares each pair once, which makes n(n - 1) / 2 checks for n texts.
    for (qsizetype b = a + 1; b < pagina.textos.size(); ++b)
      EXPECT_FALSE(sobrepoe(r, pagina.textos[b].retangulo))
          << "page " << pagina.numero << ": \"" << trecho(t.texto).toStdString() << "\" overlaps \""
          << trecho(pagina.textos[b].texto).toStdString() << "\"";
  }
}

// Searches the PATH for the executable; an empty result means it was not found.
bool TemPdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QList<QList<PalavraPdf>> PalavrasDoPdf(const QString &caminho) {
  QProcess processo;
  // -bbox writes each word with its box in points. The output name "-" sends the result to
  // standard output, which is read below.
  processo.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), caminho, QStringLiteral("-")});
  // Waits up to 30 seconds. A timeout or a non-zero exit records a non-fatal failure and returns
  // no pages, so ConferePdfComModelo's page-count assertion then fails for any model with pages.
  if (!processo.waitForFinished(30000) || processo.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed on " << caminho.toStdString() << ": "
                  << processo.readAllStandardError().toStdString();
    return {};
  }
  const QString html = QString::fromUtf8(processo.readAllStandardOutput());
  // Static, so each pattern is compiled once across calls. The dot must match line breaks because
  // a page body spans many lines, and the lazy (.*?) stops at the first </page>.
  static const QRegularExpression pagina(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
  // Matches only word elements whose attributes come in the order xMin, yMin, xMax, yMax. The
  // fifth group is the word's text, still entity-escaped.
  static const QRegularExpression palavra(QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" )re"
                                                         R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">(.*?)</word>)re"));
  QList<QList<PalavraPdf>> paginas;
  for (auto p = pagina.globalMatch(html); p.hasNext();) {
    const QString corpo = p.next().captured(1);
    QList<PalavraPdf> palavras;
    for (auto w = palavra.globalMatch(corpo); w.hasNext();) {
      const QRegularExpressionMatch m = w.next();
      // Each corner is scaled separately. y keeps pdftotext's top-down direction, which matches
      // the model's top-left origin.
      const QPointF de(m.captured(1).toDouble() * kMmPorPonto, m.captured(2).toDouble() * kMmPorPonto);
      const QPointF ate(m.captured(3).toDouble() * kMmPorPonto, m.captured(4).toDouble() * kMmPorPonto);
      palavras.append({semEntidades(m.captured(5)), QRectF(de, ate)});
    }
    // A page with no words is still appended, as an empty list, so index i keeps matching page i +
    // 1.
    paginas.append(palavras);
  }
  return paginas;
}

void ConferePdfComModelo(const QList<Pagina> &paginas, const QString &caminho) {
  const QList<QList<PalavraPdf>> impressas = PalavrasDoPdf(caminho);
  // An assertion rather than an expectation, so the loop below never indexes past either list.
  ASSERT_EQ(impressas.size(), paginas.size());
  for (qsizetype i = 0; i < paginas.size(); ++i) {
    EXPECT_FALSE(impressas[i].isEmpty()) << "page " << i + 1 << " printed no word";
    for (const PalavraPdf &palavra : impressas[i]) {
      // A word passes when some text of the same page both contains it, after NFKC on both sides,
      // and holds its box within the text's rectangle grown by kFolgaPdf on every side. A 5 mm
      // tall text thus accepts boxes spanning up to 5.8 mm.
      const bool dentro = std::any_of(paginas[i].textos.begin(), paginas[i].textos.end(), [&](const ItemTexto &t) {
        // A ligature the font drew ("ﬁ") reads back as one character.
        return t.texto.normalized(QString::NormalizationForm_KC)
                   .contains(palavra.texto.normalized(QString::NormalizationForm_KC)) &&
               t.retangulo.adjusted(-kFolgaPdf, -kFolgaPdf, kFolgaPdf, kFolgaPdf).contains(palavra.caixa);
      });
      EXPECT_TRUE(dentro) << "page " << i + 1 << ": \"" << palavra.texto.toStdString() << "\" printed at ("
                          << palavra.caixa.left() << ", " << palavra.caixa.top() << ")-(" << palavra.caixa.right()
                          << ", " << palavra.caixa.bottom() << ") outside every text that holds it";
    }
  }
}

}  // namespace vorda::test
