/*
 * Reads and writes datapackets, an XML form of a dataset: a METADATA/FIELDS list describes each
 * column, and a ROWDATA list of ROW elements holds the values as text in attributes named by
 * encodeName. save turns a ClientDataSet's fields and records, change states included, into a
 * Packet, and writeFile puts its XML in place of the old file. readFile parses with read,
 * readFields and readRows, which check every value, row state and size limit before anything
 * reaches a dataset. fill then maps the packet's columns onto the dataset's fields and restores
 * the rows. Every failure is raised as DataSetError.
 */
#include "platform/data/DataPacket.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QBuffer>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/text/MotivoDoSistema.h"
#include "platform/data/MapaColunas.h"
#include "platform/db/ValorExato.h"

namespace vorda::data {

namespace {
// The forms of earlier files, still read: milliseconds, whole seconds.
const QString kDateTimeMs = QStringLiteral("yyyyMMdd'T'HH:mm:sszzz");
const QString kTimeMs = QStringLiteral("HH:mm:sszzz");

// "HH:mm:ss" and the fraction: three digits (milliseconds, as earlier files
// hold them) when the value is a whole millisecond, otherwise four.
QString textoHora(quint32 fracoes) {
  // fracoes counts ten-thousandths of a second since midnight: 452961230 gives 45296 seconds and a
  // remainder of 1230, written as "12:34:56123", while a remainder of 1234 gives "12:34:561234".
  const quint32 segundos = fracoes / 10000, resto = fracoes % 10000;
  const bool milesimos = resto % 10 == 0;
  return QStringLiteral("%1:%2:%3%4")
      .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
      .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(segundos % 60, 2, 10, QLatin1Char('0'))
      .arg(milesimos ? resto / 10 : resto, milesimos ? 3 : 4, 10, QLatin1Char('0'));
}

// The reverse of textoHora, whole seconds too ("HH:mm:ss"); false for
// anything else.
bool leHora(QStringView t, quint32 &fracoes) {
  // The three lengths are whole seconds, three fraction digits and four fraction digits.
  if (t.size() != 8 && t.size() != 11 && t.size() != 12) return false;
  if (t[2] != QLatin1Char(':') || t[5] != QLatin1Char(':')) return false;
  const auto numero = [&t](qsizetype de, qsizetype ate, quint32 &n) {
    n = 0;
    for (qsizetype i = de; i < ate; ++i) {
      if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return false;
      n = n * 10 + (t[i].unicode() - '0');
    }
    return true;
  };
  quint32 h, m, s, f;
  // With length 8 the fraction range is empty and f stays 0.
  if (!numero(0, 2, h) || !numero(3, 5, m) || !numero(6, 8, s) || !numero(8, t.size(), f)) return false;
  if (h > 23 || m > 59 || s > 59) return false;
  // Three digits are milliseconds and are scaled by ten: "12:34:56123" gives 452960000 + 1230.
  fracoes = ((h * 60 + m) * 60 + s) * 10000 + (t.size() == 12 ? f : f * 10);
  return true;
}

db::HoraExata horaDe(const QVariant &v) {
  // Accepts the exact value kept by the fields or anything QVariant can turn into a QTime.
  if (v.typeId() == qMetaTypeId<db::HoraExata>()) return v.value<db::HoraExata>();
  return db::HoraExata::de(v.toTime());
}

db::DataHoraExata momentoDe(const QVariant &v) {
  if (v.typeId() == qMetaTypeId<db::DataHoraExata>()) return v.value<db::DataHoraExata>();
  return db::DataHoraExata::de(v.toDateTime());
}

struct TypeInfo {
  QString fieldType, subType;
};

TypeInfo typeInfo(const FieldDef &d) {
  switch (d.type) {
    // Money with decimals becomes "fixed" with a DECIMALS attribute; without them it is "r8"
    // marked by the Money subtype, which fieldFromType reads back.
    case FieldType::String: return {QStringLiteral("string"), d.fixedChar ? QStringLiteral("FixedChar") : QString()};
    case FieldType::Integer: return {QStringLiteral("i4"), {}};
    case FieldType::LargeInt: return {QStringLiteral("i8"), {}};
    case FieldType::Float: return {QStringLiteral("r8"), {}};
    case FieldType::Money:
      return d.size > 0 ? TypeInfo{QStringLiteral("fixed"), {}}
                        : TypeInfo{QStringLiteral("r8"), QStringLiteral("Money")};
    case FieldType::Date: return {QStringLiteral("date"), {}};
    case FieldType::DateTime: return {QStringLiteral("dateTime"), {}};
    case FieldType::Time: return {QStringLiteral("time"), {}};
    case FieldType::Memo: return {QStringLiteral("bin.hex"), QStringLiteral("Text")};
    case FieldType::Blob: return {QStringLiteral("bin.hex"), QStringLiteral("Binary")};
    case FieldType::Boolean: return {QStringLiteral("boolean"), {}};
  }
  return {};
}

bool fieldFromType(const QString &type, const QString &subType, int width, int decimals, FieldDef &d) {
  static const QStringList integers{QStringLiteral("i1"),  QStringLiteral("i2"),  QStringLiteral("i4"),
                                    QStringLiteral("ui1"), QStringLiteral("ui2"), QStringLiteral("ui4")};
  if (type == QLatin1String("string")) {
    d.type = FieldType::String;
    d.size = width;
    d.fixedChar = subType == QLatin1String("FixedChar");
  } else if (type == QLatin1String("string.uni")) {
    d.type = FieldType::String;
    // "string.uni" gives its width in bytes, two per character.
    d.size = width / 2;
    d.fixedChar = subType == QLatin1String("FixedChar");
  } else if (integers.contains(type)) {
    d.type = FieldType::Integer;
  } else if (type == QLatin1String("i8")) {
    d.type = FieldType::LargeInt;
  } else if (type == QLatin1String("r8")) {
    d.type = subType == QLatin1String("Money") ? FieldType::Money : FieldType::Float;
  } else if (type == QLatin1String("fixed") || type == QLatin1String("fixedFMT")) {
    d.type = FieldType::Money;
    d.size = decimals;
  } else if (type == QLatin1String("date")) {
    d.type = FieldType::Date;
  } else if (type == QLatin1String("dateTime")) {
    d.type = FieldType::DateTime;
  } else if (type == QLatin1String("time")) {
    d.type = FieldType::Time;
  } else if (type == QLatin1String("boolean")) {
    d.type = FieldType::Boolean;
  } else if (type == QLatin1String("bin.hex")) {
    // Any subtype other than "Text" reads as binary.
    d.type = subType == QLatin1String("Text") ? FieldType::Memo : FieldType::Blob;
  } else {
    // An unknown type is left to the caller, which names the field in the error.
    return false;
  }
  return true;
}

// The first character XML 1.0 cannot carry (a control character other than
// tab, line feed and carriage return, half of a surrogate pair standing
// alone, U+FFFE or U+FFFF), or -1 when every one can be written.
qsizetype semXml(const QString &s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t u = s[i].unicode();
    if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) return i;
    if (u == 0xFFFE || u == 0xFFFF) return i;
    if (QChar::isHighSurrogate(u)) {
      // A valid pair is skipped as a whole; either half alone is refused.
      if (i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
        ++i;
        continue;
      }
      return i;
    }
    if (QChar::isLowSurrogate(u)) return i;
  }
  return -1;
}

