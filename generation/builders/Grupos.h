#pragma once
// Registration of the record builders, one function per group of court
// files. The data module's constructor calls each of them once; the run
// then calls the registered builders in the order of the file table.
class TDM_GerarArquivos;

// GE 101, OR 103, UO 104, CB 106, XC 107, UG 108 and OD 109.
void RegistraConstrutoresBAS(TDM_GerarArquivos &g);
