#pragma once
// "Relacionamento Contas Extra-Orçamentária com a Tabelas do DUD": the court
// code BALCO_TCE of every extra-budget account that has an extra-budget
// dotation and revenue entry, checked against the court's extra-budget list.
#include "registries/relacionamentos/GradeListaTCE.h"

namespace vorda::cad {
VarianteGrade VarianteRelacionaExtra();
}

class TFrmRelacionaExtra : public TFrmGradeListaTCE {
  Q_OBJECT
 public:
  explicit TFrmRelacionaExtra(QWidget *parent = nullptr);

 protected:
  QString StatusDaLinha() const override;
};
