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

// A text drawn inside its rectangle as `linhas`, one under the other,
// `alturaLinha` millimetres apart; the block of lines is aligned in the
// rectangle as `alinhamento` says (justified lines fill the width, the last
// one excepted). Without lines the text is one line; without a line height
// the font's is used. Nothing is clipped: the rectangle is where the text
// is (see ComporTexto).
struct ItemTexto {
  QRectF retangulo;
  QString texto;
  QFont fonte;
  Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
  QStringList linhas;
  double alturaLinha = 0;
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
