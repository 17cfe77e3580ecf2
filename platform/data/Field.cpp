/*
 * Reads and writes one column of its DataSet's current record: getters fetch the stored value and
 * turn it into the requested type, and setters hand values to the dataset. convert turns any
 * incoming value into the form the field's type keeps. Integers are checked against range() for
 * the column's byte size, Money is kept as an exact scaled db::Escalado, and dates and times as
 * the engine's exact types. textOf, displayTextOf and parseText move between values and text in
 * Brazilian style: dd/MM/yyyy dates and a decimal comma.
 */
#include "platform/data/Field.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/data/DataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DisplayFormat.h"
#include "platform/db/ValorExato.h"
#include "platform/text/FormatoBrasil.h"

namespace vorda::data {

namespace {
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

bool isIntegral(int metaType) {
  return metaType == QMetaType::Int || metaType == QMetaType::LongLong || metaType == QMetaType::UInt ||
         metaType == QMetaType::ULongLong || metaType == QMetaType::Long || metaType == QMetaType::Short ||
         metaType == QMetaType::ULong || metaType == QMetaType::UShort;
}
bool isFloating(int metaType) { return metaType == QMetaType::Double || metaType == QMetaType::Float; }

QString floatText(double v) {
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0,3.
  QString s = QString::number(v, 'g', 15);
  // Brazilian decimal comma, whatever the machine's locale.
  return s.replace(QLatin1Char('.'), text::FormatoBrasil::SeparadorDecimal);
}

// Numbers typed or stored as text: Brazilian form first, then the C form.
double textoParaNumero(const QString &t, bool *ok) {
  // In the Brazilian form '1.234,5' reads as 1234.5; the C form is tried only when the Brazilian
  // one fails.
  double d = text::FormatoBrasil::Locale().toDouble(t, ok);
  if (!*ok) d = QLocale::c().toDouble(t, ok);
  return d;
}

// "-92233720368547758,08": an integer in units of 10^-scale, exactly.
QString scaledText(qint64 v, int scale) {
  // For v = -123 at scale 2, the digits of 122 have their last digit raised to give '123', which
  // becomes '1,23' and then '-1,23'.
  QString digits = QString::number(v < 0 ? -(v + 1) : v);
  if (v < 0) {
    // -(v + 1) avoids the overflow of the smallest integer; add the one back.
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == QLatin1Char('9')) digits[i--] = QLatin1Char('0');
    // A carry past all nines adds a digit: v = -10 gives '9', then '0', then '10'.
    if (i < 0) digits.prepend(QLatin1Char('1'));
    else digits[i] = QChar(digits[i].unicode() + 1);
  }
  if (scale > 0) {
    while (digits.size() <= scale) digits.prepend(QLatin1Char('0'));
    digits.insert(digits.size() - scale, QLatin1Char(','));
  }
  return v < 0 ? QLatin1Char('-') + digits : digits;
}

QDate parseDate(const QString &t) {
  for (const char *f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd/MM/yy", "d/M/yy"}) {
    QDate d = QDate::fromString(t, QLatin1String(f));
    if (d.isValid()) {
      // Qt reads a two-digit year in the 1900s, and years before 1950 move one century on, so '05'
      // gives 2005 and '75' stays 1975.
      if (QLatin1String(f).endsWith(QLatin1String("/yy"))) d = d.addYears(d.year() < 1950 ? 100 : 0);
      return d;
    }
  }
  return {};
}

QTime parseTime(const QString &t) {
  // The first pattern that accepts the text wins; milliseconds are read only in the full
  // hh:mm:ss.zzz form.
  for (const char *f : {"hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm", "hh:mm:ss.zzz"}) {
    const QTime x = QTime::fromString(t, QLatin1String(f));
    if (x.isValid()) return x;
  }
  return {};
}
}  // namespace

Field::Field(vorda::data::DataSet &dataSet, int index, const FieldDef &def)
    : dataSet_(dataSet), index_(index), def_(def) {
  db::registraValoresExatos();
}

