/*
 * A flat tool button that never takes the focus, placed inside the edits. It shows the first image
 * of a glyph strip, and in its up state it draws two frames over the platform's painting.
 */
#include "components/TEvEditBtnBtn.h"

#include <QPainter>

#include "components/Glifos.h"
#include "components/Moldura.h"

TEvEditBtnBtn::TEvEditBtnBtn(QWidget *parent) : QToolButton(parent) {
  setAutoRaise(true);
  // With no focus of its own, clicking the button leaves the caret and the selection in the edit.
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TEvEditBtnBtn::DefineGlifo(const QPixmap &glifo) {
  const int imagens = vorda::comp::Glifos::NumeroDeImagens(glifo);
  // Each image in a strip is a square as wide as the strip is high. Example: a 64×16 strip holding
  // 4 images yields its leftmost 16×16 square.
  const QPixmap primeira = imagens > 1 ? glifo.copy(0, 0, glifo.height(), glifo.height()) : glifo;
  setIcon(QIcon(primeira));
  setIconSize(primeira.size());
}

void TEvEditBtnBtn::paintEvent(QPaintEvent *e) {
  QToolButton::paintEvent(e);
  // The pressed state keeps only the platform's painting.
  if (isDown()) return;
  QPainter p(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  const QPalette &pal = palette();
  vorda::comp::DesenhaMoldura(p, r, pal.color(QPalette::Button), pal.color(QPalette::WindowText));
  vorda::comp::DesenhaMoldura(p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));
}
