/*
 * Turns numbers and dates into text by format strings, using Brazilian separators and Portuguese
 * names from FormatoBrasil. FormatFloat splits the format into sections and rounds the value to
 * the first section's decimal places. It then picks the zero, negative or positive section and
 * hands it to formatSection, which reads the placeholders and builds the digits itself.
 * FormatDateTime scans the format once, groups runs of the same letter and replaces each run with
 * its date or time part.
 */
#include "platform/data/DisplayFormat.h"

#include <QStringList>
#include <cmath>

#include "platform/text/FormatoBrasil.h"

namespace vorda::data {

namespace {

// Splits at ";" outside quotes.
QStringList sections(const QString &format) {
  // Quote characters stay in each section for formatSection to read, and a ';' inside quotes stays
  // text. A format with no ';' gives one section holding the whole format.
  QStringList out;
  QString cur;
  QChar quote;
  for (QChar c : format) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      cur += c;
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
      cur += c;
    } else if (c == QLatin1Char(';')) {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  out << cur;
  return out;
}

QString formatSection(const QString &fmt, double value) {
  // Walk the section: literal text before the first placeholder, the number
  // pattern, literal text after the last placeholder.
  QString prefix, suffix;
  // intZeros counts the '0' placeholders before the point. decAll counts every decimal
  // placeholder, and decZeros is the position of the last '0' among them: '0.0#' gives decAll 2
  // and decZeros 1.
  int intZeros = 0, decZeros = 0, decAll = 0;
  bool grouping = false, inDecimals = false, seenDigit = false;
  QString pendingLiteral;
  QChar quote;
  for (QChar c : fmt) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      else pendingLiteral += c;
      continue;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
      continue;
    }
    const bool digit = c == QLatin1Char('0') || c == QLatin1Char('#');
    // A ',' before any placeholder is literal text, but a leading '.' starts the number. Literal
    // text between placeholders is dropped; only the text before the first placeholder and after
    // the last one is kept.
    if (digit || (seenDigit && (c == QLatin1Char(',') || c == QLatin1Char('.'))) ||
        (!seenDigit && c == QLatin1Char('.'))) {
      if (!seenDigit) prefix += pendingLiteral;
      pendingLiteral.clear();
      seenDigit = true;
      if (c == QLatin1Char('.')) {
        inDecimals = true;
      } else if (c == QLatin1Char(',')) {
        if (!inDecimals) grouping = true;
      } else if (inDecimals) {
        ++decAll;
        if (c == QLatin1Char('0')) decZeros = decAll;
      } else if (c == QLatin1Char('0')) {
        ++intZeros;
      }
    } else {
      pendingLiteral += c;
    }
  }
  suffix = pendingLiteral;
  // A section with no placeholder prints as its literal text alone.
  if (!seenDigit) return prefix + suffix;

  // Digits come from the absolute value; the sign comes from the section's own text or from
  // FormatFloat.
  QString digits = QString::number(std::fabs(value), 'f', decAll);
  QString intPart = digits, decPart;
  const int dot = digits.indexOf(QLatin1Char('.'));
  // Trailing decimal zeros are then trimmed back to the last '0' placeholder: '0.0#' on 2.5 gives
  // '2.50', trimmed to '2.5'.
  if (dot >= 0) {
    intPart = digits.left(dot);
    decPart = digits.mid(dot + 1);
  }
  while (decPart.size() > decZeros && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);
  // With no '0' before the point, a zero integer part is left out: '#.00' on 0.5 gives ',50'.
  if (intPart == QLatin1String("0") && intZeros == 0) intPart.clear();
  while (intPart.size() < intZeros) intPart.prepend(QLatin1Char('0'));
  if (grouping && intPart.size() > 3) {
    QString grouped;
    const QChar sep = text::FormatoBrasil::SeparadorMilhar;
    for (int i = 0; i < intPart.size(); ++i) {
      // A separator goes before each digit that has a multiple of three digits after it, so
      // '1234567' becomes '1.234.567'.
      if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += sep;
      grouped += intPart[i];
    }
    intPart = grouped;
  }
  QString number = intPart;
  if (!decPart.isEmpty()) number += text::FormatoBrasil::SeparadorDecimal + decPart;
  // '#,0.00' on 1234.5 gives '1234.50', which is grouped to '1.234' and joined as '1.234,50'.
  return prefix + number + suffix;
}

}  // namespace

