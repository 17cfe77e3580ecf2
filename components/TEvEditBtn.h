#pragma once
// A plain text edit with a button always shown inside its right edge (an
// ellipsis by default). The button fires OnBtnClick; Enter and Esc reach the
// window (default and cancel buttons); a pasted text loses its line breaks,
// as in every single-line edit.
#include "components/EditComBotao.h"

class TEvEditBtn : public vorda::comp::EditComBotao {
  Q_OBJECT
 public:
  explicit TEvEditBtn(QWidget *parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
};
