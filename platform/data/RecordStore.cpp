/*
 * Keeps a dataset's rows and the change log stored in them. Rows read from the database or a file
 * are encoded and packed into mmap'd blocks. A row whose values change later gets a heap array of
 * its own. Record objects live in a deque pool and are reused through a free list. The edit hooks
 * posted, inserted, deleted and revert set inDb, deleted, the original image and changeSeq.
 * pending() turns that state into the ordered list an apply writes, endApply folds a transaction's
 * applied images into the rows or drops them, and merge makes the current values the new
 * originals.
 */
#include "platform/data/RecordStore.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace vorda::data {

// Large blocks of rows, taken from the system and given back whole: a
// closed dataset leaves no freed crumbs behind in the heap.
class RecordStore::Blocks {
 public:
  Blocks() = default;
  Blocks(const Blocks &) = delete;
  Blocks &operator=(const Blocks &) = delete;
  ~Blocks() { clear(); }

  // Bump allocation: when the current block lacks n bytes, a new block of max(kBlock, n) is mapped
  // and the old block's tail is left unused until clear. For example, with 100 bytes left and n =
  // 300, those 100 bytes stay idle. Returned pointers stay valid until clear, because blocks are
  // never moved or unmapped one at a time.
  rowcodec::Byte *take(size_t n) {
    if (n > free_) {
      const size_t size = std::max(kBlock, n);
      void *p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      // A failed mapping is reported the way operator new reports one.
      if (p == MAP_FAILED) throw std::bad_alloc();
      blocks_.push_back({static_cast<rowcodec::Byte *>(p), size});
      next_ = static_cast<rowcodec::Byte *>(p);
      free_ = size;
    }
    rowcodec::Byte *at = next_;
    next_ += n;
    free_ -= n;
    return at;
  }
  void clear() {
    for (const Block &b : blocks_) ::munmap(b.start, b.size);
    blocks_.clear();
    next_ = nullptr;
    free_ = 0;
  }

 private:
  // 1 MiB, the smallest block mapped.
  static constexpr size_t kBlock = size_t(1) << 20;
  struct Block {
    rowcodec::Byte *start;
    size_t size;
  };
  std::vector<Block> blocks_;
  rowcodec::Byte *next_ = nullptr;
  size_t free_ = 0;
};

// --- Record ---------------------------------------------------------------------

void Record::releaseData() {
  // Only bytes allocated by setValues are deleted; bytes packed into the blocks go away only when
  // the blocks are cleared.
  if (ownsData) delete[] data;
  data = nullptr;
  ownsData = false;
}

RecordLog &Record::logged() {
  // The log is created on first need, so rows without changes carry none.
  if (!log) log = std::make_unique<RecordLog>();
  return *log;
}

void Record::dropEmptyLog() {
  // Dropping an empty log keeps the fast path in pending() valid, since it skips stored, undeleted
  // rows that have no log.
  if (log && !log->original && !log->applied && log->updateError.isEmpty()) log.reset();
}

void Record::setOriginal(std::vector<QVariant> image) {
  logged().original = std::make_unique<std::vector<QVariant>>(std::move(image));
}

void Record::resetOriginal() {
  if (!log) return;
  log->original.reset();
  dropEmptyLog();
}

void Record::setApplied(std::unique_ptr<AppliedChange> change) { logged().applied = std::move(change); }

void Record::resetApplied() {
  if (!log) return;
  log->applied.reset();
  dropEmptyLog();
}

void Record::setUpdateError(const QString &message) {
  // Clearing an error on a row that has no log must not create one.
  if (message.isEmpty() && !log) return;
  logged().updateError = message;
  dropEmptyLog();
}

UpdateStatus Record::status() const {
  // A deleted row that never reached the database reports Unmodified: there is nothing to write.
  // An unstored row is Inserted even when it has an original.
  if (deleted) return inDb ? UpdateStatus::Deleted : UpdateStatus::Unmodified;
  if (!inDb) return UpdateStatus::Inserted;
  return original() ? UpdateStatus::Modified : UpdateStatus::Unmodified;
}

// --- the store ----------------------------------------------------------------------

RecordStore::RecordStore() : blocks_(std::make_unique<Blocks>()) {}

RecordStore::~RecordStore() = default;

// Rows and the pool go before the blocks, so no live Record points into unmapped memory. The
// Record destructors free only owned data.
void RecordStore::clear() {
  rows_.clear();
  rows_.shrink_to_fit();
  free_.clear();
  free_.shrink_to_fit();
  pool_.clear();
  pool_.shrink_to_fit();
  blocks_->clear();
  // Change sequences restart, and the version bump tells readers that decoded values are stale.
  nextSeq_ = 1;
  ++version_;
}

