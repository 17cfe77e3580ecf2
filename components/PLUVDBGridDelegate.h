#pragma once
// Paints the data cells of the striped grid: the current row, odd and even
// records and the focused cell in the grid's colours, the text, the grid's
// OnDrawColumnCell hook, then a raised edge on the right and bottom sides.
// A cell the grid edits as text is edited in a single-line edit of the
// program's (see EditLinha).
#include <QStyledItemDelegate>

namespace vorda::comp {

class TPLUVDBGrid;

// Frames the cell `celula` two pixels wide in black, inside its bounds: the
// current cell of a grid whose cells keep a colour of their own.
void MolduraDaCelula(QPainter *painter, const QRect &celula);

class PLUVDBGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit PLUVDBGridDelegate(TPLUVDBGrid *grade);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  TPLUVDBGrid *grade_;
};

}  // namespace vorda::comp
