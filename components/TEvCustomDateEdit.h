#pragma once
// What the two date edits share: the day-first mask, the typed-text rules on
// leaving (completion or refusal), the "." and "C" keys, the calendar
// button, the century settings and the injectable "today".
#include <QDate>
#include <functional>

#include "components/EditComBotao.h"
#include "components/RegrasData.h"

class TFrmDateEdCal;

class TEvCustomDateEdit : public vorda::comp::EditComBotao {
  Q_OBJECT
 public:
  using Relogio = std::function<QDate()>;

  bool AssumeDefault() const { return assumeDefault_; }
  void setAssumeDefault(bool assume) { assumeDefault_ = assume; }
  bool AutoHideCalendar() const { return autoHideCalendar_; }
  void setAutoHideCalendar(bool esconde) { autoHideCalendar_ = esconde; }
  QChar BaseChar() const { return baseChar_; }
  // The null character is ignored.
  void setBaseChar(QChar c);
  bool Century() const { return century_; }
  void setCentury(bool century);
  int OverCentury() const { return overCentury_; }
  // 0 switches the pivot off; values are kept within 0..99.
  void setOverCentury(int pivo) { overCentury_ = qBound(0, pivo, 99); }

  // Fired when a date is refused; when unassigned the default beep sounds.
  Evento OnDateError;

  // The date as a day count (day 0 = 30 December 1899); DataVazia for none.
  virtual double DateValue() const = 0;
  bool DateEmpty() const;
  // The date, or a null QDate when empty.
  QDate Data() const;

  // Opens the calendar for this edit (see CalendarioModal()).
  void ShowCalendar();
  // The calendar the edits of this kind share; null before its first use.
  virtual TFrmDateEdCal *CalendarioAberto() const = 0;

  // Where "today" comes from; QDate::currentDate when unset.
  void setRelogio(Relogio relogio) { relogio_ = std::move(relogio); }
  // The text rules with today's date and this edit's century settings.
  vorda::comp::RegrasData Regras() const;

  // Called by the calendar when the user chooses `data`.
  virtual void EscolheData(const QDate &data) = 0;
  // Called by the calendar when it closes: a date typed next starts at the
  // day, wherever the next click falls (the edit kept its caret while the
  // calendar was open).
  void CalendarioFechado() { EntraDeNovo(); }

 signals:
  // Every change of the text the edit reports (see the subclasses).
  void changed();

 protected:
  TEvCustomDateEdit(const QString &recursoGlifo, QWidget *parent);

  // The plain edit's calendar is modal, the data-aware one's modeless.
  virtual bool CalendarioModal() const = 0;
  virtual bool PodeAbrirCalendario() const { return true; }
  // The shared calendar of this kind, created on first use.
  virtual TFrmDateEdCal *Calendario() = 0;
  // After the exit checks have passed: store or write the date. False when
  // the edit refused the exit (the focus is then already back).
  virtual bool ConcluiSaida() = 0;
  // The mask or the display changed (century or blank character).
  virtual void AplicaMascara() = 0;
  // Esc: the data-aware edit brings the stored value back.
  virtual void TeclaEsc() {}

  // The text with mask blanks as spaces, so day, month and year keep their
  // positions.
  QString TextoPosicional() const;
  // Date error: OnDateError or the beep, all selected, focus kept.
  void ErroData() { Recusa(OnDateError); }
  // Whether the year of the completed text `completo` is one of the
  // accounting's years.
  bool AnoAceito(const QString &completo) const;
  // The message for such a year, then the date error.
  void RecusaAno(const QString &completo);

  void AbrePopup() override { ShowCalendar(); }
  void keyPressEvent(QKeyEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  bool assumeDefault_ = true;
  bool autoHideCalendar_ = true;
  QChar baseChar_ = u'_';
  bool century_ = true;
  int overCentury_ = 0;
  Relogio relogio_;
};
