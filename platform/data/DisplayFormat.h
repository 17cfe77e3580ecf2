#pragma once
#include <QDateTime>
#include <QString>

namespace vorda::data {

// Numbers by a format of up to three sections "positive;negative;zero":
// "0" a digit always shown, "#" a digit shown when significant, "." the
// decimal point, "," (anywhere before it) thousands grouping, quoted text
// kept. Separators are Brazilian (FormatoBrasil), whatever the machine's
// locale: FormatFloat("#,0.00;-#,0.00", -1234.5) is "-1.234,50";
// FormatFloat("000000", 42) is "000042".
QString FormatFloat(const QString &format, double value);

// Dates and times by a format of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy,
// yyyy, h, hh, n, nn (minutes; m right after an hour also means minutes),
// s, ss, z, zzz; "/" and ":" are kept and quoted text is copied. Month and
// day names are Portuguese (FormatoBrasil), whatever the machine's locale.
QString FormatDateTime(const QString &format, const QDateTime &value);

}  // namespace vorda::data
