#pragma once
// Formats shared by the delivery papers: Brazilian notation whatever the
// machine's locale.
#include <QDate>
#include <QFont>
#include <QString>

// Money as "#,0.00;-#,0.00": 1234.5 gives "1.234,50", -0.5 gives "-0,50".
// The value is first taken to four decimals, then rounded half away from
// zero to cents; a value that rounds to zero prints "0,00" without sign.
QString ValorBrasileiro(double valor);

// The date as ", d de mmmm de yyyy" with the month's Portuguese name in
// lower case: 5 March 2026 gives ", 5 de março de 2026". Empty for an
// invalid date.
QString DataPorExtenso(const QDate &data);

// The font of the delivery papers.
QFont FonteRelatorio(double pontos, bool negrito = false);
