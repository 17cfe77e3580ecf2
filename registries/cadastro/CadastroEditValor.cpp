/*
 * Keeps the number as typed or as the field gives it in valor_, and shows that raw text only while
 * the edit has the focus. Without the focus it shows the value passed through the display format.
 * Typing and setValor both update valor_, and focus changes only swap which text is shown.
 */
#include "registries/cadastro/CadastroEditValor.h"

#include <QFocusEvent>
#include <QLocale>

#include "platform/data/DisplayFormat.h"
#include "platform/text/FormatoBrasil.h"

TCadastroEditValor::TCadastroEditValor(const QString &formato, int maximo, QWidget *parent)
    : EditTextoLigado(maximo, parent), formato_(formato) {
  // Each keystroke stores the raw text, so Valor() never returns the formatted form.
  connect(this, &QLineEdit::textEdited, this, [this](const QString &texto) {
    valor_ = texto;
    emit valorEditado();
  });
}

QString TCadastroEditValor::Valor() const { return valor_; }

void TCadastroEditValor::setValor(const QString &valor) {
  valor_ = valor;
  // A value written while the user is typing is shown raw, so the formatted text never lands under
  // the cursor.
  setTexto(hasFocus() ? valor_ : Formatado());
}

QString TCadastroEditValor::Formatado() const {
  if (valor_.trimmed().isEmpty()) return QString();
  bool ok = false;
  // The Brazilian form is tried first, so "1234,5" reads as 1234.5 and the money format shows
  // "1.234,50"; only if that fails is the C form with a dot decimal tried.
  double numero = vorda::text::FormatoBrasil::Locale().toDouble(valor_.trimmed(), &ok);
  if (!ok) numero = QLocale::c().toDouble(valor_.trimmed(), &ok);
  // What is no number stays as typed: the field refuses it when written.
  return ok ? vorda::data::FormatFloat(formato_, numero) : valor_;
}

void TCadastroEditValor::focusInEvent(QFocusEvent *e) {
  // The raw text goes in before the base handler runs, so editing starts on it.
  setTexto(valor_);
  EditTextoLigado::focusInEvent(e);
}

void TCadastroEditValor::focusOutEvent(QFocusEvent *e) {
  EditTextoLigado::focusOutEvent(e);
  // The base handler runs first, then the formatted text replaces the raw one.
  setTexto(Formatado());
}
