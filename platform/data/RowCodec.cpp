/*
 * Encodes a row of QVariants into a compact byte string and reads it back. A row is a varint cell
 * count followed by one cell per value. Each cell opens with a tag byte: kind in the high nibble,
 * and a small length, byte count or the value itself in the low one. Integers, Julian days and
 * fractions are stored little-endian in as few bytes as they need, and texts as Latin-1 when every
 * unit fits in a byte. No offsets are stored: cell(i) walks from the first cell with next(), so
 * encode, next and decode must agree on every kind's size.
 */
#include "platform/data/RowCodec.h"

#include <QDataStream>
#include <QDate>
#include <QIODevice>
#include <cstring>

#include "platform/db/ValorExato.h"

namespace vorda::data::rowcodec {

namespace {
// A cell's kind is the high half of its tag; the low half holds a small
// length, a byte count or the value itself.
enum Kind : Byte {
  kNull = 0,
  kInt = 1,     // low: bytes of the two's complement value (0 for zero)
  kLatin1 = 2,  // low: length, or 15 and the length follows
  kUtf16 = 3,   // as kLatin1, in UTF-16 code units of two bytes
  kDouble = 4,  // low: 0 for +0.0, else 8 bytes follow
  kScaled = 5,  // low: bytes of the scaled integer; a byte of scale first
  kDate = 6,    // low: bytes of the Julian day
  kStamp = 7,   // low: bytes of the Julian day; a byte with the bytes of the fractions first
  kTime = 8,    // low: bytes of the ten-thousandths of a second
  kBool = 9,    // low: the value
  kBytes = 10,  // as kLatin1, raw bytes
  kOther = 15,  // as kBytes, the value as QDataStream writes it
};
constexpr Byte kLongLength = 15;

// `low` must be below 16; callers pass byte counts up to 8, or lengths up to kLongLength.
Byte tag(Kind k, unsigned low) { return Byte((k << 4) | low); }
Kind kindOf(const Byte *cell) { return Kind(*cell >> 4); }
unsigned lowOf(const Byte *cell) { return *cell & 0x0F; }

// Seven bits per byte, lowest group first, high bit set while more follow. For example, 300 is
// written as 0xAC 0x02.
void putVarint(std::vector<Byte> &out, quint64 v) {
  while (v >= 0x80) {
    out.push_back(Byte(v | 0x80));
    v >>= 7;
  }
  out.push_back(Byte(v));
}

// Reads bytes until one has its high bit clear; `p` ends just past the varint.
quint64 getVarint(const Byte *&p) {
  quint64 v = 0;
  for (int shift = 0;; shift += 7) {
    const Byte b = *p++;
    v |= quint64(b & 0x7F) << shift;
    if (!(b & 0x80)) return v;
  }
}

// Bytes a signed value needs in two's complement (0 for zero).
unsigned signedBytes(qint64 v) {
  unsigned n = 0;
  while (n < 8) {
    const int bits = int(n) * 8;
    const qint64 low = n == 0 ? 0 : -(qint64(1) << (bits - 1));
    const qint64 high = n == 0 ? 0 : (qint64(1) << (bits - 1)) - 1;
    if (v >= low && v <= high) return n;
    ++n;
  }
  return 8;
}

// For example, 0→0, 255→1, 256→2.
unsigned unsignedBytes(quint64 v) {
  unsigned n = 0;
  while (v != 0) {
    ++n;
    v >>= 8;
  }
  return n;
}

void putBytes(std::vector<Byte> &out, quint64 v, unsigned n) {
  for (unsigned i = 0; i < n; ++i) out.push_back(Byte(v >> (8 * i)));
}

quint64 getUnsigned(const Byte *p, unsigned n) {
  quint64 v = 0;
  for (unsigned i = 0; i < n; ++i) v |= quint64(p[i]) << (8 * i);
  return v;
}

qint64 getSigned(const Byte *p, unsigned n) {
  if (n == 0) return 0;
  quint64 v = getUnsigned(p, n);
  // The sign bit of the top byte is copied upward, so byte 0xFF with n=1 gives -1. At n=8 the
  // guard is needed because a shift by 64 bits is undefined.
  if (n < 8 && (v >> (8 * n - 1)) & 1) v |= ~quint64(0) << (8 * n);  // sign-extended
  return qint64(v);
}

void putLength(std::vector<Byte> &out, Kind k, size_t n) {
  // Lengths 0 to 14 fit in the tag. At 15 and above the tag holds 15 and a varint follows, so a
  // length of 20 becomes tag 15, then 0x14.
  if (n < kLongLength) {
    out.push_back(tag(k, unsigned(n)));
  } else {
    out.push_back(tag(k, kLongLength));
    putVarint(out, n);
  }
}

// The length of a cell of the length scheme; `p` moves past the tag and the length.
size_t getLength(const Byte *&p) {
  const unsigned low = lowOf(p++);
  return low < kLongLength ? low : size_t(getVarint(p));
}

void putText(std::vector<Byte> &out, const QString &s) {
  const qsizetype n = s.size();
  const char16_t *u = reinterpret_cast<const char16_t *>(s.utf16());
  bool latin1 = true;
  // The scan stops at the first unit that needs more than one byte.
  for (qsizetype i = 0; i < n && latin1; ++i) latin1 = u[i] < 0x100;
  if (latin1) {
    putLength(out, kLatin1, size_t(n));
    const size_t at = out.size();
    out.resize(at + size_t(n));
    Byte *d = out.data() + at;
    for (qsizetype i = 0; i < n; ++i) d[i] = Byte(u[i]);
  } else {
    putLength(out, kUtf16, size_t(n));
    const size_t at = out.size();
    out.resize(at + 2 * size_t(n));
    std::memcpy(out.data() + at, u, 2 * size_t(n));
  }
}

void putRaw(std::vector<Byte> &out, Kind k, const QByteArray &b) {
  putLength(out, k, size_t(b.size()));
  out.insert(out.end(), b.begin(), b.end());
}

void putOther(std::vector<Byte> &out, const QVariant &v) {
  QByteArray b;
  {
    QDataStream s(&b, QIODevice::WriteOnly);
    s << v;
    // A type the stream cannot carry is kept as its text.
    if (s.status() != QDataStream::Ok) {
      // The fallback is a text cell, so it decodes as a QString and not as the original type.
      putText(out, v.toString());
      return;
    }
  }
  putRaw(out, kOther, b);
}

void putCell(std::vector<Byte> &out, const QVariant &v) {
  // A null value of any type becomes the single byte 0.
  if (v.isNull()) {
    out.push_back(tag(kNull, 0));
    return;
  }
  const int t = v.typeId();
  switch (t) {
    // Only the types listed here get their own cell kinds. Any other type, QMetaType::Int
    // included, continues to the checks below and otherwise to putOther.
    case QMetaType::QString: putText(out, *static_cast<const QString *>(v.constData())); return;
    case QMetaType::LongLong: {
      const qint64 x = v.toLongLong();
      const unsigned n = signedBytes(x);
      out.push_back(tag(kInt, n));
      putBytes(out, quint64(x), n);
      return;
    }
    case QMetaType::Double: {
      const double d = v.toDouble();
      quint64 bits;
      std::memcpy(&bits, &d, 8);
      // Only +0.0 has all bits zero; -0.0 keeps its sign bit and is stored as 8 bytes.
      out.push_back(tag(kDouble, bits == 0 ? 0 : 8));
      if (bits != 0) putBytes(out, bits, 8);
      return;
    }
    case QMetaType::QDate: {
      const qint64 jd = v.toDate().toJulianDay();
      const unsigned n = signedBytes(jd);
      out.push_back(tag(kDate, n));
      putBytes(out, quint64(jd), n);
      return;
    }
    case QMetaType::Bool: out.push_back(tag(kBool, v.toBool() ? 1 : 0)); return;
    case QMetaType::QByteArray: putRaw(out, kBytes, *static_cast<const QByteArray *>(v.constData())); return;
    default: break;
  }
  if (t == qMetaTypeId<db::Escalado>()) {
    const auto &e = *static_cast<const db::Escalado *>(v.constData());
    // The scale must fit a signed byte; any other scale falls through to putOther.
    if (e.escala >= -128 && e.escala <= 127) {
      const unsigned n = signedBytes(e.valor);
      out.push_back(tag(kScaled, n));
      out.push_back(Byte(qint8(e.escala)));
      putBytes(out, quint64(e.valor), n);
      return;
    }
  } else if (t == qMetaTypeId<db::DataHoraExata>()) {
    const auto &dh = *static_cast<const db::DataHoraExata *>(v.constData());
    const qint64 jd = dh.data.toJulianDay();
    const unsigned n = signedBytes(jd), f = unsignedBytes(dh.hora.fracoes);
    // Layout: tag with the day's byte count, then one byte with the fractions' byte count, then
    // the day bytes, then the fraction bytes.
    out.push_back(tag(kStamp, n));
    out.push_back(Byte(f));
    putBytes(out, quint64(jd), n);
    putBytes(out, dh.hora.fracoes, f);
    return;
  } else if (t == qMetaTypeId<db::HoraExata>()) {
    const quint32 fr = static_cast<const db::HoraExata *>(v.constData())->fracoes;
    const unsigned f = unsignedBytes(fr);
    out.push_back(tag(kTime, f));
    putBytes(out, fr, f);
    return;
  }
  putOther(out, v);
}
}  // namespace

// Appends to `out` without clearing it, so callers clear their buffer first.
void encode(const std::vector<QVariant> &values, std::vector<Byte> &out) {
  putVarint(out, values.size());
  for (const QVariant &v : values) putCell(out, v);
}

size_t count(const Byte *row) { return size_t(getVarint(row)); }

const Byte *first(const Byte *row) {
  getVarint(row);
  return row;
}

// Steps over one cell. Fixed kinds add the tag, any extra byte and `low` payload bytes; a stamp
// also adds the count in its second byte. Length-scheme kinds first move `c` past the tag and the
// length.
const Byte *next(const Byte *c) {
  const unsigned low = lowOf(c);
  switch (kindOf(c)) {
    case kNull:
    case kBool: return c + 1;
    case kInt:
    case kDate:
    case kTime:
    case kDouble: return c + 1 + low;
    case kScaled: return c + 2 + low;
    case kStamp: return c + 2 + low + c[1];
    case kUtf16: {
      const size_t n = getLength(c);
      return c + 2 * n;
    }
    case kLatin1:
    case kBytes:
    case kOther:
    // A tag of any other kind is read as the length scheme.
    default: {
      const size_t n = getLength(c);
      return c + n;
    }
  }
}

// Linear in `i`; `i` must be below the row's count.
const Byte *cell(const Byte *row, size_t i) {
  const Byte *c = first(row);
  while (i-- > 0) c = next(c);
  return c;
}

// The whole encoded row, the count varint included.
size_t size(const Byte *row) {
  size_t n = count(row);
  const Byte *c = first(row);
  while (n-- > 0) c = next(c);
  return size_t(c - row);
}

// A NULL cell is the only cell whose tag byte is 0.
bool isNull(const Byte *c) { return *c == 0; }

QVariant decode(const Byte *c) {
  const unsigned low = lowOf(c);
  switch (kindOf(c)) {
    case kNull: return {};
    case kInt: return QVariant(getSigned(c + 1, low));
    case kLatin1: {
      const size_t n = getLength(c);
      if (n == 0) return QVariant(QString());
      return QVariant(QString::fromLatin1(reinterpret_cast<const char *>(c), qsizetype(n)));
    }
    case kUtf16: {
      const size_t n = getLength(c);
      QString s(qsizetype(n), Qt::Uninitialized);
      std::memcpy(s.data(), c, 2 * n);
      return QVariant(s);
    }
    case kDouble: {
      const quint64 bits = low == 0 ? 0 : getUnsigned(c + 1, 8);
      double d;
      std::memcpy(&d, &bits, 8);
      return QVariant(d);
    }
    // The scale byte is read as signed, matching how it was written.
    case kScaled: return QVariant::fromValue(db::Escalado{getSigned(c + 2, low), int(qint8(c[1]))});
    case kDate: return QVariant(QDate::fromJulianDay(getSigned(c + 1, low)));
    case kStamp: {
      db::DataHoraExata dh;
      dh.data = QDate::fromJulianDay(getSigned(c + 2, low));
      // The fraction bytes follow the day bytes.
      dh.hora.fracoes = quint32(getUnsigned(c + 2 + low, c[1]));
      return QVariant::fromValue(dh);
    }
    case kTime: return QVariant::fromValue(db::HoraExata{quint32(getUnsigned(c + 1, low))});
    case kBool: return QVariant(low != 0);
    case kBytes: {
      const size_t n = getLength(c);
      return QVariant(QByteArray(reinterpret_cast<const char *>(c), qsizetype(n)));
    }
    case kOther:
    default: {
      const size_t n = getLength(c);
      // fromRawData wraps the row bytes without copying them; the stream is read before they can
      // go away.
      QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char *>(c), qsizetype(n));
      QDataStream s(b);
      QVariant v;
      s >> v;
      return v;
    }
  }
}

std::vector<QVariant> decodeAll(const Byte *row) {
  std::vector<QVariant> out(count(row));
  const Byte *c = first(row);
  for (QVariant &v : out) {
    v = decode(c);
    c = next(c);
  }
  return out;
}

bool text(const Byte *c, QVarLengthArray<char16_t, 256> &buffer, QStringView &out) {
  const Kind k = kindOf(c);
  // Only text cells are read; NULL and every other kind return false so that callers decode
  // instead.
  if (k != kLatin1 && k != kUtf16) return false;
  const size_t n = getLength(c);
  buffer.resize(qsizetype(n));
  if (k == kLatin1) {
    for (size_t i = 0; i < n; ++i) buffer[qsizetype(i)] = c[i];
  } else {
    std::memcpy(buffer.data(), c, 2 * n);
  }
  // The view points into `buffer`, which must outlive it.
  out = QStringView(buffer.data(), qsizetype(n));
  return true;
}

}  // namespace vorda::data::rowcodec
