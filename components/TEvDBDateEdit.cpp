/*
 * Binds a date edit to a field: MostraTexto turns the field's date into masked text,
 * ValorParaGravar turns the typed text back into a value when the edit is left, and EscolheData
 * takes a day from the calendar. All three go through Regras(), so today's date and the century
 * settings shape both what is shown and how a partial date is completed. Every edit of this class
 * shares one calendar window, held in a guarded static pointer.
 */
#include "components/TEvDBDateEdit.h"

#include <QFocusEvent>
#include <QPointer>

#include "components/CampoLocal.h"
#include "components/Formato.h"
#include "components/TFrmDateEdCal.h"

using vorda::comp::Formato;
using vorda::comp::RegrasData;

namespace {
// The QPointer turns null when the calendar window is deleted, so Calendario() builds a new one on
// the next use.
QPointer<TFrmDateEdCal> &calendario() {
  static QPointer<TFrmDateEdCal> c;
  return c;
}
}  // namespace

// MostraCampo runs at once so that the mask and the field's value, or an empty text, are in place
// before the first paint.
TEvDBDateEdit::TEvDBDateEdit(QWidget *parent) : EditLigado(QStringLiteral("DBDATEED_CALEN"), parent) {
  LigaAvisos(&TEvDBDateEdit::editado, &TEvDBDateEdit::changed);
  MostraCampo();
}

TEvDBDateEdit::~TEvDBDateEdit() = default;

void TEvDBDateEdit::MostraTexto() {
  const QVariant v = ligacao_.campo()->Valor();
  const QDate data = v.isNull() ? QDate() : v.toDate();
  const QString mascara = Regras().Mascara(BaseChar());
  const QString texto = data.isValid() ? Regras().Exibe(Formato::DiaDe(data)) : QString();
  // The same text is left alone, so a refresh (the record entering edit at
  // the first key) keeps the caret and the selection.
  const bool mascaraMudou = inputMask() != mascara;
  // For a null field, a text holding nothing but date separators already counts as shown, so the
  // empty mask is not rewritten.
  const bool igual = texto.isEmpty() ? QString(text()).remove(Formato::SeparadorData).isEmpty() : text() == texto;
  if (mascaraMudou) setInputMask(mascara);
  // Setting a new mask reformats the text, so the text is written again whenever the mask changed,
  // even when it looked equal.
  if (mascaraMudou || !igual) setText(texto);
}

double TEvDBDateEdit::DateValue() const {
  const RegrasData regras = Regras();
  return regras.Valor(regras.Normaliza(TextoPosicional()));
}

QString TEvDBDateEdit::TextoPintado() const { return DateEmpty() ? QString() : text(); }

bool TEvDBDateEdit::ValorParaGravar(QVariant &valor) {
  const RegrasData regras = Regras();
  const QString normal = regras.Normaliza(TextoPosicional());
  // Emptiness is tested before validity, so a blanked edit writes null instead of raising the date
  // error.
  if (RegrasData::Vazio(normal)) {
    valor = QVariant();
  } else if (RegrasData::Valida(regras.Decodifica(normal)) || AssumeDefault()) {
    const QString completo = regras.Completa(normal);
    // The year is checked on the completed text, because completion may supply a year the user
    // never typed.
    if (!AnoAceito(completo)) {
      RecusaAno(completo);
      return false;
    }
    valor = Formato::DataDe(regras.Valor(completo));
  } else {
    ErroData();
    return false;
  }
  return true;
}

bool TEvDBDateEdit::ConcluiSaida() { return GravaESai(); }

bool TEvDBDateEdit::PodeAbrirCalendario() const { return ligacao_.campo()->PodeEditar(); }

bool TEvDBDateEdit::BotaoAtivo() const { return ligacao_.campo()->TemCampo(); }

TFrmDateEdCal *TEvDBDateEdit::CalendarioAberto() const { return calendario(); }

TFrmDateEdCal *TEvDBDateEdit::Calendario() {
  if (!calendario()) calendario() = new TFrmDateEdCal;
  return calendario();
}

void TEvDBDateEdit::EscolheData(const QDate &data) {
  // When the field cannot enter editing, the chosen day is dropped and the focus stays where it
  // was.
  if (!ligacao_.campo()->Edita()) return;
  EntraEmFoco();  // now, so the focus arriving later does not reload the field over the date
  setFocus(Qt::OtherFocusReason);
  setText(Regras().Exibe(Formato::DiaDe(data)));
  selectAll();
}
