#include <cstdlib>

#include "fuzz/alvos/Alvos.h"
#include "platform/data/DataSetError.h"
#include "registries/relacionamentos/ListaCodigos.h"

namespace vorda::fuzz {

int Codigos(const uint8_t *dados, size_t tamanho) {
  // A code list's text twin, as the import reads it; what the export writes
  // of those entries reads back as the same entries.
  const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  std::vector<vorda::cad::ItemCodigo> itens;
  try {
    itens = vorda::cad::LeTextoCodigos(bytes);
  } catch (const vorda::data::DataSetError &) {
    return 0;  // refused with its message
  }
  if (vorda::cad::LeTextoCodigos(vorda::cad::EscreveTextoCodigos(itens)) != itens) std::abort();
  return 0;
}

}  // namespace vorda::fuzz
