#pragma once
#include <QString>
#include <vector>

namespace vorda::data {

// The kinds of value a field holds, with the type each is read as:
// String and Memo QString, Integer and LargeInt qint64, Float and Money
// double, Date QDate, DateTime QDateTime, Time QTime, Blob QByteArray,
// Boolean bool. NULL is an invalid QVariant. Inside the dataset a Money
// value is kept as its scaled integer and a Time or DateTime with the
// engine's ten-thousandths of a second (see platform/db/ValorExato.h), so
// what was read is what a where clause sends back.
enum class FieldType { String, Integer, LargeInt, Float, Money, Date, DateTime, Time, Memo, Blob, Boolean };

// The decimals of a money field whose definition gives none (a currency value).
constexpr int kDefaultMoneyScale = 4;

// What a field is: name, type, size (characters of a text; decimals of a
// money field, 0 meaning kDefaultMoneyScale), required flag, and whether a
// text keeps its blanks to the full width (fixed-length text).
struct FieldDef {
  QString name;
  FieldType type = FieldType::String;
  int size = 0;
  bool required = false;
  bool fixedChar = false;
};

// The field definitions of a dataset, in order. Names are matched without
// regard to case.
class FieldDefList {
 public:
  FieldDef &Add(const QString &name, FieldType type, int size = 0, bool required = false);
  void Clear() { defs_.clear(); }
  int Count() const { return static_cast<int>(defs_.size()); }
  const FieldDef &operator[](int i) const { return defs_.at(static_cast<size_t>(i)); }
  FieldDef &operator[](int i) { return defs_.at(static_cast<size_t>(i)); }
  int IndexOf(const QString &name) const;
  const FieldDef *Find(const QString &name) const;
  const std::vector<FieldDef> &items() const { return defs_; }
  void assign(std::vector<FieldDef> defs) { defs_ = std::move(defs); }

 private:
  std::vector<FieldDef> defs_;
};

bool isTextType(FieldType t);
bool isNumericType(FieldType t);

}  // namespace vorda::data
