#pragma once
// A field kept in memory: always editable unless made read-only, never in a
// dataset. The data-aware edits use one until they are bound.
#include "components/CampoEdit.h"

namespace vorda::comp {

class CampoLocal : public CampoEdit {
 public:
  QVariant Valor() const override { return valor_; }
  void DefineValor(const QVariant &valor) override;
  bool Edita() override { return !somenteLeitura_; }
  bool PodeEditar() const override { return !somenteLeitura_; }
  bool EmEdicao() const override { return false; }
  bool SomenteLeitura() const override { return somenteLeitura_; }
  void Reinicia() override;

  void DefineSomenteLeitura(bool s) { somenteLeitura_ = s; }
  // Sets the value as a record change would: the edit is told.
  void Carrega(const QVariant &valor);

 private:
  QVariant valor_;
  bool somenteLeitura_ = false;
};

}  // namespace vorda::comp
