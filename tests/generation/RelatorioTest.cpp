// The band layer under the delivery papers: where bands land on pages,
// what repeats on every page, painting scale, preview set-up and PDF output.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/MedidaTexto.h"
#include "platform/report/Relatorio.h"
#include "tests/generation/ConferePaginas.h"
#include "tests/support/Printers.h"

using namespace vorda::report;

namespace {

// A body band of `altura` millimetres whose one text is `nome`.
Banda banda(const QString &nome, double altura, bool mantem = false) {
  Banda b(altura);
  b.texto(QRectF(0, 0, 50, 1), nome, QFont());
  b.defineMantemComProxima(mantem);
  return b;
}

// Page number and top of the text `nome`; {0, 0} when absent.
std::pair<int, double> onde(const QList<Pagina> &paginas, const QString &nome) {
  for (const Pagina &p : paginas)
    for (const ItemTexto &t : p.textos)
      if (t.texto == nome) return {p.numero, t.retangulo.top()};
  return {0, 0};
}

struct CasoQuebra {
  const char *nome;
  QList<std::pair<double, bool>> antes;  // heights and keep flags of bands before "x"
  double alturaX;
  bool mantemX;
  QList<double> depois;  // heights of the bands after "x"
  int paginaX;
  double topoX;
};

void PrintTo(const CasoQuebra &c, std::ostream *os) { *os << c.nome; }

class QuebraDePagina : public ::testing::TestWithParam<CasoQuebra> {};

// Margins of 15 mm and no header or footer: the body runs from 15 to 282 mm.
TEST_P(QuebraDePagina, PoeABandaOndeCabe) {
  const CasoQuebra &c = GetParam();
  Relatorio r;
  int n = 0;
  for (const auto &[altura, mantem] : c.antes) r.adiciona(banda(QString::number(n++), altura, mantem));
  r.adiciona(banda("x", c.alturaX, c.mantemX));
  for (double altura : c.depois) r.adiciona(banda(QString::number(n++), altura));

  const auto [pagina, topo] = onde(r.paginas(), "x");
  EXPECT_EQ(pagina, c.paginaX);
  EXPECT_DOUBLE_EQ(topo, c.topoX);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, QuebraDePagina,
    ::testing::Values(CasoQuebra{"EndsExactlyAtTheFoot", {{260, false}}, 7, false, {}, 1, 275},
                      CasoQuebra{"OneMillimetreTooTall", {{260, false}}, 8, false, {}, 2, 15},
                      CasoQuebra{"KeptWithANextThatDoesNotFit", {{260, false}}, 5, true, {10}, 2, 15},
                      CasoQuebra{"NotKeptStaysAtTheFoot", {{260, false}}, 5, false, {10}, 1, 275},
                      CasoQuebra{"ChainTallerThanAPageDoesNotLoop", {{260, false}}, 5, true, {300}, 2, 15},
                      CasoQuebra{"KeptChainMovesWhole", {{250, false}, {5, true}}, 5, true, {10}, 2, 20},
                      CasoQuebra{"TallerThanAPageOnAnEmptyPageStays", {}, 400, false, {10}, 1, 15}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(Relatorio, RepeteCabecalhosERodapeENumeraAsPaginas) {
  Relatorio r(Orientacao::Paisagem, 10);
  Banda cabecalho(10), titulo(20), colunas(5), rodape(8);
  cabecalho.numeroPagina(QRectF(0, 0, 60, 5), "Folha %1/%2", QFont());
  titulo.texto(QRectF(0, 0, 60, 5), "TITULO", QFont());
  colunas.texto(QRectF(0, 0, 60, 5), "COLUNAS", QFont());
  rodape.texto(QRectF(0, 2, 60, 5), "RODAPE", QFont());
  r.defineCabecalhoPagina(cabecalho);
  r.defineTitulo(titulo);
  r.defineCabecalhoColunas(colunas);
  r.defineRodapePagina(rodape);
  for (int i = 0; i < 40; ++i) r.adiciona(banda(QString("L%1").arg(i), 10));

  // Landscape: 210 mm high; body from 10 + 10 (+ 20 on page 1) + 5 to 210 - 10 - 8 = 192.
  const QList<Pagina> paginas = r.paginas();
  ASSERT_EQ(paginas.size(), 3);
  EXPECT_EQ(paginas[0].tamanho, QSizeF(297, 210));
  for (const Pagina &p : paginas) {
    SCOPED_TRACE(p.numero);
    const QStringList textos = p.textosEmOrdem();
    EXPECT_EQ(textos.first(), QString("Folha %1/3").arg(p.numero));
    EXPECT_EQ(textos.contains("TITULO"), p.numero == 1);
    EXPECT_EQ(textos.at(p.numero == 1 ? 2 : 1), "COLUNAS");
    EXPECT_EQ(textos.last(), "RODAPE");
  }
  EXPECT_EQ(onde(paginas, "L0"), std::make_pair(1, 45.0));
  EXPECT_EQ(onde(paginas, "L13"), std::make_pair(1, 175.0));
  EXPECT_EQ(onde(paginas, "L14"), std::make_pair(2, 25.0));
  EXPECT_EQ(onde(paginas, "RODAPE"), std::make_pair(1, 194.0));
}

TEST(Relatorio, SemBandasDaUmaPagina) {
  Relatorio r;
  const QList<Pagina> paginas = r.paginas();
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_EQ(paginas[0].tamanho, QSizeF(210, 297));
}

// A text is set from the metrics of the font the printer uses: one that
// fits keeps its rectangle; one that does not wraps (inside a word only when
// the word alone is too wide), every line fits the width on the printer's
// own device, no character is lost, and the rectangle and the band grow to
// hold the lines.
TEST(Banda, TextoQueNaoCabeQuebraECresce) {
  struct Caso {
    const char *nome;
    QString texto;
    double largura;
    int minimoDeLinhas;
  };
  const Caso casos[] = {
      {"fits", "Página 1 de 1", 60, 1},
      {"empty", "", 60, 1},
      {"many words", QString("palavra ").repeated(60).trimmed(), 40, 8},
      {"one word wider than the rectangle", QString("0123456789").repeated(20), 30, 3},
      {"line feed", "PRIMEIRA\nSEGUNDA", 60, 2},
  };
  const QFont fonte("Arial", 8);
  QBuffer pdf;
  QPdfWriter impressora(&pdf);
  impressora.setResolution(kDpiImpressao);
  const QFontMetricsF metricas(fonte, &impressora);
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Banda b;
    const double altura = b.texto(QRectF(5, 2, c.largura, 4), c.texto, fonte, Qt::AlignLeft | Qt::AlignTop);
    ASSERT_EQ(b.textos().size(), 1);
    const ItemTexto &t = b.textos().first();
    EXPECT_GE(t.linhas.size(), c.minimoDeLinhas);
    EXPECT_EQ(QString(t.linhas.join(QString())).remove(' '), QString(c.texto).remove(' ').remove('\n'));
    for (const QString &linha : t.linhas)
      EXPECT_LE(metricas.horizontalAdvance(linha) * 25.4 / kDpiImpressao, c.largura) << linha.toStdString();
    EXPECT_EQ(t.alturaLinha, AlturaLinha(fonte));
    EXPECT_DOUBLE_EQ(altura, std::max(4.0, t.alturaLinha * double(t.linhas.size())));
    EXPECT_EQ(t.retangulo, QRectF(5, 2, c.largura, altura));
    EXPECT_DOUBLE_EQ(b.altura(), 2 + altura);
  }
}

// What is printed is what the model says: every word of the PDF inside the
// rectangle of its text, whatever its alignment, also where it wrapped.
TEST(Relatorio, PdfPoeCadaPalavraNoRetanguloDoSeuTexto) {
  if (!vorda::test::TemPdftotext()) GTEST_SKIP() << "pdftotext not installed";
  const QString longo =
      "O Município encaminha a esse Tribunal o conteúdo de sua documentação na forma de arquivos digitais "
      "gravados em meio eletrônico, em vias originais e cópias de segurança em igual número.";
  Relatorio r;
  Banda b;
  double y = 0;
  for (const Qt::Alignment alinhamento : {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignVCenter,
                                          Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignJustify | Qt::AlignTop})
    y += b.texto(QRectF(20, y, 70, 5), longo, QFont("Arial", 10), alinhamento) + 3;
  b.texto(QRectF(100, 0, 50, 5), QString("0123456789").repeated(12), QFont("Arial", 9));
  b.numeroPagina(QRectF(120, y, 60, 5), "Página %1 de %2", QFont("Arial", 8));
  r.adiciona(b);
  const QList<Pagina> paginas = r.paginas();
  QTemporaryDir dir;
  ASSERT_TRUE(r.salvaPdf(dir.filePath("textos.pdf")));
  vorda::test::ConferePdfComModelo(paginas, dir.filePath("textos.pdf"));
  vorda::test::ConfereLayout(paginas.first(), 15, 282);
}

// Millimetres become device pixels at the device's resolution.
TEST(Relatorio, PintaEmMilimetrosNaResolucaoDoDispositivo) {
  QImage imagem(400, 400, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  const int dpm = qRound(254 / 0.0254);  // 254 dpi: 10 pixels per millimetre
  imagem.setDotsPerMeterX(dpm);
  imagem.setDotsPerMeterY(dpm);
  Pagina p;
  p.molduras.append({QRectF(10, 10, 20, 20), 0.5});
  QPainter painter(&imagem);
  Relatorio::pinta(painter, p);
  painter.end();

  EXPECT_EQ(qGray(imagem.pixel(100, 200)), 0);    // left side of the frame
  EXPECT_EQ(qGray(imagem.pixel(300, 200)), 0);    // right side
  EXPECT_EQ(qGray(imagem.pixel(200, 200)), 255);  // inside
  EXPECT_EQ(qGray(imagem.pixel(350, 200)), 255);  // outside
}

TEST(Relatorio, PreviaMaximizadaEmCemPorCentoNoA4) {
  Relatorio r(Orientacao::Paisagem);
  for (int i = 0; i < 30; ++i) r.adiciona(banda(QString("L%1").arg(i), 10));
  const auto previa = r.criaPrevia(nullptr);
  EXPECT_TRUE(previa->windowState() & Qt::WindowMaximized);
  auto *widget = previa->findChild<QPrintPreviewWidget *>();
  ASSERT_NE(widget, nullptr);
  // Showing it (as `visualiza` does, modally) keeps the zoom and paints the pages.
  previa->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(widget->zoomMode(), QPrintPreviewWidget::CustomZoom);
  EXPECT_DOUBLE_EQ(widget->zoomFactor(), 1.0);
  EXPECT_EQ(widget->pageCount(), 2);
  previa->close();
  const QPageLayout layout = previa->printer()->pageLayout();
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  // Texts were measured at this resolution: at another, lines could break
  // elsewhere than measured.
  EXPECT_EQ(previa->printer()->resolution(), kDpiImpressao);
}

TEST(Relatorio, SalvaPdf) {
  QTemporaryDir dir;
  Relatorio r;
  for (int i = 0; i < 40; ++i) r.adiciona(banda(QString("L%1").arg(i), 10));
  const QString caminho = dir.filePath("r.pdf");
  ASSERT_TRUE(r.salvaPdf(caminho));
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  const auto paginas = QRegularExpression("/Type\\s*/Page(?!s)").globalMatch(QString::fromLatin1(pdf));
  int n = 0;
  for (auto it = paginas; it.hasNext(); it.next()) ++n;
  EXPECT_EQ(n, 2) << "two pages";

  EXPECT_FALSE(r.salvaPdf(dir.filePath("nao/existe/r.pdf")));
}

}  // namespace
