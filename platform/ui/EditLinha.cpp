#include "platform/ui/EditLinha.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <memory>

#include "platform/ui/Colagem.h"
#include "platform/ui/Widgets.h"

namespace {
// The text as the edit shows it: a masked text with its blanks, so that
// every character keeps its position.
QString Posicional(const QLineEdit *edit) { return edit->inputMask().isEmpty() ? edit->text() : edit->displayText(); }

// A line edit of no window holding what `edit` holds, blanks of its mask in
// their places, and taking a text as `edit` does: its mask, its length limit
// and its validator.
std::unique_ptr<QLineEdit> Copia(const QLineEdit *edit) {
  auto copia = std::make_unique<QLineEdit>();
  if (edit->inputMask().isEmpty()) {
    copia->setMaxLength(edit->maxLength());
    copia->setText(edit->text());
  } else {
    copia->setInputMask(edit->inputMask());
    // Character by character into its place: a masked text set whole closes
    // up over its blanks.
    const QString mostrado = edit->displayText();
    for (int i = 0; i < mostrado.size() && i < copia->displayText().size(); ++i) {
      if (copia->displayText().at(i) == mostrado.at(i)) continue;
      copia->setSelection(i, 0);
      copia->insert(mostrado.mid(i, 1));
    }
  }
  copia->setValidator(edit->validator());
  return copia;
}

// Whether `texto`, put in at `inicio` of a text that showed `antes`, sits in
// `edit` whole. A masked text keeps its length: what sits where it went in is
// compared.
bool ChegouInteiro(const QLineEdit *edit, const QString &antes, int inicio, const QString &texto) {
  if (!edit->inputMask().isEmpty()) return edit->displayText().mid(inicio, texto.size()) == texto;
  return edit->text() == antes.left(inicio) + texto + antes.mid(inicio);
}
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
  InsereNumPasso(texto);
}

void EditLinha::InsereNumPasso(const QString &texto) {
  Separa();
  Insere(texto);
  Separa();
}

void EditLinha::Separa() {
  // The caret has nowhere to move in an empty unmasked text, where clearing
  // changes nothing and closes the step.
  if (inputMask().isEmpty() && text().isEmpty()) {
    clear();
    return;
  }
  const int cursor = cursorPosition();
  const int inicio = selectionStart();
  const int fim = selectionEnd();
  setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
  // Back exactly where it was: setSelection, unlike a caret move, does not
  // take the mask's blanks into account.
  if (inicio < 0) setSelection(cursor, 0);
  else if (cursor == inicio) setSelection(fim, inicio - fim);
  else setSelection(inicio, fim - inicio);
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

bool EditLinha::EntraInteiro(const QString &texto, int posicao) const {
  const auto copia = Copia(this);
  const QString antes = Posicional(copia.get());
  copia->setSelection(cursorPosition(), 0);
  copia->setCursorPosition(posicao);
  const int inicio = copia->cursorPosition();
  const QString posto = Ajustado(texto);
  copia->insert(posto);
  return ChegouInteiro(copia.get(), antes, inicio, posto);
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
  const int posicao = cursorPositionAt(e->position().toPoint());
  if (texto.isEmpty() || !EntraInteiro(texto, posicao) || !PodeModificar()) {
    e->ignore();
    return;
  }
  setCursorPosition(posicao);
  InsereNumPasso(texto);
  e->acceptProposedAction();
}
