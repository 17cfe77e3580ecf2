/*
 * Reads a managers file into GestorDoArquivo records, one per text line, in file order. Each line
 * is split as a payroll sheet line, its items are trimmed, and they are copied into the record by
 * position. The first line that cannot be read makes the whole result empty, so a caller gets
 * every manager or none.
 */
#include "registries/ArquivoGestores.h"

#include "core/funcoes.h"
#include "platform/text/LayoutFolha.h"
#include "platform/text/LinhasDeTexto.h"

namespace vorda::cad {

std::optional<std::vector<GestorDoArquivo>> LeArquivoGestores(const QByteArray &bytes) {
  std::vector<GestorDoArquivo> gestores;
  for (const QString &linha : vorda::text::LinhasDeTexto(bytes)) {
    const vorda::text::LinhaFolha dividida = vorda::text::DivideLinhaFolha(linha);
    if (dividida.falha != vorda::text::FalhaLinhaFolha::Nenhuma || dividida.itens.size() < 16) return std::nullopt;
    QStringList item;
    for (const QString &i : dividida.itens) item << i.trimmed();
    GestorDoArquivo g{.unidade = item[3],
                      .poder = item[4],
                      .orgao = item[5],
                      .cpf = item[6],
                      .ingresso = item[7],
                      .vinculo = item[8],
                      .nomeacao = item[9],
                      .inicio = {},
                      .nome = item[12],
                      .cargo = item[14],
                      .tipo = item[15]};
    // Only an item of exactly eight characters is read as a date: the first four characters give
    // the year, the next two the month and the last two the day. Any other length, including an
    // empty item, leaves inicio null without failing the file.
    if (item[10].size() == 8) {
      g.inicio = QDate(item[10].left(4).toInt(), item[10].mid(4, 2).toInt(), item[10].mid(6, 2).toInt());
      // Two conditions must hold: the item must equal its SoNumeros form and the three slices must
      // make a valid QDate. Month 13 or day 32 fails the whole file.
      if (SoNumeros(item[10]) != item[10] || !g.inicio.isValid()) return std::nullopt;
    }
    gestores.push_back(std::move(g));
  }
  return gestores;
}

}  // namespace vorda::cad
