/*
 * Splits semicolon field lists and keeps a dataset's named index definitions, which are found by
 * name without regard to case.
 */
#include "platform/data/IndexDefs.h"

namespace vorda::data {

QStringList splitFieldList(const QString &list) {
  QStringList out;
  for (const QString &part : list.split(QLatin1Char(';'))) {
    const QString name = part.trimmed();
    // Empty parts are dropped, so "A;;B" and a trailing ";" give just A and B.
    if (!name.isEmpty()) out << name;
  }
  return out;
}

IndexDef &IndexDefList::Add(const QString &name, const QString &fields, bool descending) {
  IndexDef d;
  d.name = name;
  d.fields = fields;
  d.descending = descending;
  defs_.push_back(d);
  return defs_.back();
}

const IndexDef *IndexDefList::Find(const QString &name) const {
  for (const IndexDef &d : defs_)
    if (d.name.compare(name, Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}

}  // namespace vorda::data
