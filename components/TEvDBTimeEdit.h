#pragma once
// The time edit bound to a time field (see CampoEdit; an unbound edit keeps
// its field in memory): "hh:mm:ss" (or "hh:mm") in a mask, completed with
// zeros on leaving, 24:00 accepted as the end of the day (stored
// 23:59:59.999), impossible times refused with the focus kept. The edit
// never writes an empty value: blanks are 00:00:00.
#include <QTime>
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

class TEvDBTimeEdit : public vorda::comp::EditComBotao {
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

  // Writes the text into the field; an impossible time is the time error
  // and false (the write is abandoned).
  bool GravaCampo();

 signals:
  void changed();
  // The user changed the text.
  void editado();

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  void MostraCampo();
  // The time the text would write; false after the time error.
  bool ValorParaGravar(QVariant &valor);

  vorda::comp::LigacaoCampo ligacao_;
  bool showSeconds_ = true;
  QChar baseChar_ = u'_';
  bool carregando_ = false;
  bool modificado_ = false;
};
