/*
 * Sorts a grid bound to a client dataset when one of its titles is clicked, and sizes the grid's
 * columns to the data it shows. OrdenaGrid reads the clicked column's field through the dataset
 * model and keeps one pair of index definitions for the sorted field, built by CriaIndices.
 * Repeated clicks on the same title switch between the two indexes of that pair. AjustaColunas
 * scans the rows for each field's longest text and turns it into a width in pixels.
 */
#include "core/funcoesGrid.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"

using vorda::data::ClientDataSet;
using vorda::data::DataSetModel;
using vorda::data::Field;
using vorda::data::IndexDef;

void CriaIndices(ClientDataSet &cds, const QString &campo) {
  // Drops any field-list ordering before the definitions are replaced, so the index selected below
  // sets the order.
  cds.setIndexFieldNames(QString());
  cds.IndexDefs().Clear();
  cds.IndexDefs().Add(QStringLiteral("idx") + campo + QStringLiteral("Asc"), campo);
  cds.IndexDefs().Add(QStringLiteral("idx") + campo + QStringLiteral("Dec"), campo, true);
  cds.setIndexName(QStringLiteral("idx") + campo + QStringLiteral("Asc"));
}

void OrdenaGrid(ClientDataSet *, QAbstractItemModel *fonte, int coluna) {
  auto *modelo = qobject_cast<DataSetModel *>(fonte);
  if (!modelo) return;
  auto *cds = qobject_cast<ClientDataSet *>(modelo->dataSet());
  if (!cds || !cds->Active()) return;
  const Field *f = modelo->fieldAt(coluna);
  if (!f) return;
  const QString campo = f->FieldName();
  // With no definitions, the order may come from a field list. When that list already names this
  // field, the click counts as a repeated one and selects the descending index.
  if (cds->IndexDefs().Count() == 0) {
    const bool mesmoCampo = cds->IndexFieldNames().compare(campo, Qt::CaseInsensitive) == 0;
    CriaIndices(*cds, campo);
    if (mesmoCampo) cds->setIndexName(QStringLiteral("idx") + campo + QStringLiteral("Dec"));
  } else {
    const IndexDef *atual = cds->IndexName().isEmpty() ? nullptr : cds->IndexDefs().Find(cds->IndexName());
    if (!atual || atual->fields.compare(campo, Qt::CaseInsensitive) != 0) {
      CriaIndices(*cds, campo);
    } else {
      // The current index counts as descending if it has the descending flag or if its name
      // contains "Dec". The click then selects the other index of the pair.
      const bool descendente = atual->descending || atual->name.contains(QLatin1String("Dec"));
      cds->setIndexName(QStringLiteral("idx") + campo + (descendente ? QStringLiteral("Asc") : QStringLiteral("Dec")));
    }
  }
  cds->First();
}

void AjustaColunas(QTableView *grid, vorda::data::DataSet *cds) {
  if (!grid || !cds || !cds->Active()) return;
  auto *modelo = qobject_cast<DataSetModel *>(grid->model());
  // At most 201 fields are measured. A column showing a later field keeps its width.
  const int campos = std::min(cds->FieldCount(), 201);
  std::vector<int> maior(static_cast<size_t>(campos), 0);
  for (int linha = std::max(cds->currentRow(), 0); linha < cds->rowCount(); ++linha)
    for (int i = 0; i < campos; ++i) {
      const Field *f = cds->Fields(i);
      const int n = static_cast<int>(f->textOf(cds->rowValue(linha, i)).size());
      maior[static_cast<size_t>(i)] = std::max(maior[static_cast<size_t>(i)], n);
    }
  cds->First();
  if (!grid->model()) return;
  const int colunas = std::min(grid->model()->columnCount(), cds->FieldCount());
  for (int c = 0; c < colunas; ++c) {
    // A column is sized by its own field (the grid may show the fields in another order).
    const Field *f = modelo ? modelo->fieldAt(c) : cds->Fields(c);
    if (!f || f->Index() >= campos) continue;
    const int titulo = static_cast<int>(grid->model()->headerData(c, Qt::Horizontal).toString().size());
    const int longo = maior[static_cast<size_t>(f->Index())];
    // For example, the title "Nome" (4 characters) with a longest text of 12 gives 96 pixels, and
    // a longest text of 3 gives 40.
    grid->setColumnWidth(c, longo < titulo ? titulo * 10 : longo * 8);
  }
}
