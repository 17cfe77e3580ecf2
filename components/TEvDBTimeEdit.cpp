/*
 * Binds a time edit to a field through RegrasHora, which builds the mask and the display from
 * ShowSeconds and BaseChar. MostraTexto renders the field's time. On leaving, focusOutEvent
 * normalises the text, refuses an invalid time, rewrites the text in its full form and calls
 * GravaESai. That in turn reaches ValorParaGravar, which repeats the validity check before
 * anything is written.
 */
#include "components/TEvDBTimeEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "components/Formato.h"
#include "components/RegrasHora.h"

using vorda::comp::RegrasHora;

TEvDBTimeEdit::TEvDBTimeEdit(QWidget *parent) : EditLigado(QString(), parent) {
  LigaAvisos(&TEvDBTimeEdit::editado, &TEvDBTimeEdit::changed);
  MostraCampo();
}

TEvDBTimeEdit::~TEvDBTimeEdit() = default;

void TEvDBTimeEdit::setShowSeconds(bool mostra) {
  showSeconds_ = mostra;
  // The mask depends on ShowSeconds, so the text is rebuilt with the new mask.
  MostraCampo();
}

void TEvDBTimeEdit::setBaseChar(QChar c) {
  if (c.isNull()) return;
  baseChar_ = c;
  MostraCampo();
}

void TEvDBTimeEdit::MostraTexto() {
  const QString mascara = RegrasHora::Mascara(showSeconds_, baseChar_);
  const QString texto = RegrasHora::Exibe(ligacao_.campo()->Valor().toTime(), showSeconds_);
  if (inputMask() != mascara) setInputMask(mascara);
  // The same text is left alone, so a refresh keeps the caret and the selection.
  if (text() != texto) setText(texto);
}

QTime TEvDBTimeEdit::TimeValue() const {
  const QString normal = RegrasHora::Normaliza(text());
  // An invalid text reads as midnight here, and this path never raises an error.
  return RegrasHora::Valida(normal) ? RegrasHora::Valor(normal) : QTime(0, 0);
}

bool TEvDBTimeEdit::ValorParaGravar(QVariant &valor) {
  const QString normal = RegrasHora::Normaliza(text());
  if (!RegrasHora::Valida(normal)) {
    Recusa(OnTimeError);
    return false;
  }
  valor = RegrasHora::Valor(normal);
  return true;
}

void TEvDBTimeEdit::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) {
    Restaura();
    e->ignore();  // the window's cancel button sees it too
    return;
  }
  const QString t = TextoDaTecla(e);
  // A key that would change the text is swallowed when the edit accepts keys but the field cannot
  // be modified.
  if (TeclaModifica(e, t) && !isReadOnly() && !PodeModificar()) {
    e->accept();
    return;
  }
  if (t == QLatin1String(".")) {
    DigitaSeparador(e, Qt::Key_Colon, vorda::comp::Formato::SeparadorHora);  // "." types the time separator
    return;
  }
  EditComBotao::keyPressEvent(e);
}

void TEvDBTimeEdit::focusOutEvent(QFocusEvent *e) {
  EditComBotao::focusOutEvent(e);
  if (!focado_ || !SaidaVerificada(e)) return;
  const QString normal = RegrasHora::Normaliza(text());
  if (!RegrasHora::Valida(normal)) {
    Recusa(OnTimeError);
    return;
  }
  // The full form is written back before saving, so the text shows exactly what is stored.
  setText(RegrasHora::Exibe(RegrasHora::Valor(normal), showSeconds_));
  GravaESai();
}
