#pragma once
// Sizes a grid's columns so that they read, and keeps them sized as the data
// and the grid's width change (a restore, a maximise, a splitter).
//
// No column is narrower than its title and its texts (the rows the view
// measures); a long text column (left-aligned, twenty characters or more)
// may be cut, but never below its title and a few words of its texts. When
// the columns fit whole, the spare width goes to the long text columns in
// proportion to their need, or with none to the last column. When they do
// not, the widest long texts give way first, cut to one shared width (so no
// one long column starves the others); when not even their least widths
// fit, the columns keep those and the grid scrolls sideways. A column the
// user drags keeps the user's width. A cut text ends in an ellipsis.
//
// The fitting owns the widths: widths a window sets are fitted again once
// its events run. Installing it twice on a grid does nothing more.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QTableView;

namespace vorda::comp {

void CabeNaLargura(QTableView *grade);

// The width a fitted grid asks for to show every column at its least width
// without scrolling: the columns, the row indicator, the frame and room for
// the vertical scroll bar. 0 for a grid without the fitting.
int LarguraPedida(QTableView *grade);

// Texts that stand for a column's values before they come (a list filled
// while the user watches): the column titled as a key is measured as if it
// also held its texts, so its width does not change as the rows arrive.
void TextosTipicos(QTableView *grade, const QHash<QString, QStringList> &porTitulo);

// The rows a list will hold once filled while the user watches (a run's
// files). While they would not fit the grid's height and its vertical scroll
// bar has not shown yet, the columns leave room for the bar: they keep their
// widths when it shows. 0 (the default) expects no rows beyond those there.
void LinhasPrevistas(QTableView *grade, int linhas);

// The long text columns titled so give way first: when the columns do not
// fit whole, they are cut down to their least widths before any other long
// text is cut (a path that repeats the folder the user chose).
void CedemPrimeiro(QTableView *grade, const QStringList &titulos);

// The widths of the pure fitting: `conteudo` the width each column's texts
// need, `titulo` what its title needs, `longa` whether it is a long text
// column; `fixa` (may be empty) the columns that keep their `conteudo` as it
// is; `cede` (may be empty) the long columns that give way first. A long
// column's least width holds its texts up to `teto`. The sum is `largura`
// whenever the least widths fit; otherwise the least widths are the answer
// and the grid scrolls.
QList<int> LargurasQueCabem(const QList<int> &conteudo, const QList<int> &titulo, const QList<bool> &longa,
                            const QList<bool> &fixa, int largura, int teto, const QList<bool> &cede = {});

}  // namespace vorda::comp
