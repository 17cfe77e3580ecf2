/*
 * Gives the date edit its masks, its calendar and the check made when focus leaves, on top of
 * EditComBotao. Every check builds a fresh RegrasData through Regras from the edit's clock, pivot
 * and century, so a changed setting applies on the next use. On leaving, the positional text is
 * normalised, then refused or completed, and its year is checked before the base class finishes
 * the focus change.
 */
#include "components/TEvCustomDateEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "components/Formato.h"
#include "components/TFrmDateEdCal.h"
#include "platform/ui/Dialogos.h"

using vorda::comp::Formato;
using vorda::comp::RegrasData;

TEvCustomDateEdit::TEvCustomDateEdit(const QString &recursoGlifo, QWidget *parent)
    : EditComBotao(recursoGlifo, parent) {}

void TEvCustomDateEdit::setBaseChar(QChar c) {
  // A null character is ignored, and an unchanged one skips rebuilding the mask.
  if (c.isNull() || c == baseChar_) return;
  baseChar_ = c;
  AplicaMascara();
}

void TEvCustomDateEdit::setCentury(bool century) {
  if (century == century_) return;
  century_ = century;
  AplicaMascara();
}

bool TEvCustomDateEdit::DateEmpty() const { return DateValue() == Formato::DataVazia; }

QDate TEvCustomDateEdit::Data() const { return Formato::DataDe(DateValue()); }

RegrasData TEvCustomDateEdit::Regras() const {
  RegrasData r;
  r.hoje = relogio_ ? relogio_() : QDate::currentDate();
  r.overCentury = overCentury_;
  r.century = century_;
  return r;
}

QString TEvCustomDateEdit::TextoPosicional() const {
  // With a mask, displayText keeps each character at its position; the blank character becomes a
  // space, which RegrasData reads as empty.
  if (inputMask().isEmpty()) return text();
  QString s = displayText();
  s.replace(baseChar_, u' ');
  return s;
}

void TEvCustomDateEdit::ShowCalendar() {
  if (!PodeAbrirCalendario()) return;
  TFrmDateEdCal *cal = Calendario();
  // The calendar belongs to the edit's window: inside a modal window it then
  // takes clicks and keys like the window itself does.
  if (cal->parentWidget() != window()) {
    const bool visivel = cal->isVisible();
    cal->setParent(window(), cal->windowFlags());
    if (visivel) cal->show();
  }
  const QDate data = DateEmpty() ? Regras().hoje : Data();
  cal->Prepara(this, data);

  // Below the edit, or to its left / above it near the screen's edges.
  const QPoint p = mapToGlobal(QPoint(0, 0));
  const QRect tela = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
  // When the point 179 pixels right of the edit would pass the screen's right edge, the calendar
  // is aligned to the edit's right side instead: on a screen 1920 wide, an edit at x 1800 gives
  // 1979 > 1920. The 131 pixels do the same for the bottom edge.
  const int x = p.x() + 179 > tela.right() + 1 ? p.x() + width() - cal->width() - 2 : p.x() - 2;
  const int y = p.y() + 131 > tela.bottom() + 1 ? p.y() - cal->height() - 2 : p.y() + height() - 3;
  cal->move(x, y);
  if (CalendarioModal()) {
    cal->exec();
  } else {
    cal->show();
    cal->raise();
    cal->activateWindow();
  }
}

void TEvCustomDateEdit::keyPressEvent(QKeyEvent *e) {
  const QString t = TextoDaTecla(e);
  if ((t == QLatin1String("c") || t == QLatin1String("C")) && BotaoAtivo()) {
    e->accept();
    ClicaBotao();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    TeclaEsc();
    e->ignore();  // the window's cancel button sees it too
    return;
  }
  if (TeclaModifica(e, t) && !isReadOnly() && !PodeModificar()) {
    e->accept();
    return;
  }
  if (t == QLatin1String(".")) {  // "." types the date separator
    DigitaSeparador(e, Qt::Key_Slash, Formato::SeparadorData);
    return;
  }
  EditComBotao::keyPressEvent(e);
}

void TEvCustomDateEdit::focusOutEvent(QFocusEvent *e) {
  // The check runs once per focus, and only when SaidaVerificada accepts this exit; otherwise the
  // base class handles the event alone.
  if (!focado_ || !SaidaVerificada(e)) {
    EditComBotao::focusOutEvent(e);
    return;
  }
  const RegrasData regras = Regras();
  const QString normal = regras.Normaliza(TextoPosicional());
  const bool vazio = RegrasData::Vazio(normal);
  const bool valida = RegrasData::Valida(regras.Decodifica(normal));
  // With assumeDefault_ set, an invalid date is completed instead of refused, so "31/02/2023"
  // becomes "28/02/2023".
  if (!vazio && !valida && !assumeDefault_) {
    EditComBotao::focusOutEvent(e);
    ErroData();
    return;
  }
  if (!vazio) {
    const QString completo = regras.Completa(normal);
    // The year is checked after completion, so a short year already carries its century.
    if (!AnoAceito(completo)) {
      EditComBotao::focusOutEvent(e);
      RecusaAno(completo);
      return;
    }
    setText(completo);
  }
  EditComBotao::focusOutEvent(e);
  // focado_ is cleared only when ConcluiSaida reports the exit finished; a refused exit is checked
  // again on the next one.
  if (ConcluiSaida()) {
    focado_ = false;
    update();
  }
}

bool TEvCustomDateEdit::AnoAceito(const QString &completo) const {
  return RegrasData::AnoAceito(Regras().Decodifica(completo).ano);
}

void TEvCustomDateEdit::RecusaAno(const QString &completo) {
  const int ano = Regras().Decodifica(completo).ano;
  vorda::ui::caixa(QStringLiteral("O ano %1 está fora dos anos aceitos (%2 a %3). Verifique a data digitada.")
                       .arg(ano, 4, 10, QLatin1Char('0'))
                       .arg(RegrasData::kPrimeiroAno)
                       .arg(RegrasData::kUltimoAno),
                   QStringLiteral("Atenção"), vorda::ui::Icone::Aviso);
  ErroData();
}
