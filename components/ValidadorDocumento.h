#pragma once
// What the CPF and CNPJ validators share: the number with its validity, and
// the attached edit whose exit is refused while it holds an invalid number.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include <QLineEdit>

namespace vorda::comp {

class ValidadorDocumento : public QObject {
  Q_OBJECT
 public:
  using Evento = std::function<void(QObject *sender)>;

  ~ValidadorDocumento() override;

  // True for valid check digits, and also for a text without any digit
  // (callers test emptiness first); False for any character other than
  // digits, blanks, "-", ".", "/" and "_".
  virtual bool IsValid(const QString &numero) const = 0;

  bool Valid() const { return valido_; }
  // The value written is ignored: validity is recomputed from the number.
  void setValid(bool);

  QLineEdit *Associate() const { return qobject_cast<QLineEdit *>(associado_.data()); }
  // Attaches `edit` (not owned): leaving it with an invalid number fires
  // OnError (or the default beep), selects its text and keeps the focus, and
  // the edit's own exit handling does not run. Null detaches.
  void setAssociate(QLineEdit *edit);

  // Fired with the edit as sender when it is left with an invalid number.
  Evento OnError;

 protected:
  explicit ValidadorDocumento(QObject *parent);
  // Stores a different number and recomputes the validity.
  void DefineNumero(const QString &numero);
  QString numero_;

  bool eventFilter(QObject *objeto, QEvent *evento) override;

  // Collects the digits of `numero`; false when it holds a character other
  // than digits, blanks, "-", ".", "/" and "_".
  static bool Digitos(const QString &numero, QList<int> &digitos);
  static bool TodosIguais(const QList<int> &digitos);

 private:
  // Kept as a plain object: events still reach it while it is being destroyed.
  QPointer<QObject> associado_;
  bool valido_ = false;
};

}  // namespace vorda::comp
