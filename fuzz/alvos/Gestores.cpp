#include <cstdlib>

#include "fuzz/alvos/Alvos.h"
#include "platform/text/LinhasDeTexto.h"
#include "registries/ArquivoGestores.h"

namespace vorda::fuzz {

int Gestores(const uint8_t *dados, size_t tamanho) {
  // An earlier managers file, as the managers' import reads it: one manager
  // per line when it is read at all, no line end inside an item.
  const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  const auto gestores = vorda::cad::LeArquivoGestores(bytes);
  if (!gestores) return 0;
  if (static_cast<qsizetype>(gestores->size()) != vorda::text::LinhasDeTexto(bytes).size()) std::abort();
  for (const vorda::cad::GestorDoArquivo &g : *gestores)
    for (const QString *t :
         {&g.unidade, &g.poder, &g.orgao, &g.cpf, &g.ingresso, &g.vinculo, &g.nomeacao, &g.nome, &g.cargo, &g.tipo})
      if (t->contains(QLatin1Char('\n')) || t->contains(QLatin1Char('\r'))) std::abort();
  return 0;
}

}  // namespace vorda::fuzz
