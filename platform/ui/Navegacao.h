#pragma once
// The keyboard's way through every window of the program, looked at by
// Aplicacao::notify before the toolkit delivers an event:
// - a control that takes the focus shows it at once, however the focus
//   came (a window that opens, a click, a control disabled under it): its
//   window is put in keyboard mode, as only a Tab does in the toolkit;
// - Tab on a tab widget's bar enters the page the bar shows, at that page's
//   first control in the Tab order, wherever the page's controls stand in
//   the window's order; Shift+Tab on that first control goes back to the
//   bar;
// - a page turned under the focus (Ctrl+Tab) to one whose controls all
//   refuse the focus leaves it on the bar, never on the bare page, which
//   would show nothing and take no key.
class QEvent;
class QObject;
class QWidget;

namespace vorda::ui {

// True when `evento` was a Tab or Shift+Tab taken here, which is then not
// delivered.
bool Navegacao(QObject *receptor, QEvent *evento);

// Whether the keyboard can stop at `w` now: it takes the focus by Tab, is
// shown and enabled, and hands the focus to no other widget.
bool ParadaDeTab(const QWidget *w);

// The first control of `area` (a page, a window) where Tab stops, in the
// window's Tab order; null when there is none.
QWidget *PrimeiraParada(QWidget *area);

}  // namespace vorda::ui
