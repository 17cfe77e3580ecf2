#pragma once
// A data-aware radio group: each button shows a caption and stores a value
// ("Obras Municipais" stores 'O'). The field is bound on the property
// "Valor": a value no button has leaves none checked.
#include <QButtonGroup>
#include <QString>

#include "platform/ui/Widgets.h"

class TGrupoRadio : public TRzDBRadioGroup {
  Q_OBJECT
  Q_PROPERTY(QString Valor READ Valor WRITE setValor NOTIFY valorEscolhido)
 public:
  explicit TGrupoRadio(const QString &titulo, QWidget *parent = nullptr);

  void AdicionaItem(const QString &legenda, const QString &valor);
  QString Valor() const;
  void setValor(const QString &valor);

 signals:
  void valorEscolhido();

 private:
  QButtonGroup *grupo_;
  QStringList valores_;
};
