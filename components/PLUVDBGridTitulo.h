#pragma once
// Title row and indicator column of the striped grid: fixed cells framed in
// 3-D, titles in the grid's gradient with white text, the sorted column's
// arrow, and the column sorted through a named index in light green with
// black text. The indicator column marks the current row.
#include <QHeaderView>

namespace vorda::comp {

class TPLUVDBGrid;

class PLUVDBGridTitulo : public QHeaderView {
  Q_OBJECT
 public:
  PLUVDBGridTitulo(Qt::Orientation orientacao, TPLUVDBGrid *grade);

 protected:
  void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
  // A title needs its caption in the title font, and room for the arrow
  // when its column is the sorted one.
  QSize sectionSizeFromContents(int logicalIndex) const override;

 private:
  QFont FonteDoTitulo(const QVariant &doModelo) const;

  TPLUVDBGrid *grade_;
};

}  // namespace vorda::comp
