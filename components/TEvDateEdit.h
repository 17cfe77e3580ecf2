#pragma once
// The date edit that holds its own value. The mask is set only while it has
// the focus; unfocused and empty it shows nothing. Its calendar is modal and
// choosing a day sets DateValue.
#include "components/TEvCustomDateEdit.h"

class TEvDateEdit : public TEvCustomDateEdit {
  Q_OBJECT
 public:
  explicit TEvDateEdit(QWidget *parent = nullptr);

  // The stored date as a day count; DataVazia when empty. Kept equal to the
  // value of the text after every change.
  double DateValue() const override { return FDate; }
  // Stores the value and shows it.
  void setDateValue(double valor);
  // The stored date in the display format ("00/00/0000" when empty).
  QString DateText() const;
  // Normalises and decodes `texto` into the stored value, then shows it.
  void setDateText(const QString &texto);

  TFrmDateEdCal *CalendarioAberto() const override;
  void EscolheData(const QDate &data) override;
  QString TextoPintado() const override;

 protected:
  bool CalendarioModal() const override { return true; }
  TFrmDateEdCal *Calendario() override;
  bool ConcluiSaida() override;
  void AplicaMascara() override;
  void focusInEvent(QFocusEvent *e) override;

 private:
  void Mostra();
  void DefineTextoSemAviso(const QString &texto, bool comMascara);

  double FDate;
  bool FSettingMask = false;
};
