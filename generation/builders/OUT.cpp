// Per-diem and transfer files: DA 805 and TF 807.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

void RegistraConstrutoresOUT(TDM_GerarArquivos &) {}
