#pragma once
#include <QString>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/data/RowCodec.h"

namespace vorda::data {

// The state of a row against the database, as the change log sees it.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// A change written inside a transaction that has not ended yet. It becomes
// the row's database image only when that transaction commits.
struct AppliedChange {
  quint64 token = 0;
  bool exists = false;          // the row exists in the database after it
  std::vector<QVariant> image;  // its values there, when it exists
};

// What the change log keeps of a row beside its values; only rows it
// concerns carry one.
struct RecordLog {
  std::unique_ptr<std::vector<QVariant>> original;  // the database image, kept only when it differs
  std::unique_ptr<AppliedChange> applied;
  QString updateError;  // why the last apply could not write it
};

// One row of a client dataset with what the change log knows of it. The
// values are kept compact (RowCodec.h) and read by copy; only RecordStore
// changes them.
struct Record {
  Record() = default;
  Record(const Record &) = delete;
  Record &operator=(const Record &) = delete;
  ~Record() { releaseData(); }

  QVariant value(size_t i) const { return rowcodec::value(data, i); }
  std::vector<QVariant> values() const { return rowcodec::decodeAll(data); }
  // The first of the values' cells, to walk them in place (RowCodec.h).
  const rowcodec::Byte *cells() const { return rowcodec::first(data); }
  const rowcodec::Byte *cell(size_t i) const { return rowcodec::cell(data, i); }
  // The row as the database holds it (as last committed).
  std::vector<QVariant> dbImage() const { return original() ? *original() : values(); }
  QVariant dbValue(size_t i) const { return original() ? (*original())[i] : value(i); }

  const std::vector<QVariant> *original() const { return log ? log->original.get() : nullptr; }
  AppliedChange *applied() const { return log ? log->applied.get() : nullptr; }
  QString updateError() const { return log ? log->updateError : QString(); }
  void setOriginal(std::vector<QVariant> image);
  void resetOriginal();
  void setApplied(std::unique_ptr<AppliedChange> change);
  void resetApplied();
  void setUpdateError(const QString &message);
  UpdateStatus status() const;

  const rowcodec::Byte *data = nullptr;  // in the store's blocks, or its own when `ownsData`
  std::unique_ptr<RecordLog> log;
  quint32 changeSeq = 0;     // order of the first change since the last merge
  bool inDb = false;         // the row exists in the database (as last committed)
  bool deleted = false;      // deleted by the user, delete pending
  bool placeholder = false;  // the row of an insert not posted yet
  bool ownsData = false;

 private:
  friend class RecordStore;
  void releaseData();
  RecordLog &logged();
  void dropEmptyLog();
};

// A change the apply must write: its kind and the image it starts from.
struct PendingChange {
  enum class Kind { Insert, Update, Delete };
  Record *record;
  Kind kind;
  std::vector<QVariant> base;  // the row as the database holds it (empty for an insert)
};

// The rows of a dataset in their natural order, and the change log kept in
// them: every insert, change and delete with the original values, until a
// merge (MergeChangeLog, or a commit of the transaction the changes were
// applied in) makes the current values the new originals.
//
// Rows read from the database or a file are packed one after another into
// large blocks that go back to the system when the store is cleared; a row
// changed later takes bytes of its own, freed when it changes again.
class RecordStore {
 public:
  RecordStore();
  ~RecordStore();
  RecordStore(const RecordStore &) = delete;
  RecordStore &operator=(const RecordStore &) = delete;

  const std::vector<Record *> &rows() const { return rows_; }
  void reserve(size_t n) { rows_.reserve(n); }
  void clear();
  // Grows with every change to any row's values and with clear(): a reader
  // that keeps decoded values knows they are stale when it moved.
  quint64 version() const { return version_; }

  // A row read from the database (or a file) without pending changes.
  Record *load(const std::vector<QVariant> &values);
  // A row read from a file with its change-log state; `original` is the
  // database image of a modified row.
  Record *restore(const std::vector<QVariant> &values, UpdateStatus status, std::vector<QVariant> original);
  // A placeholder row placed before `before` in natural order (at the end when null).
  Record *addPlaceholder(const Record *before, size_t fieldCount);
  void erase(const Record *r);
  void setValues(Record *r, const std::vector<QVariant> &values);

  // Change log entries.
  void posted(Record *r, std::vector<QVariant> oldValues);  // an edit posted
  void inserted(Record *r);                                 // a placeholder posted
  // A delete. Returns true when the row is gone for good (it never reached the database).
  bool deleted(Record *r);
  // Restores one row to its database image. Returns false when the row
  // leaves the dataset (an insert not in the database).
  bool revert(Record *r);

  int changeCount() const;
  // What an apply must write now: deletes first, then updates, then inserts,
  // each in the order they were made. Rows already applied in a transaction
  // that is still open start from what was applied.
  std::vector<PendingChange> pending() const;
  void cancelUpdates();
  void merge();
  // The transaction that received the changes of `token` ended.
  void endApply(quint64 token, bool committed);

 private:
  class Blocks;
  Record *newRecord();
  void release(Record *r);
  // Takes the rows `gone` picks out of the store.
  void dropRows(const std::function<bool(const Record *)> &gone);
  void purge();
  // The encoded row in `scratch_`, packed into the blocks.
  const rowcodec::Byte *pack();

  quint32 nextSeq_ = 1;
  quint64 version_ = 0;
  std::vector<Record *> rows_;
  std::deque<Record> pool_;     // every record, at a fixed address
  std::vector<Record *> free_;  // records of the pool not in use
  std::unique_ptr<Blocks> blocks_;
  std::vector<rowcodec::Byte> scratch_;
};

}  // namespace vorda::data
