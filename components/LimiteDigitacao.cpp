/*
 * Keeps the stored value's length and whether the user went below the limit; Espaco turns both
 * into the room left.
 */
#include "components/LimiteDigitacao.h"

#include <algorithm>
#include <limits>

namespace vorda::comp {

void LimiteDigitacao::Mostrou(qsizetype tamanho) {
  guardado_ = tamanho;
  abaixo_ = false;
}

void LimiteDigitacao::Mudou(qsizetype tamanho) {
  if (Limita() && tamanho < maximo_) abaixo_ = true;
}

qsizetype LimiteDigitacao::Espaco(qsizetype tamanho, qsizetype selecionado) const {
  if (!Limita()) return std::numeric_limits<int>::max();
  // E.g. maximo 10, stored 15, not yet below, text 15 with 2 selected: the limit is 15, so the
  // room is 15 - 13 = 2.
  const qsizetype limite = std::max({qsizetype(maximo_), abaixo_ ? 0 : guardado_, tamanho});
  return std::max<qsizetype>(0, limite - (tamanho - selecionado));
}

}  // namespace vorda::comp
