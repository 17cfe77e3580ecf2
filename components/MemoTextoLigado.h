#pragma once
// The data-aware memo, with the text edit's rule: its limit holds what is
// typed or pasted, never what is shown. A value set through Texto (as the
// data link shows the field) appears whole even when longer, and goes back
// unchanged unless the user changes it. While the text is over the limit it
// may be shortened, or a selection replaced by as many characters, but not
// lengthened; a paste that would pass the limit keeps only its first
// characters that fit.
//
// Bound on its user property "Texto".
#include <QString>

#include "platform/ui/Widgets.h"

namespace vorda::comp {

class MemoTextoLigado : public TDBMemo {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ toPlainText WRITE setTexto NOTIFY textoAlterado USER true)
 public:
  // `maximo` 0: no typing limit.
  explicit MemoTextoLigado(int maximo = 0, QWidget *parent = nullptr);

  int Maximo() const { return maximo_; }
  // Shows `texto` whole, the start of it in view; not a change of the user's.
  void setTexto(const QString &texto);

 signals:
  // The text changed otherwise than through setTexto.
  void textoAlterado();

 private:
  // After a change of the user's: the characters just inserted that pass
  // the limit go again.
  void AplicaLimite();

  int maximo_;
  bool mostrando_ = false;
  // The text before the user's last change.
  QString anterior_;
};

}  // namespace vorda::comp
