#include "platform/data/RecordStore.h"

#include <algorithm>

namespace vorda::data {

UpdateStatus Record::status() const {
  if (deleted) return inDb ? UpdateStatus::Deleted : UpdateStatus::Unmodified;
  if (!inDb) return UpdateStatus::Inserted;
  return original ? UpdateStatus::Modified : UpdateStatus::Unmodified;
}

Record *RecordStore::load(std::vector<QVariant> values) {
  auto r = std::make_unique<Record>();
  r->values = std::move(values);
  r->inDb = true;
  rows_.push_back(std::move(r));
  return rows_.back().get();
}

Record *RecordStore::restore(std::vector<QVariant> values, UpdateStatus status, std::vector<QVariant> original) {
  Record *r = load(std::move(values));
  switch (status) {
    case UpdateStatus::Unmodified: break;
    case UpdateStatus::Inserted:
      r->inDb = false;
      r->changeSeq = nextSeq_++;
      break;
    case UpdateStatus::Deleted:
      r->deleted = true;
      r->changeSeq = nextSeq_++;
      break;
    case UpdateStatus::Modified:
      r->original = std::make_unique<std::vector<QVariant>>(std::move(original));
      r->changeSeq = nextSeq_++;
      break;
  }
  return r;
}

Record *RecordStore::addPlaceholder(const Record *before, size_t fieldCount) {
  auto r = std::make_unique<Record>();
  r->values.resize(fieldCount);
  r->placeholder = true;
  Record *p = r.get();
  auto at = rows_.end();
  if (before) at = std::find_if(rows_.begin(), rows_.end(), [before](const auto &x) { return x.get() == before; });
  rows_.insert(at, std::move(r));
  return p;
}

void RecordStore::erase(const Record *r) {
  // Searched from the end: the row of an unposted append is the last one.
  auto it = std::find_if(rows_.rbegin(), rows_.rend(), [r](const auto &x) { return x.get() == r; });
  if (it != rows_.rend()) rows_.erase(std::next(it).base());
}

void RecordStore::posted(Record *r, std::vector<QVariant> oldValues) {
  if (!r->inDb) return;  // an insert stays an insert of its current values
  if (!r->original) r->original = std::make_unique<std::vector<QVariant>>(std::move(oldValues));
  if (r->values == *r->original) {
    r->original.reset();
    r->changeSeq = 0;
  } else if (r->changeSeq == 0) {
    r->changeSeq = nextSeq_++;
  }
}

void RecordStore::inserted(Record *r) {
  r->placeholder = false;
  r->inDb = false;
  r->changeSeq = nextSeq_++;
}

bool RecordStore::deleted(Record *r) {
  const bool reachedDb = r->inDb || (r->applied && r->applied->exists);
  if (!reachedDb) {
    erase(r);
    return true;
  }
  r->deleted = true;
  if (r->changeSeq == 0) r->changeSeq = nextSeq_++;
  return false;
}

bool RecordStore::revert(Record *r) {
  r->updateError.clear();
  if (!r->inDb) {
    // Not stored yet. When an open transaction holds its insert, keep it as
    // a hidden delete, so a commit still leaves nothing behind unseen.
    if (r->applied && r->applied->exists) {
      r->deleted = true;
      return false;
    }
    erase(r);
    return false;
  }
  if (r->original) {
    r->values = std::move(*r->original);
    r->original.reset();
  }
  r->deleted = false;
  r->changeSeq = 0;
  return true;
}

int RecordStore::changeCount() const {
  int n = 0;
  for (const auto &r : rows_)
    if (!r->placeholder && r->status() != UpdateStatus::Unmodified) ++n;
  return n;
}

std::vector<PendingChange> RecordStore::pending() const {
  std::vector<PendingChange> dels, ups, ins;
  for (const auto &p : rows_) {
    Record *r = p.get();
    if (r->placeholder) continue;
    const bool baseExists = r->applied ? r->applied->exists : r->inDb;
    const std::vector<QVariant> *base = r->applied ? &r->applied->image : &r->dbImage();
    if (r->deleted) {
      if (baseExists) dels.push_back({r, PendingChange::Kind::Delete, base});
    } else if (!baseExists) {
      ins.push_back({r, PendingChange::Kind::Insert, nullptr});
    } else if (r->values != *base) {
      ups.push_back({r, PendingChange::Kind::Update, base});
    }
  }
  const auto bySeq = [](const PendingChange &a, const PendingChange &b) {
    return a.record->changeSeq < b.record->changeSeq;
  };
  std::stable_sort(dels.begin(), dels.end(), bySeq);
  std::stable_sort(ups.begin(), ups.end(), bySeq);
  std::stable_sort(ins.begin(), ins.end(), bySeq);
  dels.insert(dels.end(), ups.begin(), ups.end());
  dels.insert(dels.end(), ins.begin(), ins.end());
  return dels;
}

void RecordStore::cancelUpdates() {
  std::vector<Record *> all;
  all.reserve(rows_.size());
  for (const auto &r : rows_)
    if (!r->placeholder) all.push_back(r.get());
  for (Record *r : all) revert(r);
  purge();
}

void RecordStore::merge() {
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const auto &r) { return r->deleted; }), rows_.end());
  for (const auto &r : rows_) {
    if (r->placeholder) continue;
    r->inDb = true;
    r->original.reset();
    r->applied.reset();
    r->changeSeq = 0;
    r->updateError.clear();
  }
}

void RecordStore::endApply(quint64 token, bool committed) {
  for (const auto &p : rows_) {
    Record *r = p.get();
    if (!r->applied || r->applied->token != token) continue;
    if (committed) {
      AppliedChange &a = *r->applied;
      r->inDb = a.exists;
      if (!a.exists) {
        r->original.reset();
      } else if (!r->deleted && r->values == a.image) {
        r->original.reset();
      } else {
        r->original = std::make_unique<std::vector<QVariant>>(std::move(a.image));
      }
      if (r->status() == UpdateStatus::Unmodified) r->changeSeq = 0;
    }
    r->applied.reset();
  }
  purge();
}

void RecordStore::purge() {
  rows_.erase(
      std::remove_if(rows_.begin(), rows_.end(), [](const auto &r) { return r->deleted && !r->inDb && !r->applied; }),
      rows_.end());
}

}  // namespace vorda::data
