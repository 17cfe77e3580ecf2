#include "platform/ui/EditLinha.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include "platform/ui/Colagem.h"
#include "platform/ui/Widgets.h"

namespace {
// The text as the edit shows it: a masked text with its blanks, so that
// every character keeps its position.
QString Posicional(const QLineEdit *edit) { return edit->inputMask().isEmpty() ? edit->text() : edit->displayText(); }
}  // namespace

EditLinha::EditLinha(QWidget *parent) : QLineEdit(parent) { AceitaSoCp1252(this); }

EditLinha::EditLinha(const QString &texto, QWidget *parent) : QLineEdit(texto, parent) { AceitaSoCp1252(this); }

QString EditLinha::Ajustado(QString texto) const {
  if (const QValidator *v = validator()) v->fixup(texto);
  return texto;
}

void EditLinha::Insere(const QString &texto) { insert(Ajustado(texto)); }

void EditLinha::Cola(QClipboard::Mode modo) {
  if (isReadOnly()) return;
  const QString texto = vorda::ui::SemQuebras(QGuiApplication::clipboard()->text(modo));
  if (texto.isEmpty() || !PodeModificar()) return;
  Insere(texto);
}

void EditLinha::keyPressEvent(QKeyEvent *e) {
  if (!isReadOnly() && e->matches(QKeySequence::Paste)) {
    e->accept();
    Cola(QClipboard::Clipboard);
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void EditLinha::mouseReleaseEvent(QMouseEvent *e) {
  // Where the system has a selection to paste, the middle button pastes it
  // at the caret its press placed.
  if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Cola(QClipboard::Selection);
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void EditLinha::contextMenuEvent(QContextMenuEvent *e) {
  vorda::ui::MenuComColagem(this, e, [this] { Cola(QClipboard::Clipboard); });
}

bool EditLinha::ChegouInteiro(const QString &antes, int inicio, const QString &texto) const {
  if (!inputMask().isEmpty()) return displayText().mid(inicio, texto.size()) == texto;
  return text() == antes.left(inicio) + texto + antes.mid(inicio);
}

void EditLinha::dropEvent(QDropEvent *e) {
  const QMimeData *dados = e->mimeData();
  if (isReadOnly() || !dados || !dados->hasText() || e->source() == this) {
    QLineEdit::dropEvent(e);
    return;
  }
  // The caret the drag showed goes, as after the toolkit's own drop.
  QDragLeaveEvent fim;
  QLineEdit::dragLeaveEvent(&fim);
  // The edit takes the text as the user's own change: with the focus, so
  // that it is in its editing state (a date's mask, a number without its
  // separators) and its checks run when it is left.
  setFocus(Qt::OtherFocusReason);
  const QString texto = vorda::ui::SemQuebras(dados->text());
  if (texto.isEmpty() || !PodeModificar()) {
    e->ignore();
    return;
  }
  const QString antes = Posicional(this);
  const QString textoAntes = text();
  setCursorPosition(cursorPositionAt(e->position().toPoint()));
  const int inicio = cursorPosition();
  Insere(texto);
  if (ChegouInteiro(antes, inicio, Ajustado(texto))) {
    e->acceptProposedAction();
    return;
  }
  const bool chegouParte = Posicional(this) != antes;
  if (chegouParte && (e->possibleActions() & Qt::CopyAction)) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return;
  }
  if (chegouParte) {
    // No copy allowed: what arrived goes back, through the undo history when
    // it holds just this change.
    undo();
    if (Posicional(this) != antes) setText(textoAntes);
    setCursorPosition(inicio);
  }
  e->ignore();
}
