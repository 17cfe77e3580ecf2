#pragma once
// The committee members' registry (RPPS_COMITE_MEMBROS): who they are, their committee and the
// instrument that appointed them. Its description is in registries/rpps/RPPSCorpos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSCorpos.h"

class TDM_RPPSComiteMembro : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSComiteMembro(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSComMem;
};