// A Money field's size is its number of decimal places; a size of 0 or less takes
// kDefaultMoneyScale.
int Field::Scale() const { return def_.size > 0 ? def_.size : kDefaultMoneyScale; }

// The column width counts only when the field has a size and the width exceeds it: size 10 with
// width 20 gives 20, and size 0 gives 0.
int Field::Width() const { return def_.size > 0 && columnWidth_ > def_.size ? columnWidth_ : def_.size; }

void Field::range(qint64 &low, qint64 &high) const {
  // Any byte count other than 2 or 4 takes the full 64-bit range.
  switch (columnBytes_) {
    case 2:
      low = -32768;
      high = 32767;
      break;
    case 4:
      // Written as -2147483647 - 1 because the literal 2147483648 on its own would not be an int.
      low = -2147483647 - 1;
      high = 2147483647;
      break;
    default:
      low = std::numeric_limits<qint64>::min();
      high = std::numeric_limits<qint64>::max();
      break;
  }
}

void Field::checkRange(long double scaled, const QString &shown) const {
  qint64 low, high;
  range(low, high);
  // NaN fails both comparisons, and an infinity fails one, so both throw.
  if (scaled >= static_cast<long double>(low) && scaled <= static_cast<long double>(high)) return;
  // For Money the limits are shown in currency units with the field's decimals: a 2-byte column at
  // scale 2 reports -327,68 to 327,67.
  const int scale = def_.type == FieldType::Money ? Scale() : 0;
  throw DataSetError(Texts::FieldRangeError(shown, def_.name, scaledText(low, scale), scaledText(high, scale)));
}

// Value and OldValue pass the stored value through db::valorPublico; IsNull tests the stored value
// directly.
QVariant Field::Value() const { return db::valorPublico(dataSet_.fieldValue(index_)); }
void Field::setValue(const QVariant &v) { dataSet_.setFieldValue(index_, v); }
QVariant Field::OldValue() const { return db::valorPublico(dataSet_.fieldOldValue(index_)); }
bool Field::IsNull() const { return dataSet_.fieldValue(index_).isNull(); }

QString Field::AsString() const {
  const QVariant &v = dataSet_.fieldValue(index_);
  // Text columns hold a QString: handed out as it is.
  if (isTextType(def_.type) && v.typeId() == QMetaType::QString) return *static_cast<const QString *>(v.constData());
  return textOf(v);
}

// Other types are parsed here, so text that does not fit the type throws at once, and blank text
// becomes null.
void Field::setAsString(const QString &v) {
  // A Money field reads the digits itself, exactly.
  if (def_.type == FieldType::String || def_.type == FieldType::Memo || def_.type == FieldType::Money) setValue(v);
  else setValue(parseText(v));
}

qint64 Field::AsLargeInt() const {
  const QVariant &v = dataSet_.fieldValue(index_);
  // A null reads as 0; text columns are trimmed, and a blank one also reads as 0.
  if (v.isNull()) return 0;
  if (isTextType(def_.type)) {
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok) throw DataSetError(Texts::InvalidInteger(v.toString()));
    return n;
  }
  // llround rounds halves away from zero: 2,5 gives 3 and -2,5 gives -3.
  if (def_.type == FieldType::Float || def_.type == FieldType::Money) return std::llround(v.toDouble());
  return v.toLongLong();
}

double Field::AsFloat() const {
  const QVariant &v = dataSet_.fieldValue(index_);
  // Null and blank text give 0.0, and bad text throws with the untrimmed stored text.
  if (v.isNull()) return 0.0;
  if (isTextType(def_.type)) {
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    double d = textoParaNumero(t, &ok);
    if (!ok) throw DataSetError(Texts::InvalidFloat(v.toString()));
    return d;
  }
  return v.toDouble();
}

