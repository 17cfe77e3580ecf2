// Revenue-receipt files: TR 401, AT 402, TX 403 and AX 404.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresDCR(TDM_GerarArquivos &) {}
