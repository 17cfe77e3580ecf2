/*
 * Brazilian-notation helpers for the delivery papers. Money is formatted with integer arithmetic
 * on a rounded, scaled value, dates are spelled out from a fixed month table, and the papers use
 * one Arial font.
 */
#include "generation/relatorios/FormatoRelatorio.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

QString ValorBrasileiro(double valor) {
  // Scaling by 10000 keeps four decimals: 1234.5 gives 12345000, then (12345000 + 50) / 100 =
  // 123450 cents, which prints as "1.234,50".
  const long long decimosMilesimos = std::llround(valor * 10000.0);
  const long long absoluto = std::llabs(decimosMilesimos);
  // Adding 50 before the integer division rounds the absolute value half up, so the value rounds
  // away from zero and the sign is restored afterwards.
  const long long centavos = (absoluto + 50) / 100;
  QString inteiro = QString::number(centavos / 100);
  // Points are inserted from the right every three digits; the loop stops before index 0, so no
  // point leads the number.
  for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
  const QString resultado =
      inteiro + QLatin1Char(',') + QStringLiteral("%1").arg(centavos % 100, 2, 10, QLatin1Char('0'));
  // The sign is kept only when some cents remain: -0.004 gives 0 cents and prints "0,00".
  return (decimosMilesimos < 0 && centavos > 0) ? QLatin1Char('-') + resultado : resultado;
}

QString DataPorExtenso(const QDate &data) {
  static const QStringList meses = {QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
                                    QStringLiteral("abril"),   QStringLiteral("maio"),      QStringLiteral("junho"),
                                    QStringLiteral("julho"),   QStringLiteral("agosto"),    QStringLiteral("setembro"),
                                    QStringLiteral("outubro"), QStringLiteral("novembro"),  QStringLiteral("dezembro")};
  if (!data.isValid()) return {};
  // A valid date has month 1 to 12, so month() - 1 always indexes the twelve names.
  return QStringLiteral(", %1 de %2 de %3").arg(data.day()).arg(meses[data.month() - 1]).arg(data.year());
}

QFont FonteRelatorio(double pontos, bool negrito) {
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPointSizeF(pontos);
  fonte.setBold(negrito);
  return fonte;
}
