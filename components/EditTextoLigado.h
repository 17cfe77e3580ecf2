#pragma once
// The data-aware text edit. Its limit holds what is typed or pasted, never
// what is shown: a value set through Texto (as the data link shows the
// field) appears whole even when longer, and goes back unchanged unless the
// user changes it. While the text is over the limit it may be shortened, or
// a selection replaced by as many characters; until it goes below the limit
// it may also grow back to the length of the value shown, never beyond, so a
// deleted character can be typed back. Once below, the limit holds again.
// Ctrl+Z undoes any change, whatever the length. A value shown while the
// edit has no focus (as when browsing) shows from its start.
//
// A single line: a pasted or dropped text loses its line breaks (see
// EditLinha), and a line break of a stored value shows as a blank, which is
// what goes back once the user changes the text; what is saved is what is
// shown.
//
// Bound on its user property "Texto". Hazard: QLineEdit::setText cuts a
// text longer than the limit, as in any limited line edit; stored values are
// shown through setTexto.
#include <QString>

#include "components/LimiteDigitacao.h"
#include "platform/ui/Widgets.h"

namespace vorda::comp {

class EditTextoLigado : public TDBEdit {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ Texto WRITE setTexto NOTIFY textoAlterado USER true)
 public:
  // `maximo` 0: no typing limit.
  explicit EditTextoLigado(int maximo = 0, QWidget *parent = nullptr);

  int Maximo() const { return limite_.Maximo(); }
  void setMaximo(int maximo);
  // The value to write: the one last shown while the text is still what it
  // showed, else the text.
  QString Texto() const;
  // Shows `texto` whole; not a change of the user's.
  void setTexto(const QString &texto);

 signals:
  // The text changed otherwise than through setTexto: typed, pasted, or set
  // by the program.
  void textoAlterado();

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void inputMethodEvent(QInputMethodEvent *e) override;
  // A pasted or dropped text goes in as far as it fits.
  void Insere(const QString &texto) override;
  bool EntraInteiro(const QString &texto, int posicao) const override;

 private:
  // How many characters the user may insert in place of the selection, or
  // in place of `selecionados` characters.
  qsizetype Espaco() const { return Espaco(selectedText().size()); }
  qsizetype Espaco(qsizetype selecionados) const;
  // The line edit's own limit, a backstop for what Espaco() does not see:
  // the typing limit, or the length of a longer value shown. Set only when
  // a value is shown, since QLineEdit::setMaxLength drops the undo history.
  void AjustaTeto();

  LimiteDigitacao limite_;
  bool mostrando_ = false;
  // The value last shown, and the text it showed as.
  QString guardado_;
  QString mostrado_;
};

}  // namespace vorda::comp