// Refuses a text the file could not carry, naming the field and the character.
const QString &xmlSafe(const FieldDef &d, const QString &s) {
  const qsizetype i = semXml(s);
  if (i >= 0)
    throw DataSetError(Texts::PacketBadCharacter(
        d.name,
        QStringLiteral("U+") + QStringLiteral("%1").arg(uint(s[i].unicode()), 4, 16, QLatin1Char('0')).toUpper()));
  return s;
}

QString valueText(const FieldDef &d, const QVariant &v) {
  switch (d.type) {
    case FieldType::String:
    case FieldType::Memo: {
      const QString t = v.toString();
      // Only text can hold characters XML refuses; the other types are written from digits and
      // fixed words.
      return xmlSafe(d, t);
    }
    case FieldType::Integer:
    case FieldType::LargeInt: return QString::number(v.toLongLong());
    // Seventeen significant digits let a double read back to the same value.
    case FieldType::Float: return QString::number(v.toDouble(), 'g', 17);
    case FieldType::Money: {
      // The scaled integer the field keeps, written exactly.
      db::Escalado e;
      if (v.typeId() == qMetaTypeId<db::Escalado>() &&
          v.value<db::Escalado>().comEscala(d.size > 0 ? d.size : kDefaultMoneyScale, e))
        return e.texto();
      // Falls back to the double, with the field's decimals when it has them.
      return d.size > 0 ? QString::number(v.toDouble(), 'f', d.size) : QString::number(v.toDouble(), 'g', 17);
    }
    case FieldType::Date: return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case FieldType::DateTime: {
      const db::DataHoraExata m = momentoDe(v);
      return m.data.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') + textoHora(m.hora.fracoes);
    }
    case FieldType::Time: return textoHora(horaDe(v).fracoes);
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // Binary data is written as base64, so any byte fits in an attribute.
    case FieldType::Blob: return QString::fromLatin1(v.toByteArray().toBase64());
  }
  return {};
}

