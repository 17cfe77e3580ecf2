/*
 * Builds the committee-member module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSComiteMembro.h"

TDM_RPPSComiteMembro::TDM_RPPSComiteMembro(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSComiteMembro(), dono), CdsRPPSComMem(Cds()) {}
