/*
 * Wraps one prepared Firebird statement. The constructor prepares the SQL in the given transaction
 * and caches the output layout (offsets, null offsets, types, column descriptions) along with a
 * zero-filled output buffer. set() stores parameters as QVariants. execute() rebuilds the input
 * layout on each call, so every value travels in a type that holds it exactly, and then either
 * opens a cursor or runs the statement with its outputs written straight into the buffer. next()
 * refills that buffer row by row, and the getters decode from it, so a value is valid only until
 * the next fetch.
 */
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/FbStatus.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValorExato.h"
#include "platform/text/BlocoTextos.h"
#include "platform/text/Cp1252.h"

using namespace Firebird;

namespace vorda::db {

namespace {
// Character-set ids passed to setCharSet: Windows-1252 for QString text parameters, none for raw
// QByteArray ones.
constexpr unsigned kCharsetWin1252 = 53;
constexpr unsigned kCharsetNone = 0;

// Byte size of each fixed-size type, used to declare a parameter's length once its type has been
// rewritten; unlisted types give 0, since VARYING lengths come from the data itself.
unsigned fixedLength(unsigned type) {
  switch (type) {
    case SQL_SHORT: return 2;
    case SQL_LONG:
    case SQL_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return 4;
    case SQL_INT64:
    case SQL_DOUBLE:
    case SQL_TIMESTAMP:
    case SQL_BLOB:
    case SQL_QUAD: return 8;
    case SQL_BOOLEAN: return 1;
    default: return 0;
  }
}

// A negative scale turns a small or big integer into Numeric (a NUMERIC(9,2) arrives as SQL_LONG
// with scale -2), and a blob of sub-type 1 is text, read back as a QString.
ColumnType kindOf(unsigned type, int scale, int subType) {
  switch (type) {
    case SQL_SHORT:
    case SQL_LONG: return scale < 0 ? ColumnType::Numeric : ColumnType::Integer;
    case SQL_INT64: return scale < 0 ? ColumnType::Numeric : ColumnType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ColumnType::Float;
    case SQL_TYPE_DATE: return ColumnType::Date;
    case SQL_TYPE_TIME: return ColumnType::Time;
    case SQL_TIMESTAMP: return ColumnType::Timestamp;
    case SQL_BLOB: return subType == 1 ? ColumnType::Memo : ColumnType::Blob;
    case SQL_BOOLEAN: return ColumnType::Boolean;
    default: return ColumnType::Text;
  }
}

// The engine's "arithmetic exception, numeric overflow" status, given to a
// value refused before it reaches the engine.
constexpr qint64 kNumericOutOfRange = 335544321;
// "string right truncation", and the longest text a parameter carries.
constexpr qint64 kTextoTruncado = 335544914;
// Compared with the byte count after conversion to Windows-1252, not with the QString's length.
constexpr qsizetype kTextoMaximo = 32765;
// "Cannot transliterate character between character sets".
constexpr qint64 kTransliteracao = 335544565;

// The parameter is shown 1-based, and 17 significant digits print the double without rounding it
// to a neighbouring value.
QString foraDaFaixa(unsigned parametro, double valor) {
  return QStringLiteral("O valor %1 do parâmetro %2 não cabe no campo de destino.")
      .arg(QString::number(valor, 'g', 17))
      .arg(parametro + 1);
}

// Ten to the power n by repeated multiplication: pow10(2) is 100, and n of zero or less gives 1.
qint64 pow10(int n) {
  qint64 r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

// QTime keeps milliseconds and the engine ten-thousandths, so msec is multiplied by 10:
// 12:30:00.250 goes in with 2500 as its fraction.
ISC_TIME encodeTime(IUtil *util, const QTime &t) {
  return util->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10);
}
// The engine's date is a day count from 17 November 1858 (Julian day
// 2400001); its time of day counts ten-thousandths of a second.
constexpr qint64 kDiaJulianoZero = 2400001;
// Truncates to milliseconds: 450000000 ten-thousandths is 45000000 ms, giving hour
// 45000000/3600000 = 12, minute 750 % 60 = 30 and second 0.
QTime decodeTime(ISC_TIME v) {
  const unsigned ms = v / 10;
  return QTime(int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60), int(ms % 1000));
}
ISC_DATE encodeDate(IUtil *util, const QDate &d) { return util->encodeDate(d.year(), d.month(), d.day()); }
// Day 0 maps to Julian day 2400001 itself and day 1 to the day after; negative counts give earlier
// dates.
QDate decodeDate(ISC_DATE v) { return QDate::fromJulianDay(qint64(v) + kDiaJulianoZero); }
}  // namespace

