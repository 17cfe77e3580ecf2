#pragma once
// The instalment agreements' registry (RPPS_PARCELAMENTO): the authorising law, the term, the
// competences covered, the instalment and its revocation. Its description is in registries/rpps/RPPSRecursos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSRecursos.h"

class TDM_RPPSParcelamento : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSParcelamento(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSParc;
};
