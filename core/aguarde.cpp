/*
 * Builds a fixed, frameless, partly transparent wait box centred on the primary screen: a wrapped
 * bold message on the right, a thin gauge under it, and an hourglass painted on the left. The
 * gauge stays hidden while its maximum is 1, its resting value, and both DefineMaximo and each
 * show reapply that rule.
 */
#include "core/aguarde.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "components/TEvGauge.h"

Tfrmaguarde::Tfrmaguarde(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmaguarde"));
  setWindowTitle(QStringLiteral("Aguarde..."));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowOpacity(220.0 / 255.0);
  setFixedSize(386, 90);
  pST = new QLabel(QStringLiteral("Aguarde..."), this);
  pST->setObjectName(QStringLiteral("pST"));
  // The text sits to the right of the area the hourglass is painted in.
  pST->setGeometry(90, 8, 288, 70);
  pST->setAlignment(Qt::AlignCenter);
  pST->setWordWrap(true);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setBold(true);
  fonte.setPixelSize(16);
  pST->setFont(fonte);
  pST->setStyleSheet(QStringLiteral("color: black;"));
  PROGRESS = new TEvGauge(this);
  PROGRESS->setObjectName(QStringLiteral("PROGRESS"));
  PROGRESS->setGeometry(95, 84, 283, 4);
  PROGRESS->setBoxColor(QColor(128, 255, 0));  // 65408
  PROGRESS->setColor(QColor(64, 128, 128));    // 8421440
  PROGRESS->setBevelStyle(TEvGaugeBevel::bvNone);
  PROGRESS->setGaugeStyle(TEvGaugeStyle::gsBar);
  PROGRESS->setShowPercent(false);
  PROGRESS->setMaxValue(1);
  PROGRESS->setProgress(0);
  // Moves by the difference of the centres, so the box's middle lands on the screen's middle.
  if (const QScreen *tela = QGuiApplication::primaryScreen()) move(tela->geometry().center() - rect().center());
}

void Tfrmaguarde::DefineMaximo(int maximo) {
  PROGRESS->setMaxValue(maximo);
  PROGRESS->setVisible(maximo != 1);
}

void Tfrmaguarde::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  PROGRESS->setVisible(PROGRESS->MaxValue() != 1);
}

void Tfrmaguarde::paintEvent(QPaintEvent *) {
  // The picture of the window: an hourglass drawn on a rounded panel.
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(235, 240, 240));
  p.setPen(QColor(0, 102, 102));
  // Inset so that the outline stays inside the widget.
  p.drawRoundedRect(rect().adjusted(1, 1, -2, -2), 10, 10);
  const QRectF ampulheta(18, 14, 54, 62);
  p.setBrush(QColor(0, 128, 128));
  // Two triangles meeting at the rectangle's centre draw the hourglass.
  const QPointF topo[] = {ampulheta.topLeft(), ampulheta.topRight(), ampulheta.center()};
  const QPointF base[] = {ampulheta.bottomLeft(), ampulheta.bottomRight(), ampulheta.center()};
  p.drawPolygon(topo, 3);
  p.drawPolygon(base, 3);
}
