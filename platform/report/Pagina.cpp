/*
 * Puts a page's texts in reading order, so a layout can be checked as plain text.
 */
#include "platform/report/Pagina.h"

#include <algorithm>
#include <cmath>

namespace vorda::report {

QStringList Pagina::textosEmOrdem() const {
  QList<const ItemTexto *> ordem;
  ordem.reserve(textos.size());
  for (const ItemTexto &t : textos) ordem.append(&t);
  std::stable_sort(ordem.begin(), ordem.end(), [](const ItemTexto *a, const ItemTexto *b) {
    // Tops in tenths of a millimetre: 12.01 and 12.04 both round to 120, one row, ordered by left;
    // the stable sort keeps insertion order for full ties.
    const long ya = std::lround(a->retangulo.top() * 10), yb = std::lround(b->retangulo.top() * 10);
    if (ya != yb) return ya < yb;
    return a->retangulo.left() < b->retangulo.left();
  });
  QStringList resultado;
  resultado.reserve(ordem.size());
  for (const ItemTexto *t : ordem) resultado.append(t->texto);
  return resultado;
}

}  // namespace vorda::report