// Registers the exact-value converters before any value can be read, then prepares the SQL
// converted to Windows-1252 in the connection's dialect, asking for the metadata along with the
// prepare; a failed prepare throws at the first check.
Statement::Statement(Connection &connection, Transaction &transaction, const QString &sql)
    : connection_(connection), transaction_(transaction), sql_(sql) {
  registraValoresExatos();
  IAttachment *att = connection.attachment();
  FbStatus st(connection.library(), &connection);
  statement_ = att->prepare(&st, transaction.handle(), 0, text::paraCp1252(sql).constData(),
                            connection.params().dialect, IStatement::PREPARE_PREFETCH_METADATA);
  st.check();
  const unsigned type = statement_->getType(&st);
  // Only SELECT and SELECT ... FOR UPDATE get a cursor; every other kind runs through execute(),
  // with any outputs written into outBuffer_.
  returnsRows_ = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
  inMeta_ = statement_->getInputMetadata(&st);
  outMeta_ = statement_->getOutputMetadata(&st);
  st.check();
  // One slot per "?" marker. All start as invalid QVariants, which execute() sends as NULL.
  params_.resize(inMeta_->getCount(&st));
  const unsigned n = outMeta_->getCount(&st);
  columns_.resize(n);
  outOffsets_.resize(n);
  outNullOffsets_.resize(n);
  outTypes_.resize(n);
  for (unsigned i = 0; i < n; ++i) {
    Column &c = columns_[i];
    // Clears the low bit, which the engine sets on the type code of a nullable column, so the
    // comparisons below see the base type.
    const unsigned t = outMeta_->getType(&st, i) & ~1u;
    const int scale = outMeta_->getScale(&st, i);
    const int sub = outMeta_->getSubType(&st, i);
    c.name = text::deCp1252(outMeta_->getAlias(&st, i));
    c.relation = text::deCp1252(outMeta_->getRelation(&st, i));
    c.field = text::deCp1252(outMeta_->getField(&st, i));
    c.type = kindOf(t, scale, sub);
    c.size = static_cast<int>(outMeta_->getLength(&st, i));
    // Stored positive: an engine scale of -2 becomes 2 decimals.
    c.scale = -scale;
    c.nullable = outMeta_->isNullable(&st, i);
    c.fixedChar = t == SQL_TEXT;
    outTypes_[i] = t;
    // Where each column's value and its 2-byte null indicator land in outBuffer_ on every fetch.
    outOffsets_[i] = outMeta_->getOffset(&st, i);
    outNullOffsets_[i] = outMeta_->getNullOffset(&st, i);
  }
  // Zero-filled, as the input message is: the engine never reads a byte of
  // it that nobody wrote.
  outBuffer_.fill('\0', static_cast<qsizetype>(outMeta_->getMessageLength(&st)));
  st.check();
}

// Closes the cursor, releases both metadata objects and frees the statement. A successful close or
// free also disposes of the interface, so release() is called only when one of them fails; the
// error is read from the status and not thrown out of the destructor.
Statement::~Statement() {
  FbStatus st(connection_.library(), &connection_);
  if (cursor_) {
    cursor_->close(&st);
    if (st.failed()) {
      st.error();
      cursor_->release();
    }
  }
  if (inMeta_) inMeta_->release();
  if (outMeta_) outMeta_->release();
  if (statement_) {
    statement_->free(&st);
    if (st.failed()) {
      st.error();
      statement_->release();
    }
  }
}

