#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace vorda::data {

// One named order of a dataset: its fields ("A;B"), the fields among them
// sorted downwards (`descFields`, or every field with `descending`), whether
// text compares without regard to case, and whether two rows may share a key
// (a unique index refuses the post with "Key violation").
struct IndexDef {
  QString name;
  QString fields;
  QString descFields;
  bool descending = false;
  bool caseInsensitive = false;
  bool unique = false;
};

// Splits a field list written "A;B" or "A; B" into trimmed names.
QStringList splitFieldList(const QString &list);

class IndexDefList {
 public:
  IndexDef &Add(const QString &name, const QString &fields, bool descending = false);
  void Clear() { defs_.clear(); }
  int Count() const { return static_cast<int>(defs_.size()); }
  const IndexDef &operator[](int i) const { return defs_.at(static_cast<size_t>(i)); }
  IndexDef &operator[](int i) { return defs_.at(static_cast<size_t>(i)); }
  // The definition of that name (compared without regard to case), or null.
  const IndexDef *Find(const QString &name) const;
  const std::vector<IndexDef> &items() const { return defs_; }

 private:
  std::vector<IndexDef> defs_;
};

}  // namespace vorda::data