QVariant parseValue(const FieldDef &d, const QString &t) {
  bool ok = true;
  QVariant out;
  switch (d.type) {
    case FieldType::String:
    case FieldType::Memo: return t;
    case FieldType::Integer:
    // toLongLong fails on empty text or anything outside the 64-bit range, and that raises
    // PacketBadValue.
    case FieldType::LargeInt: out = t.toLongLong(&ok); break;
    // The C locale makes the decimal point a dot whatever the user's locale.
    case FieldType::Float: out = QLocale::c().toDouble(t, &ok); break;
    case FieldType::Money: {
      // Every digit, straight into the field's decimals: the whole range of
      // the scaled integer, its smallest value included.
      db::Escalado e;
      ok = db::Escalado::deTextoC(t, d.size > 0 ? d.size : kDefaultMoneyScale, e) == db::Escalado::Leitura::Lido;
      out = QVariant::fromValue(e);
      break;
    }
    case FieldType::Date: {
      const QDate x = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
      ok = x.isValid();
      out = x;
      break;
    }
    case FieldType::DateTime: {
      // Read as the date and the time of day written, whatever the local
      // clock made of that moment.
      db::DataHoraExata x;
      const qsizetype tt = t.indexOf(QLatin1Char('T'));
      x.data = QDate::fromString(tt < 0 ? t : t.left(tt), QStringLiteral("yyyyMMdd"));
      ok = x.data.isValid();
      // A date alone, with no 'T', is kept with the time of day left as constructed.
      if (ok && tt >= 0 && !leHora(QStringView(t).mid(tt + 1), x.hora.fracoes)) {
        // Forms the clock of Qt reads, as earlier versions read them.
        QDateTime antigo = QDateTime::fromString(t, kDateTimeMs);
        if (!antigo.isValid()) antigo = QDateTime::fromString(t, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
        ok = antigo.isValid();
        if (ok) x = db::DataHoraExata::de(antigo);
      }
      out = QVariant::fromValue(x);
      break;
    }
    case FieldType::Time: {
      db::HoraExata x;
      if (!leHora(t, x.fracoes)) {
        QTime antiga = QTime::fromString(t, kTimeMs);
        if (!antiga.isValid()) antiga = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        ok = antiga.isValid();
        if (ok) x = db::HoraExata::de(antiga);
      }
      out = QVariant::fromValue(x);
      break;
    }
    case FieldType::Boolean:
      if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) out = true;
      else if (t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) out = false;
      else ok = false;
      break;
    case FieldType::Blob: {
      // A single bad base64 character fails the whole value instead of being skipped.
      const auto r = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      ok = static_cast<bool>(r);
      out = r.decoded;
      break;
    }
  }
  // One bad value refuses the whole packet, naming the field and the text.
  if (!ok) throw DataSetError(Texts::PacketBadValue(d.name, t));
  return out;
}

