#pragma once
// The status images of the generation window: one small icon per file
// status (0 to 4), used by the file grid, its legend and the error grid.
#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>

// Index of the image by file status: 0 faulty data, 1 success, 2 being
// filled, 3 warning or not generated here, 4 no information.
inline constexpr int kQuantidadeImagensStatus = 5;
inline constexpr int kTamanhoImagemStatus = 16;

// The image of `indice`; an index out of range gives an empty pixmap.
QPixmap ImagemStatus(int indice);

// Paints a cell as the status image its value selects, 1 pixel in from the
// cell's top-left corner over the cleared cell, without text.
class TStatusDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // `indice` turns the cell's value (EditRole) into an image index.
  TStatusDelegate(std::function<int(const QVariant &)> indice, QObject *parent = nullptr);

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  std::function<int(const QVariant &)> indice_;
};
