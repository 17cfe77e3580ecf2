#pragma once
// The readers of outside input, each as one function of a block of bytes:
// the fuzzers call them with generated input, and an ordinary test calls
// them with the seed corpora and with every input that ever found a fault.
// A target returns 0; a broken promise of the reader (a file it wrote that
// does not read back, a text that does not come back as it was) aborts.
#include <cstddef>
#include <cstdint>
#include <span>

namespace vorda::fuzz {

struct Alvo {
  const char *nome;  // the folder of its corpus: fuzz/corpus/<nome>, fuzz/achados/<nome>
  int (*roda)(const uint8_t *dados, size_t tamanho);
};

// Datapacket files: read, written back and read again.
int Pacote(const uint8_t *dados, size_t tamanho);
// INI files: every key of every section read, one value written and read back.
int Ini(const uint8_t *dados, size_t tamanho);
// The Windows-1252 codec: bytes decode and encode back to themselves.
int Cp1252(const uint8_t *dados, size_t tamanho);
// The payroll files' line splitter and the values the import stores.
int LinhaFolha(const uint8_t *dados, size_t tamanho);
// The code lists' fixed-column text: read, written and read back.
int Codigos(const uint8_t *dados, size_t tamanho);
// An earlier managers file (GE), as the managers' import reads it.
int Gestores(const uint8_t *dados, size_t tamanho);

std::span<const Alvo> Alvos();

}  // namespace vorda::fuzz
