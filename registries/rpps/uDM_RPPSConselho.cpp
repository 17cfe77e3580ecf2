/*
 * Builds the council module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSConselho.h"

TDM_RPPSConselho::TDM_RPPSConselho(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSConselho(), dono), CdsRPPSConselho(Cds()) {}