Record *RecordStore::newRecord() {
  // Released records are reused before the deque grows. The deque never moves existing elements,
  // so Record pointers held by rows_ and by views stay valid.
  if (!free_.empty()) {
    Record *r = free_.back();
    free_.pop_back();
    return r;
  }
  return &pool_.emplace_back();
}

void RecordStore::release(Record *r) {
  // Every flag and the log are reset so that a reused record starts blank.
  r->releaseData();
  r->log.reset();
  r->changeSeq = 0;
  r->inDb = r->deleted = r->placeholder = false;
  free_.push_back(r);
  ++version_;
}

const rowcodec::Byte *RecordStore::pack() {
  // The caller must have filled scratch_ with the encoded row.
  rowcodec::Byte *at = blocks_->take(scratch_.size());
  std::memcpy(at, scratch_.data(), scratch_.size());
  return at;
}

void RecordStore::setValues(Record *r, const std::vector<QVariant> &values) {
  scratch_.clear();
  rowcodec::encode(values, scratch_);
  // Changed values always get their own array, because packed bytes in a block cannot be reclaimed
  // one row at a time. The previous owned array is freed here.
  auto *own = new rowcodec::Byte[scratch_.size()];
  std::memcpy(own, scratch_.data(), scratch_.size());
  r->releaseData();
  r->data = own;
  r->ownsData = true;
  ++version_;
}

Record *RecordStore::load(const std::vector<QVariant> &values) {
  scratch_.clear();
  rowcodec::encode(values, scratch_);
  Record *r = newRecord();
  // A loaded row is stored and has no log; the version is not bumped.
  r->data = pack();
  r->inDb = true;
  rows_.push_back(r);
  return r;
}

Record *RecordStore::restore(const std::vector<QVariant> &values, UpdateStatus status, std::vector<QVariant> original) {
  Record *r = load(values);
  // Each changed status takes the next sequence in call order, so restored changes keep the order
  // of the file. A Deleted row keeps inDb from load.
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
      r->setOriginal(std::move(original));
      r->changeSeq = nextSeq_++;
      break;
  }
  return r;
}

Record *RecordStore::addPlaceholder(const Record *before, size_t fieldCount) {
  Record *r = newRecord();
  // The placeholder's data is fieldCount null cells in an owned array, ready for setValues. Rows
  // marked placeholder are skipped by changeCount, pending and cancelUpdates until inserted()
  // clears the flag.
  setValues(r, std::vector<QVariant>(fieldCount));
  r->placeholder = true;
  auto at = rows_.end();
  // If `before` is not found, find yields end and the row is appended.
  if (before) at = std::find(rows_.begin(), rows_.end(), before);
  rows_.insert(at, r);
  return r;
}

void RecordStore::erase(const Record *r) {
  // Searched from the end: the row of an unposted append is the last one.
  auto it = std::find(rows_.rbegin(), rows_.rend(), r);
  if (it == rows_.rend()) return;
  Record *gone = *it;
  // std::next(it).base() is the forward iterator to the same element the reverse iterator points
  // at.
  rows_.erase(std::next(it).base());
  release(gone);
}

void RecordStore::posted(Record *r, std::vector<QVariant> oldValues) {
  if (!r->inDb) return;  // an insert stays an insert of its current values
  // Only the first edit stores the original, so it stays the database image across later edits.
  if (!r->original()) r->setOriginal(std::move(oldValues));
  // An edit that returns the row to its original undoes the change. For example, A→B→A leaves the
  // row Unmodified with no sequence.
  if (r->values() == *r->original()) {
    r->resetOriginal();
    r->changeSeq = 0;
  } else if (r->changeSeq == 0) {
    // The sequence is set only on the first change, so the order reflects when a row was first
    // changed.
    r->changeSeq = nextSeq_++;
  }
}

void RecordStore::inserted(Record *r) {
  r->placeholder = false;
  r->inDb = false;
  r->changeSeq = nextSeq_++;
}

bool RecordStore::deleted(Record *r) {
  // An insert applied in a still-open transaction counts as having reached the database. It is
  // kept as a delete so that a commit removes it.
  const bool reachedDb = r->inDb || (r->applied() && r->applied()->exists);
  if (!reachedDb) {
    erase(r);
    return true;
  }
  r->deleted = true;
  if (r->changeSeq == 0) r->changeSeq = nextSeq_++;
  return false;
}

