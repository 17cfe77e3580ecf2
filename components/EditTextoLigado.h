#pragma once
// The data-aware text edit. Its limit holds what is typed or pasted, never
// what is shown: a value set through Texto (as the data link shows the
// field) appears whole even when longer, and goes back unchanged unless the
// user changes it. While the text is over the limit it may be shortened, or
// a selection replaced by as many characters, but not lengthened; once
// within the limit, the limit holds again. A value shown while the edit has
// no focus (as when browsing) shows from its start.
//
// Bound on its user property "Texto". Hazard: QLineEdit::setText cuts a
// text longer than the limit, as in any limited line edit; stored values are
// shown through setTexto.
#include <QString>

#include "platform/ui/Widgets.h"

namespace vorda::comp {

class EditTextoLigado : public TDBEdit {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ text WRITE setTexto NOTIFY textoAlterado USER true)
 public:
  // `maximo` 0: no typing limit.
  explicit EditTextoLigado(int maximo = 0, QWidget *parent = nullptr);

  int Maximo() const { return maximo_; }
  void setMaximo(int maximo);
  // Shows `texto` whole; not a change of the user's.
  void setTexto(const QString &texto);

 signals:
  // The text changed otherwise than through setTexto: typed, pasted, or set
  // by the program.
  void textoAlterado();

 private:
  // Brings the line edit's own limit to the typing limit, or to the length
  // of a longer text, keeping the caret and the selection where they are.
  void AjustaLimite();

  int maximo_;
  bool mostrando_ = false;
};

}  // namespace vorda::comp