[[noreturn]] void readerFailed(const QXmlStreamReader &x) {
  // A file cut short is told apart from malformed XML, which is reported with its line and column.
  if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError) throw DataSetError(Texts::PacketTruncated());
  throw DataSetError(Texts::PacketMalformed(x.lineNumber(), x.columnNumber()));
}

void readFields(QXmlStreamReader &x, DataPacket::Packet &p) {
  // Children other than FIELD are skipped, so unknown metadata does not stop the read.
  while (x.readNextStartElement()) {
    if (x.name() != QLatin1String("FIELD")) {
      x.skipCurrentElement();
      continue;
    }
    const QXmlStreamAttributes a = x.attributes();
    FieldDef d;
    d.name = a.value(QLatin1String("attrname")).toString();
    // A field without a name could not be matched to any ROW attribute.
    if (d.name.isEmpty()) throw DataSetError(Texts::PacketNoName());
    const QString type = a.value(QLatin1String("fieldtype")).toString();
    QString subType = a.value(QLatin1String("SUBTYPE")).toString();
    int width = a.value(QLatin1String("WIDTH")).toInt();
    int decimals = a.value(QLatin1String("DECIMALS")).toInt();
    // Anything but "true", in any case, leaves the field optional.
    d.required = a.value(QLatin1String("required")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    while (x.readNextStartElement()) {  // a PARAMS child may carry the sizes
      const QXmlStreamAttributes pa = x.attributes();
      if (pa.hasAttribute(QLatin1String("WIDTH"))) width = pa.value(QLatin1String("WIDTH")).toInt();
      if (pa.hasAttribute(QLatin1String("DECIMALS"))) decimals = pa.value(QLatin1String("DECIMALS")).toInt();
      if (pa.hasAttribute(QLatin1String("SUBTYPE"))) subType = pa.value(QLatin1String("SUBTYPE")).toString();
      x.skipCurrentElement();
    }
    if (x.hasError()) readerFailed(x);
    if (!fieldFromType(type, subType, width, decimals, d)) throw DataSetError(Texts::PacketUnknownType(d.name, type));
    p.fields.push_back(d);
  }
  if (x.hasError()) readerFailed(x);
}

void readRows(QXmlStreamReader &x, DataPacket::Packet &p) {
  QHash<QString, int> index;
  // Maps each decoded attribute name to its column; a later field with the same name replaces the
  // earlier one in this map.
  for (size_t i = 0; i < p.fields.size(); ++i) index.insert(p.fields[i].name, static_cast<int>(i));
  // Every row costs the memory of all its fields, even an empty one: rows
  // that would take far more memory than their own text are refused. Only
  // the rows' text counts, so that a long list of fields followed by a few
  // empty rows is refused before the rows are allocated.
  const qint64 inicio = x.characterOffset();
  qint64 celulas = 0;
  bool haveOriginal = false;
  std::vector<QVariant> original;
  while (x.readNextStartElement()) {
    if (x.name() != QLatin1String("ROW")) {
      x.skipCurrentElement();
      continue;
    }
    celulas += static_cast<qint64>(p.fields.size());
    // The floor of 2^20 cells lets small packets pass. With 2000 fields and empty rows of about
    // six characters, the 525th row passes the floor while the text allows about 50000 cells, so
    // it is refused.
    if (celulas > qMax<qint64>(qint64(1) << 20, 16 * (x.characterOffset() - inicio + 1)))
      throw DataSetError(Texts::PacketTooLarge());
    std::vector<QVariant> values(p.fields.size());
    QString state;
    for (const QXmlStreamAttribute &a : x.attributes()) {
      if (a.name() == QLatin1String("RowState")) {
        state = a.value().toString();
        continue;
      }
      // Attributes naming no field are ignored, and fields with no attribute stay NULL.
      const int i = index.value(DataPacket::decodeName(a.name().toString()), -1);
      if (i >= 0) values[static_cast<size_t>(i)] = parseValue(p.fields[static_cast<size_t>(i)], a.value().toString());
    }
    x.skipCurrentElement();
    if (x.hasError()) readerFailed(x);
    const int code = state.isEmpty() ? 0 : state.toInt();
    // A row in state 1 holds the originals and must be followed directly by its state-8 row; an 8
    // without a 1, two 1s in a row, or any other code is refused.
    if (haveOriginal != (code == 8) || !QList<int>{0, 1, 2, 4, 8}.contains(code))
      throw DataSetError(Texts::PacketBadRowState(state));
    DataPacket::Row row;
    switch (code) {
      case 1:
        original = std::move(values);
        haveOriginal = true;
        // The originals wait for the next row instead of becoming a row themselves.
        continue;
      case 8:
        row.status = UpdateStatus::Modified;
        row.original = std::move(original);
        haveOriginal = false;
        break;
      case 2: row.status = UpdateStatus::Deleted; break;
      case 4: row.status = UpdateStatus::Inserted; break;
      default: break;
    }
    row.values = std::move(values);
    p.rows.push_back(std::move(row));
  }
  if (x.hasError()) readerFailed(x);
  // Originals left at the end have no row to belong to.
  if (haveOriginal) throw DataSetError(Texts::PacketBadRowState(QStringLiteral("1")));
}
}  // namespace

