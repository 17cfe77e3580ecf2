#pragma once
// "Relacionamento dos Códigos da Fonte de Recurso com os Códigos DUD": the
// court code FONGRUPOTCE of every funding-source group. Only the court code
// takes typing; F2 picks it from the court's funding-source list.
#include "registries/relacionamentos/GradeListaTCE.h"

namespace vorda::cad {
VarianteGrade VarianteRelacionaFonteRecurso();
}

class TFrmRelacionaFonteRecurso : public TFrmGradeListaTCE {
  Q_OBJECT
 public:
  explicit TFrmRelacionaFonteRecurso(QWidget *parent = nullptr);

 protected:
  QString StatusDaLinha() const override;
};
