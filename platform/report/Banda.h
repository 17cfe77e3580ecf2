#pragma once
// One band of a report: a strip as wide as the page's printable width whose
// items are placed in millimetres from the band's top-left corner. The band
// is as tall as its lowest item, or taller when given a height.
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include "platform/report/Pagina.h"

namespace vorda::report {

class Banda {
 public:
  explicit Banda(double altura = 0);

  double altura() const { return altura_; }
  // Never shrinks the band below its items.
  void defineAltura(double altura);

  // A text set in `retangulo` from the metrics of the font the printer
  // uses: when it does not fit the rectangle's width it wraps, and the
  // rectangle (and the band) grows downwards to hold every line; it never
  // shrinks below the height given. Returns the rectangle's height, so that
  // whatever goes under it can start below it.
  double texto(const QRectF &retangulo, const QString &texto, const QFont &fonte,
               Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
  // A text filled in per page: "%1" becomes the page number and "%2" the
  // number of pages. Its rectangle is sized for numbers of four digits.
  // Returns the rectangle's height.
  double numeroPagina(const QRectF &retangulo, const QString &modelo, const QFont &fonte,
                      Qt::Alignment alinhamento = Qt::AlignRight | Qt::AlignVCenter);
  void linha(const QLineF &linha, double espessura = 0.2);
  void moldura(const QRectF &retangulo, double espessura = 0.3);

  // A band kept on the same page as the band after it (a group header is
  // not left alone at the foot of a page).
  bool mantemComProxima() const { return mantemComProxima_; }
  void defineMantemComProxima(bool mantem) { mantemComProxima_ = mantem; }

  const QList<ItemTexto> &textos() const { return textos_; }
  const QList<ItemTexto> &numeracoes() const { return numeracoes_; }
  const QList<ItemLinha> &linhas() const { return linhas_; }
  const QList<ItemMoldura> &molduras() const { return molduras_; }

 private:
  void cresce(double fundo);

  double altura_ = 0;
  bool mantemComProxima_ = false;
  QList<ItemTexto> textos_;
  QList<ItemTexto> numeracoes_;
  QList<ItemLinha> linhas_;
  QList<ItemMoldura> molduras_;
};

}  // namespace vorda::report
