// Budget files: budget (DO 200), revenue estimate (RE 201), expenditure
// estimate (DE 202), programmes and actions (PA 203, EP 204, PG 205).
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresORC(TDM_GerarArquivos &) {}
