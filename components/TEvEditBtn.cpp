#include "components/TEvEditBtn.h"

#include <QFocusEvent>
#include <QKeyEvent>

TEvEditBtn::TEvEditBtn(QWidget *parent) : EditComBotao(QStringLiteral("DOTS"), parent) {
  pintaDesfocado_ = false;
  selecionaNoClique_ = false;
  setShowButton(true);
}

void TEvEditBtn::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
    e->ignore();  // the window's own keyboard handling receives them
    return;
  }
  EditComBotao::keyPressEvent(e);
}

void TEvEditBtn::focusInEvent(QFocusEvent *e) {
  EditComBotao::focusInEvent(e);
  // A click places the caret; any other way in selects all. Closing the
  // context menu is no way in: its Paste goes where the caret was.
  if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason) selectAll();
}
