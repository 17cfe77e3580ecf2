/*
 * Builds the column-to-field map that a load follows. With no persistent fields each column maps
 * to the field of its own index; otherwise each persistent field's column is looked up by name.
 */
#include "platform/data/MapaColunas.h"

#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"

namespace vorda::data {

MapaColunas mapeiaColunas(const std::vector<QString> &colunas, const std::vector<const Field *> &persistentes,
                          const QString &dataSetName,
                          const std::function<void(const Field &, size_t coluna)> &confere) {
  MapaColunas m;
  m.destino.assign(colunas.size(), -1);
  m.converte.assign(colunas.size(), nullptr);
  // Here every column fills the field of its own index, and no column is converted.
  if (persistentes.empty()) {
    for (size_t j = 0; j < colunas.size(); ++j) m.destino[j] = static_cast<int>(j);
    m.campos = colunas.size();
    return m;
  }
  for (const Field *f : persistentes) {
    size_t j = 0;
    while (j < colunas.size() && colunas[j].compare(f->FieldName(), Qt::CaseInsensitive) != 0) ++j;
    // A missing column stops the mapping before `confere` sees any later field.
    if (j == colunas.size()) throw DataSetError(Texts::FieldNotFound(dataSetName, f->FieldName()));
    if (confere) confere(*f, j);
    m.destino[j] = f->Index();
    m.converte[j] = f;
  }
  m.campos = persistentes.size();
  return m;
}

}  // namespace vorda::data
