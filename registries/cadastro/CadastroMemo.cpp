#include "registries/cadastro/CadastroMemo.h"

TCadastroMemo::TCadastroMemo(int maximo, int tamanho, QWidget *parent)
    : vorda::comp::MemoTextoLigado(maximo, parent), tamanho_(tamanho) {}

QString TCadastroMemo::Texto() const {
  const QString texto = toPlainText();
  return tamanho_ > 0 ? texto.left(tamanho_) : texto;
}
