#include "components/EditTextoLigado.h"

#include <algorithm>

namespace vorda::comp {

namespace {
// QLineEdit's own default: no limit.
constexpr int kSemLimite = 32767;
}  // namespace

EditTextoLigado::EditTextoLigado(int maximo, QWidget *parent) : TDBEdit(parent), maximo_(maximo) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (mostrando_) return;
    AjustaLimite();
    emit textoAlterado();
  });
  AjustaLimite();
}

void EditTextoLigado::setMaximo(int maximo) {
  maximo_ = maximo;
  AjustaLimite();
}

void EditTextoLigado::setTexto(const QString &texto) {
  mostrando_ = true;
  // Room first, so the text goes in whole; then the limit it leaves.
  if (inputMask().isEmpty() && texto.size() > maxLength()) setMaxLength(int(texto.size()));
  setText(texto);
  AjustaLimite();
  if (!hasFocus()) setCursorPosition(0);
  mostrando_ = false;
}

void EditTextoLigado::AjustaLimite() {
  // An input mask sets its own length.
  if (!inputMask().isEmpty()) return;
  const int limite = maximo_ > 0 ? std::max(maximo_, int(text().size())) : kSemLimite;
  if (limite == maxLength()) return;
  // setMaxLength sets the text again, which moves the caret to the end.
  const int cursor = cursorPosition();
  const int inicio = selectionStart();
  const int tamanho = int(selectedText().size());
  setMaxLength(limite);
  if (inicio < 0) setCursorPosition(cursor);
  else if (cursor == inicio) setSelection(inicio + tamanho, -tamanho);
  else setSelection(inicio, tamanho);
}

}  // namespace vorda::comp
