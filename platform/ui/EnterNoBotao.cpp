#include "platform/ui/EnterNoBotao.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "platform/ui/TeclasPresas.h"

namespace vorda::ui {

bool EnterNoBotao(QObject *receptor, QEvent *evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto *tecla = static_cast<QKeyEvent *>(evento);
  if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
  if (tecla->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
  auto *botao = qobject_cast<QAbstractButton *>(receptor);
  if (!botao || !(qobject_cast<QPushButton *>(botao) || qobject_cast<QToolButton *>(botao))) return false;
  if (!botao->isEnabled() || !botao->isVisible()) return false;
  if (!TeclasPresas::instancia().repeticao(*tecla)) botao->click();
  return true;
}

}  // namespace vorda::ui
