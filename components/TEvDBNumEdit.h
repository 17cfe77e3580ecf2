#pragma once
// The number edit bound to a numeric field (see CampoEdit; an unbound edit
// keeps its field in memory). Focused it shows "1234567,50", unfocused
// "1.234.567,50"; a key filter lets only a well-formed number with at most
// `Decimals` places be typed; leaving checks the range; its button opens the
// calculator.
#include <functional>

#include "components/EditComBotao.h"
#include "components/EditLigado.h"
#include "components/FiltroNumero.h"

class TFrmDBNumEdCalc;

// Binding, ValorCampo and GravaCampo: see EditLigado; Value is written after
// the range check, and nothing when the check refuses it (OnOutOfRange or
// the beep has happened). A value the field refuses (beyond its column)
// keeps the text selected and the focus here, and its error goes on to the
// failure handler, which shows it.
class TEvDBNumEdit : public vorda::comp::EditLigado<vorda::comp::EditComBotao> {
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
  // No number: the field is null and nothing was typed over its "0,00", or
  // the text was emptied (which writes null). The checks of required
  // amounts read this, not the text.
  bool Vazio() const;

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
  void focusOutEvent(QFocusEvent *e) override;
  // Every paste takes the number of the pasted text through the key filter,
  // in place of the whole text.
  void Cola(QClipboard::Mode modo) override;
  // A dropped text is typed at the caret through the key filter: what the
  // filter refuses stays out.
  void Insere(const QString &texto) override;
  bool EntraInteiro(const QString &texto, int posicao) const override;
  void MostraTexto() override;
  bool ValorParaGravar(QVariant &valor) override;

 private:
  bool DentroDaFaixa() const;
  bool VerificaFaixa();
  bool TemEspaco(const QString &texto, QChar c) const;
  // The text, caret and selection the key filter reads, and the edit taking
  // those the filter gave.
  vorda::comp::EstadoEdit Estado() const;
  void Aplica(const vorda::comp::EstadoEdit &estado);
  // `estado` after `texto` is typed into it through the key filter, key by
  // key; what the filter refuses stays out.
  vorda::comp::EstadoEdit Digitado(vorda::comp::EstadoEdit estado, const QString &texto) const;

  int decimals_ = 2;
  bool showSeparator_ = true;
  double minValue_ = 0;
  double maxValue_ = 0;
  bool autoHideCalculator_ = true;
};
