#pragma once
#include <QString>

class QAbstractItemModel;
class QTableView;

namespace vorda::data {
class ClientDataSet;
class DataSet;
}  // namespace vorda::data

// Title-click sort of a grid. `fonte` is the grid's model; only a dataset
// model over an open client dataset is sorted (the first argument is not
// used). The first click on a title sorts ascending, further clicks on the
// same title toggle, a click on another title sorts that column ascending;
// the cursor then goes to the first record.
void OrdenaGrid(vorda::data::ClientDataSet *naoUsado, QAbstractItemModel *fonte, int coluna);

// Replaces the index definitions by "idx" + campo + "Asc" and "idx" + campo
// + "Dec" (descending) on that field and selects the ascending one.
void CriaIndices(vorda::data::ClientDataSet &cds, const QString &campo);

// Sizes the grid's columns to the data: from the current record to the end
// it takes the longest text of each column's field; a column whose longest
// text is shorter than its title gets 10 pixels per title character, any
// other 8 per character of its longest text. The cursor ends on the first
// record.
void AjustaColunas(QTableView *grid, vorda::data::DataSet *cds);