QString DataPacket::encodeName(const QString &name) {
  QString out;
  const auto escape = [&out](char16_t u) {
    out +=
        QStringLiteral("_x") + QStringLiteral("%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper() + QLatin1Char('_');
  };
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name[i];
    // An underscore that would read as the start of an escape is escaped itself.
    const bool pareceEscape = c == QLatin1Char('_') && i + 1 < name.size() &&
                              (name[i + 1] == QLatin1Char('x') || name[i + 1] == QLatin1Char('X'));
    // The first character must be a letter or an underscore; digits, '-' and '.' are allowed after
    // it. So "2ano" becomes "_x0032_ano", and each half of a surrogate pair is escaped on its own.
    const bool fits = !pareceEscape && (c.isLetter() || c == QLatin1Char('_') ||
                                        (i > 0 && (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))));
    if (fits) out += c;
    else escape(c.unicode());
  }
  return out;
}

QString DataPacket::decodeName(const QString &name) {
  QString out;
  for (qsizetype i = 0; i < name.size();) {
    // "_X" too: the files of earlier versions wrote it upper-case.
    if (name[i] == QLatin1Char('_') && i + 6 < name.size() &&
        (name[i + 1] == QLatin1Char('x') || name[i + 1] == QLatin1Char('X')) && name[i + 6] == QLatin1Char('_')) {
      bool ok = false;
      const uint u = name.mid(i + 2, 4).toUInt(&ok, 16);
      // Text that only looks like an escape is copied one character at a time.
      if (ok) {
        out += QChar(static_cast<char16_t>(u));
        i += 7;
        continue;
      }
    }
    out += name[i++];
  }
  return out;
}

DataPacket::Packet DataPacket::read(QIODevice &device) {
  db::registraValoresExatos();  // the rows hold exact numbers and times
  QXmlStreamReader x(&device);
  // The root must be DATAPACKET; anything else is refused before any field is read.
  if (!x.readNextStartElement() || x.name() != QLatin1String("DATAPACKET")) throw DataSetError(Texts::PacketNotXml());
  Packet p;
  bool sawFields = false;
  while (x.readNextStartElement()) {
    if (x.name() == QLatin1String("METADATA")) {
      while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("FIELDS")) {
          readFields(x, p);
          sawFields = true;
        } else {
          x.skipCurrentElement();
        }
      }
      if (x.hasError()) readerFailed(x);
    } else if (x.name() == QLatin1String("ROWDATA")) {
      // Rows are read against the fields, so ROWDATA before METADATA cannot be parsed.
      if (!sawFields) throw DataSetError(Texts::PacketNoFields());
      readRows(x, p);
    } else {
      x.skipCurrentElement();
    }
  }
  if (x.hasError()) readerFailed(x);
  // Whatever follows the root must still be well-formed.
  while (!x.atEnd()) x.readNext();
  if (x.hasError()) readerFailed(x);
  // A packet must name at least one field, even when it has no rows.
  if (!sawFields || p.fields.empty()) throw DataSetError(Texts::PacketNoFields());
  return p;
}

