/*
 * Builds the instalment-agreement module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSParcelamento.h"

TDM_RPPSParcelamento::TDM_RPPSParcelamento(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSParcelamento(), dono), CdsRPPSParc(Cds()) {}
