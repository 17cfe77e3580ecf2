/*
 * Builds the allocation module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSAlocacaoRecursos.h"

TDM_RPPSAlocacaoRecursos::TDM_RPPSAlocacaoRecursos(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSAlocacaoRecursos(), dono), CdsRPPSAloca(Cds()) {}
