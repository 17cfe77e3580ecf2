#pragma once
// The text rules of the time edit: normalising, validity (24:00:00 is the end
// of the day), the value of a text and the display of a value. Pure.
#include <QChar>
#include <QString>
#include <QTime>

namespace vorda::comp {

class RegrasHora {
 public:
  // Keeps digits and ":", then rebuilds "hh:mm:ss", each part the last two
  // characters of "00" + part (seconds "00" when none were typed).
  static QString Normaliza(const QString &texto);
  // Hours up to 23, minutes and seconds up to 59, or exactly "24:00:00".
  static bool Valida(const QString &normalizado);
  // Time of a valid normalised text; "24:00:00" gives 23:59:59.999.
  static QTime Valor(const QString &normalizado);
  // "hh:mm:ss" (or "hh:mm"); a time after 23:59:59.001 shows as "24:00:00".
  static QString Exibe(const QTime &hora, bool segundos);
  // Input mask: every position an optional digit, ":" fixed.
  static QString Mascara(bool segundos, QChar branco);
};

}  // namespace vorda::comp
