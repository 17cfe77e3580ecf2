/*
 * Paints each data cell in a fixed order inside a saved and restored painter state: the
 * background, the elided text, the grid's OnDrawColumnCell hook, the mark column's image over a
 * fresh background, then the edge lines. createEditor keeps the toolkit's editor unless that
 * editor is a line edit.
 */
#include "components/PLUVDBGridDelegate.h"

#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "components/TPLUVDBGrid.h"
#include "components/TdmBPL.h"
#include "platform/ui/EditLinha.h"

namespace vorda::comp {

// Each edge is a two-pixel band inside the cell: for a cell with top 10 and bottom 29, the bottom
// band covers rows 28 and 29.
void MolduraDaCelula(QPainter *painter, const QRect &celula) {
  constexpr int kLargura = 2;
  const QColor cor(Qt::black);
  painter->fillRect(QRect(celula.left(), celula.top(), celula.width(), kLargura), cor);
  painter->fillRect(QRect(celula.left(), celula.bottom() - kLargura + 1, celula.width(), kLargura), cor);
  painter->fillRect(QRect(celula.left(), celula.top(), kLargura, celula.height()), cor);
  painter->fillRect(QRect(celula.right() - kLargura + 1, celula.top(), kLargura, celula.height()), cor);
}

PLUVDBGridDelegate::PLUVDBGridDelegate(TPLUVDBGrid *grade) : QStyledItemDelegate(grade), grade_(grade) {}

void PLUVDBGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  const bool focada = grade_->CelulaFocada(index);
  const QColor fundo = focada ? grade_->CorFoco() : grade_->CorDaLinha(index.row());
  painter->save();
  painter->fillRect(option.rect, fundo);

  QVariant alinhamento = index.data(Qt::TextAlignmentRole);
  // Only the horizontal bits of the model's alignment are kept, and the text is always centred
  // vertically; when there is no alignment, the text goes left.
  const Qt::Alignment horizontal =
      alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
  painter->setFont(option.font);
  painter->setPen(focada ? QColor(Qt::black) : grade_->palette().color(QPalette::Text));
  // A text wider than its column ends in an ellipsis.
  const QRect texto = option.rect.adjusted(2, 0, -2, 0);
  painter->drawText(
      texto, int(horizontal | Qt::AlignVCenter),
      QFontMetrics(option.font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, texto.width()));

  if (grade_->OnDrawColumnCell) grade_->OnDrawColumnCell(painter, option.rect, index, focada);

  if (grade_->ColunaDaMarca(index.column())) {
    // The mark hides the field's text, centred at the top of the cell.
    painter->fillRect(option.rect, fundo);
    // The image starts 8 pixels left of the column's middle, so an image 16 pixels wide is
    // centred: a column 60 wide gives x = left + 22.
    const int x = option.rect.left() + int(std::lrint(grade_->columnWidth(index.column()) / 2.0 - 8));
    painter->drawImage(x, option.rect.top() + 1,
                       TdmBPL::Instancia().ImageListBPL(grade_->ImagemDaMarca(index.data(Qt::DisplayRole).toString())));
  }

  // Raised inner edge on the right and bottom sides.
  const QRect r = option.rect.adjusted(0, -1, 0, 1);
  // The rectangle is stretched one pixel up and down, so the bottom line falls on
  // option.rect.bottom().
  painter->setPen(grade_->palette().color(QPalette::Dark));
  painter->drawLine(r.right(), r.top(), r.right(), r.bottom() - 1);
  painter->drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
  painter->restore();
}

QWidget *PLUVDBGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const {
  QWidget *padrao = QStyledItemDelegate::createEditor(parent, option, index);
  // The toolkit's editor of a text (a line edit) gives way to the program's.
  if (!qobject_cast<QLineEdit *>(padrao)) return padrao;
  // The default editor is built only to learn its type; a line edit is deleted at once, and a
  // frameless EditLinha with the same parent takes its place.
  delete padrao;
  auto *edit = new EditLinha(parent);
  edit->setFrame(false);
  return edit;
}

}  // namespace vorda::comp
