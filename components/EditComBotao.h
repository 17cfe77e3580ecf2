#pragma once
// A single-line edit with an optional button inside its right edge. While it
// has no focus it paints TextoPintado() itself, so a subclass can show a
// different text unfocused (blank for an empty date, thousands separators)
// without touching the edit's text. Base of the date, number and time edits
// and of TEvEditBtn.
#include <QPixmap>
#include <functional>

#include "platform/ui/EditLinha.h"

class TEvEditBtnBtn;
class QFocusEvent;
class QKeyEvent;

namespace vorda::comp {

class EditComBotao : public EditLinha {
  Q_OBJECT
 public:
  using Evento = std::function<void(QObject *sender)>;

  // `recursoGlifo` names the default picture of the button (see Glifos).
  EditComBotao(const QString &recursoGlifo, QWidget *parent = nullptr);
  ~EditComBotao() override;

  bool ShowButton() const { return showButton_; }
  void setShowButton(bool mostra);
  bool EnabledBtn() const { return enabledBtn_; }
  void setEnabledBtn(bool habilitado);
  QString HintBtn() const;
  void setHintBtn(const QString &dica);
  QPixmap Glyph() const { return glifo_; }
  // A null picture reloads the default one.
  void setGlyph(const QPixmap &glifo);
  TEvEditBtnBtn *Botao() const { return FButton; }

  // Replaces the pop-up of the button (and of the "C" key) when assigned.
  Evento OnBtnClick;

  // The text painted while the edit has no focus.
  virtual QString TextoPintado() const { return text(); }
  // Whether the edit paints as focused (the platform painting, with mask):
  // from its entry until its exit checks have passed, which may be later
  // than the loss of the focus.
  bool EmFoco() const { return focado_; }

 protected:
  // The button was clicked (or "C" pressed): OnBtnClick when assigned, else
  // AbrePopup().
  void ClicaBotao();
  virtual void AbrePopup() {}
  // Whether the button (and the "C" key) acts now.
  virtual bool BotaoAtivo() const { return enabledBtn_; }
  // A refused value: `evento` when assigned, else the default beep; then all
  // the text is selected and the edit takes the focus back.
  void Recusa(const Evento &evento);
  // True when leaving by `e` is a move to another control of the same window
  // (the exit checks run); false for a window switch, a pop-up menu or a
  // window being hidden.
  bool SaidaVerificada(const QFocusEvent *e) const;
  // Keeps the button's enabled state in step with BotaoAtivo().
  void AtualizaBotao();

  // The character text of a key, empty while Ctrl or Alt is held.
  static QString TextoDaTecla(const QKeyEvent *e);
  // Whether the key would change the text: Backspace, Delete, paste, cut or
  // a printable character (`texto` is TextoDaTecla).
  static bool TeclaModifica(const QKeyEvent *e, const QString &texto);
  // Handles `e` as if `tecla` typing `separador` had been pressed (the "."
  // key typing a date or time separator).
  void DigitaSeparador(QKeyEvent *e, Qt::Key tecla, QChar separador);

  void resizeEvent(QResizeEvent *e) override;
  void paintEvent(QPaintEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;

  // See EmFoco(); each subclass sets it on entry and clears it on exit.
  bool focado_ = false;
  // Off for TEvEditBtn, which always paints as a plain edit.
  bool pintaDesfocado_ = true;
  // A left click that brings the focus selects all the text.
  bool selecionaNoClique_ = true;
  // The edit is entered anew though it kept the focus (a pop-up closed):
  // the text is selected and the next click selects it again, as a click
  // that brings the focus does.
  void EntraDeNovo() {
    selectAll();
    selecionaAposClique_ = true;
  }

 private:
  void PosicionaBotao();

  QWidget *FWinBack = nullptr;  // holder of the button
  TEvEditBtnBtn *FButton = nullptr;
  QString recursoGlifo_;
  QPixmap glifo_;
  bool showButton_ = false;
  bool enabledBtn_ = true;
  bool selecionaAposClique_ = false;
};

}  // namespace vorda::comp
