#include "platform/report/MedidaTexto.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <algorithm>

namespace vorda::report {

namespace {

constexpr double kMmPorPolegada = 25.4;
// Share of the width a line may take when measured: what is measured to fit
// fits on any device whose metrics differ by a hair.
constexpr double kFolgaLargura = 0.97;

// A device at the printer's resolution, only to measure with.
const QPaintDevice *dispositivoMedida() {
  static const QImage imagem = [] {
    QImage i(1, 1, QImage::Format_Mono);
    const int pontosPorMetro = qRound(kDpiImpressao / kMmPorPolegada * 1000.0);
    i.setDotsPerMeterX(pontosPorMetro);
    i.setDotsPerMeterY(pontosPorMetro);
    return i;
  }();
  return &imagem;
}

double emMm(double pontos) { return pontos * kMmPorPolegada / kDpiImpressao; }
double emPontos(double mm) { return mm * kDpiImpressao / kMmPorPolegada; }

QString semEspacosNoFim(QString linha) {
  qsizetype fim = linha.size();
  while (fim > 0 && linha.at(fim - 1).isSpace()) --fim;
  linha.truncate(fim);
  return linha;
}

}  // namespace

QStringList QuebraLinhas(const QString &texto, const QFont &fonte, double largura) {
  QString corrido = texto;
  corrido.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  corrido.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  corrido.replace(QLatin1Char('\n'), QChar::LineSeparator);

  QTextLayout layout(corrido, fonte, dispositivoMedida());
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(opcao);
  const double limite = std::max(1.0, emPontos(largura) * kFolgaLargura);
  QStringList linhas;
  layout.beginLayout();
  for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
    linha.setLineWidth(limite);
    linhas.append(corrido.mid(linha.textStart(), linha.textLength()));
  }
  layout.endLayout();
  if (linhas.isEmpty()) return {QString()};
  // Only the text's own last line keeps its blanks: the others end where
  // the line was broken.
  for (qsizetype i = 0; i + 1 < linhas.size(); ++i) linhas[i] = semEspacosNoFim(linhas[i]);
  if (linhas.last().endsWith(QChar::LineSeparator)) linhas.last().chop(1);
  return linhas;
}

double AlturaLinha(const QFont &fonte) {
  const QFontMetricsF metricas(fonte, dispositivoMedida());
  return emMm(std::max(metricas.lineSpacing(), metricas.height()));
}

ItemTexto ComporTexto(const QRectF &retangulo, const QString &texto, const QFont &fonte, Qt::Alignment alinhamento) {
  ItemTexto item;
  item.texto = texto;
  item.fonte = fonte;
  item.alinhamento = alinhamento;
  item.linhas = QuebraLinhas(texto, fonte, retangulo.width());
  item.alturaLinha = AlturaLinha(fonte);
  item.retangulo = retangulo;
  item.retangulo.setHeight(std::max(retangulo.height(), item.alturaLinha * item.linhas.size()));
  return item;
}

}  // namespace vorda::report
