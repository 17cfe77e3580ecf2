#include "platform/report/Banda.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

namespace vorda::report {

namespace {

// Texts are measured at a printer's resolution, where font hinting hardly
// changes widths.
constexpr double kDpiMedida = 1200.0;
constexpr double kMmPorPolegada = 25.4;
// Share of the width used when measuring a wrapped text.
constexpr double kFolgaLargura = 0.97;

const QPaintDevice *dispositivoMedida() {
  static const QImage imagem = [] {
    QImage i(1, 1, QImage::Format_Mono);
    const int pontosPorMetro = qRound(kDpiMedida / kMmPorPolegada * 1000.0);
    i.setDotsPerMeterX(pontosPorMetro);
    i.setDotsPerMeterY(pontosPorMetro);
    return i;
  }();
  return &imagem;
}

double emMm(double pontos) { return pontos * kMmPorPolegada / kDpiMedida; }
double emPontos(double mm) { return mm * kDpiMedida / kMmPorPolegada; }

}  // namespace

Banda::Banda(double altura) : altura_(std::max(0.0, altura)) {}

void Banda::defineAltura(double altura) { altura_ = std::max(altura_, altura); }

void Banda::cresce(double fundo) { altura_ = std::max(altura_, fundo); }

void Banda::texto(const QRectF &retangulo, const QString &texto, const QFont &fonte, Qt::Alignment alinhamento) {
  textos_.append({retangulo, texto, fonte, alinhamento, false});
  cresce(retangulo.bottom());
}

double Banda::textoQuebrado(const QRectF &retangulo, const QString &texto, const QFont &fonte,
                            Qt::Alignment alinhamento) {
  QRectF r = retangulo;
  r.setHeight(std::max(retangulo.height(), alturaTexto(texto, fonte, retangulo.width())));
  textos_.append({r, texto, fonte, alinhamento, true});
  cresce(r.bottom());
  return r.height();
}

void Banda::numeroPagina(const QRectF &retangulo, const QString &modelo, const QFont &fonte,
                         Qt::Alignment alinhamento) {
  numeracoes_.append({retangulo, modelo, fonte, alinhamento, false});
  cresce(retangulo.bottom());
}

void Banda::linha(const QLineF &linha, double espessura) {
  linhas_.append({linha, espessura});
  cresce(std::max(linha.y1(), linha.y2()));
}

void Banda::moldura(const QRectF &retangulo, double espessura) {
  molduras_.append({retangulo, espessura});
  cresce(retangulo.bottom());
}

double Banda::alturaTexto(const QString &texto, const QFont &fonte, double largura) {
  const QFontMetricsF metricas(fonte, dispositivoMedida());
  if (texto.isEmpty()) return emMm(metricas.height());
  const QRectF limite(0, 0, emPontos(largura) * kFolgaLargura, 1e9);
  const QRectF ocupado = metricas.boundingRect(limite, Qt::TextWordWrap | Qt::AlignLeft, texto);
  return emMm(std::max(ocupado.height(), metricas.height()));
}

double Banda::alturaLinha(const QFont &fonte) { return emMm(QFontMetricsF(fonte, dispositivoMedida()).height()); }

}  // namespace vorda::report
