// Additional-credit files: CA 701 to MF 705.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresCRD(TDM_GerarArquivos &) {}
