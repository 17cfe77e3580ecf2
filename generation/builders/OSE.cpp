// Public-works files: OS 901 and MO 902.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresOSE(TDM_GerarArquivos &) {}