DataPacket::Packet DataPacket::readFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw DataSetError(Texts::CannotOpenFile(path));
  try {
    return read(f);
  } catch (const DataSetError &e) {
    // The inner reason is kept and the path is added to it.
    throw DataSetError(Texts::BadPacket(path, e.mensagem()));
  }
}

void DataPacket::write(QIODevice &device, const Packet &packet) {
  QXmlStreamWriter w(&device);
  // Written as a standalone XML 1.0 document.
  w.writeStartDocument(QStringLiteral("1.0"), true);
  w.writeStartElement(QStringLiteral("DATAPACKET"));
  w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
  w.writeStartElement(QStringLiteral("METADATA"));
  w.writeStartElement(QStringLiteral("FIELDS"));
  for (const FieldDef &d : packet.fields) {
    const TypeInfo t = typeInfo(d);
    w.writeEmptyElement(QStringLiteral("FIELD"));
    w.writeAttribute(QStringLiteral("attrname"), xmlSafe(d, d.name));
    w.writeAttribute(QStringLiteral("fieldtype"), t.fieldType);
    if (d.type == FieldType::String && d.size > 0) w.writeAttribute(QStringLiteral("WIDTH"), QString::number(d.size));
    if (d.type == FieldType::Money && d.size > 0) {
      w.writeAttribute(QStringLiteral("DECIMALS"), QString::number(d.size));
      // The WIDTH written with DECIMALS is always 18.
      w.writeAttribute(QStringLiteral("WIDTH"), QStringLiteral("18"));
    }
    if (!t.subType.isEmpty()) w.writeAttribute(QStringLiteral("SUBTYPE"), t.subType);
    if (d.required) w.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
  }
  w.writeEndElement();
  // An empty PARAMS element follows the field list.
  w.writeEmptyElement(QStringLiteral("PARAMS"));
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("ROWDATA"));
  std::vector<QString> names;
  for (const FieldDef &d : packet.fields) names.push_back(encodeName(d.name));
  const auto writeRow = [&](const std::vector<QVariant> &values, int state) {
    w.writeEmptyElement(QStringLiteral("ROW"));
    if (state != 0) w.writeAttribute(QStringLiteral("RowState"), QString::number(state));
    for (size_t i = 0; i < packet.fields.size() && i < values.size(); ++i)
      if (!values[i].isNull()) w.writeAttribute(names[i], valueText(packet.fields[i], values[i]));
  };
  for (const Row &r : packet.rows) {
    switch (r.status) {
      case UpdateStatus::Unmodified: writeRow(r.values, 0); break;
      case UpdateStatus::Inserted: writeRow(r.values, 4); break;
      case UpdateStatus::Deleted: writeRow(r.values, 2); break;
      case UpdateStatus::Modified:
        // A change is written as its originals in state 1 followed by its values in state 8, the
        // pair readRows expects.
        writeRow(r.original, 1);
        writeRow(r.values, 8);
        break;
    }
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  // Errors of the device come out here once, after the whole document is written.
  if (w.hasError()) throw DataSetError(Texts::PacketWriteFailed());
}

