/*
 * Holds the fixed Portuguese day and month names and a Brazilian Portuguese QLocale as
 * function-local statics. Each is built on its first call and is returned by reference, so every
 * caller shares one object for the rest of the program. C++ makes that first construction safe
 * across threads.
 */
#include "platform/text/FormatoBrasil.h"

namespace vorda::text {

const QStringList &FormatoBrasil::NomesDiasCurtos() {
  // Index 0 is Sunday, so a day numbered from Sunday as zero indexes the list directly.
  static const QStringList nomes{QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"),
                                 QStringLiteral("qua"), QStringLiteral("qui"), QStringLiteral("sex"),
                                 QStringLiteral("sáb")};
  return nomes;
}

const QStringList &FormatoBrasil::NomesDias() {
  static const QStringList nomes{QStringLiteral("domingo"),      QStringLiteral("segunda-feira"),
                                 QStringLiteral("terça-feira"),  QStringLiteral("quarta-feira"),
                                 QStringLiteral("quinta-feira"), QStringLiteral("sexta-feira"),
                                 QStringLiteral("sábado")};
  return nomes;
}

const QStringList &FormatoBrasil::NomesMesesCurtos() {
  // Index 0 is January, so a month numbered 1 to 12 needs one subtracted.
  static const QStringList nomes{QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"),
                                 QStringLiteral("abr"), QStringLiteral("mai"), QStringLiteral("jun"),
                                 QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("set"),
                                 QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")};
  return nomes;
}

const QStringList &FormatoBrasil::NomesMeses() {
  static const QStringList nomes{QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
                                 QStringLiteral("abril"),   QStringLiteral("maio"),      QStringLiteral("junho"),
                                 QStringLiteral("julho"),   QStringLiteral("agosto"),    QStringLiteral("setembro"),
                                 QStringLiteral("outubro"), QStringLiteral("novembro"),  QStringLiteral("dezembro")};
  return nomes;
}

const QLocale &FormatoBrasil::Locale() {
  // Built from language and country, so it does not follow the machine's default locale.
  static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  return brasil;
}

}  // namespace vorda::text
