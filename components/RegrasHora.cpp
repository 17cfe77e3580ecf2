/*
 * Applies the time rules to "hh:mm:ss" strings. Normaliza builds that form, Valida and Valor read
 * it at fixed positions, and Exibe turns a time back into text; Valida, Valor and Exibe each
 * handle "24:00:00" separately.
 */
#include "components/RegrasHora.h"

#include <QStringList>

#include "components/Formato.h"

namespace vorda::comp {

namespace {
const QString kFimDoDia = QStringLiteral("24:00:00");
}

QString RegrasHora::Normaliza(const QString &texto) {
  const QChar sep = Formato::SeparadorHora;
  QString limpo;
  for (QChar c : texto)
    if ((c.isDigit() && c.unicode() < 128) || c == sep) limpo += c;
  limpo += sep;
  limpo += sep;
  const QStringList partes = limpo.split(sep);
  QString resultado;
  for (int i = 0; i < 3; ++i) {
    if (i) resultado += sep;
    // Each part keeps its last two characters: "9:5" becomes "09:05:00".
    resultado += (QStringLiteral("00") + partes.value(i)).right(2);
  }
  return resultado;
}

bool RegrasHora::Valida(const QString &normalizado) {
  if (normalizado == kFimDoDia) return true;
  bool okH = false, okM = false, okS = false;
  const int h = normalizado.mid(0, 2).toInt(&okH);
  const int m = normalizado.mid(3, 2).toInt(&okM);
  const int s = normalizado.mid(6, 2).toInt(&okS);
  return okH && okM && okS && h <= 23 && m <= 59 && s <= 59;
}

QTime RegrasHora::Valor(const QString &normalizado) {
  if (normalizado == kFimDoDia) return QTime(23, 59, 59, 999);
  return QTime(normalizado.mid(0, 2).toInt(), normalizado.mid(3, 2).toInt(), normalizado.mid(6, 2).toInt());
}

QString RegrasHora::Exibe(const QTime &hora, bool segundos) {
  const QTime t = hora.isValid() ? hora : QTime(0, 0);
  // The 1 ms margin lets the 23:59:59.999 that Valor gives for "24:00:00" show as 24:00 again,
  // while 23:59:59 still shows as itself.
  if (t > QTime(23, 59, 59, 1)) return segundos ? kFimDoDia : kFimDoDia.left(5);
  return t.toString(segundos ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

QString RegrasHora::Mascara(bool segundos, QChar branco) {
  return (segundos ? QStringLiteral("00:00:00;") : QStringLiteral("00:00;")) + branco;
}

}  // namespace vorda::comp
