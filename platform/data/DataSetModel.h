#pragma once
#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

class QAbstractItemView;

namespace vorda::data {

class DataSet;
class Field;

// A grid's model over a dataset: one row per record in the dataset's current
// order and filter (an unposted insert included), one column per visible
// field, titled with its display label; rows are headed with their record
// numbers. Cells show the fields' display text (EditRole gives the value).
// The model follows the dataset: a new order, filter, insert or delete
// resets it, an edit repaints the row.
//
// Grids that sort by a title click use two properties: IndexFieldNames sets
// the client dataset's one-field order (empty and ignored for any other
// dataset), and a column's field name is its header data in Qt::UserRole.
class DataSetModel : public QAbstractTableModel {
  Q_OBJECT
  Q_PROPERTY(QString IndexFieldNames READ indexFieldNames WRITE setIndexFieldNames)
  Q_PROPERTY(QString IndexName READ indexName)
 public:
  explicit DataSetModel(DataSet *dataSet, QObject *parent = nullptr);

  DataSet *dataSet() const { return dataSet_; }
  // The field of a column, null when there is none.
  Field *fieldAt(int column) const;
  // The column of a field, -1 when it is not shown.
  int columnOf(const QString &fieldName) const;
  // Keeps the view's current row and the dataset's cursor in step, both ways.
  void attach(QAbstractItemView *view);

  QString indexFieldNames() const;
  void setIndexFieldNames(const QString &fields);
  QString indexName() const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  void reset();
  void rowChanged();

  QPointer<DataSet> dataSet_;
  std::vector<int> columns_;  // field index of each column
  bool syncing_ = false;
};

}  // namespace vorda::data
