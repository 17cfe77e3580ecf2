#pragma once
// The resource allocation registry (RPPS_ALOCACAO_RECURSOS): per entity, the approved policy's
// percentage of each of the sixteen investment classes; its percentage edits
// are named after their columns. Its description is in registries/rpps/RPPSRecursos.h.
#include "registries/cadastro/CadastroDM.h"
#include "registries/rpps/RPPSRecursos.h"

class TDM_RPPSAlocacaoRecursos : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSAlocacaoRecursos(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CdsRPPSAloca;
};
