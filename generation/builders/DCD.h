#pragma once
// Expenditure files (NE 601 to XE 615): the registration of their builders,
// which each file keeps to itself, and the values several of them derive
// from a row.
#include <QString>

class TDM_GerarArquivos;

// --- registration ---------------------------------------------------------------
// Each file registers its own builders; RegistraConstrutoresDCD (Grupos.h)
// calls these two.
// Payments, deductions, reversals and liquidations (DCD_Pagamentos.cpp).
void RegistraConstrutoresDCDPagamentos(TDM_GerarArquivos &g);
// Transfers and extra-budget expenditure (DCD_Extra.cpp).
void RegistraConstrutoresDCDExtra(TDM_GerarArquivos &g);

// --- values derived from a row --------------------------------------------------

// Commitment type letter of TPEM: "OR" O, "GL" G, "ES" E; empty for any
// other type.
QString TipoDeEmpenho(const QString &tpem);

// Bidding mode of LICIT: its first character when "D" (waived) or "I" (not
// required), otherwise "N".
QString ModoDeLicitacao(const QString &licit);

// The creditor kind and document a commitment is sent with. TIPO_EMP "F"
// gives 6 and eleven 6s, "D" 7 and eleven 7s; any other the creditor's own:
// the digits of TIPO_EMPRESA, or without digits "2" for an 11-digit
// document and "1" otherwise, with the digits of INSMF.
struct CredorEmpenho {
  QString tipo;
  QString documento;
};
CredorEmpenho CredorDoEmpenho(const QString &tipoEmp, const QString &tipoEmpresa, const QString &insmf);

// A cheque column holds a cheque when, trimmed, it is not empty and made of
// digits only.
bool EhCheque(const QString &cheque);
// The same, and it holds a digit other than 0 (a cheque numbered at least 1),
// however long.
bool EhChequeNaoNulo(const QString &cheque);
// The document number of a payment: the cheque followed by its check digit,
// or `alternativa` when the column holds no cheque.
QString DocumentoDoCheque(const QString &cheque, const QString &alternativa);

// The number of an electronic invoice's authorization: its digits without
// leading zeros, "0" when there are none (digits of any length).
QString NumeroSemZeros(const QString &texto);

// Adds a money value to a running total kept in whole cents.
void SomaEmCentavos(double &total, double valor);