QDateTime Field::AsDateTime() const {
  const QVariant v = Value();
  if (v.isNull()) return {};
  switch (def_.type) {
    // A Date is set at midnight; a Time is put on the fixed base day used throughout this file, so
    // only its time part carries meaning.
    case FieldType::Date: return QDateTime(v.toDate(), QTime(0, 0));
    case FieldType::DateTime: return v.toDateTime();
    case FieldType::Time: return QDateTime(QDate(1899, 12, 30), v.toTime());
    case FieldType::String:
    case FieldType::Memo: {
      // Text is read as a date only, so a text that also holds a time fails every parseDate
      // pattern and throws.
      const QString t = v.toString().trimmed();
      if (t.isEmpty()) return {};
      const QDate d = parseDate(t);
      if (!d.isValid()) throw DataSetError(Texts::InvalidDate(v.toString()));
      return QDateTime(d, QTime(0, 0));
    }
    // Numbers, booleans and blobs cannot become a date.
    default: throw DataSetError(Texts::InvalidDate(textOf(v)));
  }
}

QDate Field::AsDate() const {
  // Date and Time fields read their own value without the round trip through AsDateTime.
  if (def_.type == FieldType::Date) {
    const QVariant v = Value();
    return v.isNull() ? QDate() : v.toDate();
  }
  return AsDateTime().date();
}

QTime Field::AsTime() const {
  if (def_.type == FieldType::Time) {
    const QVariant v = Value();
    return v.isNull() ? QTime() : v.toTime();
  }
  return AsDateTime().time();
}

bool Field::AsBoolean() const {
  const QVariant v = Value();
  if (v.isNull()) return false;
  if (def_.type == FieldType::Boolean) return v.toBool();
  // Any numeric field reads true when it is not zero.
  if (isNumericType(def_.type)) return v.toDouble() != 0.0;
  const QString t = v.toString().trimmed();
  if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  // Text must be 'true' or 'false' in any case; blank text is false and anything else throws.
  if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t.isEmpty()) return false;
  throw DataSetError(Texts::InvalidBoolean(t));
}

QString Field::textOf(const QVariant &v) const {
  if (v.isNull()) return {};
  switch (def_.type) {
    case FieldType::String:
    case FieldType::Memo: return v.toString();
    case FieldType::Integer:
    case FieldType::LargeInt: return QString::number(v.toLongLong());
    case FieldType::Float:
    case FieldType::Money: return floatText(v.toDouble());
    case FieldType::Date: return v.toDate().toString(kDateFormat);
    case FieldType::DateTime: {
      const QDateTime dt = v.toDateTime();
      // A DateTime at exactly midnight shows only its date part.
      if (dt.time() == QTime(0, 0)) return dt.date().toString(kDateFormat);
      return dt.date().toString(kDateFormat) + QLatin1Char(' ') + dt.time().toString(kTimeFormat);
    }
    case FieldType::Time: return v.toTime().toString(kTimeFormat);
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Blob bytes become text at one byte per character, as Latin-1.
    case FieldType::Blob: return QString::fromLatin1(v.toByteArray());
  }
  return {};
}

QString Field::DisplayText() const { return displayTextOf(Value()); }

QString Field::displayTextOf(const QVariant &v) const {
  if (v.isNull()) return {};
  // A DisplayFormat applies only to numeric, date and time types; other types fall through to the
  // defaults below.
  if (!displayFormat_.isEmpty()) {
    if (isNumericType(def_.type)) return FormatFloat(displayFormat_, v.toDouble());
    // Date and Time values are widened to a QDateTime the same way AsDateTime does it, so
    // FormatDateTime can handle them.
    if (def_.type == FieldType::Date || def_.type == FieldType::DateTime || def_.type == FieldType::Time)
      return FormatDateTime(displayFormat_, def_.type == FieldType::Date   ? QDateTime(v.toDate(), QTime(0, 0))
                                            : def_.type == FieldType::Time ? QDateTime(QDate(1899, 12, 30), v.toTime())
                                                                           : v.toDateTime());
  }
  // Money without a format is grouped with two decimals: 1234.5 gives '1.234,50'.
  if (def_.type == FieldType::Money) return FormatFloat(QStringLiteral("#,0.00"), v.toDouble());
  // Only the display is cut to 256 characters; the value keeps the whole memo.
  if (def_.type == FieldType::Memo) return v.toString().left(256);
  if (def_.type == FieldType::Blob) return QStringLiteral("(BLOB)");
  return textOf(v);
}

