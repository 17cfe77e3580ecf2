/*
 * Builds the committee module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSComite.h"

TDM_RPPSComite::TDM_RPPSComite(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSComite(), dono), CdsRPPSComite(Cds()) {}
