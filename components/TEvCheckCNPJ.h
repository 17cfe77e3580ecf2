/*
 * Validates a CNPJ: IsValid and the static Verifica give the same result, and the number is stored
 * through the base class's DefineNumero and read back from numero_.
 */
#pragma once
// Check digits of the 14-digit CNPJ of an organisation.
#include "components/ValidadorDocumento.h"

class TEvCheckCNPJ : public vorda::comp::ValidadorDocumento {
  Q_OBJECT
 public:
  explicit TEvCheckCNPJ(QObject *parent = nullptr) : ValidadorDocumento(parent) {}

  bool IsValid(const QString &numero) const override { return Verifica(numero); }
  static bool Verifica(const QString &numero);

  QString CNPJ() const { return numero_; }
  void setCNPJ(const QString &cnpj) { DefineNumero(cnpj); }
};
