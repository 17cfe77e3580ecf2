#include "components/EditTextoLigado.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

#include "platform/ui/Colagem.h"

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

qsizetype EditTextoLigado::Espaco(qsizetype selecionados) const {
  // An input mask sets its own length.
  if (!inputMask().isEmpty()) return std::numeric_limits<int>::max();
  return limite_.Espaco(text().size(), selecionados);
}

void EditTextoLigado::Insere(const QString &texto) { insert(Ajustado(texto).left(Espaco())); }

bool EditTextoLigado::EntraInteiro(const QString &texto, int posicao) const {
  // The caret put at `posicao` leaves nothing selected.
  return Ajustado(texto).size() <= Espaco(0) && TDBEdit::EntraInteiro(texto, posicao);
}

void EditTextoLigado::keyPressEvent(QKeyEvent *e) {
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
  const QString texto = Ajustado(vorda::ui::SemQuebras(recebido)).left(std::max<qsizetype>(0, espaco));
  if (texto == recebido) {
    TDBEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent cabe(e->preeditString(), e->attributes());
  cabe.setCommitString(texto, e->replacementStart(), e->replacementLength());
  TDBEdit::inputMethodEvent(&cabe);
  e->setAccepted(cabe.isAccepted());
}

}  // namespace vorda::comp
