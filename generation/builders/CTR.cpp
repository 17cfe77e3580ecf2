// Responsible-persons file: RC 999.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresCTR(TDM_GerarArquivos &) {}
