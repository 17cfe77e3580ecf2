#include "app/SubJanela.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>

#include "platform/ui/Navegacao.h"

namespace {

QWidget *passo(QWidget *w, bool next) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); }

// The first control after `atual` (before it, going back) in the main
// window's Tab order where Tab stops and that `aceita`.
template <class Aceita>
QWidget *proximaParada(QWidget *atual, bool next, Aceita aceita) {
  for (QWidget *w = passo(atual, next); w && w != atual; w = passo(w, next))
    if (vorda::ui::ParadaDeTab(w) && aceita(w)) return w;
  return nullptr;
}

}  // namespace

SubJanela::SubJanela() {
  setFocusPolicy(Qt::ClickFocus);
  // Made before the document area follows the window's states, so it runs
  // first: a window activated as it is shown has its place at once, and the
  // toolkit, finding the focus in it, hands it nowhere else.
  connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates agora) {
    if (!(antes & Qt::WindowActive) && (agora & Qt::WindowActive)) devolveFoco();
  });
}

SubJanela *SubJanela::De(QWidget *w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (auto *sub = qobject_cast<SubJanela *>(w)) return sub;
  return nullptr;
}

bool SubJanela::aceita(const QWidget *w) const {
  return w && widget() && widget()->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
         w->focusPolicy() != Qt::NoFocus;
}

void SubJanela::anota(QWidget *controle) {
  QWidget *base = widget();
  if (mudandoEstado_ > 0 || passandoAdiante_ > 0 || !controle || !base || !base->isAncestorOf(controle) ||
      !controle->isVisible())
    return;
  // A cell's editor goes when the cell is written: the place is its grid.
  for (QWidget *w = controle->parentWidget(); w && w != base; w = w->parentWidget())
    if (auto *grade = qobject_cast<QAbstractItemView *>(w)) controle = grade;
  foco_ = controle;
}

QWidget *SubJanela::lugarDoFoco() const {
  QWidget *base = widget();
  if (!base || isMinimized() || !isVisible()) return nullptr;
  if (aceita(foco_)) return foco_;
  // The place is hidden or off: the control the keyboard would go on to.
  if (foco_ && base->isAncestorOf(foco_))
    for (QWidget *w = foco_->nextInFocusChain(); w && w != foco_; w = w->nextInFocusChain())
      if (base->isAncestorOf(w) && vorda::ui::ParadaDeTab(w)) return w;
  return vorda::ui::PrimeiraParada(base);
}

void SubJanela::devolveFoco(bool forca) {
  if (!(windowState() & Qt::WindowActive)) return;
  QWidget *alvo = lugarDoFoco();
  if (!alvo) return;
  QWidget *atual = QApplication::focusWidget();
  if (atual != alvo && aceita(atual) && !(forca && foco_)) {
    anota(atual);
    alvo = atual;
  } else if (atual != alvo) {
    alvo->setFocus(Qt::OtherFocusReason);
  }
  // A window made smaller may leave its focused control out of sight.
  for (QWidget *p = alvo->parentWidget(); p && p != this; p = p->parentWidget())
    if (auto *area = qobject_cast<QScrollArea *>(p)) area->ensureWidgetVisible(alvo);
}

bool SubJanela::focusNextPrevChild(bool next) {
  QWidget *atual = QApplication::focusWidget();
  const bool dentro = atual && widget() && widget()->isAncestorOf(atual);
  // The window hides for a moment while its state changes: its control
  // keeps the focus and has it again as the window shows.
  if (dentro && mudandoEstado_ > 0) return true;
  if (dentro && vorda::ui::ParadaDeTab(atual)) {
    QWidget *seguinte = proximaParada(atual, next, [](const QWidget *) { return true; });
    if (seguinte && !widget()->isAncestorOf(seguinte))
      if (QWidget *fora = proximaParada(atual, next, [](QWidget *w) { return !SubJanela::De(w); })) {
        fora->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    return QMdiSubWindow::focusNextPrevChild(next);
  }
  if (!dentro) return QMdiSubWindow::focusNextPrevChild(next);
  // The focused control was hidden or disabled: the toolkit hands the focus
  // on, and the control stays the window's place.
  ++passandoAdiante_;
  const bool passou = QMdiSubWindow::focusNextPrevChild(next);
  --passandoAdiante_;
  return passou;
}

void SubJanela::focusInEvent(QFocusEvent *) {
  // The frame shows nothing and takes no key: the focus goes on to the
  // window's place (a minimised window keeps it on its title). The
  // toolkit's own handler only notes the reason, which would make a later
  // activation move the focus one control on.
  if (QWidget *alvo = lugarDoFoco()) alvo->setFocus(Qt::OtherFocusReason);
}

void SubJanela::changeEvent(QEvent *event) {
  if (event->type() != QEvent::WindowStateChange) {
    QMdiSubWindow::changeEvent(event);
    return;
  }
  ++mudandoEstado_;
  QMdiSubWindow::changeEvent(event);
  --mudandoEstado_;
  devolveFoco(true);
}
