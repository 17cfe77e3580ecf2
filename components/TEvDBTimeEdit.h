#pragma once
// The time edit bound to a time field (see CampoEdit; an unbound edit keeps
// its field in memory): "hh:mm:ss" (or "hh:mm") in a mask, completed with
// zeros on leaving, 24:00 accepted as the end of the day (stored
// 23:59:59.999), impossible times refused with the focus kept. The edit
// never writes an empty value: blanks are 00:00:00.
#include <QTime>

#include "components/EditComBotao.h"
#include "components/EditLigado.h"

// Binding, ValorCampo and GravaCampo: see EditLigado; an impossible time is
// the time error and nothing is written.
class TEvDBTimeEdit : public vorda::comp::EditLigado<vorda::comp::EditComBotao> {
  Q_OBJECT
  Q_PROPERTY(QVariant ValorCampo READ ValorCampo WRITE setValorCampo NOTIFY editado)
 public:
  explicit TEvDBTimeEdit(QWidget *parent = nullptr);
  ~TEvDBTimeEdit() override;

  bool ShowSeconds() const { return showSeconds_; }
  void setShowSeconds(bool mostra);
  QChar BaseChar() const { return baseChar_; }
  // The null character is ignored.
  void setBaseChar(QChar c);

  // Fired when a time is refused; when unassigned the default beep sounds.
  Evento OnTimeError;

  // The time of the current text, or 00:00 when it is not a valid time.
  QTime TimeValue() const;

 signals:
  void changed();
  // The user changed the text.
  void editado();

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void MostraTexto() override;
  bool ValorParaGravar(QVariant &valor) override;

 private:
  bool showSeconds_ = true;
  QChar baseChar_ = u'_';
};
