#pragma once
// Court codes of extra-budget accounts: the conversion of an account code to
// the court's special 9-digit codes and the fixed descriptions the court
// expects for those codes.
#include <QString>

// The court's code for an account code, for the state `uf` (the program
// always passes "QZ"; any other state returns the code unchanged):
//  - "3211..." or "3212...": "10000" + `complemento` (the year of remaining
//    payables, or empty: then "10000");
//  - "3237...": "199999999";
//  - the eight exact codes "113810800" -> "100010000", "113810900" ->
//    "100020000", "218810111" -> "100030000", "218810102" -> "100040000",
//    "113211300" -> "100050000", "218810108" -> "100060000", "218810104" ->
//    "100070000", "218920700" -> "100080000";
//  - any other code unchanged.
// Blanks around the code (a fixed-width column) are ignored when matching.
QString ConverteConta(const QString &conta, const QString &uf, const QString &complemento);

// The description the court expects for the special code `codigo` (digits
// only) sent by the responsible body `responsavel` ("PR", "CA" or "UG"; a
// combo text such as "PR - Prefeitura" is read by its first two letters):
//  - "PR": "199999999" "Repasse do Duodecimo da Camara", "100010000" to
//    "100080000" the eight fixed texts, other "10002" + year codes
//    "Restos a Pagar " + year;
//  - "CA": the same with first digit 2 ("200010000" ...), no "199999999";
//  - otherwise `padrao`.
// An exact code wins over the "10002"/"20002" prefix ("100020000" is
// "Salario Maternidade"). Any code not listed gives `padrao`.
QString DescricaoExtraEspecial(const QString &codigo, const QString &padrao, const QString &responsavel);
