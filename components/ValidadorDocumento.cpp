#include "components/ValidadorDocumento.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "components/Sinal.h"

namespace vorda::comp {

ValidadorDocumento::ValidadorDocumento(QObject *parent) : QObject(parent) {}

// Detaching removes the filter, so the edit does not keep calling a destroyed object.
ValidadorDocumento::~ValidadorDocumento() { setAssociate(nullptr); }

// The argument is ignored; validity is always recomputed from numero_.
void ValidadorDocumento::setValid(bool) { valido_ = IsValid(numero_); }

void ValidadorDocumento::DefineNumero(const QString &numero) {
  if (numero == numero_) return;
  numero_ = numero;
  valido_ = IsValid(numero_);
}

void ValidadorDocumento::setAssociate(QLineEdit *edit) {
  if (edit == associado_) return;
  if (associado_) associado_->removeEventFilter(this);
  associado_ = edit;
  if (associado_) associado_->installEventFilter(this);
}

bool ValidadorDocumento::eventFilter(QObject *objeto, QEvent *evento) {
  if (evento->type() != QEvent::FocusOut || objeto != associado_.data()) return QObject::eventFilter(objeto, evento);
  auto *edit = qobject_cast<QLineEdit *>(objeto);  // null while it is being destroyed
  const auto razao = static_cast<QFocusEvent *>(evento)->reason();
  if (!edit || razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || !edit->isVisible())
    return false;
  if (IsValid(edit->text())) return false;
  if (OnError) OnError(edit);
  else Sinal::Bipe();
  edit->selectAll();
  edit->setFocus(Qt::OtherFocusReason);
  // Returning true consumes the focus-out after the focus has been taken back.
  return true;
}

// "12.3-4" gives [1,2,3,4]. Any other character returns false and leaves the list partly filled.
bool ValidadorDocumento::Digitos(const QString &numero, QList<int> &digitos) {
  digitos.clear();
  for (QChar c : numero) {
    if (c >= u'0' && c <= u'9') digitos.append(c.unicode() - u'0');
    else if (c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_') return false;
  }
  return true;
}

// An empty list gives true, since first() is never reached.
bool ValidadorDocumento::TodosIguais(const QList<int> &digitos) {
  for (int d : digitos)
    if (d != digitos.first()) return false;
  return true;
}

}  // namespace vorda::comp
