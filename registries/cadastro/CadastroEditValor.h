#pragma once
// The registry edit of a number with a display format (money "#,0.00"): with
// the focus it shows the value as the field gives it ("1234,5") for typing,
// without it the formatted value ("1.234,50"). An empty field shows nothing,
// so a required-value check tells 0 from empty. At most `maximo` characters
// are typed; the formatted value always shows whole. Bound on the property
// "Valor".
#include <QString>

#include "components/EditTextoLigado.h"

class TCadastroEditValor : public vorda::comp::EditTextoLigado {
  Q_OBJECT
  Q_PROPERTY(QString Valor READ Valor WRITE setValor NOTIFY valorEditado)
 public:
  TCadastroEditValor(const QString &formato, int maximo, QWidget *parent = nullptr);

  // The value as typed or as the field gives it.
  QString Valor() const;
  void setValor(const QString &valor);

 signals:
  // The user typed.
  void valorEditado();

 protected:
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  QString Formatado() const;

  QString formato_;
  QString valor_;
};
