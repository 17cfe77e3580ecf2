#pragma once
// The council's registry (RPPS_CONSELHO): each council per entity, its kind, its manager, its
// creating and extinguishing instruments. Its description is in registries/rpps/RPPSCorpos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSCorpos.h"

class TDM_RPPSConselho : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSConselho(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSConselho;
};