void DataPacket::writeFile(const QString &path, const Packet &packet) {
  // Composed in memory, written beside the old file and then put in its
  // place: a reader finds the old packet, the new one or (for an instant)
  // none, never half of one. Not forced to disk, and the old file is removed
  // before the new one takes its name, so the file system does not write it
  // out at once either: these files are written again on every run, some
  // once per court file.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Writing to memory can fail only on a value the file cannot carry, such as a refused character.
  try {
    write(buffer, packet);
  } catch (const DataSetError &e) {
    throw DataSetError(Texts::CannotWriteFile(path) + QStringLiteral(": ") + e.mensagem());
  }
  // The temporary name is this process's own; plain system calls, as the
  // side files are written once per court file.
  const QByteArray destino = QFile::encodeName(path);
  const QByteArray temporario = destino + '.' + QByteArray::number(qint64(::getpid())) + QByteArrayLiteral(".tmp");
  struct stat antigo {};
  const bool existia = ::stat(destino.constData(), &antigo) == 0;
  // The new file keeps the old one's permission bits; a new file gets 0644.
  const mode_t permissoes = existia ? (antigo.st_mode & 07777) : mode_t(0644);
  // The system's reason goes with the refusal ("Sem espaço no disco").
  const auto falhou = [&path](int erro) {
    return DataSetError(Texts::CannotWriteFile(path) + QStringLiteral(": ") + text::MotivoDoSistema(erro));
  };
  // Created as 0600 so that nobody reads it before it is complete; fchmod sets the final bits.
  const int fd = ::open(temporario.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw falhou(errno);
  int erro = text::GravaTudo(fd, buffer.data());
  // Each step runs only while erro is 0, so the first failure is the one reported.
  if (erro == 0 && ::fchmod(fd, permissoes) != 0) erro = errno;
  if (::close(fd) != 0 && erro == 0) erro = errno;
  // A file removed by someone else since the stat is not a failure.
  if (erro == 0 && existia && ::unlink(destino.constData()) != 0 && errno != ENOENT) erro = errno;
  if (erro == 0 && std::rename(temporario.constData(), destino.constData()) != 0) erro = errno;
  if (erro != 0) {
    ::unlink(temporario.constData());
    throw falhou(erro);
  }
}

void DataPacket::save(const ClientDataSet &dataSet, const QString &path) {
  Packet p;
  for (const auto &f : dataSet.fields_) {
    FieldDef d = f->def();
    // The width of what the field keeps, so that the file reads back whole.
    if (d.type == FieldType::String) d.size = f->Width();
    p.fields.push_back(d);
  }
  for (const Record *r : dataSet.store_.rows()) {
    // Placeholders and rows inserted and then deleted never reach the database, so they are not
    // saved.
    if (r->placeholder || (r->deleted && !r->inDb)) continue;
    Row row;
    row.status = r->status();
    // A deleted row is saved with the values the database holds.
    row.values = row.status == UpdateStatus::Deleted ? r->dbImage() : r->values();
    if (row.status == UpdateStatus::Modified) row.original = *r->original();
    p.rows.push_back(std::move(row));
  }
  writeFile(path, p);
}

void DataPacket::fill(ClientDataSet &dataSet, Packet packet) {
  std::vector<QString> nomes;
  for (const FieldDef &d : packet.fields) nomes.push_back(d.name);
  std::vector<const Field *> persistentes;
  if (dataSet.hasPersistentFields())
    for (const auto &f : dataSet.fields_) persistentes.push_back(f.get());
  // mapeiaColunas matches the packet's columns to the persistent fields; without persistent fields
  // the fields are built from the packet.
  const MapaColunas mapa = mapeiaColunas(nomes, persistentes, dataSet.objectName());
  if (persistentes.empty()) dataSet.criaCampos(packet.fields);
  const size_t n = dataSet.fields_.size();
  for (size_t j = 0; j < packet.fields.size(); ++j) {
    const int t = mapa.destino[j];
    if (t < 0) continue;
    Field &f = *dataSet.fields_[static_cast<size_t>(t)];
    // The column width read from the file is passed to each mapped field; non-text fields get 0.
    f.setColumnWidth(packet.fields[j].type == FieldType::String ? packet.fields[j].size : 0);
  }
  const auto place = [&](std::vector<QVariant> &from) {
    std::vector<QVariant> to(n);
    for (size_t j = 0; j < from.size(); ++j) {
      const int t = mapa.destino[j];
      // Columns with no field are dropped.
      if (t < 0) continue;
      // Into the form the field keeps (exact numbers and times); a text whole.
      to[static_cast<size_t>(t)] = dataSet.fields_[static_cast<size_t>(t)]->convertLoaded(from[j]);
    }
    return to;
  };
  // Reserved once so that restoring large packets does not reallocate row by row.
  dataSet.store_.reserve(packet.rows.size());
  for (Row &r : packet.rows) {
    std::vector<QVariant> original = r.status == UpdateStatus::Modified ? place(r.original) : std::vector<QVariant>();
    dataSet.store_.restore(place(r.values), r.status, std::move(original));
    // The packet's copy of the row is no longer needed.
    r = Row();
  }
}

}  // namespace vorda::data
