#include "components/PLUVDBGridTitulo.h"

#include <QLinearGradient>
#include <QPainter>

#include "components/Moldura.h"
#include "components/TPLUVDBGrid.h"
#include "components/TdmBPL.h"

namespace vorda::comp {

PLUVDBGridTitulo::PLUVDBGridTitulo(Qt::Orientation orientacao, TPLUVDBGrid *grade)
    : QHeaderView(orientacao, grade), grade_(grade) {}

QFont PLUVDBGridTitulo::FonteDoTitulo(const QVariant &doModelo) const {
  // A model's font (the link grids' code columns) takes what it leaves
  // unset from the grid's title font.
  return doModelo.isValid() ? doModelo.value<QFont>().resolve(grade_->TitleFont()) : grade_->TitleFont();
}

QSize PLUVDBGridTitulo::sectionSizeFromContents(int logicalIndex) const {
  QSize tamanho = QHeaderView::sectionSizeFromContents(logicalIndex);
  if (orientation() != Qt::Horizontal || !model()) return tamanho;
  const QVariant fonte = model()->headerData(logicalIndex, Qt::Horizontal, Qt::FontRole);
  const QFontMetrics medidas(FonteDoTitulo(fonte));
  // The frame and the text's inset on both sides, then the arrow and its gap.
  int largura = medidas.horizontalAdvance(model()->headerData(logicalIndex, Qt::Horizontal).toString()) + 8;
  if (grade_->OrdemAtual().coluna == logicalIndex) largura += 16 + 5;
  tamanho.setWidth(largura);
  return tamanho;
}

void PLUVDBGridTitulo::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
  painter->save();
  QLinearGradient gradiente(rect.topLeft(), rect.bottomLeft());
  gradiente.setColorAt(0, grade_->GradientStartColor());
  gradiente.setColorAt(1, grade_->GradientEndColor());

  // Only the titles show the order; the indicator column does not ask for it.
  const TPLUVDBGrid::Ordem ordem = orientation() == Qt::Horizontal ? grade_->OrdemAtual() : TPLUVDBGrid::Ordem{};
  const bool ordenada = orientation() == Qt::Horizontal && ordem.coluna == logicalIndex;
  const bool destacada = ordenada && ordem.indiceNomeado;
  if (destacada) painter->fillRect(rect, TPLUVDBGrid::CorTituloOrdenado());
  else painter->fillRect(rect, gradiente);

  DesenhaMoldura(*painter, rect.adjusted(0, 0, -1, -1), palette().color(QPalette::Light),
                 palette().color(QPalette::Dark));
  const QRect interno = rect.adjusted(1, 1, -1, -1);

  if (orientation() == Qt::Vertical) {
    // Indicator of the current row.
    if (grade_->currentIndex().isValid() && grade_->currentIndex().row() == logicalIndex) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(Qt::black);
      const QPoint c = interno.center();
      painter->drawPolygon(
          QPolygon({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)}));
    }
    painter->restore();
    return;
  }

  const QString legenda = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
  // A model may give a title its own font and colour (the code columns of the link grids).
  const QVariant fonte = model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::FontRole) : QVariant();
  const QVariant cor = model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::ForegroundRole) : QVariant();
  const QFont fonteTitulo = FonteDoTitulo(fonte);
  painter->setFont(fonteTitulo);
  painter->setPen(destacada ? QColor(Qt::black) : cor.isValid() ? cor.value<QColor>() : grade_->TitleFontColor());
  const QVariant alinhamento =
      model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole) : QVariant();
  const Qt::Alignment horizontal =
      alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
  // A caption wider than its column ends in an ellipsis.
  const QRect areaTexto = interno.adjusted(2, 0, -2, 0);
  painter->drawText(areaTexto, int(horizontal | Qt::AlignVCenter),
                    QFontMetrics(fonteTitulo).elidedText(legenda, Qt::ElideRight, areaTexto.width()));

  if (ordenada) {
    const int largura = QFontMetrics(fonteTitulo).horizontalAdvance(legenda);
    const QImage seta =
        TdmBPL::Instancia().ImageListBPL(ordem.descendente ? TdmBPL::SetaDescendente : TdmBPL::SetaAscendente);
    if (horizontal & Qt::AlignRight)
      painter->drawImage(interno.left() + rect.width() - largura - 16, interno.top(), seta);
    else if (!(horizontal & Qt::AlignHCenter)) painter->drawImage(interno.left() + largura + 5, interno.top(), seta);
  }
  painter->restore();
}

}  // namespace vorda::comp
