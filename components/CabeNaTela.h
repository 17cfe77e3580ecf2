#pragma once
// Sizes a window as it opens: at least as wide as its grids ask for (each
// grid's columns at their least widths, see CabeNaLargura) and as its
// layout needs, at least its own size, never larger than the screen's work
// area less the window's frame, and centred on it.
#include <QRect>

class QWidget;

namespace vorda::comp {

// On the work area of the screen the window is on (the primary screen
// before it is shown).
void CabeNaTela(QWidget *janela);
void CabeNaTela(QWidget *janela, const QRect &area);

}  // namespace vorda::comp
