/*
 * Reads one field of a shown row through DataSet::rowValue and leaves the cursor where it is.
 */
#include "platform/data/LinhasMostradas.h"

#include "platform/data/DataSet.h"

namespace vorda::data {

QVariant ValorNaLinha(const DataSet &dataSet, int linha, const QString &campo) {
  return dataSet.rowValue(linha, dataSet.FieldByName(campo)->Index());
}

QString TextoNaLinha(const DataSet &dataSet, int linha, const QString &campo) {
  const Field *f = dataSet.FieldByName(campo);
  // The text goes through textOf, so it matches what AsString gives.
  return f->textOf(dataSet.rowValue(linha, f->Index()));
}

}  // namespace vorda::data
