#pragma once
// The investment committee's registry (RPPS_COMITE): each committee per entity, its manager, its
// creating and extinguishing instruments. Its description is in registries/rpps/RPPSCorpos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSCorpos.h"

class TDM_RPPSComite : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSComite(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSComite;
};
