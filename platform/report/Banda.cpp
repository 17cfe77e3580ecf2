/*
 * Builds one report band by collecting its items in four lists, each laid out as it is added.
 * Every add raises the band's height to the item's lowest point, so the height only grows.
 */
#include "platform/report/Banda.h"

#include "platform/report/MedidaTexto.h"

#include <algorithm>

namespace vorda::report {

// A negative height is clamped to zero.
Banda::Banda(double altura) : altura_(std::max(0.0, altura)) {}

// Only raises the height, so items already placed stay inside the band.
void Banda::defineAltura(double altura) { altura_ = std::max(altura_, altura); }

void Banda::cresce(double fundo) { altura_ = std::max(altura_, fundo); }

double Banda::texto(const QRectF &retangulo, const QString &texto, const QFont &fonte, Qt::Alignment alinhamento) {
  const ItemTexto item = ComporTexto(retangulo, texto, fonte, alinhamento);
  textos_.append(item);
  cresce(item.retangulo.bottom());
  return item.retangulo.height();
}

double Banda::numeroPagina(const QRectF &retangulo, const QString &modelo, const QFont &fonte,
                           Qt::Alignment alinhamento) {
  // Measured with both placeholders as "9999", so "Página %1 de %2" is sized as "Página 9999 de
  // 9999" and any page number up to four digits fits.
  const QString maior = QString(modelo)
                            .replace(QStringLiteral("%1"), QStringLiteral("9999"))
                            .replace(QStringLiteral("%2"), QStringLiteral("9999"));
  ItemTexto item = ComporTexto(retangulo, maior, fonte, alinhamento);
  // The model is kept unbroken and its lines cleared, since the real text is filled in per page.
  item.texto = modelo;
  item.linhas.clear();
  numeracoes_.append(item);
  cresce(item.retangulo.bottom());
  return item.retangulo.height();
}

void Banda::linha(const QLineF &linha, double espessura) {
  linhas_.append({linha, espessura});
  // The lower end counts, so a sloping line is held by the band.
  cresce(std::max(linha.y1(), linha.y2()));
}

void Banda::moldura(const QRectF &retangulo, double espessura) {
  molduras_.append({retangulo, espessura});
  cresce(retangulo.bottom());
}

}  // namespace vorda::report
