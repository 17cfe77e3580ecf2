#pragma once
// The one source of the Brazilian formats of every number and date the user
// sees or types, whatever the machine's locale: "," decimal separator, "."
// thousands separator, "/" date separator, ":" time separator, day-first
// dates, Portuguese day and month names. The grid model, the edits, the
// picture formats and the reports all read them here.
#include <QChar>
#include <QLocale>
#include <QStringList>

namespace vorda::text {

class FormatoBrasil {
 public:
  static constexpr QChar SeparadorDecimal = u',';
  static constexpr QChar SeparadorMilhar = u'.';
  static constexpr QChar SeparadorData = u'/';
  static constexpr QChar SeparadorHora = u':';

  // "dom" .. "sáb" and "domingo" .. "sábado", Sunday first.
  static const QStringList &NomesDiasCurtos();
  static const QStringList &NomesDias();
  // "jan" .. "dez" and "janeiro" .. "dezembro".
  static const QStringList &NomesMesesCurtos();
  static const QStringList &NomesMeses();

  // Qt's Brazilian Portuguese locale, for Qt's own widgets and for reading
  // numbers typed with these separators.
  static const QLocale &Locale();
};

}  // namespace vorda::text
