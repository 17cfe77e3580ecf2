#include <algorithm>
#include <cstdlib>

#include "fuzz/alvos/Alvos.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LayoutFolha.h"

namespace vorda::fuzz {

int LinhaFolha(const uint8_t *dados, size_t tamanho) {
  using namespace vorda::text;
  // A line of a payroll file, as the import reads it (Windows-1252).
  const QString linha = deCp1252(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  const vorda::text::LinhaFolha l = DivideLinhaFolha(linha);
  // A line split without fault has at least one item (an empty line is one).
  if (l.falha == FalhaLinhaFolha::Nenhuma && l.itens.isEmpty()) std::abort();
  for (const vorda::text::LayoutFolha &layout : LayoutsFolha()) {
    const auto n = std::min<qsizetype>(l.itens.size(), static_cast<qsizetype>(layout.campos.size()));
    for (qsizetype i = 0; i < n; ++i) ValorImportado(layout.campos[static_cast<size_t>(i)], l.itens[i]);
  }
  return 0;
}

}  // namespace vorda::fuzz
