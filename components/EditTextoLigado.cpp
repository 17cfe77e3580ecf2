#include "components/EditTextoLigado.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

#include "components/Colagem.h"

namespace vorda::comp {

namespace {
// QLineEdit's own default: no limit.
constexpr int kSemLimite = 32767;
}  // namespace

EditTextoLigado::EditTextoLigado(int maximo, QWidget *parent) : TDBEdit(parent), limite_(maximo) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (mostrando_) return;
    limite_.Mudou(text().size());
    emit textoAlterado();
  });
  AjustaTeto();
}

void EditTextoLigado::setMaximo(int maximo) {
  limite_.setMaximo(maximo);
  AjustaTeto();
}

QString EditTextoLigado::Texto() const {
  if (text() == mostrado_) return guardado_;
  // The line edit's redo can leave a NUL in the text, which it shows as a
  // blank: no field receives a NUL, and what is saved is what is shown.
  QString texto = text();
  texto.replace(QChar(u'\0'), u' ');
  return texto;
}

QString EditTextoLigado::Ajustado(QString texto) const {
  if (const QValidator *v = validator()) v->fixup(texto);
  return texto;
}

void EditTextoLigado::setTexto(const QString &texto) {
  mostrando_ = true;
  guardado_ = texto;
  limite_.Mostrou(texto.size());
  // A line break shows as the blank the line edit would draw for it; the
  // text holds that blank, so a changed text saves what it showed.
  mostrado_ = texto;
  mostrado_.replace(u'\r', u' ');
  mostrado_.replace(u'\n', u' ');
  // Room first, so the text goes in whole.
  if (inputMask().isEmpty() && mostrado_.size() > maxLength()) setMaxLength(int(mostrado_.size()));
  setText(mostrado_);
  AjustaTeto();
  if (!hasFocus()) setCursorPosition(0);
  mostrando_ = false;
}

void EditTextoLigado::AjustaTeto() {
  // An input mask sets its own length.
  if (!inputMask().isEmpty()) return;
  const int teto =
      limite_.Limita() ? std::max({limite_.Maximo(), int(mostrado_.size()), int(text().size())}) : kSemLimite;
  if (teto == maxLength()) return;
  // setMaxLength sets the text again, which moves the caret to the end.
  const int cursor = cursorPosition();
  const int inicio = selectionStart();
  const int tamanho = int(selectedText().size());
  setMaxLength(teto);
  if (inicio < 0) setCursorPosition(cursor);
  else if (cursor == inicio) setSelection(inicio + tamanho, -tamanho);
  else setSelection(inicio, tamanho);
}

qsizetype EditTextoLigado::Espaco() const {
  // An input mask sets its own length.
  if (!inputMask().isEmpty()) return std::numeric_limits<int>::max();
  return limite_.Espaco(text().size(), selectedText().size());
}

void EditTextoLigado::Cola(QClipboard::Mode modo) {
  if (isReadOnly()) return;
  const QString texto = Ajustado(SemQuebras(QGuiApplication::clipboard()->text(modo)));
  if (texto.isEmpty() && !hasSelectedText()) return;
  insert(texto.left(Espaco()));
}

void EditTextoLigado::keyPressEvent(QKeyEvent *e) {
  if (!isReadOnly() && e->matches(QKeySequence::Paste)) {
    e->accept();
    Cola();
    return;
  }
  const bool digita = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const QString texto = digita ? Ajustado(e->text()) : e->text();
  if (!isReadOnly() && digita && texto.size() > Espaco()) {
    // As a full line edit does: the key types what fits, or nothing.
    e->accept();
    if (Espaco() > 0) insert(texto.left(Espaco()));
    return;
  }
  if (!isReadOnly() && texto != e->text()) {
    // The key types its text as the validator would leave it, so that the
    // line edit keeps it as typed, with its undo history.
    QKeyEvent ajustada(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                       e->nativeModifiers(), texto, e->isAutoRepeat(), e->count(), e->device());
    TDBEdit::keyPressEvent(&ajustada);
    e->setAccepted(ajustada.isAccepted());
    return;
  }
  TDBEdit::keyPressEvent(e);
}

void EditTextoLigado::inputMethodEvent(QInputMethodEvent *e) {
  const QString recebido = e->commitString();
  const qsizetype espaco = Espaco() + e->replacementLength();
  const QString texto = Ajustado(SemQuebras(recebido)).left(std::max<qsizetype>(0, espaco));
  if (texto == recebido) {
    TDBEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent cabe(e->preeditString(), e->attributes());
  cabe.setCommitString(texto, e->replacementStart(), e->replacementLength());
  TDBEdit::inputMethodEvent(&cabe);
  e->setAccepted(cabe.isAccepted());
}

void EditTextoLigado::contextMenuEvent(QContextMenuEvent *e) {
  MenuComColagem(this, e, [this] { Cola(); });
}

void EditTextoLigado::mouseReleaseEvent(QMouseEvent *e) {
  // Where the system has a selection to paste, the middle button pastes it.
  if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Cola(QClipboard::Selection);
    e->accept();
    return;
  }
  TDBEdit::mouseReleaseEvent(e);
}

void EditTextoLigado::dropEvent(QDropEvent *e) {
  const QMimeData *dados = e->mimeData();
  if (isReadOnly() || !dados || !dados->hasText()) {
    TDBEdit::dropEvent(e);
    return;
  }
  // A text moved inside the edit leaves its place as it arrives.
  const bool dentro = e->source() == this && e->dropAction() == Qt::MoveAction;
  const qsizetype espaco = Espaco() + (dentro ? 0 : -selectedText().size());
  const QString inteiro = Ajustado(SemQuebras(dados->text()));
  const QString texto = inteiro.left(std::max<qsizetype>(0, espaco));
  if (texto == dados->text()) {
    TDBEdit::dropEvent(e);
    return;
  }
  // A text that does not go in whole stays whole where it came from: the
  // drop is a copy, or, where the drag allows none or nothing fits, refused.
  const bool copia = texto.size() < inteiro.size() && !dentro && e->dropAction() == Qt::MoveAction;
  if ((copia && !(e->possibleActions() & Qt::CopyAction)) || (texto.isEmpty() && !inteiro.isEmpty())) {
    e->ignore();
    return;
  }
  QMimeData cabe;
  cabe.setText(texto);
  QDropEvent outro(e->position(), e->possibleActions(), &cabe, e->buttons(), e->modifiers(), e->type());
  outro.setDropAction(e->dropAction());
  TDBEdit::dropEvent(&outro);
  e->setDropAction(copia ? Qt::CopyAction : outro.dropAction());
  e->setAccepted(outro.isAccepted());
}

}  // namespace vorda::comp
