/*
 * Filters events so that Enter clicks the focused push or tool button. When a push button is
 * polished, its auto-default is switched off unless it sits in a button box. For each event the
 * filter either passes it on by returning false or takes it by returning true.
 */
#include "platform/ui/EnterNoBotao.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "platform/ui/TeclasPresas.h"

namespace vorda::ui {

namespace {

// A push button of the program's own windows becomes the default only when
// its window says so.
void SemPadraoPorSi(QObject *receptor) {
  auto *botao = qobject_cast<QPushButton *>(receptor);
  if (!botao || botao->isDefault()) return;
  // A button inside a QDialogButtonBox, at any depth, keeps its auto-default.
  for (const QObject *p = botao->parent(); p; p = p->parent())
    if (qobject_cast<const QDialogButtonBox *>(p)) return;
  botao->setAutoDefault(false);
}

}  // namespace

bool EnterNoBotao(QObject *receptor, QEvent *evento) {
  if (evento->type() == QEvent::Polish) {
    SemPadraoPorSi(receptor);
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;
  const auto *tecla = static_cast<QKeyEvent *>(evento);
  if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
  // Only the keypad modifier is allowed, so Shift+Enter or Ctrl+Enter passes on.
  if (tecla->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
  auto *botao = qobject_cast<QAbstractButton *>(receptor);
  if (!botao || !(qobject_cast<QPushButton *>(botao) || qobject_cast<QToolButton *>(botao))) return false;
  if (!botao->isEnabled() || !botao->isVisible()) return false;
  // A repeat from a held key is still taken, so it neither clicks again nor reaches the button.
  if (!TeclasPresas::instancia().repeticao(*tecla)) botao->click();
  return true;
}

}  // namespace vorda::ui
