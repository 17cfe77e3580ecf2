// Balance files: BR 301 to DX 304 and BC 305 to BA 308.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresBAL(TDM_GerarArquivos &) {}
