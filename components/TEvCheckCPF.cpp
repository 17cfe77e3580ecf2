/*
 * Validates an 11-digit CPF by recomputing both of its check digits from weighted sums taken
 * modulo 11, then modulo 10.
 */
#include "components/TEvCheckCPF.h"

bool TEvCheckCPF::Verifica(const QString &numero) {
  QList<int> d;
  if (!Digitos(numero, d)) return false;
  if (d.isEmpty()) return true;
  if (d.size() != 11 || TodosIguais(d)) return false;
  int soma = 0;
  for (int i = 0; i < 9; ++i) soma += (i + 1) * d[i];
  const int c1 = soma % 11 % 10;
  soma = 0;
  // In the second sum the first digit weighs nothing, and the first check digit weighs 9.
  for (int i = 1; i < 9; ++i) soma += i * d[i];
  soma += 9 * c1;
  const int c2 = soma % 11 % 10;
  return c1 == d[9] && c2 == d[10];
}
