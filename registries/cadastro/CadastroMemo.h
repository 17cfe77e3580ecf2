#pragma once
// The registry memo: at most `maximo` characters can be typed (a longer
// stored text shows and stays whole), and the field receives the text cut
// to `tamanho`, the characters the field keeps (a longer text never fails
// the save). Bound on the property "Texto".
#include <QString>

#include "components/MemoTextoLigado.h"

class TCadastroMemo : public vorda::comp::MemoTextoLigado {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ Texto WRITE setTexto NOTIFY textoAlterado USER true)
 public:
  // `maximo` and `tamanho` 0: no limit.
  TCadastroMemo(int maximo, int tamanho, QWidget *parent = nullptr);

  QString Texto() const;

 private:
  int tamanho_;
};
