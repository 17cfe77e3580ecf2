/*
 * Cuts the bound text to the field's size, keeping CR LF pairs whole.
 */
#include "registries/cadastro/CadastroMemo.h"

TCadastroMemo::TCadastroMemo(int maximo, int tamanho, QWidget *parent)
    : vorda::comp::MemoTextoLigado(maximo, parent), tamanho_(tamanho) {}

QString TCadastroMemo::Texto() const {
  const QString texto = MemoTextoLigado::Texto();
  if (tamanho_ <= 0 || texto.size() <= tamanho_) return texto;
  // A CR LF pair is not split.
  const bool parte = texto.at(tamanho_ - 1) == u'\r' && texto.at(tamanho_) == u'\n';
  return texto.left(parte ? tamanho_ - 1 : tamanho_);
}
