#pragma once
// The investments' registry (RPPS_INVESTIMENTO): per entity and reference month, the fund, the
// bank account, the allocation class and the amounts. Its description is in registries/rpps/RPPSRecursos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSRecursos.h"

class TDM_RPPSInvestimento : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSInvestimento(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSInvest;
};
