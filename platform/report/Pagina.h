#pragma once
// The page model of a report: what one printed page holds, in millimetres
// from the paper's top-left corner. Painting reads only this model, so a
// test can check a layout without reading its PDF.
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace vorda::report {

// A text drawn inside its rectangle. A wrapped text breaks at word
// boundaries within the rectangle's width; an unwrapped one stays on one
// line. Nothing is clipped.
struct ItemTexto {
  QRectF retangulo;
  QString texto;
  QFont fonte;
  Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
  bool quebra = false;
};

// A straight line; `espessura` in millimetres.
struct ItemLinha {
  QLineF linha;
  double espessura = 0.2;
};

// A rectangular frame; `espessura` in millimetres.
struct ItemMoldura {
  QRectF retangulo;
  double espessura = 0.3;
};

struct Pagina {
  int numero = 1;  // 1-based
  QSizeF tamanho;  // the paper, in millimetres
  QList<ItemTexto> textos;
  QList<ItemLinha> linhas;
  QList<ItemMoldura> molduras;

  // The texts in reading order: by top (to a tenth of a millimetre), then
  // from left to right.
  QStringList textosEmOrdem() const;
};

}  // namespace vorda::report
