#include "registries/cadastro/CadastroMemo.h"

#include <QTextCursor>

TCadastroMemo::TCadastroMemo(int maximo, int tamanho, QWidget *parent)
    : TDBMemo(parent), maximo_(maximo), tamanho_(tamanho) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (mostrando_) return;
    if (maximo_ > 0 && toPlainText().size() > maximo_) {
      mostrando_ = true;
      setPlainText(toPlainText().left(maximo_));
      moveCursor(QTextCursor::End);
      mostrando_ = false;
    }
    emit textoEditado();
  });
}

QString TCadastroMemo::Texto() const {
  const QString texto = toPlainText();
  return tamanho_ > 0 ? texto.left(tamanho_) : texto;
}

void TCadastroMemo::setTexto(const QString &texto) {
  if (texto == toPlainText()) return;
  mostrando_ = true;
  setPlainText(texto);
  mostrando_ = false;
}
