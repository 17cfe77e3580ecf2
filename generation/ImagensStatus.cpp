/*
 * Draws the five status icons on demand, keeps each one cached after its first use, and lets a
 * grid cell show the icon its value selects. ImagemStatus builds an icon through desenha only the
 * first time its index is asked for. TStatusDelegate fills the cell background and then draws that
 * cached icon, using a caller-given function to turn the cell value into the index.
 */
#include "generation/ImagensStatus.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Mark coordinates are fixed pixel positions for a 16-pixel square, so only the disc follows
// kTamanhoImagemStatus. The disc is inset by one pixel so its antialiased edge stays inside the
// pixmap.
QPixmap desenha(int indice) {
  const int t = kTamanhoImagemStatus;
  QPixmap p(t, t);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF disco(1, 1, t - 2, t - 2);
  QPen traco(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const auto poeDisco = [&g, &disco](const QColor &borda, const QColor &cor) {
    g.setPen(borda);
    g.setBrush(cor);
    g.drawEllipse(disco);
  };
  switch (indice) {
    case 0:  // faulty data: a red disc with a cross
      poeDisco(QColor(140, 20, 20), QColor(214, 40, 40));
      g.setPen(traco);
      g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
      g.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
      break;
    case 1: {  // success: a green disc with a tick
      poeDisco(QColor(20, 110, 30), QColor(46, 160, 60));
      g.setPen(traco);
      QPainterPath visto;
      visto.moveTo(4.5, 8.5);
      visto.lineTo(7.0, 11.0);
      visto.lineTo(11.5, 5.5);
      // The brush is cleared so the open tick path is only stroked, not filled with the disc
      // colour poeDisco left set.
      g.setBrush(Qt::NoBrush);
      g.drawPath(visto);
      break;
    }
    case 2:  // being filled: a blue disc with three dots
      poeDisco(QColor(20, 60, 140), QColor(50, 110, 210));
      g.setPen(Qt::NoPen);
      g.setBrush(Qt::white);
      for (double x : {4.5, 8.0, 11.5}) g.drawEllipse(QPointF(x, 8.0), 1.3, 1.3);
      break;
    case 3: {  // warning or not generated: a yellow triangle with "!"
      QPainterPath triangulo;
      triangulo.moveTo(8.0, 1.0);
      triangulo.lineTo(15.0, 14.5);
      triangulo.lineTo(1.0, 14.5);
      triangulo.closeSubpath();
      g.setPen(QColor(150, 110, 0));
      g.setBrush(QColor(245, 195, 30));
      g.drawPath(triangulo);
      g.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
      g.drawLine(QPointF(8.0, 5.5), QPointF(8.0, 9.5));
      g.drawPoint(QPointF(8.0, 12.2));
      break;
    }
    case 4:  // no information: a grey disc with a bar
      poeDisco(QColor(100, 100, 100), QColor(160, 160, 160));
      g.setPen(traco);
      g.drawLine(QPointF(4.5, 8.0), QPointF(11.5, 8.0));
      break;
    default: break;
  }
  return p;
}

}  // namespace

QPixmap ImagemStatus(int indice) {
  // Out-of-range indexes return before touching the function-static cache, whose slots stay null
  // until first drawn.
  if (indice < 0 || indice >= kQuantidadeImagensStatus) return {};
  static QPixmap imagens[kQuantidadeImagensStatus];
  if (imagens[indice].isNull()) imagens[indice] = desenha(indice);
  return imagens[indice];
}

TStatusDelegate::TStatusDelegate(std::function<int(const QVariant &)> indice, QObject *parent)
    : QStyledItemDelegate(parent), indice_(std::move(indice)) {}

void TStatusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  const bool selecionada = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup grupo = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
  // Selected cells take the palette highlight. Otherwise the item's own background is used, and
  // when it has none, the base or alternate-row colour, so striped grids stay striped.
  QBrush fundo =
      selecionada ? option.palette.brush(grupo, QPalette::Highlight) : index.data(Qt::BackgroundRole).value<QBrush>();
  if (fundo.style() == Qt::NoBrush)
    fundo = option.palette.brush(
        grupo, (option.features & QStyleOptionViewItem::Alternate) ? QPalette::AlternateBase : QPalette::Base);
  painter->fillRect(option.rect, fundo);
  // Without an index function the index is -1, and only the background is painted.
  const QPixmap imagem = ImagemStatus(indice_ ? indice_(index.data(Qt::EditRole)) : -1);
  if (!imagem.isNull()) painter->drawPixmap(option.rect.topLeft() + QPoint(1, 1), imagem);
}

QSize TStatusDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
  // The 16-pixel icon plus a 1-pixel margin on each side gives 18 by 18.
  return {kTamanhoImagemStatus + 2, kTamanhoImagemStatus + 2};
}
