/*
 * Takes the keyboard focus off a window or any widget inside it; focus held elsewhere is left
 * untouched.
 */
#include "platform/ui/Ligacao.h"

#include <QApplication>
#include <QWidget>

namespace vorda::ui {

void SoltaFoco(QWidget *janela) {
  QWidget *foco = QApplication::focusWidget();
  if (foco && (foco == janela || janela->isAncestorOf(foco))) foco->clearFocus();
}

}  // namespace vorda::ui
