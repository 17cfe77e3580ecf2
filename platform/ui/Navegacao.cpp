#include "platform/ui/Navegacao.h"

#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "platform/ui/Widgets.h"

namespace vorda::ui {

namespace {

// Tab or Shift+Tab with no other modifier (Ctrl+Tab turns pages and child
// windows).
enum class Direcao { Nenhuma, Frente, Tras };

Direcao DirecaoDoTab(const QKeyEvent &tecla) {
  const Qt::KeyboardModifiers outros =
      tecla.modifiers() & ~Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier);
  if (outros) return Direcao::Nenhuma;
  if (tecla.key() == Qt::Key_Backtab) return Direcao::Tras;
  if (tecla.key() != Qt::Key_Tab) return Direcao::Nenhuma;
  return tecla.modifiers() & Qt::ShiftModifier ? Direcao::Tras : Direcao::Frente;
}

// The tab widget whose shown page holds `w`, the innermost one; null when
// `w` is on no page.
QTabWidget *AbasDaPagina(QWidget *w, QWidget **pagina) {
  for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
    auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget());
    auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
    if (abas && abas->currentWidget() == p) {
      *pagina = p;
      return abas;
    }
  }
  return nullptr;
}

bool TabDaBarra(QTabBar *barra) {
  auto *abas = qobject_cast<QTabWidget *>(barra->parentWidget());
  QWidget *pagina = abas ? abas->currentWidget() : nullptr;
  QWidget *primeira = pagina ? PrimeiraParada(pagina) : nullptr;
  if (!primeira) return false;
  primeira->setFocus(Qt::TabFocusReason);
  return true;
}

// A page turned under the focus (Ctrl+Tab in one of its controls): the
// toolkit hands the focus to the new page's first control or, on a page
// with none that takes it now, to the page itself, which shows nothing and
// takes no key. There the focus goes to the bar instead, where the arrows
// turn the pages on.
void FocoSegueAPagina(QTabWidget *abas) {
  QObject::connect(abas, &QTabWidget::currentChanged, abas, [abas] {
    QWidget *foco = abas->window()->focusWidget();
    if (foco && abas->isAncestorOf(foco) && !ParadaDeTab(foco) && ParadaDeTab(abas->tabBar()))
      abas->tabBar()->setFocus(Qt::TabFocusReason);
  });
}

bool VoltaABarra(QWidget *w) {
  QWidget *pagina = nullptr;
  QTabWidget *abas = AbasDaPagina(w, &pagina);
  if (!abas || PrimeiraParada(pagina) != w) return false;
  QTabBar *barra = abas->tabBar();
  if (!ParadaDeTab(barra)) return false;
  barra->setFocus(Qt::BacktabFocusReason);
  return true;
}

}  // namespace

bool ParadaDeTab(const QWidget *w) {
  return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled();
}

QWidget *PrimeiraParada(QWidget *area) {
  // The window's order is one ring of all its widgets: the area's controls
  // are those of the ring below it.
  QWidget *inicio = area;
  for (QWidget *w = inicio->nextInFocusChain(); w && w != inicio; w = w->nextInFocusChain())
    if (area->isAncestorOf(w) && ParadaDeTab(w)) return w;
  return nullptr;
}

bool Navegacao(QObject *receptor, QEvent *evento) {
  if (!receptor->isWidgetType()) return false;
  auto *w = static_cast<QWidget *>(receptor);
  if (evento->type() == QEvent::FocusIn) {
    ModoTeclado(w);
    return false;
  }
  // Once per tab widget, before it first shows.
  if (evento->type() == QEvent::Polish) {
    if (auto *abas = qobject_cast<QTabWidget *>(w)) FocoSegueAPagina(abas);
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;
  const Direcao direcao = DirecaoDoTab(*static_cast<QKeyEvent *>(evento));
  if (direcao == Direcao::Nenhuma || !w->hasFocus()) return false;
  if (direcao == Direcao::Frente) {
    auto *barra = qobject_cast<QTabBar *>(w);
    return barra && TabDaBarra(barra);
  }
  return VoltaABarra(w);
}

}  // namespace vorda::ui
