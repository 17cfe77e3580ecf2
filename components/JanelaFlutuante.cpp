/*
 * Ties a window to the object that opened it and lets it be dragged; one connection and the last
 * mouse point are all the state it keeps.
 */
#include "components/JanelaFlutuante.h"

#include <QMouseEvent>
#include <QWidget>

namespace vorda::comp {

void JanelaFlutuante::FechaComDono(QObject *dono) {
  // The earlier owner's connection is dropped first, so only the latest owner closes the window.
  QObject::disconnect(fechaComDono_);
  fechaComDono_ = {};
  if (dono) fechaComDono_ = QObject::connect(dono, &QObject::destroyed, janela_, &QWidget::close);
}

void JanelaFlutuante::Arrasta(const QEvent *evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    ultimo_ = static_cast<const QMouseEvent *>(evento)->globalPosition().toPoint();
  } else if (evento->type() == QEvent::MouseMove) {
    const auto *m = static_cast<const QMouseEvent *>(evento);
    if (m->buttons() & Qt::LeftButton) {
      const QPoint agora = m->globalPosition().toPoint();
      // The move uses only the distance since the last event, which then becomes the new starting
      // point.
      janela_->move(janela_->pos() + agora - ultimo_);
      ultimo_ = agora;
    }
  }
}

}  // namespace vorda::comp
