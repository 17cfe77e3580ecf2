#pragma once
// The date edit bound to a date field (see CampoEdit; an unbound edit keeps
// its field in memory). The mask is always set; the text follows the
// field; leaving writes the field; Esc brings the field's value back. Its
// calendar is modeless and opens only while the field can be edited.
#include <memory>

#include "components/LigacaoCampo.h"

#include "components/TEvCustomDateEdit.h"

namespace vorda::comp {
class CampoDataSet;
class CampoEdit;
class CampoLocal;
}  // namespace vorda::comp
namespace vorda::data {
class DataSet;
}

class TEvDBDateEdit : public TEvCustomDateEdit {
  Q_OBJECT
  Q_PROPERTY(QVariant ValorCampo READ ValorCampo WRITE setValorCampo NOTIFY editado)
 public:
  explicit TEvDBDateEdit(QWidget *parent = nullptr);
  ~TEvDBDateEdit() override;

  // The field shown; the edit's own in-memory field until one is bound.
  vorda::comp::CampoEdit *Field() const { return ligacao_.campo(); }
  // Binds `campo` (not owned; it must outlive the binding); null unbinds,
  // going back to the in-memory field.
  void setField(vorda::comp::CampoEdit *campo);
  // The in-memory field used while no other is bound.
  vorda::comp::CampoLocal *CampoProprio() const { return ligacao_.local(); }
  // Binds the edit to `dataField` of `dataSet` (see CampoDataSet); null
  // goes back to the in-memory field.
  void Vincula(vorda::data::DataSet *dataSet, const QString &dataField);

  // For the data link: reading gives the value to write (see GravaCampo) and
  // raises vorda::data::Abort when the edit refuses it, so a post stops;
  // writing shows the field again.
  QVariant ValorCampo();
  void setValorCampo(const QVariant &);

  // The date of the normalised text when it is valid and not empty, else
  // DataVazia.
  double DateValue() const override;

  // Writes the text into the field (done on leaving): empty clears the
  // field, a valid date (or any, with AssumeDefault) is completed and
  // written; otherwise the date error happens and false is returned (the
  // write is abandoned).
  bool GravaCampo();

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
  void TeclaEsc() override;
  bool PodeModificar() override;
  void focusInEvent(QFocusEvent *e) override;

 private:
  // Shows the field's date (empty for a null field).
  void MostraCampo();
  // The value the text would write: null when empty, else the completed
  // date; false after the date error when the text is refused.
  bool ValorParaGravar(QVariant &valor);

  vorda::comp::LigacaoCampo ligacao_;
  bool carregando_ = false;
  bool modificado_ = false;
};
