#pragma once
// The registry edit whose typing limit is below its field's size (a CPF of
// 11 digits in a column of 18): the user types at most `maximo` characters,
// while a longer value already stored is shown whole and may be shortened.
// Bound on the property "Texto".
#include <QString>

#include "platform/ui/Widgets.h"

class TCadastroEdit : public TDBEdit {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ text WRITE setTexto NOTIFY textoEditado)
 public:
  TCadastroEdit(int maximo, QWidget *parent = nullptr);

  void setTexto(const QString &texto);

 signals:
  void textoEditado();

 private:
  int maximo_;
};
