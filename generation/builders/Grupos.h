#pragma once
// Registration of the record builders, one function per file of builders.
// The data module's constructor calls each of them once; the run then calls
// the registered builders in the order of the file table. The files without
// a data source yet (the OSC group, SO 903, BS 973, PN 974) are registered
// by RegistraSemFonte (Construtor.h).
class TDM_GerarArquivos;

// GE 101, OR 103, UO 104, CB 106, XC 107, UG 108 and OD 109.
void RegistraConstrutoresBAS(TDM_GerarArquivos &g);
// DO 200, RE 201, DE 202, PA 203, EP 204 and PG 205.
void RegistraConstrutoresORC(TDM_GerarArquivos &g);
// TR 401, AT 402, TX 403 and AX 404.
void RegistraConstrutoresDCR(TDM_GerarArquivos &g);
// BR 301, BD 302, RX 303, DX 304, BC 305, BB 306, BE 307 and BA 308.
void RegistraConstrutoresBAL(TDM_GerarArquivos &g);
// LI 501, PE 502, CL 503, MC 504, LT 505, TL 506, DL 507, CO 511 and CT 513.
void RegistraConstrutoresLCO(TDM_GerarArquivos &g);
// NE 601 to XE 615.
void RegistraConstrutoresDCD(TDM_GerarArquivos &g);
// CA 701, FA 702, RT 703, DT 704 and MF 705.
void RegistraConstrutoresCRD(TDM_GerarArquivos &g);
// DA 805 and TF 807.
void RegistraConstrutoresOUT(TDM_GerarArquivos &g);
// OS 901 and MO 902.
void RegistraConstrutoresOSE(TDM_GerarArquivos &g);
// AP 951 to AF 959.
void RegistraConstrutoresCPF(TDM_GerarArquivos &g);
// CI 965 to PR 972.
void RegistraConstrutoresRPP(TDM_GerarArquivos &g);
// BP 980 to RP 984.
void RegistraConstrutoresPAT(TDM_GerarArquivos &g);
// RC 999.
void RegistraConstrutoresCTR(TDM_GerarArquivos &g);
