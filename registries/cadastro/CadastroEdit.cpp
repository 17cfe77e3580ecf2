#include "registries/cadastro/CadastroEdit.h"

#include <algorithm>

TCadastroEdit::TCadastroEdit(int maximo, QWidget *parent) : TDBEdit(parent), maximo_(maximo) {
  setMaxLength(maximo_);
  connect(this, &QLineEdit::textEdited, this, [this](const QString &texto) {
    // A longer stored value only shrinks: the room above the limit goes as it does.
    setMaxLength(std::max(maximo_, int(texto.size())));
    emit textoEditado();
  });
}

void TCadastroEdit::setTexto(const QString &texto) {
  setMaxLength(std::max(maximo_, int(texto.size())));
  setText(texto);
}
