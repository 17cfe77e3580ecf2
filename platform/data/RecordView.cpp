/*
 * Keeps the filtered, ordered list of row pointers a dataset shows, and compares rows by a list of
 * SortField. rebuild takes the store's natural order and stable-sorts it; place, insertAt and
 * remove patch the list after a change to one row. findKey binary-searches the list, so it relies
 * on the rows being in order_ order. Comparisons read encoded cells in place through rowcodec.
 * Text uses one case-sensitive and one case-insensitive QCollator. Money is compared exactly, and
 * moments and times at the database's fraction precision.
 */
#include "platform/data/RecordView.h"

#include <QDateTime>
#include <algorithm>

#include "platform/data/RecordStore.h"
#include "platform/db/ValorExato.h"

namespace vorda::data {

// Both collators use the default locale; only the second ignores case.
RecordView::RecordView() : collator_(std::make_unique<QCollator>()), collatorCi_(std::make_unique<QCollator>()) {
  collatorCi_->setCaseSensitivity(Qt::CaseInsensitive);
}

void RecordView::setOrder(std::vector<SortField> order) { order_ = std::move(order); }

void RecordView::rebuild(const std::vector<Record *> &store) {
  rows_.clear();
  rows_.reserve(store.size());
  for (Record *r : store)
    if (!r->deleted && (r->placeholder || passes(*r))) rows_.push_back(r);
  if (order_.empty()) return;
  const auto antes = [this](const Record *a, const Record *b) { return compareRows(*a, *b) < 0; };
  // Rows often come already in the index's order (the statement sorted
  // them): one pass tells, and the sort is skipped.
  if (!std::is_sorted(rows_.begin(), rows_.end(), antes)) std::stable_sort(rows_.begin(), rows_.end(), antes);
}

int RecordView::indexOf(const Record *r) const {
  const auto it = std::find(rows_.begin(), rows_.end(), r);
  return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

int RecordView::place(Record *r, int hint) {
  // A correct hint avoids the linear search in indexOf.
  const int old = hint >= 0 && hint < count() && rows_[static_cast<size_t>(hint)] == r ? hint : indexOf(r);
  if (r->deleted || !passes(*r)) {
    if (old >= 0) rows_.erase(rows_.begin() + old);
    return -1;
  }
  // With no order, a row already shown keeps its place and a new one is appended.
  if (order_.empty()) {
    if (old >= 0) return old;
    rows_.push_back(r);
    return count() - 1;
  }
  if (old >= 0) rows_.erase(rows_.begin() + old);
  // upper_bound puts the row after every row with an equal key. For example, keys 1,2,2,3 with a
  // new 2 place it at index 3.
  const auto it = std::upper_bound(rows_.begin(), rows_.end(), r,
                                   [this](const Record *a, const Record *b) { return compareRows(*a, *b) < 0; });
  const auto pos = it - rows_.begin();
  rows_.insert(it, r);
  return static_cast<int>(pos);
}

void RecordView::insertAt(int pos, Record *r) {
  // An out-of-range position is clamped: a negative one puts the row first, a too-large one
  // appends it.
  pos = std::clamp(pos, 0, count());
  rows_.insert(rows_.begin() + pos, r);
}

void RecordView::remove(const Record *r) {
  const int i = indexOf(r);
  if (i >= 0) rows_.erase(rows_.begin() + i);
}

namespace {
// Most values already hold their text: compared in place, not copied.
QStringView textOf(const QVariant &v, QString &copia) {
  // The view points into `v` or into `copia`, so both must outlive its use.
  if (v.metaType().id() == QMetaType::QString) return *static_cast<const QString *>(v.constData());
  copia = v.toString();
  return copia;
}

template <typename T>
int sign(const T &x, const T &y) {
  // Only operator< is used, which is enough for QDate, QByteArray, bool and the numeric types.
  return x < y ? -1 : (y < x ? 1 : 0);
}

// A number as its exact decimal: money fields keep one, an integer is one
// of no decimals; false for anything else (a double).
bool exato(const QVariant &v, db::Escalado &e) {
  const int t = v.typeId();
  if (t == qMetaTypeId<db::Escalado>()) {
    e = *static_cast<const db::Escalado *>(v.constData());
    return true;
  }
  if (t == QMetaType::LongLong || t == QMetaType::Int) {
    // An integer becomes db::Escalado with escala 0, so 5 compares exactly against a money value
    // of the same amount.
    e = db::Escalado{v.toLongLong(), 0};
    return true;
  }
  return false;
}

// Money compares exactly: as doubles, from about 900 billion neighbouring
// values of four decimals are the same number.
int compareNumbers(const QVariant &a, const QVariant &b) {
  db::Escalado x, y;
  // Only when both sides are exact; otherwise both are compared as doubles.
  if (exato(a, x) && exato(b, y)) return db::Escalado::compara(x, y);
  return sign(a.toDouble(), b.toDouble());
}

// Times and moments with the database's ten-thousandths of a second.
quint32 fracoesDe(const QVariant &v) {
  if (v.typeId() == qMetaTypeId<db::HoraExata>()) return static_cast<const db::HoraExata *>(v.constData())->fracoes;
  // A plain QTime is converted through db::HoraExata::de so that it compares in the same unit.
  return db::HoraExata::de(v.toTime()).fracoes;
}

db::DataHoraExata momentoDe(const QVariant &v) {
  if (v.typeId() == qMetaTypeId<db::DataHoraExata>()) return *static_cast<const db::DataHoraExata *>(v.constData());
  return db::DataHoraExata::de(v.toDateTime());
}

int compareMoments(const QVariant &a, const QVariant &b) {
  const db::DataHoraExata x = momentoDe(a), y = momentoDe(b);
  // The date decides first; the fractions break ties.
  if (const int c = sign(x.data, y.data)) return c;
  return sign(x.hora.fracoes, y.hora.fracoes);
}
}  // namespace

int RecordView::compareTexts(QStringView a, QStringView b, bool ci) const {
  const int c = (ci ? collatorCi_ : collator_)->compare(a, b);
  // Collator results are folded to -1, 0 or 1, so descending order can negate them.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int RecordView::compareCell(const unsigned char *cell, const QVariant &b, FieldType type, bool ci) const {
  QVarLengthArray<char16_t, 256> buffer;
  QStringView a;
  // Fast path: a text cell is read into a stack buffer without building a QVariant. A null `b`, or
  // a cell that is not text, falls back to a full decode, where compareValues orders NULL.
  if (isTextType(type) && !b.isNull() && rowcodec::text(cell, buffer, a)) {
    QString copia;
    return compareTexts(a, textOf(b, copia), ci);
  }
  return compareValues(rowcodec::decode(cell), b, type, ci);
}

int RecordView::compareCells(const unsigned char *a, const unsigned char *b, FieldType type, bool ci) const {
  QVarLengthArray<char16_t, 256> bufferA, bufferB;
  QStringView va, vb;
  // Both cells must be text; a NULL or other cell is decoded so that NULL sorts first.
  if (isTextType(type) && rowcodec::text(a, bufferA, va) && rowcodec::text(b, bufferB, vb))
    return compareTexts(va, vb, ci);
  return compareValues(rowcodec::decode(a), rowcodec::decode(b), type, ci);
}

int RecordView::compareValues(const QVariant &a, const QVariant &b, FieldType type, bool ci) const {
  const bool na = a.isNull(), nb = b.isNull();
  // NULL sorts before any value, and two NULLs are equal.
  if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
  switch (type) {
    case FieldType::String:
    case FieldType::Memo: {
      QString copiaA, copiaB;
      return compareTexts(textOf(a, copiaA), textOf(b, copiaB), ci);
    }
    case FieldType::Integer:
    case FieldType::LargeInt: return sign(a.toLongLong(), b.toLongLong());
    case FieldType::Float: return sign(a.toDouble(), b.toDouble());
    case FieldType::Money: return compareNumbers(a, b);
    case FieldType::Date: return sign(a.toDate(), b.toDate());
    case FieldType::DateTime: return compareMoments(a, b);
    case FieldType::Time: return sign(fracoesDe(a), fracoesDe(b));
    case FieldType::Boolean: return sign(a.toBool(), b.toBool());
    case FieldType::Blob: return sign(a.toByteArray(), b.toByteArray());
  }
  // Reached only for a type not listed above; such values compare equal.
  return 0;
}

int RecordView::compareRows(const Record &a, const Record &b) const {
  for (const SortField &s : order_) {
    const auto i = static_cast<size_t>(s.field);
    // The first field that differs decides; descending flips its sign.
    int c = compareCells(a.cell(i), b.cell(i), s.type, s.caseInsensitive);
    if (c != 0) return s.descending ? -c : c;
  }
  return 0;
}

int RecordView::compareKey(const Record &r, const std::vector<QVariant> &key) const {
  // Only the first min(key size, order size) fields are compared, so a short key matches a prefix
  // of the order. An empty key matches every row.
  for (size_t k = 0; k < key.size() && k < order_.size(); ++k) {
    const SortField &s = order_[k];
    int c = compareCell(r.cell(static_cast<size_t>(s.field)), key[k], s.type, s.caseInsensitive);
    if (c != 0) return s.descending ? -c : c;
  }
  return 0;
}

int RecordView::findKey(const std::vector<QVariant> &key) const {
  // The key is passed as a pointer because lower_bound compares a row with the searched value. The
  // result is the first row not below the key, which is then checked for equality.
  const auto it = std::lower_bound(rows_.begin(), rows_.end(), &key, [this](const Record *r, const void *k) {
    return compareKey(*r, *static_cast<const std::vector<QVariant> *>(k)) < 0;
  });
  if (it == rows_.end() || compareKey(**it, key) != 0) return -1;
  return static_cast<int>(it - rows_.begin());
}

}  // namespace vorda::data
