#pragma once
// Check digits of the 11-digit CPF of a person.
#include "components/ValidadorDocumento.h"

class TEvCheckCPF : public vorda::comp::ValidadorDocumento {
  Q_OBJECT
 public:
  explicit TEvCheckCPF(QObject *parent = nullptr) : ValidadorDocumento(parent) {}

  bool IsValid(const QString &numero) const override { return Verifica(numero); }
  static bool Verifica(const QString &numero);

  QString CPF() const { return numero_; }
  void setCPF(const QString &cpf) { DefineNumero(cpf); }
};
