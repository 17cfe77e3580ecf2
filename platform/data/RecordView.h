#pragma once
#include <QCollator>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/data/FieldDefs.h"

namespace vorda::data {

struct Record;

// One field of an order.
struct SortField {
  int field = 0;
  FieldType type = FieldType::String;
  bool descending = false;
  bool caseInsensitive = false;
};

// The rows a dataset shows, in the order of its active index: the rows of
// the store that are not deleted and pass the filter. Rows with equal keys
// keep their natural order. NULL sorts before every value.
class RecordView {
 public:
  using Filter = std::function<bool(const Record &)>;

  RecordView();
  void setOrder(std::vector<SortField> order);
  const std::vector<SortField> &order() const { return order_; }
  void setFilter(Filter filter) { filter_ = std::move(filter); }
  bool passes(const Record &r) const { return !filter_ || filter_(r); }

  void rebuild(const std::vector<Record *> &store);
  void clear() { rows_.clear(); }
  int count() const { return static_cast<int>(rows_.size()); }
  Record *at(int i) const { return rows_.at(static_cast<size_t>(i)); }
  int indexOf(const Record *r) const;
  // Puts a changed row where its key now belongs (or takes it out when the
  // filter refuses it); returns its position or -1. `hint` is where the row
  // is now, when known.
  int place(Record *r, int hint = -1);
  // Shows a row at a given position, outside the order (an unposted insert).
  void insertAt(int pos, Record *r);
  void remove(const Record *r);
  void removeAt(int pos) { rows_.erase(rows_.begin() + pos); }

  // -1, 0 or 1 for two values of one field.
  int compareValues(const QVariant &a, const QVariant &b, FieldType type, bool caseInsensitive) const;
  // The same for a value kept in a row (RowCodec.h), read in place.
  int compareCell(const unsigned char *cell, const QVariant &b, FieldType type, bool caseInsensitive) const;
  int compareCells(const unsigned char *a, const unsigned char *b, FieldType type, bool caseInsensitive) const;
  // First row whose leading order fields equal `key`, or -1 (binary search).
  int findKey(const std::vector<QVariant> &key) const;

 private:
  int compareTexts(QStringView a, QStringView b, bool caseInsensitive) const;
  int compareRows(const Record &a, const Record &b) const;
  int compareKey(const Record &r, const std::vector<QVariant> &key) const;
  std::vector<SortField> order_;
  Filter filter_;
  std::vector<Record *> rows_;
  std::unique_ptr<QCollator> collator_, collatorCi_;
};

}  // namespace vorda::data