QVariant Field::parseText(const QString &text) const {
  const QString t = text.trimmed();
  // Blank text means null for every type. String and Memo keep the untrimmed text; the other types
  // read the trimmed form.
  if (t.isEmpty()) return {};
  switch (def_.type) {
    case FieldType::String:
    case FieldType::Memo: return text;
    case FieldType::Integer:
    case FieldType::LargeInt: {
      bool ok = false;
      // toLongLong takes plain digits with an optional sign, so '1.000' is refused.
      const qint64 n = t.toLongLong(&ok);
      if (!ok) throw DataSetError(Texts::InvalidInteger(text));
      return n;
    }
    case FieldType::Float:
    case FieldType::Money: {
      bool ok = false;
      double d = textoParaNumero(t, &ok);
      if (!ok) throw DataSetError(Texts::InvalidFloat(text));
      return d;
    }
    case FieldType::Date: {
      const QDate d = parseDate(t);
      if (!d.isValid()) throw DataSetError(Texts::InvalidDate(text));
      return d;
    }
    case FieldType::DateTime: {
      // Date and time split at the first blank; text with no blank is read as a date at midnight.
      const int blank = t.indexOf(QLatin1Char(' '));
      const QDate d = parseDate(blank < 0 ? t : t.left(blank));
      const QTime h = blank < 0 ? QTime(0, 0) : parseTime(t.mid(blank + 1).trimmed());
      if (!d.isValid() || !h.isValid()) throw DataSetError(Texts::InvalidDateTime(text));
      return QDateTime(d, h);
    }
    case FieldType::Time: {
      const QTime h = parseTime(t);
      if (!h.isValid()) throw DataSetError(Texts::InvalidTime(text));
      return h;
    }
    case FieldType::Boolean: {
      // '1' and '0' are accepted alongside 'true' and 'false' in any case.
      if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")) return true;
      if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0")) return false;
      throw DataSetError(Texts::InvalidBoolean(text));
    }
    // Blob text is stored as its UTF-8 bytes.
    case FieldType::Blob: return text.toUtf8();
  }
  return {};
}

