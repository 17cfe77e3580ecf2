#pragma once
// The council members' registry (RPPS_CONSELHO_MEMBROS): who they are, their council and the
// group they represent. Its description is in registries/rpps/RPPSCorpos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSCorpos.h"

class TDM_RPPSConselhoMembro : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSConselhoMembro(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSConsMem;
};
