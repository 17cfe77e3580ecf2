#pragma once
// The number edit bound to a numeric field (see CampoEdit; an unbound edit
// keeps its field in memory). Focused it shows "1234567,50", unfocused
// "1.234.567,50"; a key filter lets only a well-formed number with at most
// `Decimals` places be typed; leaving checks the range; its button opens the
// calculator.
#include <functional>
#include <memory>

#include "components/LigacaoCampo.h"

#include "components/EditComBotao.h"

namespace vorda::comp {
class CampoDataSet;
class CampoEdit;
class CampoLocal;
}  // namespace vorda::comp
namespace vorda::data {
class DataSet;
}

class TFrmDBNumEdCalc;

class TEvDBNumEdit : public vorda::comp::EditComBotao {
  Q_OBJECT
  Q_PROPERTY(QVariant ValorCampo READ ValorCampo WRITE setValorCampo NOTIFY editado)
 public:
  explicit TEvDBNumEdit(QWidget *parent = nullptr);
  ~TEvDBNumEdit() override;

  int Decimals() const { return decimals_; }
  // 0 forbids the decimal separator; the text is refreshed from the field.
  void setDecimals(int casas);
  bool ShowSeparator() const { return showSeparator_; }
  void setShowSeparator(bool mostra);
  double MinValue() const { return minValue_; }
  void setMinValue(double v) { minValue_ = v; }
  double MaxValue() const { return maxValue_; }
  void setMaxValue(double v) { maxValue_ = v; }
  bool AutoHideCalculator() const { return autoHideCalculator_; }
  void setAutoHideCalculator(bool esconde) { autoHideCalculator_ = esconde; }

  // Fired when the value leaves MinValue..MaxValue (no check while both are
  // 0); when unassigned the default beep sounds.
  Evento OnOutOfRange;

  // The number of the current text (see FiltroNumero::Valor).
  double Value() const;

  vorda::comp::CampoEdit *Field() const { return ligacao_.campo(); }
  // Binds `campo` (not owned); null goes back to the in-memory field.
  void setField(vorda::comp::CampoEdit *campo);
  vorda::comp::CampoLocal *CampoProprio() const { return ligacao_.local(); }
  // Binds the edit to `dataField` of `dataSet` (see CampoDataSet); null
  // goes back to the in-memory field.
  void Vincula(vorda::data::DataSet *dataSet, const QString &dataField);

  // For the data link: reading gives the value to write (see GravaCampo) and
  // raises vorda::data::Abort when the edit refuses it, so a post stops;
  // writing shows the field again.
  QVariant ValorCampo();
  void setValorCampo(const QVariant &);

  // Writes Value into the field after the range check; false when the range
  // check refused it (OnOutOfRange or the beep has happened).
  bool GravaCampo();

  // Opens the calculator when the field can be edited.
  void ShowCalculator();
  // The calculator the number edits share; null before its first use.
  static TFrmDBNumEdCalc *CalculadoraAberta();
  // Called by the calculator's OK: the edit takes `texto` as typed text.
  void RecebeDaCalculadora(const QString &texto);

  QString TextoPintado() const override;

 signals:
  void changed();
  // The user changed the text.
  void editado();

 protected:
  // The button works while a field is bound and EnabledBtn is on.
  bool BotaoAtivo() const override;
  void AbrePopup() override { ShowCalculator(); }
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void contextMenuEvent(QContextMenuEvent *e) override;

 private:
  void MostraCampo();
  bool DentroDaFaixa() const;
  bool VerificaFaixa();
  bool TemEspaco(const QString &texto, QChar c) const;
  // Pastes the clipboard's number through the key filter.
  void ColaFiltrado();

  vorda::comp::LigacaoCampo ligacao_;
  int decimals_ = 2;
  bool showSeparator_ = true;
  double minValue_ = 0;
  double maxValue_ = 0;
  bool autoHideCalculator_ = true;
  bool carregando_ = false;
  bool modificado_ = false;
};
