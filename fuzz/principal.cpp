// The entry point libFuzzer calls, for the target named by VORDA_ALVO.
#include <cstring>

#include "fuzz/alvos/Alvos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  static int (*roda)(const uint8_t *, size_t) = [] {
    for (const vorda::fuzz::Alvo &a : vorda::fuzz::Alvos())
      if (std::strcmp(a.nome, VORDA_ALVO) == 0) return a.roda;
    return static_cast<int (*)(const uint8_t *, size_t)>(nullptr);
  }();
  return roda(dados, tamanho);
}
