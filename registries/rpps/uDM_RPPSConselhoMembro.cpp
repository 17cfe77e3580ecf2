/*
 * Builds the council-member module from its description and keeps its dataset.
 */
#include "registries/rpps/uDM_RPPSConselhoMembro.h"

TDM_RPPSConselhoMembro::TDM_RPPSConselhoMembro(QObject *dono)
    : TDM_Cadastro(vorda::cad::DescricaoRPPSConselhoMembro(), dono), CdsRPPSConsMem(Cds()) {}
