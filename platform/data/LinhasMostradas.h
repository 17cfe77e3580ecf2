#pragma once
// Reading the rows of a dataset as shown (in its order, under its filter)
// without moving its cursor: a grid over the dataset stays on the row the
// user is on, and nothing scrolls while a pass reads the rows. Rows count
// from 0 to rowCount() - 1; an unknown field raises as FieldByName does.
#include <QString>
#include <QVariant>

namespace vorda::data {

class DataSet;

// The field's value in that row, as Field::Value gives it for the current one.
QVariant ValorNaLinha(const DataSet &dataSet, int linha, const QString &campo);
// The field's value in that row as text (Field::textOf).
QString TextoNaLinha(const DataSet &dataSet, int linha, const QString &campo);

}  // namespace vorda::data
