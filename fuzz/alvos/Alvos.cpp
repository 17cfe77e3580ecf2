/*
 * Lists each fuzz target under its corpus folder name in one static table, which every call
 * returns as a span.
 */
#include "fuzz/alvos/Alvos.h"

namespace vorda::fuzz {

std::span<const Alvo> Alvos() {
  static const Alvo alvos[] = {
      {"pacote", Pacote},         {"ini", Ini},         {"cp1252", Cp1252},
      {"linhafolha", LinhaFolha}, {"codigos", Codigos}, {"gestores", Gestores},
  };
  return alvos;
}

}  // namespace vorda::fuzz
