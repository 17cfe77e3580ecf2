#pragma once
// Brazilian number and date texts used by every in-house widget, whatever the
// machine's locale; the separators and names are those of FormatoBrasil.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/text/FormatoBrasil.h"

namespace vorda::comp {

class Formato {
 public:
  static constexpr QChar SeparadorDecimal = vorda::text::FormatoBrasil::SeparadorDecimal;
  static constexpr QChar SeparadorMilhar = vorda::text::FormatoBrasil::SeparadorMilhar;
  static constexpr QChar SeparadorData = vorda::text::FormatoBrasil::SeparadorData;
  static constexpr QChar SeparadorHora = vorda::text::FormatoBrasil::SeparadorHora;

  // Day count of "no date" (day 0 is 30 December 1899).
  static constexpr double DataVazia = -693594.0;

  // "dom" .. "sáb", Sunday first.
  static const QStringList &NomesDiasCurtos() { return vorda::text::FormatoBrasil::NomesDiasCurtos(); }
  // "janeiro" .. "dezembro".
  static const QStringList &NomesMeses() { return vorda::text::FormatoBrasil::NomesMeses(); }

  // Shortest general form with up to 15 significant digits, no thousands
  // separators ("10", "12,5", "1E20").
  static QString Geral(double valor);
  // Fixed notation with `casas` decimals, no thousands separators ("1234567,50").
  static QString Fixo(double valor, int casas);
  // Fixed notation with thousands separators ("1.234.567,50").
  static QString Numero(double valor, int casas);
  // Reads a text written with "," as decimal separator; `ok` false when it
  // is not a number.
  static double LeNumero(const QString &texto, bool *ok = nullptr);

  // Day count of a date (day 0 = 30 December 1899); a null date gives DataVazia.
  static double DiaDe(const QDate &data);
  // Date of a day count; DataVazia (or anything before year 1) gives a null date.
  static QDate DataDe(double dia);
};

}  // namespace vorda::comp