QString FormatFloat(const QString &format, double value) {
  const QStringList secs = sections(format);
  int decimals = 0;
  {
    const int dot = secs[0].indexOf(QLatin1Char('.'));
    if (dot >= 0)
      for (int i = dot + 1; i < secs[0].size(); ++i)
        if (secs[0][i] == QLatin1Char('0') || secs[0][i] == QLatin1Char('#')) ++decimals;
  }
  // Rounding before the section is chosen means the section matches the value shown. With
  // '0.00;-0.00;zero', -0.004 rounds to zero and takes the zero section.
  const double p = std::pow(10.0, decimals);
  const double rounded = std::round(value * p) / p;
  if (rounded == 0.0 && secs.size() > 2 && !secs[2].isEmpty()) return formatSection(secs[2], 0.0);
  if (rounded < 0) {
    if (secs.size() > 1 && !secs[1].isEmpty()) return formatSection(secs[1], rounded);
    // Without a negative section, the minus goes before the whole text of the positive section,
    // prefix included.
    return QStringLiteral("-") + formatSection(secs[0], rounded);
  }
  return formatSection(secs[0], rounded);
}

QString FormatDateTime(const QString &format, const QDateTime &value) {
  using text::FormatoBrasil;
  const QDate d = value.date();
  const QTime t = value.time();
  QString out;
  bool afterHour = false;
  for (int i = 0; i < format.size();) {
    const QChar c = format[i];
    // Quoted text is copied without its quotes, and an unclosed quote copies the rest of the
    // format.
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      const int end = format.indexOf(c, i + 1);
      out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
      i = end < 0 ? format.size() : end + 1;
      continue;
    }
    // A run counts repeats of one letter in either case, so 'DD' and 'dd' both give the two-digit
    // day.
    int n = 1;
    while (i + n < format.size() && format[i + n].toLower() == c.toLower()) ++n;
    const QChar k = c.toLower();
    // Qt numbers Monday 1 to Sunday 7; the % 7 below turns Sunday into index 0 of the name lists.
    if (k == QLatin1Char('d')) {
      if (n == 1) out += QString::number(d.day());
      else if (n == 2) out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
      else if (n == 3) out += FormatoBrasil::NomesDiasCurtos().value(d.dayOfWeek() % 7);
      else out += FormatoBrasil::NomesDias().value(d.dayOfWeek() % 7);
      afterHour = false;
    } else if (k == QLatin1Char('m')) {
      // afterHour makes 'm' or 'mm' right after an hour mean minutes, as in 'hh:mm'. Only d, m, y,
      // n and s clear it; literals such as ':' and 'z' leave it set.
      if (afterHour && n <= 2) {
        out += n == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
      } else if (n == 1) {
        out += QString::number(d.month());
      } else if (n == 2) {
        out += QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
      } else if (n == 3) {
        out += FormatoBrasil::NomesMesesCurtos().value(d.month() - 1);
      } else {
        out += FormatoBrasil::NomesMeses().value(d.month() - 1);
      }
      afterHour = false;
    } else if (k == QLatin1Char('y')) {
      // A lone 'y' or 'yy' gives two digits; three or more give the full year.
      out += n <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) : QString::number(d.year());
      afterHour = false;
    } else if (k == QLatin1Char('h')) {
      out += n == 1 ? QString::number(t.hour()) : QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'));
      afterHour = true;
    } else if (k == QLatin1Char('n')) {
      out += n == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
      afterHour = false;
    } else if (k == QLatin1Char('s')) {
      out += n == 1 ? QString::number(t.second()) : QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0'));
      afterHour = false;
    } else if (k == QLatin1Char('z')) {
      // A lone 'z' gives milliseconds without padding; any longer run pads them to three digits.
      out += n == 1 ? QString::number(t.msec()) : QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
    } else {
      out += format.mid(i, n);
      i += n;
      continue;
    }
    i += n;
  }
  return out;
}

}  // namespace vorda::data
