#include <cstdlib>

#include "fuzz/alvos/Alvos.h"
#include "platform/text/Cp1252.h"

namespace vorda::fuzz {

int Cp1252(const uint8_t *dados, size_t tamanho) {
  using namespace vorda::text;
  const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  // Every byte decodes to a character that encodes back to that byte.
  const QString texto = deCp1252(bytes);
  if (paraCp1252(texto) != bytes) std::abort();
  if (!foraDoCp1252(texto).isEmpty()) std::abort();
  // The same bytes as UTF-16 text: a text with nothing outside the code page
  // comes back whole; otherwise the first character outside it is named.
  const QString utf16(reinterpret_cast<const QChar *>(dados), static_cast<qsizetype>(tamanho / 2));
  const QString fora = foraDoCp1252(utf16);
  if (fora.isEmpty() != (deCp1252(paraCp1252(utf16)) == utf16)) std::abort();
  if (!fora.isEmpty() && !utf16.contains(fora)) std::abort();
  return 0;
}

}  // namespace vorda::fuzz
