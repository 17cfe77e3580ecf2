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

  // A one-line text.
  void texto(const QRectF &retangulo, const QString &texto, const QFont &fonte,
             Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
  // A text wrapped at the rectangle's width; its height grows to hold every
  // line (never below the rectangle's). Returns the height taken.
  double textoQuebrado(const QRectF &retangulo, const QString &texto, const QFont &fonte,
                       Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop);
  // A one-line text filled in per page: "%1" becomes the page number and
  // "%2" the number of pages.
  void numeroPagina(const QRectF &retangulo, const QString &modelo, const QFont &fonte,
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

  // Height in millimetres of `texto` wrapped at `largura` millimetres.
  // Measured a little narrower than given, so that painting on any device
  // never needs more lines than were measured.
  static double alturaTexto(const QString &texto, const QFont &fonte, double largura);
  // Height in millimetres of one line of `fonte`.
  static double alturaLinha(const QFont &fonte);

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
