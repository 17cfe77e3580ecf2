#include <QBuffer>
#include <cstdlib>

#include "fuzz/alvos/Alvos.h"
#include "platform/data/DataPacket.h"
#include "platform/data/DataSetError.h"

namespace vorda::fuzz {

int Pacote(const uint8_t *dados, size_t tamanho) {
  using vorda::data::DataPacket;
  QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  QBuffer entrada(&bytes);
  entrada.open(QIODevice::ReadOnly);
  DataPacket::Packet lido;
  try {
    lido = DataPacket::read(entrada);
  } catch (const vorda::data::DataSetError &) {
    return 0;  // refused with a reason: what a broken file must get
  }
  // What was read is written and must read back: same fields, same rows.
  QByteArray escrito;
  QBuffer saida(&escrito);
  saida.open(QIODevice::WriteOnly);
  try {
    DataPacket::write(saida, lido);
  } catch (const vorda::data::DataSetError &) {
    return 0;  // a value the format cannot carry is refused, not written
  }
  QBuffer releitura(&escrito);
  releitura.open(QIODevice::ReadOnly);
  DataPacket::Packet relido;
  try {
    relido = DataPacket::read(releitura);
  } catch (const vorda::data::DataSetError &) {
    std::abort();  // the writer produced a file its own reader refuses
  }
  if (relido.fields.size() != lido.fields.size() || relido.rows.size() != lido.rows.size()) std::abort();
  for (size_t i = 0; i < lido.fields.size(); ++i)
    if (relido.fields[i].name != lido.fields[i].name || relido.fields[i].type != lido.fields[i].type) std::abort();
  // Nothing is lost on the way: written again, the values give the same bytes.
  QByteArray reescrito;
  QBuffer outra(&reescrito);
  outra.open(QIODevice::WriteOnly);
  DataPacket::write(outra, relido);
  if (reescrito != escrito) std::abort();
  return 0;
}

}  // namespace vorda::fuzz
