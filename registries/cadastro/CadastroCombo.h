#pragma once
// The pick-only data-aware combo of the registries: each item shows a caption
// ("L - Lei") and stores a value ("L"). The field is bound on the property
// "Valor": a value no item has shows no choice.
#include <QString>

#include "platform/ui/Widgets.h"

class TCadastroCombo : public TRzDBComboBox {
  Q_OBJECT
  Q_PROPERTY(QString Valor READ Valor WRITE setValor NOTIFY valorEscolhido)
 public:
  explicit TCadastroCombo(QWidget *parent = nullptr);

  void AdicionaItem(const QString &legenda, const QString &valor);
  // The chosen item's value; empty with no choice.
  QString Valor() const;
  void setValor(const QString &valor);

 signals:
  // The choice changed.
  void valorEscolhido();
};
