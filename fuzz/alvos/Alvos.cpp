#include "fuzz/alvos/Alvos.h"

namespace vorda::fuzz {

std::span<const Alvo> Alvos() {
  static const Alvo alvos[] = {
      {"pacote", Pacote}, {"ini", Ini}, {"cp1252", Cp1252}, {"linhafolha", LinhaFolha}, {"codigos", Codigos},
  };
  return alvos;
}

}  // namespace vorda::fuzz
