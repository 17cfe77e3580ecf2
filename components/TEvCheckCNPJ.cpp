/*
 * Checks a CNPJ by recomputing its two check digits, each a weighted sum of the digits before it
 * taken modulo 11, then modulo 10.
 */
#include "components/TEvCheckCNPJ.h"

bool TEvCheckCNPJ::Verifica(const QString &numero) {
  static const int kPesos1[] = {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  static const int kPesos2[] = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  QList<int> d;
  if (!Digitos(numero, d)) return false;
  // A number with no digits counts as valid; a wrong count, or all digits equal, does not.
  if (d.isEmpty()) return true;
  if (d.size() != 14 || TodosIguais(d)) return false;
  int soma = 0;
  for (int i = 0; i < 12; ++i) soma += kPesos1[i] * d[i];
  const int c1 = soma % 11 % 10;
  soma = 0;
  for (int i = 0; i < 13; ++i) soma += kPesos2[i] * d[i];
  const int c2 = soma % 11 % 10;
  return c1 == d[12] && c2 == d[13];
}
