// Expenditure files: commitments, invoices, payments, liquidations,
// reversals and extra-budget expenditure (NE 601 to XE 615).
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresDCD(TDM_GerarArquivos &) {}