int Statement::paramCount() const { return static_cast<int>(params_.size()); }

void Statement::set(int index, const QVariant &value) {
  // Indices are 0-based, unlike the 1-based numbers shown in error messages.
  if (index < 0 || index >= paramCount()) throw DbError(QStringLiteral("Parâmetro inexistente: %1").arg(index));
  params_[static_cast<size_t>(index)] = value;
}

// Sets every parameter to NULL; the count stays fixed by the prepared statement.
void Statement::clearParams() {
  for (QVariant &v : params_) v = QVariant();
}

// Linear search; when aliases repeat, the first matching column wins.
int Statement::indexOf(const QString &name) const {
  for (int i = 0; i < columnCount(); ++i)
    if (columns_[static_cast<size_t>(i)].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Builds the input message from the values set, each in the type that holds
// it exactly; the engine converts to the column's type and raises its own
// errors (truncation, overflow) when it cannot.
void Statement::execute() {
  // A cursor from a previous run is closed first, and the row state is reset so get() returns
  // nothing until next() succeeds.
  closeCursor();
  hasRow_ = false;
  ClientLibrary &lib = connection_.library();
  IUtil *util = lib.util();
  FbStatus st(lib, &connection_);

  IMessageMetadata *meta = nullptr;
  QByteArray in;
  const unsigned n = static_cast<unsigned>(params_.size());
  if (n > 0) {
    // The builder starts as a copy of the prepared input layout, and each parameter's type, length
    // and scale are then overwritten: the engine converts from what the value is, instead of the
    // program converting to what the column is.
    IMetadataBuilder *b = inMeta_->getBuilder(&st);
    st.check();
    // Released however the building ends (a refused value raises midway).
    const auto solta = [](IMetadataBuilder *x) { x->release(); };
    std::unique_ptr<IMetadataBuilder, decltype(solta)> guarda(b, solta);
    std::vector<QByteArray> data(n);
    // createBlob writes each new blob's id into blobs[i], which put() then copies into data[i].
    std::vector<ISC_QUAD> blobs(n);
    for (unsigned i = 0; i < n; ++i) {
      const QVariant &v = params_[i];
      const unsigned declared = inMeta_->getType(&st, i) & ~1u;
      const int declaredScale = inMeta_->getScale(&st, i);
      unsigned type = declared;
      int scale = declaredScale;
      unsigned charset = kCharsetNone;
      QByteArray &bytes = data[i];
      const auto put = [&bytes](const void *p, size_t len) {
        bytes = QByteArray(static_cast<const char *>(p), static_cast<qsizetype>(len));
      };
      // A NULL keeps its declared type; the second loop sets its null indicator to -1 and writes
      // no value.
      if (v.isNull() || !v.isValid()) {
        b->setType(&st, i, declared);
        continue;
      }
      const int mt = v.metaType().id();
      if (mt == QMetaType::QString) {
        // The database keeps Windows-1252: a character it cannot hold would
        // be stored (and searched for) as "?".
        const QString fora = text::foraDoCp1252(v.toString());
        if (!fora.isEmpty())
          throw DbError(QStringLiteral("O texto do parâmetro %1 contém o caractere \"%2\", que a Base de Dados não "
                                       "aceita.")
                            .arg(i + 1)
                            .arg(fora),
                        {kTransliteracao});
      }
      // Text or bytes bound to a blob column are written into a new blob in this transaction, in
      // segments of at most 32768 bytes (70000 bytes go as 32768, 32768 and 4464); the message
      // then carries only the 8-byte blob id.
      if (declared == SQL_BLOB && (mt == QMetaType::QString || mt == QMetaType::QByteArray)) {
        const QByteArray raw = mt == QMetaType::QString ? text::paraCp1252(v.toString()) : v.toByteArray();
        IBlob *blob = connection_.attachment()->createBlob(&st, transaction_.handle(), &blobs[i], 0, nullptr);
        st.check();
        for (qsizetype pos = 0; pos < raw.size(); pos += 32768) {
          const auto len = static_cast<unsigned>(qMin<qsizetype>(32768, raw.size() - pos));
          blob->putSegment(&st, len, raw.constData() + pos);
          st.check();
        }
        blob->close(&st);
        st.check();
        put(&blobs[i], sizeof(ISC_QUAD));
        type = SQL_BLOB;
      } else if (mt == QMetaType::Bool) {
        // A bool goes as a native boolean only to a BOOLEAN parameter; anywhere else it goes as a
        // SMALLINT 1 or 0.
        if (declared == SQL_BOOLEAN) {
          const FB_BOOLEAN x = v.toBool() ? FB_TRUE : FB_FALSE;
          put(&x, 1);
        } else {
          const ISC_SHORT x = v.toBool() ? 1 : 0;
          put(&x, 2);
          type = SQL_SHORT;
          scale = 0;
        }
      } else if (mt == QMetaType::Int || mt == QMetaType::LongLong || mt == QMetaType::UInt || mt == QMetaType::Long ||
                 mt == QMetaType::Short || mt == QMetaType::ULongLong) {
        // Every integer kind travels as a 64-bit integer of scale 0, and the range check against
        // the column is left to the engine.
        const ISC_INT64 x = v.toLongLong();
        put(&x, 8);
        type = SQL_INT64;
        scale = 0;
      } else if (mt == QMetaType::Double || mt == QMetaType::Float) {
        const double d = v.toDouble();
        // NaN and the infinities are refused before any conversion.
        if (!std::isfinite(d)) throw DbError(foraDaFaixa(i, d), {kNumericOutOfRange});
        if ((declared == SQL_SHORT || declared == SQL_LONG || declared == SQL_INT64) && declaredScale < 0) {
          // Scaled in a wider type, so that a value beyond 64 bits is refused
          // instead of wrapping round; the engine checks the column's own size.
          const long double escalado = std::roundl(static_cast<long double>(d) * pow10(-declaredScale));
          // The upper bound is exclusive because 2^63 itself does not fit a signed 64-bit integer.
          if (!(escalado >= -9223372036854775808.0L && escalado < 9223372036854775808.0L))
            throw DbError(foraDaFaixa(i, d), {kNumericOutOfRange});
          const ISC_INT64 x = static_cast<ISC_INT64>(escalado);
          put(&x, 8);
          type = SQL_INT64;
        } else {
          // Any other target gets the double itself, and the engine converts it.
          put(&d, 8);
          type = SQL_DOUBLE;
          scale = 0;
        }
      } else if (mt == qMetaTypeId<Escalado>()) {
        const Escalado e = v.value<Escalado>();
        const ISC_INT64 x = e.valor;
        put(&x, 8);
        type = SQL_INT64;
        scale = -e.escala;
      } else if (mt == qMetaTypeId<HoraExata>()) {
        // HoraExata carries the engine's ten-thousandths unchanged, so a time read with getExato
        // goes back at full precision.
        const ISC_TIME x = v.value<HoraExata>().fracoes;
        put(&x, 4);
        type = SQL_TYPE_TIME;
      } else if (mt == qMetaTypeId<DataHoraExata>()) {
        const DataHoraExata e = v.value<DataHoraExata>();
        ISC_TIMESTAMP x;
        x.timestamp_date = encodeDate(util, e.data);
        x.timestamp_time = e.hora.fracoes;
        put(&x, 8);
        type = SQL_TIMESTAMP;
      } else if (mt == QMetaType::QDate) {
        const ISC_DATE x = encodeDate(util, v.toDate());
        put(&x, 4);
        type = SQL_TYPE_DATE;
      } else if (mt == QMetaType::QTime) {
        const ISC_TIME x = encodeTime(util, v.toTime());
        put(&x, 4);
        type = SQL_TYPE_TIME;
      } else if (mt == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        ISC_TIMESTAMP x;
        x.timestamp_date = encodeDate(util, dt.date());
        x.timestamp_time = encodeTime(util, dt.time());
        put(&x, 8);
        type = SQL_TIMESTAMP;
      } else {
        // Everything else goes as VARYING: byte arrays as raw bytes in no character set, and all
        // other values as their string converted to Windows-1252.
        bytes = mt == QMetaType::QByteArray ? v.toByteArray() : text::paraCp1252(v.toString());
        charset = mt == QMetaType::QByteArray ? kCharsetNone : kCharsetWin1252;
        type = SQL_VARYING;
        scale = 0;
        // A text parameter carries its length in 16 bits, and the engine
        // takes no text longer than its longest VARCHAR: a longer one would
        // be cut, so it is refused whole.
        if (bytes.size() > kTextoMaximo)
          throw DbError(QStringLiteral("O texto do parâmetro %1 tem %2 caracteres; a Base de Dados aceita até %3 "
                                       "num campo de texto.")
                            .arg(i + 1)
                            .arg(bytes.size())
                            .arg(kTextoMaximo),
                        {kTextoTruncado});
      }
      b->setType(&st, i, type);
      if (type == SQL_VARYING) {
        // The slot is declared at least 1 byte long even for an empty text; the value written
        // still carries length 0.
        b->setLength(&st, i, static_cast<unsigned>(qMax<qsizetype>(1, bytes.size())));
        b->setCharSet(&st, i, charset);
      } else {
        b->setLength(&st, i, fixedLength(type));
      }
      b->setScale(&st, i, scale);
      st.check();
    }
    meta = b->getMetadata(&st);
    st.check();
    // The message is zero-filled, and each value is then copied at the offsets of the built
    // layout, its 2-byte null indicator set to -1 for NULL and 0 otherwise.
    in.fill('\0', static_cast<qsizetype>(meta->getMessageLength(&st)));
    for (unsigned i = 0; i < n; ++i) {
      char *base = in.data();
      auto *nullFlag = reinterpret_cast<ISC_SHORT *>(base + meta->getNullOffset(&st, i));
      const QVariant &v = params_[i];
      if (v.isNull() || !v.isValid()) {
        *nullFlag = -1;
        continue;
      }
      *nullFlag = 0;
      char *dst = base + meta->getOffset(&st, i);
      // A VARYING value is its 2-byte length followed by the bytes: "abc" is the length 3 and then
      // a, b, c.
      if ((meta->getType(&st, i) & ~1u) == SQL_VARYING) {
        const auto len = static_cast<ISC_USHORT>(data[i].size());
        std::memcpy(dst, &len, 2);
        std::memcpy(dst + 2, data[i].constData(), len);
      } else {
        std::memcpy(dst, data[i].constData(), static_cast<size_t>(data[i].size()));
      }
    }
  }

  if (returnsRows_) {
    // With no parameters, both the layout and the message pointer passed are null.
    cursor_ = statement_->openCursor(&st, transaction_.handle(), meta, n ? in.data() : nullptr, outMeta_, 0);
  } else {
    // Outputs of a statement that is not a select are written straight into outBuffer_, where
    // next() later finds them.
    statement_->execute(&st, transaction_.handle(), meta, n ? in.data() : nullptr, outMeta_,
                        outBuffer_.isEmpty() ? nullptr : outBuffer_.data());
    hasRow_ = false;
  }
  // Released before the status check, so a failed call does not keep it.
  if (meta) meta->release();
  st.check();
  // A procedure executed with output parameters yields one row.
  pendingSingleRow_ = !returnsRows_ && columnCount() > 0;
}

// For a non-select with outputs, the first call only exposes the row already in outBuffer_ and the
// second returns false. Otherwise each call fetches into outBuffer_, overwriting the previous row.
bool Statement::next() {
  if (pendingSingleRow_) {
    pendingSingleRow_ = false;
    hasRow_ = true;
    return true;
  }
  if (!cursor_) {
    hasRow_ = false;
    return false;
  }
  FbStatus st(connection_.library(), &connection_);
  const int r = cursor_->fetchNext(&st, outBuffer_.data());
  st.check();
  // Any result other than RESULT_OK ends the rows and closes the cursor, so a later next() returns
  // false without calling the engine.
  hasRow_ = r == IStatus::RESULT_OK;
  if (!hasRow_) closeCursor();
  return hasRow_;
}

// A successful close also disposes of the cursor, so release() is needed only when close fails;
// cursor_ is cleared either way, so nothing is closed twice.
void Statement::closeCursor() {
  if (!cursor_) return;
  FbStatus st(connection_.library(), &connection_);
  cursor_->close(&st);
  if (st.failed()) {
    st.error();
    cursor_->release();
  }
  cursor_ = nullptr;
}

bool Statement::isNull(int index) const {
  const auto i = static_cast<size_t>(index);
  // A nonzero indicator means NULL; at() throws std::out_of_range for an index outside the
  // columns.
  return *reinterpret_cast<const ISC_SHORT *>(outBuffer_.constData() + outNullOffsets_.at(i)) != 0;
}

QVariant Statement::get(int index) const { return value(index, nullptr); }

QVariant Statement::get(int index, text::BlocoTextos &textos) const { return value(index, &textos); }

QVariant Statement::getExato(int index, text::BlocoTextos &textos) const { return value(index, &textos, true); }

QVariant Statement::value(int index, text::BlocoTextos *textos, bool exato) const {
  if (index < 0 || index >= columnCount()) throw DbError(QStringLiteral("Coluna inexistente: %1").arg(index));
  if (!hasRow_ || isNull(index)) return QVariant();
  return readColumn(index, textos, exato);
}

QVariant Statement::get(const QString &name) const {
  const int i = indexOf(name);
  if (i < 0) throw DbError(QStringLiteral("Coluna inexistente: ") + name);
  return get(i);
}

QString Statement::getString(int index) const { return get(index).toString(); }
qint64 Statement::getInt(int index) const { return get(index).toLongLong(); }
double Statement::getDouble(int index) const { return get(index).toDouble(); }

// Decodes one column of the current row from outBuffer_ by its engine type; texts go through the
// textos block when one is given.
QVariant Statement::readColumn(int index, text::BlocoTextos *textos, bool exato) const {
  const auto i = static_cast<size_t>(index);
  const char *p = outBuffer_.constData() + outOffsets_[i];
  const Column &c = columns_[i];
  const auto texto = [textos](const char *bytes, qsizetype n) -> QVariant {
    return textos ? textos->deCp1252(bytes, n) : text::deCp1252(bytes, n);
  };
  // With scale 2, the raw value 12345 becomes 123.45 as a double, or Escalado{12345, 2} when exato
  // is set; at scale 0 the integer is returned as it is.
  const auto scaled = [&c, exato](qint64 raw) -> QVariant {
    if (c.scale > 0 && exato) return QVariant::fromValue(Escalado{raw, c.scale});
    if (c.scale > 0) return double(raw) / double(pow10(c.scale));
    return raw;
  };
  switch (outTypes_[i]) {
    // CHAR is read at its full declared length, trailing padding included.
    case SQL_TEXT: return texto(p, c.size);
    case SQL_VARYING: {
      ISC_USHORT len;
      std::memcpy(&len, p, 2);
      return texto(p + 2, len);
    }
    case SQL_SHORT: {
      ISC_SHORT x;
      std::memcpy(&x, p, 2);
      return scaled(x);
    }
    case SQL_LONG: {
      ISC_LONG x;
      std::memcpy(&x, p, 4);
      return scaled(x);
    }
    case SQL_INT64: {
      ISC_INT64 x;
      std::memcpy(&x, p, 8);
      return scaled(x);
    }
    case SQL_FLOAT: {
      float x;
      std::memcpy(&x, p, 4);
      return double(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
      double x;
      std::memcpy(&x, p, 8);
      return x;
    }
    // Any nonzero byte is true.
    case SQL_BOOLEAN: return *p != 0;
    case SQL_TYPE_DATE: {
      ISC_DATE x;
      std::memcpy(&x, p, 4);
      return decodeDate(x);
    }
    case SQL_TYPE_TIME: {
      ISC_TIME x;
      std::memcpy(&x, p, 4);
      if (exato) return QVariant::fromValue(HoraExata{x});
      return decodeTime(x);
    }
    case SQL_TIMESTAMP: {
      ISC_TIMESTAMP x;
      std::memcpy(&x, p, 8);
      if (exato) return QVariant::fromValue(DataHoraExata{decodeDate(x.timestamp_date), HoraExata{x.timestamp_time}});
      return QDateTime(decodeDate(x.timestamp_date), decodeTime(x.timestamp_time));
    }
    // Opens the blob by its id and reads it in 32768-byte pieces. RESULT_SEGMENT means the piece
    // filled chunk before its segment ended, so both it and RESULT_OK append and loop; any other
    // result stops the loop, and a failure then releases the blob and throws. Text blobs are
    // decoded without the textos block, and binary ones are returned as bytes.
    case SQL_BLOB: {
      ISC_QUAD id;
      std::memcpy(&id, p, 8);
      FbStatus st(connection_.library(), &connection_);
      IBlob *blob = connection_.attachment()->openBlob(&st, transaction_.handle(), &id, 0, nullptr);
      st.check();
      QByteArray all;
      char chunk[32768];
      for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
          all.append(chunk, got);
          continue;
        }
        break;
      }
      if (st.failed()) {
        DbError e = st.error();
        blob->release();
        throw e;
      }
      blob->close(&st);
      st.check();
      if (c.type == ColumnType::Memo) return text::deCp1252(all);
      return all;
    }
    default: return QVariant();
  }
}

// The engine's count for the last execution of this statement.
qint64 Statement::affectedRows() const {
  FbStatus st(connection_.library(), &connection_);
  const auto n = static_cast<qint64>(statement_->getAffectedRecords(&st));
  st.check();
  return n;
}

// The Statement sits in its own scope so that it is freed before the commit; if set() or execute()
// throws, the Transaction destructor rolls back.
void executeAndCommit(Connection &connection, const QString &sql, const QList<QVariant> &params) {
  Transaction tr(connection);
  {
    Statement s(connection, tr, sql);
    for (int i = 0; i < params.size(); ++i) s.set(i, params[i]);
    s.execute();
  }
  tr.commit();
}

// Splits the script into lines, so a terminator counts only at the end of a line: a ";" in the
// middle of a line does not end a statement. Each statement runs through executeAndCommit with no
// parameters.
void runScript(Connection &connection, const QString &script) {
  QString term = QStringLiteral(";");
  QString current;
  static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*(\\S+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const auto flush = [&]() {
    const QString sql = current.trimmed();
    current.clear();
    if (sql.isEmpty()) return;
    // A COMMIT is dropped, since each statement is already committed on its own.
    if (sql.compare(QStringLiteral("COMMIT"), Qt::CaseInsensitive) == 0) return;
    executeAndCommit(connection, sql);
  };
  for (const QString &rawLine : script.split(QLatin1Char('\n'))) {
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const QString trimmed = line.trimmed();
    // Comment lines are skipped only between statements; inside a statement they are kept and sent
    // to the engine.
    if (current.trimmed().isEmpty() && trimmed.startsWith(QStringLiteral("--"))) continue;
    const auto m = setTerm.match(trimmed);
    if (m.hasMatch()) {
      // "SET TERM ^ ;" ends with the terminator in force.
      QString next = m.captured(1);
      // After "SET TERM ^ ;" the terminator is "^"; the SET TERM line itself is never sent to the
      // engine.
      term = next;
      continue;
    }
    current += line + QLatin1Char('\n');
    // With the terminator "^", a line "END^" ends the statement; the text is trimmed and the
    // terminator chopped off before it runs.
    if (trimmed.endsWith(term)) {
      current = current.trimmed();
      current.chop(term.size());
      flush();
    }
  }
  // Runs any text left after the last terminator.
  flush();
}

}  // namespace vorda::db
