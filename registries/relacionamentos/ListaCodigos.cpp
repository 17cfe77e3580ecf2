#include "registries/relacionamentos/ListaCodigos.h"

#include <QFile>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/text/Cp1252.h"

namespace vorda::cad {

namespace {
constexpr int kCodigo = 20;
constexpr int kDescricao = 250;

QString Completa(const QString &texto, int n) { return texto.size() >= n ? texto.left(n) : texto.leftJustified(n); }
}  // namespace

std::vector<ItemCodigo> LeTextoCodigos(const QByteArray &bytes) {
  std::vector<ItemCodigo> itens;
  qsizetype inicio = 0;
  while (inicio < bytes.size()) {
    qsizetype fim = bytes.indexOf('\n', inicio);
    if (fim < 0) fim = bytes.size();
    QByteArray linha = bytes.mid(inicio, fim - inicio);
    inicio = fim + 1;
    if (linha.endsWith('\r')) linha.chop(1);
    const QString texto = vorda::text::deCp1252(linha);
    if (texto.trimmed().isEmpty()) continue;
    itens.push_back({texto.left(kCodigo).trimmed(), texto.mid(kCodigo, kDescricao).trimmed()});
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
