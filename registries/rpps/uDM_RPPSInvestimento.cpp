/*
 * Builds the investment module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSInvestimento.h"

TDM_RPPSInvestimento::TDM_RPPSInvestimento(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSInvestimento(), dono), CdsRPPSInvest(Cds()) {}
