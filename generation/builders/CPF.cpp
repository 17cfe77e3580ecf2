// Payroll files: AP 951 to AF 959.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresCPF(TDM_GerarArquivos &) {}
