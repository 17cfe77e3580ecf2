/*
 * Adapts a DataSet to Qt's table model: columns_ holds the dataset field index of each visible
 * field and is rebuilt on every reset, while row counts and cell values are read from the dataset
 * on each request. Dataset signals drive the model: rowsChanged resets it, while stateChanged and
 * recordChanged repaint only the cursor's row. attach ties one view's current row to the dataset
 * cursor in both directions, and syncing_ stops each side from echoing the other's move.
 */
#include "platform/data/DataSetModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>
#include <memory>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace vorda::data {

DataSetModel::DataSetModel(DataSet *dataSet, QObject *parent) : QAbstractTableModel(parent), dataSet_(dataSet) {
  // Opening and closing change the rows (and the columns) too: one reset each.
  connect(dataSet, &DataSet::rowsChanged, this, &DataSetModel::reset);
  // A state change or an edit keeps the row count, so only the current row is repainted.
  connect(dataSet, &DataSet::stateChanged, this, &DataSetModel::rowChanged);
  connect(dataSet, &DataSet::recordChanged, this, &DataSetModel::rowChanged);
  reset();
}

void DataSetModel::reset() {
  // A closed or deleted dataset (dataSet_ is a QPointer) leaves the model with no columns.
  beginResetModel();
  columns_.clear();
  if (dataSet_ && dataSet_->Active())
    for (int i = 0; i < dataSet_->FieldCount(); ++i)
      if (dataSet_->Fields(i)->Visible()) columns_.push_back(i);
  endResetModel();
}

void DataSetModel::rowChanged() {
  if (!dataSet_ || !dataSet_->Active()) return;
  const int row = dataSet_->currentRow();
  // An empty dataset (cursor outside the rows) or a model with no columns has no row to repaint.
  if (row < 0 || row >= rowCount() || columns_.empty()) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
}

Field *DataSetModel::fieldAt(int column) const {
  if (!dataSet_ || column < 0 || column >= static_cast<int>(columns_.size())) return nullptr;
  return dataSet_->Fields(columns_[static_cast<size_t>(column)]);
}

// Names match case-insensitively and the first visible match wins; hidden fields are not in
// columns_, so they give -1.
int DataSetModel::columnOf(const QString &fieldName) const {
  for (size_t c = 0; c < columns_.size(); ++c)
    if (dataSet_->Fields(columns_[c])->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
      return static_cast<int>(c);
  return -1;
}

int DataSetModel::rowCount(const QModelIndex &parent) const {
  // The table is flat: only the invisible root has rows, and a closed dataset has none.
  if (parent.isValid() || !dataSet_ || !dataSet_->Active()) return 0;
  return dataSet_->rowCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const {
  const Field *f = fieldAt(index.column());
  if (!f || index.row() < 0 || index.row() >= rowCount()) return {};
  // The value is read by row position and the field's own index, not by the column number, which
  // counts only visible fields.
  const QVariant v = dataSet_->rowValue(index.row(), f->Index());
  switch (role) {
    case Qt::DisplayRole: return f->displayTextOf(v);
    case Qt::EditRole: return v;
    case Qt::TextAlignmentRole:
      // A field's own alignment wins, centred vertically; without one, numbers go right and other
      // types go left.
      if (f->Alignment()) return QVariant::fromValue(f->Alignment() | Qt::AlignVCenter);
      return isNumericType(f->DataType()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::UserRole) {
    const Field *f = fieldAt(section);
    return f ? QVariant(f->FieldName()) : QVariant();
  }
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    const Field *f = fieldAt(section);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
  }
  // Row headers count from 1, so row 0 shows 1, which matches the setRecNo(row + 1) call in
  // attach.
  return section + 1;
}

void DataSetModel::attach(QAbstractItemView *view) {
  view->setModel(this);
  // A reset (a new order, an undo of pending changes) clears the view's
  // current cell: the row comes back from the cursor, the column from here.
  auto column = std::make_shared<int>(0);
  // column is shared by both lambdas: it keeps the user's column across a reset, which loses the
  // view's current index.
  connect(this, &QAbstractItemModel::modelAboutToBeReset, view,
          [view, column]() { *column = std::max(view->currentIndex().column(), 0); });
  const auto toView = [this, view, column]() {
    // While syncing_ is set this model is moving one side itself, so the move that results is not
    // echoed back.
    if (syncing_ || !dataSet_ || !dataSet_->Active()) return;
    const int row = dataSet_->currentRow();
    if (row < 0 || row >= rowCount()) return;
    if (view->currentIndex().isValid()) *column = view->currentIndex().column();
    if (view->currentIndex().row() == row) return;
    syncing_ = true;
    // The remembered column is clamped to the last column: column 5 with 3 columns gives column 2.
    view->setCurrentIndex(index(row, std::min(*column, std::max(columnCount() - 1, 0))));
    syncing_ = false;
  };
  connect(dataSet_, &DataSet::scrolled, view, toView);
  connect(this, &QAbstractItemModel::modelReset, view, toView);
  connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
    if (syncing_ || !dataSet_ || !dataSet_->Active() || !current.isValid()) return;
    if (current.row() == dataSet_->currentRow()) return;
    syncing_ = true;
    try {
      // View rows count from 0, the dataset's record numbers from 1.
      dataSet_->setRecNo(current.row() + 1);
    } catch (...) {
      // The flag is cleared before the exception goes on; if it stayed set, every later move in
      // either direction would be ignored.
      syncing_ = false;
      throw;
    }
    syncing_ = false;
  });
  // Puts the view on the cursor at once, without waiting for the first scroll.
  toView();
}

}  // namespace vorda::data

namespace vorda::data {

QString DataSetModel::indexFieldNames() const {
  // Only a ClientDataSet has an index order, so for any other dataset these properties read empty
  // and writes are dropped.
  const auto *cds = qobject_cast<const ClientDataSet *>(dataSet_.data());
  return cds ? cds->IndexFieldNames() : QString();
}

void DataSetModel::setIndexFieldNames(const QString &fields) {
  if (auto *cds = qobject_cast<ClientDataSet *>(dataSet_.data())) cds->setIndexFieldNames(fields);
}

QString DataSetModel::indexName() const {
  const auto *cds = qobject_cast<const ClientDataSet *>(dataSet_.data());
  return cds ? cds->IndexName() : QString();
}

}  // namespace vorda::data
