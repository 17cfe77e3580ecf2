#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace vorda::data {

class Field;

// Where the columns of a source (a query's result, a datapacket) go in a
// dataset: the field each column fills and, for persistent fields, the field
// that converts the value on the way in.
struct MapaColunas {
  std::vector<int> destino;             // per column: the field's index, -1 for none
  std::vector<const Field *> converte;  // per column: the persistent field, or null
  size_t campos = 0;                    // fields the dataset will have
};

// Without persistent fields column j fills field j. With them, each field
// finds its column by name without regard to case (the first of that name);
// a field without a column is an error naming `dataSetName`. `confere` sees
// each field with its column, in field order, and may refuse it by throwing.
MapaColunas mapeiaColunas(const std::vector<QString> &colunas, const std::vector<const Field *> &persistentes,
                          const QString &dataSetName,
                          const std::function<void(const Field &, size_t coluna)> &confere = {});

}  // namespace vorda::data
