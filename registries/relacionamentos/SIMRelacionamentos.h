#pragma once
// The four court-code link grids of the side bar "Relacionamentos": powers,
// organs (budget units), managing units and bank accounts. Each is the
// generic link grid with its variant; the bank accounts' F2 fills the
// account's organ and unit from the managing-unit lookup.
#include "registries/relacionamentos/GradeCodigosJanela.h"

namespace vorda::cad {
VarianteGrade VarianteSIMPoder();
VarianteGrade VarianteSIMUOrcamentaria();
VarianteGrade VarianteSIMUnidade();
VarianteGrade VarianteCCorrente();
}  // namespace vorda::cad

// "Códigos para Orgãos": TABPODER.CODTCE of the powers that have budget dotations.
class TFSIMPoder : public TFrmGradeCodigos {
  Q_OBJECT
 public:
  explicit TFSIMPoder(QWidget *parent = nullptr);
};

// "Relacionamento de Códigos para Unidades Orçamentárias": TABORGAO.CODTCE.
class TFSIMUOrcamentaria : public TFrmGradeCodigos {
  Q_OBJECT
 public:
  explicit TFSIMUOrcamentaria(QWidget *parent = nullptr);
};

// "Relacionamento de Códigos para Unidades Gestoras": TABUNIDADE.CODTCE and
// the number and date of the law that created the unit.
class TFSIMUnidade : public TFrmGradeCodigos {
  Q_OBJECT
 public:
  explicit TFSIMUnidade(QWidget *parent = nullptr);
};

// The bank accounts' organ, unit and relationship codes (DESCON).
class TFRMCCorrente : public TFrmGradeCodigos {
  Q_OBJECT
 public:
  explicit TFRMCCorrente(QWidget *parent = nullptr);

 protected:
  void TeclaF2() override;
};
