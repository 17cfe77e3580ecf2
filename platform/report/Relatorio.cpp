/*
 * Lays out bands, measured in millimetres, into A4 pages and paints those pages on any paged
 * device. `paginas()` stacks the page header, the title on page one and the column header, then
 * the body bands, opening a page when a band and those it keeps with would cross the footer's top.
 * Page-number items are held aside per page and filled in once the page total is known. `pinta`
 * turns millimetres into device units from the device's logical DPI. Preview, printing and PDF all
 * set A4 paper with no margins and hand the pages to `pintaPaginas`, which opens one painter and
 * calls `pinta` once per page.
 */
#include "platform/report/Relatorio.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "platform/report/MedidaTexto.h"

namespace vorda::report {

namespace {

constexpr double kMmPorPolegada = 25.4;

// Puts a band's items on a page at (x, y); page-number items go to
// `numeracoes`, filled once the number of pages is known.
void coloca(Pagina &pagina, QList<ItemTexto> &numeracoes, const Banda &banda, double x, double y) {
  const QPointF origem(x, y);
  // Each item is taken by value, so moving it to page coordinates leaves the band as it was, and
  // the same band can be placed on every page.
  for (ItemTexto t : banda.textos()) {
    t.retangulo.translate(origem);
    pagina.textos.append(t);
  }
  // These are not placed on the page yet, because their text needs the page total, which is known
  // only after the last page break.
  for (ItemTexto t : banda.numeracoes()) {
    t.retangulo.translate(origem);
    numeracoes.append(t);
  }
  for (ItemLinha l : banda.linhas()) {
    l.linha.translate(origem);
    pagina.linhas.append(l);
  }
  for (ItemMoldura m : banda.molduras()) {
    m.retangulo.translate(origem);
    pagina.molduras.append(m);
  }
}

// Paints one measured line of a text on `baseline` (device units) within
// [esquerda, esquerda + largura]; a justified line spreads its words over
// the width. The line is never broken again: it is what was measured.
void pintaLinha(QPainter &painter, const QFontMetricsF &metricas, const QString &linha, double esquerda, double largura,
                double baseline, Qt::Alignment horizontal, bool justifica) {
  if (justifica) {
    const QStringList palavras = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palavras.size() > 1) {
      double ocupado = 0;
      for (const QString &p : palavras) ocupado += metricas.horizontalAdvance(p);
      // The gap is what is left of the width, shared between the words; for a width of 100, words
      // totalling 70 and 4 words, each gap is 10.
      const double espaco = (largura - ocupado) / double(palavras.size() - 1);
      // When the gap would be narrower than a plain space, the words are drawn with the ordinary
      // alignment below instead of being squeezed together.
      if (espaco >= metricas.horizontalAdvance(QLatin1Char(' '))) {
        double x = esquerda;
        for (const QString &p : palavras) {
          painter.drawText(QPointF(x, baseline), p);
          x += metricas.horizontalAdvance(p) + espaco;
        }
        return;
      }
    }
  }
  double x = esquerda;
  // Left is the default; right and centre alignment shift the line by all or half of the width it
  // leaves free.
  if (horizontal & Qt::AlignRight) x = esquerda + largura - metricas.horizontalAdvance(linha);
  else if (horizontal & Qt::AlignHCenter) x = esquerda + (largura - metricas.horizontalAdvance(linha)) / 2;
  painter.drawText(QPointF(x, baseline), linha);
}

void pintaTexto(QPainter &painter, const ItemTexto &t, double ex, double ey) {
  painter.setFont(t.fonte);
  const QFontMetricsF metricas(t.fonte, painter.device());
  // A text that has no measured lines is painted whole, as a single line.
  const QStringList linhas = t.linhas.isEmpty() ? QStringList{t.texto} : t.linhas;
  // A set line height is in millimetres and is scaled to the device; without one, the font's own
  // line spacing is used.
  const double passo = t.alturaLinha > 0 ? t.alturaLinha * ey : metricas.lineSpacing();
  const QRectF r(t.retangulo.x() * ex, t.retangulo.y() * ey, t.retangulo.width() * ex, t.retangulo.height() * ey);
  const double bloco = passo * double(linhas.size());
  double topo = r.top();
  // The whole block of lines is aligned vertically within the rectangle, not each line on its own.
  if (t.alinhamento & Qt::AlignBottom) topo = r.bottom() - bloco;
  else if (t.alinhamento & Qt::AlignVCenter) topo = r.top() + (r.height() - bloco) / 2;
  // The glyphs' box (ascent over descent) centred in each line's height.
  const double acima = (passo - metricas.ascent() - metricas.descent()) / 2 + metricas.ascent();
  const Qt::Alignment horizontal = t.alinhamento & Qt::AlignHorizontal_Mask;
  const bool justificado = horizontal & Qt::AlignJustify;
  // The last line of a justified text is not spread, so a short closing line keeps its natural
  // spacing.
  for (qsizetype i = 0; i < linhas.size(); ++i)
    pintaLinha(painter, metricas, linhas[i], r.left(), r.width(), topo + double(i) * passo + acima, horizontal,
               justificado && i + 1 < linhas.size());
}

void preparaPapel(QPrinter &impressora, Orientacao orientacao) {
  impressora.setResolution(kDpiImpressao);
  // A full-page printer puts the painter's origin at the paper's corner, which `pinta` requires.
  impressora.setFullPage(true);
  impressora.setPageSize(QPageSize(QPageSize::A4));
  impressora.setPageOrientation(orientacao == Orientacao::Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool pintaPaginas(QPagedPaintDevice &dispositivo, const QList<Pagina> &paginas) {
  QPainter painter;
  // Returns false when the painter cannot start on the device; otherwise the result of ending it.
  if (!painter.begin(&dispositivo)) return false;
  for (int i = 0; i < paginas.size(); ++i) {
    // The first page is opened by `begin`, so a new page is needed only between pages.
    if (i > 0) dispositivo.newPage();
    Relatorio::pinta(painter, paginas[i]);
  }
  return painter.end();
}

}  // namespace

Relatorio::Relatorio(Orientacao orientacao, double margem) : orientacao_(orientacao), margem_(margem) {}

Relatorio::~Relatorio() = default;

QSizeF Relatorio::tamanhoPagina() const {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  // Landscape swaps the A4 sides, so 210 x 297 becomes 297 x 210.
  return orientacao_ == Orientacao::Paisagem ? a4.transposed() : a4;
}

// With the default portrait page and 15 mm margins this is 210 - 30 = 180 mm.
double Relatorio::larguraUtil() const { return tamanhoPagina().width() - 2 * margem_; }

QList<Pagina> Relatorio::paginas() const {
  const QSizeF papel = tamanhoPagina();
  // The footer's top edge, below which no body band may start; in portrait with 15 mm margins and
  // a 10 mm footer it is 297 - 15 - 10 = 272.
  const double limite = papel.height() - margem_ - rodape_.altura();
  QList<Pagina> paginas;
  QList<QList<ItemTexto>> numeracoes;
  double y = 0;
  double inicioCorpo = 0;

  // Starts a page at the top margin and stacks the header, the title (first page only) and, when
  // asked, the column header; `inicioCorpo` records where the body begins on that page.
  auto novaPagina = [&](bool comColunas) {
    Pagina p;
    p.numero = int(paginas.size()) + 1;
    p.tamanho = papel;
    paginas.append(p);
    numeracoes.append(QList<ItemTexto>());
    y = margem_;
    coloca(paginas.last(), numeracoes.last(), cabecalho_, margem_, y);
    y += cabecalho_.altura();
    if (paginas.size() == 1) {
      coloca(paginas.last(), numeracoes.last(), titulo_, margem_, y);
      y += titulo_.altura();
    }
    if (comColunas) {
      coloca(paginas.last(), numeracoes.last(), colunas_, margem_, y);
      y += colunas_.altura();
    }
    inicioCorpo = y;
  };

  // The first page always exists and always carries the column header, even when there are no body
  // bands.
  novaPagina(true);
  for (qsizetype i = 0; i < corpo_.size(); ++i) {
    // The band and those it keeps with: they move to a new page together.
    double bloco = 0;
    // Adds up the heights of this band and of each following band while they are marked to keep
    // with the next; a 8 mm group header kept with a 5 mm row gives 13.
    for (qsizetype j = i; j < corpo_.size(); ++j) {
      bloco += corpo_[j].altura();
      if (!corpo_[j].mantemComProxima()) break;
    }
    // A break happens only when the page already holds body bands, so a band taller than a page
    // starts a fresh page once and runs past its foot instead of breaking forever.
    if (y + bloco > limite && y > inicioCorpo) novaPagina(fimTabela_ < 0 || i < fimTabela_);
    coloca(paginas.last(), numeracoes.last(), corpo_[i], margem_, y);
    y += corpo_[i].altura();
  }

  const QString total = QString::number(paginas.size());
  for (qsizetype i = 0; i < paginas.size(); ++i) {
    Pagina &p = paginas[i];
    // Every page gets the footer at the same height, and the footer's page-number items join that
    // page's list.
    coloca(p, numeracoes[i], rodape_, margem_, limite);
    const QString numero = QString::number(p.numero);
    // The texts' placeholders are filled with the page number and then the total, so "%1/%2" on
    // page 2 of 5 becomes "2/5".
    for (const ItemTexto &t : numeracoes[i])
      p.textos.append(ComporTexto(t.retangulo, t.texto.arg(numero, total), t.fonte, t.alinhamento));
  }
  return paginas;
}

void Relatorio::pinta(QPainter &painter, const Pagina &pagina) {
  const QPaintDevice *dispositivo = painter.device();
  const double ex = dispositivo->logicalDpiX() / kMmPorPolegada;
  const double ey = dispositivo->logicalDpiY() / kMmPorPolegada;
  auto ret = [&](const QRectF &r) { return QRectF(r.x() * ex, r.y() * ey, r.width() * ex, r.height() * ey); };
  auto ponto = [&](const QPointF &p) { return QPointF(p.x() * ex, p.y() * ey); };
  // Line widths are given in millimetres; flat caps stop strokes at their end points and mitre
  // joins keep frame corners square.
  auto caneta = [&](double espessura) {
    QPen pen(Qt::black, espessura * ex);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  };

  // Saving and restoring leaves the caller's pen, brush and hints as they were.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // Frames come first, then lines, then texts, so texts are drawn over rules.
  for (const ItemMoldura &m : pagina.molduras) {
    painter.setPen(caneta(m.espessura));
    painter.drawRect(ret(m.retangulo));
  }
  for (const ItemLinha &l : pagina.linhas) {
    painter.setPen(caneta(l.espessura));
    painter.drawLine(ponto(l.linha.p1()), ponto(l.linha.p2()));
  }
  painter.setPen(Qt::black);
  for (const ItemTexto &t : pagina.textos) pintaTexto(painter, t, ex, ey);
  painter.restore();
}

std::unique_ptr<QPrintPreviewDialog> Relatorio::criaPrevia(QWidget *pai) const {
  auto dialogo = std::make_unique<QPrintPreviewDialog>(pai);
  QPrinter *impressora = dialogo->printer();
  preparaPapel(*impressora, orientacao_);
  QObject::connect(dialogo.get(), &QPrintPreviewDialog::paintRequested, dialogo.get(),
                   [paginas = paginas()](QPrinter *destino) { pintaPaginas(*destino, paginas); });
  dialogo->setWindowState(dialogo->windowState() | Qt::WindowMaximized);
  // When the preview widget is not found, the dialog keeps its own zoom.
  if (auto *previa = dialogo->findChild<QPrintPreviewWidget *>()) previa->setZoomFactor(1.0);
  return dialogo;
}

// The dialog lives only until `exec` returns, since the pointer returned is a temporary.
void Relatorio::visualiza(QWidget *pai) const { criaPrevia(pai)->exec(); }

bool Relatorio::imprime() const {
  QPrinter impressora(QPrinter::HighResolution);
  // An invalid printer means no printer could be opened; nothing is painted then.
  if (!impressora.isValid()) return false;
  preparaPapel(impressora, orientacao_);
  return pintaPaginas(impressora, paginas());
}

bool Relatorio::salvaPdf(const QString &caminho) const {
  QPdfWriter pdf(caminho);
  pdf.setResolution(kDpiImpressao);
  // Zero margins put the origin at the paper's corner, as on the printer.
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                orientacao_ == Orientacao::Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  return pintaPaginas(pdf, paginas());
}

}  // namespace vorda::report
