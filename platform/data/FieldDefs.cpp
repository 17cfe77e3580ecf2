/*
 * Keeps a dataset's field definitions in order, finds one by name without regard to case, and
 * groups the field types that hold text or numbers.
 */
#include "platform/data/FieldDefs.h"

namespace vorda::data {

// The returned reference points into the vector and stays valid only until the next Add or Clear.
FieldDef &FieldDefList::Add(const QString &name, FieldType type, int size, bool required) {
  FieldDef d;
  d.name = name;
  d.type = type;
  d.size = size;
  d.required = required;
  defs_.push_back(d);
  return defs_.back();
}

int FieldDefList::IndexOf(const QString &name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

const FieldDef *FieldDefList::Find(const QString &name) const {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

bool isTextType(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }

bool isNumericType(FieldType t) {
  return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Money;
}

}  // namespace vorda::data
