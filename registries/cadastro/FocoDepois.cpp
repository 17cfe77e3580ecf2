/*
 * Records the focused control at construction. The destructor then restores that control, moves
 * the focus to `proximo`, or leaves the focus as the action set it, and it only ever focuses a Tab
 * stop.
 */
#include "registries/cadastro/FocoDepois.h"

#include "platform/ui/Navegacao.h"

FocoDepois::FocoDepois(QWidget *janela, QWidget *proximo, const QWidget *muda)
    : janela_(janela), proximo_(proximo), antes_(janela->focusWidget()), mudou_(muda && antes_ == muda) {}

FocoDepois::~FocoDepois() {
  // Nothing to settle in a window the action deleted.
  if (!janela_) return;
  QWidget *agora = janela_->focusWidget();
  const bool agoraServe = agora && vorda::ui::ParadaDeTab(agora);
  QWidget *destino = nullptr;
  if (antes_ && !mudou_ && vorda::ui::ParadaDeTab(antes_)) {
    if (!agoraServe) destino = antes_;
  } else if (antes_ || !agoraServe) {
    destino = proximo_;
  }
  if (destino && destino != agora && vorda::ui::ParadaDeTab(destino)) destino->setFocus(Qt::OtherFocusReason);
}
