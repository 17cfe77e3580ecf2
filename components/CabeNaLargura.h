#pragma once
// Fits a grid's columns to its visible width, and keeps them fitted as the
// data and the grid's width change (a restore, a maximise, a splitter).
//
// Each shown column needs the width of its widest text (the rows the view
// measures) and of its title. When they all fit, the spare width goes to the
// long text columns (left-aligned, sixteen characters or more), in
// proportion to their need; with none, to the last column. When they do
// not fit, the long texts give way first, the widest cut to one shared
// width (so no one long column starves the others), down to a comfortable
// width that keeps the other titles whole; then the titles wider than their texts
// are cut; last, the widest columns again, down to a few characters. A
// column the user drags keeps the user's width.
//
// The fitting owns the widths: widths a window sets are fitted again once
// its events run. Installing it twice on a grid does nothing more.
#include <QList>

class QFontMetrics;
class QTableView;

namespace vorda::comp {

void CabeNaLargura(QTableView *grade);

// The widths of the columns of the pure fitting: `conteudo` the width each
// column's texts need, `titulo` what its title needs, `longa` whether it is
// a long text column; `fixa` (may be empty) the columns that keep their
// `conteudo` as it is. `minimo` is the least width of a cut column, `comodo`
// the width a long text keeps while a title is cut.
QList<int> LargurasQueCabem(const QList<int> &conteudo, const QList<int> &titulo, const QList<bool> &longa,
                            const QList<bool> &fixa, int largura, int minimo, int comodo);

}  // namespace vorda::comp
