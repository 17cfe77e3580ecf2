/*
 * Writes and reads numbers with the separators declared in Formato.h and converts dates to day
 * counts from a fixed day zero. Geral, Fixo and Numero build on QString::number and swap its '.'
 * for the decimal separator; LeNumero makes the reverse swap before parsing.
 */
#include "components/Formato.h"

#include <QRegularExpression>
#include <cmath>

namespace vorda::comp {

QString Formato::Geral(double valor) {
  // Zero, infinity and NaN all print as "0".
  if (valor == 0 || !std::isfinite(valor)) return QStringLiteral("0");
  QString s = QString::number(valor, 'g', 15);
  const qsizetype e = s.indexOf(u'e');
  if (e >= 0) {
    // "1.5e+20" becomes "1,5E20", "1e-07" becomes "1E-7".
    const int expoente = s.mid(e + 1).toInt();
    s = s.left(e) + u'E' + QString::number(expoente);
  }
  s.replace(u'.', SeparadorDecimal);
  return s;
}

QString Formato::Fixo(double valor, int casas) {
  QString s = QString::number(valor, 'f', qMax(0, casas));
  static const QRegularExpression algumDigito(QStringLiteral("[1-9]"));
  // E.g. -0.001 with 2 places gives "-0.00", which holds no nonzero digit, so the sign goes.
  if (s.startsWith(u'-') && !s.contains(algumDigito)) s.remove(0, 1);  // no "-0,00"
  s.replace(u'.', SeparadorDecimal);
  return s;
}

QString Formato::Numero(double valor, int casas) {
  QString s = Fixo(valor, casas);
  const bool negativo = s.startsWith(u'-');
  if (negativo) s.remove(0, 1);
  qsizetype fimInteiro = s.indexOf(SeparadorDecimal);
  if (fimInteiro < 0) fimInteiro = s.size();
  // The sign is taken off first so it is not counted as a digit; e.g. "1234567,50" gets separators
  // at 4 and then 1, giving "1.234.567,50".
  for (qsizetype i = fimInteiro - 3; i > 0; i -= 3) s.insert(i, SeparadorMilhar);
  return negativo ? u'-' + s : s;
}

double Formato::LeNumero(const QString &texto, bool *ok) {
  QString s = texto.trimmed();
  s.replace(SeparadorDecimal, u'.');
  bool lido = false;
  const double v = s.toDouble(&lido);
  if (ok) *ok = lido;
  // A text that is not a number reads as 0.
  return lido ? v : 0.0;
}

namespace {
const QDate kDiaZero(1899, 12, 30);
}

double Formato::DiaDe(const QDate &data) { return data.isValid() ? double(kDiaZero.daysTo(data)) : DataVazia; }

QDate Formato::DataDe(double dia) {
  if (dia <= DataVazia) return {};
  // The fraction of a day count, its time of day, never changes the date.
  return kDiaZero.addDays(qint64(std::floor(dia)));
}

}  // namespace vorda::comp
