/*
 * Bipe and Instala share the installed player as one function-local static; when that function is
 * empty, Bipe falls back to the system beep.
 */
#include "components/Sinal.h"

#include <QApplication>

namespace vorda::comp {

namespace {
Sinal::Tocador &instalado() {
  static Sinal::Tocador t;
  return t;
}
}  // namespace

void Sinal::Bipe() {
  if (instalado()) instalado()();
  else QApplication::beep();
}

Sinal::Tocador Sinal::Instala(Tocador tocador) {
  Tocador antes = std::move(instalado());
  instalado() = std::move(tocador);
  return antes;
}

}  // namespace vorda::comp
