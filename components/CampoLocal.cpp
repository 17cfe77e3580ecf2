#include "components/CampoLocal.h"

namespace vorda::comp {

void CampoLocal::DefineValor(const QVariant &valor) { valor_ = valor; }

void CampoLocal::Reinicia() {
  if (AoMudarDados) AoMudarDados();
}

void CampoLocal::Carrega(const QVariant &valor) {
  valor_ = valor;
  if (AoMudarDados) AoMudarDados();
}

}  // namespace vorda::comp
