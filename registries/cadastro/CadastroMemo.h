#pragma once
// The registry memo: at most `maximo` characters can be typed, and the field
// receives the text cut to `tamanho`, the characters the field keeps (a
// longer text never fails the save). Bound on the property "Texto".
#include <QString>

#include "platform/ui/Widgets.h"

class TCadastroMemo : public TDBMemo {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ Texto WRITE setTexto NOTIFY textoEditado)
 public:
  // `maximo` and `tamanho` 0: no limit.
  TCadastroMemo(int maximo, int tamanho, QWidget *parent = nullptr);

  QString Texto() const;
  void setTexto(const QString &texto);

 signals:
  void textoEditado();

 private:
  int maximo_, tamanho_;
  bool mostrando_ = false;
};
