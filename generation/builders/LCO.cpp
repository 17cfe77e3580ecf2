// Procurement and contract files: LI 501 to CT 513.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresLCO(TDM_GerarArquivos &) {}
