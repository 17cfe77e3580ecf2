#include "components/CampoLocal.h"

#include "platform/db/ValorExato.h"

namespace vorda::comp {

// Numbers are kept as doubles, as the edits read them.
void CampoLocal::DefineValor(const QVariant &valor) { valor_ = vorda::db::valorPublico(valor); }

void CampoLocal::Reinicia() {
  if (AoMudarDados) AoMudarDados();
}

void CampoLocal::Carrega(const QVariant &valor) {
  valor_ = valor;
  if (AoMudarDados) AoMudarDados();
}

}  // namespace vorda::comp
