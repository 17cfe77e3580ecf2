#pragma once
// Paints the data cells of the striped grid: the current row, odd and even
// records and the focused cell in the grid's colours, the text, the grid's
// OnDrawColumnCell hook, then a raised edge on the right and bottom sides.
#include <QStyledItemDelegate>

namespace vorda::comp {

class TPLUVDBGrid;

class PLUVDBGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit PLUVDBGridDelegate(TPLUVDBGrid *grade);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  TPLUVDBGrid *grade_;
};

}  // namespace vorda::comp
