// Asset files: BP 980 to RP 984.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresPAT(TDM_GerarArquivos &) {}