QVariant Field::convert(const QVariant &v, int width) const {
  // An invalid variant and a null one both become null, whatever the field type.
  if (!v.isValid() || v.isNull()) return {};
  const int mt = v.metaType().id();
  // The engine's exact values stay exact in the field that keeps them.
  if (mt == qMetaTypeId<db::Escalado>()) {
    const db::Escalado e = v.value<db::Escalado>();
    if (def_.type == FieldType::Money) {
      db::Escalado r;
      // comEscala rescales to the field's decimals. When it fails, the value's double
      // approximation times 10^Scale is range-checked first, and the error quotes the exact text.
      if (!e.comEscala(Scale(), r))
        checkRange(static_cast<long double>(e.toDouble()) * std::pow(10.0L, Scale()), e.texto());
      checkRange(static_cast<long double>(r.valor), e.texto());
      return QVariant::fromValue(r);
    }
    // Field types other than Money take the exact value as a double, through this same function.
    return convert(e.toDouble(), width);
  }
  if (mt == qMetaTypeId<db::HoraExata>()) {
    if (def_.type == FieldType::Time) return v;
    // Exact times and date-times pass unchanged only to their own field type; other types convert
    // the Qt value through this same function.
    return convert(v.value<db::HoraExata>().toQTime(), width);
  }
  if (mt == qMetaTypeId<db::DataHoraExata>()) {
    if (def_.type == FieldType::DateTime) return v;
    return convert(v.value<db::DataHoraExata>().toQDateTime(), width);
  }
  switch (def_.type) {
    case FieldType::String:
    case FieldType::Memo: {
      QString s;
      // Floats come in with the decimal comma and dates as dd/MM/yyyy, so the stored text matches
      // what textOf shows.
      if (mt == QMetaType::QString) s = v.toString();
      else if (isFloating(mt)) s = floatText(v.toDouble());
      else if (mt == QMetaType::QDate) s = v.toDate().toString(kDateFormat);
      else s = v.toString();
      // Only String fields are cut to width; a Memo keeps all its text. With width 3 and an emoji
      // at positions 2 and 3, position 2 holds a high surrogate, so the text is cut to 2
      // characters.
      if (def_.type == FieldType::String && width > 0 && s.size() > width) {
        // Cut between characters, never inside a surrogate pair.
        s.truncate(s.at(width - 1).isHighSurrogate() ? width - 1 : width);
      }
      return s;
    }
    case FieldType::Integer:
    case FieldType::LargeInt:
      // Unsigned values are range-checked before the cast, so one above the 64-bit maximum throws
      // instead of turning negative.
      if (mt == QMetaType::ULongLong || mt == QMetaType::ULong) {
        const qulonglong u = v.toULongLong();
        checkRange(static_cast<long double>(u), QString::number(u));
        return static_cast<qint64>(u);
      }
      if (isIntegral(mt)) {
        const qint64 n = v.toLongLong();
        checkRange(static_cast<long double>(n), QString::number(n));
        return n;
      }
      if (isFloating(mt)) {
        const double d = v.toDouble();
        // NaN and the infinities fail the comparison as well.
        const long double r = std::roundl(static_cast<long double>(d));
        // roundl rounds halves away from zero, so 2.5 is stored as 3; the error shows the value as
        // it was given.
        checkRange(r, floatText(d));
        return static_cast<qint64>(r);
      }
      // true is stored as 1 and false as 0, with no range check.
      if (mt == QMetaType::Bool) return qint64(v.toBool() ? 1 : 0);
      if (mt == QMetaType::QString) {
        const QVariant n = parseText(v.toString());
        // Blank text is null and skips the range check; the error quotes the trimmed text.
        if (!n.isNull()) checkRange(static_cast<long double>(n.toLongLong()), v.toString().trimmed());
        return n;
      }
      throw DataSetError(Texts::InvalidInteger(v.toString()));
    case FieldType::Float:
    case FieldType::Money: {
      if (def_.type == FieldType::Money && mt == QMetaType::QString) {
        // Typed digits go straight into the column's exact decimal: through
        // a double, "12345678901234,5678" would come out as ...5684.
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return {};
        db::Escalado e;
        // Lido gives an exact value at the field's scale, and ForaDaFaixa becomes a range error by
        // checking infinity. Invalido falls through to the double path below, which either reads
        // the text another way or throws InvalidFloat.
        switch (db::Escalado::deTexto(t, Scale(), e)) {
          case db::Escalado::Leitura::Lido:
            checkRange(static_cast<long double>(e.valor), t);
            return QVariant::fromValue(e);
          case db::Escalado::Leitura::ForaDaFaixa: checkRange(std::numeric_limits<long double>::infinity(), t); break;
          case db::Escalado::Leitura::Invalido: break;
        }
      }
      if (def_.type == FieldType::Money && isIntegral(mt)) {
        // An integer is scaled exactly: through a double, 9007199254740993
        // would come out as ...992.
        const bool semSinal = mt == QMetaType::ULongLong || mt == QMetaType::ULong;
        const QString mostrado = semSinal ? QString::number(v.toULongLong()) : QString::number(v.toLongLong());
        db::Escalado e;
        // An unsigned value above the signed maximum, or one whose scaling to Scale() decimals
        // fails, checks infinity and so always throws a range error.
        const bool cabe = (!semSinal || v.toULongLong() <= quint64(std::numeric_limits<qint64>::max())) &&
                          db::Escalado{v.toLongLong(), 0}.comEscala(Scale(), e);
        if (!cabe) checkRange(std::numeric_limits<long double>::infinity(), mostrado);
        checkRange(static_cast<long double>(e.valor), mostrado);
        return QVariant::fromValue(e);
      }
      double d;
      // Integers reach here only for Float fields; for Money they took the exact path above.
      if (isIntegral(mt) || isFloating(mt)) d = v.toDouble();
      else if (mt == QMetaType::QString) {
        const QVariant p = parseText(v.toString());
        if (p.isNull()) return {};
        d = p.toDouble();
      } else throw DataSetError(Texts::InvalidFloat(v.toString()));
      // A non-finite double always fails checkRange, so neither Float nor Money stores NaN or an
      // infinity.
      if (!std::isfinite(d)) checkRange(static_cast<long double>(d), floatText(d));
      if (def_.type == FieldType::Money) {
        // Half away from zero on the decimal value typed: 2.675 (held as
        // 2.67499999...) becomes 2.68. Kept as the scaled integer.
        const long double p = std::pow(10.0L, Scale());
        // For 2.675 at scale 2: times 100 it is 267.4999...; times 1e4 and rounded it is 2675000,
        // divided back it is 267.5, and rounded it is 268, stored as Escalado 268 at scale 2.
        const long double scaled = std::roundl(std::roundl(static_cast<long double>(d) * p * 1e4L) / 1e4L);
        checkRange(scaled, floatText(d));
        return QVariant::fromValue(db::Escalado{static_cast<qint64>(scaled), Scale()});
      }
      return d;
    }
    case FieldType::Date:
      if (mt == QMetaType::QDate) return v.toDate();
      // A QDateTime gives a Date field its date part, and the time is dropped.
      if (mt == QMetaType::QDateTime) return v.toDateTime().date();
      if (mt == QMetaType::QString) return parseText(v.toString());
      throw DataSetError(Texts::InvalidDate(v.toString()));
    case FieldType::DateTime: {
      QDateTime dt;
      if (mt == QMetaType::QDateTime) dt = v.toDateTime();
      else if (mt == QMetaType::QDate) dt = QDateTime(v.toDate(), QTime(0, 0));
      else if (mt == QMetaType::QString) {
        const QVariant p = parseText(v.toString());
        if (p.isNull()) return {};
        dt = p.toDateTime();
      } else throw DataSetError(Texts::InvalidDateTime(v.toString()));
      // DateTime and Time values are stored as DataHoraExata and HoraExata, the exact types that
      // convert passes through unchanged at its start.
      return QVariant::fromValue(db::DataHoraExata::de(dt));
    }
    case FieldType::Time: {
      QTime t;
      if (mt == QMetaType::QTime) t = v.toTime();
      else if (mt == QMetaType::QDateTime) t = v.toDateTime().time();
      else if (mt == QMetaType::QString) {
        const QVariant p = parseText(v.toString());
        if (p.isNull()) return {};
        t = p.toTime();
      } else throw DataSetError(Texts::InvalidTime(v.toString()));
      return QVariant::fromValue(db::HoraExata::de(t));
    }
    case FieldType::Boolean:
      if (mt == QMetaType::Bool) return v.toBool();
      // Any non-zero number is true.
      if (isIntegral(mt) || isFloating(mt)) return v.toDouble() != 0.0;
      if (mt == QMetaType::QString) return parseText(v.toString());
      throw DataSetError(Texts::InvalidBoolean(v.toString()));
    case FieldType::Blob:
      if (mt == QMetaType::QByteArray) return v.toByteArray();
      // Any other type is stored as the UTF-8 bytes of its string form.
      return v.toString().toUtf8();
  }
  return {};
}

}  // namespace vorda::data