bool RecordStore::revert(Record *r) {
  // Reverting clears any update error first.
  r->setUpdateError(QString());
  if (!r->inDb) {
    // Not stored yet. When an open transaction holds its insert, keep it as
    // a hidden delete, so a commit still leaves nothing behind unseen.
    if (r->applied() && r->applied()->exists) {
      r->deleted = true;
      return false;
    }
    erase(r);
    return false;
  }
  if (r->original()) {
    // Values go back to the database image; an applied change, if any, stays in the log.
    setValues(r, *r->original());
    r->resetOriginal();
  }
  r->deleted = false;
  r->changeSeq = 0;
  return true;
}

int RecordStore::changeCount() const {
  int n = 0;
  // Deleted rows that never reached the database report Unmodified and are not counted.
  for (const Record *r : rows_)
    if (!r->placeholder && r->status() != UpdateStatus::Unmodified) ++n;
  return n;
}

std::vector<PendingChange> RecordStore::pending() const {
  std::vector<PendingChange> dels, ups, ins;
  for (Record *r : rows_) {
    if (r->placeholder) continue;
    // Rows outside the change log have nothing to write.
    if (r->inDb && !r->deleted && !r->log) continue;
    const AppliedChange *applied = r->applied();
    // The base is what the database will hold once the open transaction commits, or the committed
    // image when nothing was applied.
    const bool baseExists = applied ? applied->exists : r->inDb;
    if (r->deleted) {
      // A deleted row whose base does not exist writes nothing.
      if (baseExists) dels.push_back({r, PendingChange::Kind::Delete, applied ? applied->image : r->dbImage()});
    } else if (!baseExists) {
      ins.push_back({r, PendingChange::Kind::Insert, {}});
    } else {
      std::vector<QVariant> base = applied ? applied->image : r->dbImage();
      // An update is emitted only when the values differ from the base. A row applied and not
      // edited since then has values equal to its image and writes nothing.
      if (r->values() != base) ups.push_back({r, PendingChange::Kind::Update, std::move(base)});
    }
  }
  const auto bySeq = [](const PendingChange &a, const PendingChange &b) {
    return a.record->changeSeq < b.record->changeSeq;
  };
  // Stable sorts keep natural row order among equal sequences. Rows restored Unmodified have
  // sequence 0 and sort first.
  std::stable_sort(dels.begin(), dels.end(), bySeq);
  std::stable_sort(ups.begin(), ups.end(), bySeq);
  std::stable_sort(ins.begin(), ins.end(), bySeq);
  dels.insert(dels.end(), ups.begin(), ups.end());
  dels.insert(dels.end(), ins.begin(), ins.end());
  return dels;
}

void RecordStore::cancelUpdates() {
  // Targets are collected first, because revert can erase rows from rows_ while it is being
  // walked.
  std::vector<Record *> all;
  for (Record *r : rows_)
    if (!r->placeholder && (r->log || r->deleted || !r->inDb)) all.push_back(r);
  for (Record *r : all) revert(r);
  // The purge drops rows left deleted that are neither stored nor held by an applied change.
  purge();
}

void RecordStore::merge() {
  // Every deleted row goes, including those only held by an applied change. Logs, applied changes
  // and errors are then dropped from the rest.
  dropRows([](const Record *r) { return r->deleted; });
  for (Record *r : rows_) {
    if (r->placeholder) continue;
    r->inDb = true;
    r->log.reset();
    r->changeSeq = 0;
  }
  nextSeq_ = 1;
}

void RecordStore::endApply(quint64 token, bool committed) {
  for (Record *r : rows_) {
    if (!r->applied() || r->applied()->token != token) continue;
    // On commit the applied image becomes the database state. If the user edited the row after the
    // apply, for example to Y over an applied X, X becomes the original and the row shows as
    // Modified. On rollback only the applied change is dropped, and the row's earlier pending
    // state shows again.
    if (committed) {
      AppliedChange &a = *r->applied();
      r->inDb = a.exists;
      if (!a.exists) {
        r->resetOriginal();
      } else if (!r->deleted && r->values() == a.image) {
        r->resetOriginal();
      } else {
        r->setOriginal(std::move(a.image));
      }
      if (r->status() == UpdateStatus::Unmodified) r->changeSeq = 0;
    }
    r->resetApplied();
  }
  // The purge removes rows whose delete was just committed.
  purge();
}

void RecordStore::dropRows(const std::function<bool(const Record *)> &gone) {
  // Compaction in place keeps the order of the surviving rows.
  size_t kept = 0;
  for (Record *r : rows_) {
    if (gone(r)) release(r);
    else rows_[kept++] = r;
  }
  rows_.resize(kept);
}

void RecordStore::purge() {
  dropRows([](const Record *r) { return r->deleted && !r->inDb && !r->applied(); });
}

}  // namespace vorda::data
