/*
 * Keeps the date in FDate as a day count, separate from the text. A textChanged handler recomputes
 * FDate from every change of the text, except while DefineTextoSemAviso sets the mask and the text
 * under FSettingMask. The mask exists only while the edit has focus: focusInEvent puts it in place
 * with the stored date, and ConcluiSaida decodes the text and shows it again without a mask.
 */
#include "components/TEvDateEdit.h"

#include <QFocusEvent>
#include <QPointer>

#include "components/Formato.h"
#include "components/TFrmDateEdCal.h"

using vorda::comp::Formato;

namespace {
QPointer<TFrmDateEdCal> &calendario() {
  static QPointer<TFrmDateEdCal> c;
  return c;
}
}  // namespace

TEvDateEdit::TEvDateEdit(QWidget *parent)
    : TEvCustomDateEdit(QStringLiteral("DATEED_CALEN"), parent), FDate(Formato::DataVazia) {
  // Skipped while FSettingMask is set, so mask changes neither alter FDate nor emit changed.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (FSettingMask) return;
    FDate = Regras().Valor(TextoPosicional(), true);
    emit changed();
  });
}

TFrmDateEdCal *TEvDateEdit::CalendarioAberto() const { return calendario(); }

TFrmDateEdCal *TEvDateEdit::Calendario() {
  if (!calendario()) calendario() = new TFrmDateEdCal;
  return calendario();
}

QString TEvDateEdit::TextoPintado() const { return FDate == Formato::DataVazia ? QString() : text(); }

void TEvDateEdit::DefineTextoSemAviso(const QString &texto, bool comMascara) {
  FSettingMask = true;
  setInputMask(comMascara ? Regras().Mascara(BaseChar()) : QString());
  setText(texto);
  FSettingMask = false;
}

void TEvDateEdit::Mostra() {
  // setText fires the handler, which recomputes FDate from the shown text; the saved value is
  // restored afterwards so the stored date stays exact.
  const double valor = FDate;
  setText(valor == Formato::DataVazia ? QString() : Regras().Exibe(valor));
  FDate = valor;
  update();
}

void TEvDateEdit::setDateValue(double valor) {
  FDate = valor;
  Mostra();
}

QString TEvDateEdit::DateText() const { return Regras().Exibe(FDate); }

void TEvDateEdit::setDateText(const QString &texto) {
  const auto regras = Regras();
  FDate = regras.Valor(regras.Normaliza(texto));
  Mostra();
}

void TEvDateEdit::AplicaMascara() {
  // While focused, the mask is put in place with an empty text, and Mostra then fills it.
  if (focado_) DefineTextoSemAviso(QString(), true);
  Mostra();
}

void TEvDateEdit::focusInEvent(QFocusEvent *e) {
  // The masked text is set only when the edit was not yet marked as focused, so a repeated
  // focus-in keeps what was typed.
  if (!focado_) {
    DefineTextoSemAviso(FDate == Formato::DataVazia ? QString() : Regras().Exibe(FDate), true);
    focado_ = true;
  }
  TEvCustomDateEdit::focusInEvent(e);
  selectAll();
  update();
}

bool TEvDateEdit::ConcluiSaida() {
  FDate = Regras().Valor(TextoPosicional(), true);
  // The text is shown without a mask; an empty date shows nothing.
  DefineTextoSemAviso(FDate == Formato::DataVazia ? QString() : Regras().Exibe(FDate), false);
  return true;
}

void TEvDateEdit::EscolheData(const QDate &data) {
  setDateValue(Formato::DiaDe(data));
  setFocus(Qt::OtherFocusReason);
  selectAll();
}
