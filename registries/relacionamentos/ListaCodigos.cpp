#include "registries/relacionamentos/ListaCodigos.h"

#include <QFile>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/DataSetError.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LinhasDeTexto.h"

namespace vorda::cad {

namespace {
constexpr int kCodigo = 20;
constexpr int kDescricao = 250;

QString Completa(const QString &texto, int n) { return texto.size() >= n ? texto.left(n) : texto.leftJustified(n); }
}  // namespace

std::vector<ItemCodigo> LeTextoCodigos(const QByteArray &bytes) {
  std::vector<ItemCodigo> itens;
  const QStringList linhas = vorda::text::LinhasDeTexto(bytes);
  for (qsizetype n = 0; n < linhas.size(); ++n) {
    const QString &texto = linhas[n];
    // A file saved as Unicode may hold what the list's text twin cannot:
    // it would come back as "?" from the next export.
    const QString fora = vorda::text::foraDoCp1252(texto);
    if (!fora.isEmpty())
      throw vorda::data::DataSetError(
          QStringLiteral("A linha %1 do arquivo contém o caractere \"%2\", que a lista de códigos não aceita.")
              .arg(n + 1)
              .arg(fora));
    ItemCodigo item{texto.left(kCodigo).trimmed(), texto.mid(kCodigo, kDescricao).trimmed()};
    // A byte-order mark anywhere but at the head of the file is read as
    // letters ("ï»¿"); a code starting with them would be written at the
    // head of a line, where the next import takes them for a mark.
    const QByteArray inicio = vorda::text::paraCp1252(item.codigo.left(3));
    if (vorda::text::CodificacaoDe(inicio) != vorda::text::Codificacao::Cp1252)
      throw vorda::data::DataSetError(
          QStringLiteral("A linha %1 do arquivo tem uma marca de ordem de bytes (\"%2\") fora do início do arquivo.")
              .arg(n + 1)
              .arg(item.codigo.left(vorda::text::CodificacaoDe(inicio) == vorda::text::Codificacao::Utf8 ? 3 : 2)));
    // Blank in both columns (whatever stands past the description's end,
    // which is cut): no entry, as a blank line.
    if (item.codigo.isEmpty() && item.descricao.isEmpty()) continue;
    itens.push_back(std::move(item));
  }
  return itens;
}

QByteArray EscreveTextoCodigos(const std::vector<ItemCodigo> &itens) {
  QByteArray saida;
  saida.reserve(static_cast<qsizetype>(itens.size()) * (kCodigo + kDescricao + 2));
  for (const ItemCodigo &i : itens) {
    saida += vorda::text::paraCp1252(Completa(i.codigo, kCodigo) + Completa(i.descricao, kDescricao));
    saida += "\r\n";
  }
  return saida;
}

QString ArquivoDaLista(const QString &lista) { return QStringLiteral("KORVI_") + lista + QStringLiteral(".XML"); }

QString GemeoTexto(const QString &arquivoXml) { return arquivoXml.left(arquivoXml.size() - 3) + QStringLiteral("TXT"); }

void DefineCamposLista(vorda::data::ClientDataSet &cds) {
  cds.Close();
  cds.FieldDefs().Clear();
  cds.FieldDefs().Add(QStringLiteral("CODIGO"), vorda::data::FieldType::String, kCodigo).fixedChar = true;
  cds.FieldDefs().Add(QStringLiteral("DESCRICAO"), vorda::data::FieldType::String, kDescricao).fixedChar = true;
  cds.setIndexFieldNames(QStringLiteral("CODIGO"));
}

QHash<QString, QString> LeArquivoLista(const QString &arquivo) {
  QHash<QString, QString> lista;
  if (!QFile::exists(arquivo)) return lista;
  const vorda::data::DataPacket::Packet p = vorda::data::DataPacket::readFile(arquivo);
  int codigo = -1, descricao = -1;
  for (size_t i = 0; i < p.fields.size(); ++i) {
    if (p.fields[i].name.compare(QStringLiteral("CODIGO"), Qt::CaseInsensitive) == 0) codigo = static_cast<int>(i);
    if (p.fields[i].name.compare(QStringLiteral("DESCRICAO"), Qt::CaseInsensitive) == 0)
      descricao = static_cast<int>(i);
  }
  if (codigo < 0) return lista;
  for (const auto &r : p.rows) {
    if (r.status == vorda::data::UpdateStatus::Deleted) continue;
    lista.insert(r.values[static_cast<size_t>(codigo)].toString().trimmed(),
                 descricao < 0 ? QString() : r.values[static_cast<size_t>(descricao)].toString().trimmed());
  }
  return lista;
}

QString MensagemListaIlegivel(const QString &arquivo) {
  return QStringLiteral("O arquivo ") + arquivo +
         QStringLiteral(
             " não está no formato XML ou está danificado e não pode ser lido.\r"
             "Nada foi alterado. Verifique!");
}

}  // namespace vorda::cad
