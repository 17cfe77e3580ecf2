// Pension-regime files: CI 965 to PR 972.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresRPP(TDM_GerarArquivos &) {}
