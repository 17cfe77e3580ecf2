#pragma once
// The date edit bound to a date field (see CampoEdit; an unbound edit keeps
// its field in memory). The mask is always set; the text follows the
// field; leaving writes the field; Esc brings the field's value back. Its
// calendar is modeless and opens only while the field can be edited.
#include "components/EditLigado.h"
#include "components/TEvCustomDateEdit.h"

// Binding, ValorCampo and GravaCampo: see EditLigado. The text written: empty
// clears the field, a valid date (or any, with AssumeDefault) is completed
// and written; otherwise the date error happens and nothing is written.
class TEvDBDateEdit : public vorda::comp::EditLigado<TEvCustomDateEdit> {
  Q_OBJECT
  Q_PROPERTY(QVariant ValorCampo READ ValorCampo WRITE setValorCampo NOTIFY editado)
 public:
  explicit TEvDBDateEdit(QWidget *parent = nullptr);
  ~TEvDBDateEdit() override;

  // The date of the normalised text when it is valid and not empty, else
  // DataVazia.
  double DateValue() const override;

  TFrmDateEdCal *CalendarioAberto() const override;
  void EscolheData(const QDate &data) override;
  QString TextoPintado() const override;

 signals:
  // The user changed the text.
  void editado();

 protected:
  bool CalendarioModal() const override { return false; }
  bool PodeAbrirCalendario() const override;
  // The button works exactly while a field is bound.
  bool BotaoAtivo() const override;
  TFrmDateEdCal *Calendario() override;
  bool ConcluiSaida() override;
  void AplicaMascara() override { MostraCampo(); }
  void TeclaEsc() override { Restaura(); }
  // The field's date (empty for a null field).
  void MostraTexto() override;
  // Null when empty, else the completed date.
  bool ValorParaGravar(QVariant &valor) override;
};
