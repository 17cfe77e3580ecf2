#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/text/Cp1252.h"

#include <QObject>
#include <QVariant>

int Tag(const QObject *objeto) { return objeto ? objeto->property("tag").toInt() : 0; }

void DefineTag(QObject *objeto, int tag) {
  if (objeto) objeto->setProperty("tag", tag);
}

QString ImeName(const QObject *objeto) { return objeto ? objeto->property("ImeName").toString() : QString(); }

void DefineImeName(QObject *objeto, const QString &nome) {
  if (objeto) objeto->setProperty("ImeName", nome);
}

void ModoTeclado(QWidget *w) { w->window()->setAttribute(Qt::WA_KeyboardFocusChange); }

QColor CorBGR(int cor) {
  const auto v = static_cast<unsigned>(cor);
  return QColor(int(v & 0xFFu), int((v >> 8) & 0xFFu), int((v >> 16) & 0xFFu));
}

// --- Windows-1252 only ---------------------------------------------------------

namespace {
bool cabeNoCp1252(const QString &texto) { return vorda::text::foraDoCp1252(texto).isEmpty(); }
}  // namespace

ValidadorCp1252::ValidadorCp1252(QObject *parent, QValidator *interno) : QValidator(parent), interno_(interno) {
  if (interno_) interno_->setParent(this);
}

QValidator::State ValidadorCp1252::validate(QString &texto, int &posicao) const {
  if (!cabeNoCp1252(texto)) {
    QApplication::beep();
    return Invalid;
  }
  return interno_ ? interno_->validate(texto, posicao) : Acceptable;
}

void ValidadorCp1252::fixup(QString &texto) const {
  if (interno_) interno_->fixup(texto);
}

void AceitaSoCp1252(QLineEdit *edit) {
  auto *atual = const_cast<QValidator *>(edit->validator());
  if (qobject_cast<ValidadorCp1252 *>(atual)) return;
  edit->setValidator(new ValidadorCp1252(edit, atual));
}

void MemoCp1252::keyPressEvent(QKeyEvent *e) {
  if (!e->text().isEmpty() && !cabeNoCp1252(e->text())) {
    QApplication::beep();
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void MemoCp1252::inputMethodEvent(QInputMethodEvent *e) {
  if (!cabeNoCp1252(e->commitString())) {
    QApplication::beep();
    QInputMethodEvent semTexto(e->preeditString(), e->attributes());
    QPlainTextEdit::inputMethodEvent(&semTexto);
    return;
  }
  QPlainTextEdit::inputMethodEvent(e);
}

bool MemoCp1252::canInsertFromMimeData(const QMimeData *source) const {
  return QPlainTextEdit::canInsertFromMimeData(source) && (!source->hasText() || cabeNoCp1252(source->text()));
}

void MemoCp1252::insertFromMimeData(const QMimeData *source) {
  // An empty clipboard or selection offers no format at all, and the text
  // edit does not survive being handed one: such a paste does nothing.
  if (!source || source->formats().isEmpty()) return;
  if (source->hasText() && !cabeNoCp1252(source->text())) {
    QApplication::beep();
    return;
  }
  QPlainTextEdit::insertFromMimeData(source);
}
