#pragma once
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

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

// One row of a client dataset with what the change log knows of it.
struct Record {
  std::vector<QVariant> values;                     // what the user sees
  std::unique_ptr<std::vector<QVariant>> original;  // the database image, kept only when it differs
  std::unique_ptr<AppliedChange> applied;
  quint64 changeSeq = 0;     // order of the first change since the last merge
  bool inDb = false;         // the row exists in the database (as last committed)
  bool deleted = false;      // deleted by the user, delete pending
  bool placeholder = false;  // the row of an insert not posted yet
  QString updateError;       // why the last apply could not write it

  const std::vector<QVariant> &dbImage() const { return original ? *original : values; }
  UpdateStatus status() const;
};

// A change the apply must write: its kind and the image it starts from.
struct PendingChange {
  enum class Kind { Insert, Update, Delete };
  Record *record;
  Kind kind;
  const std::vector<QVariant> *base;  // the row as the database holds it (null for an insert)
};

// The rows of a dataset in their natural order, and the change log kept in
// them: every insert, change and delete with the original values, until a
// merge (MergeChangeLog, or a commit of the transaction the changes were
// applied in) makes the current values the new originals.
class RecordStore {
 public:
  std::vector<std::unique_ptr<Record>> &rows() { return rows_; }
  const std::vector<std::unique_ptr<Record>> &rows() const { return rows_; }
  void reserve(size_t n) { rows_.reserve(n); }
  void clear() { rows_.clear(); }

  // A row read from the database (or a file) without pending changes.
  Record *load(std::vector<QVariant> values);
  // A row read from a file with its change-log state; `original` is the
  // database image of a modified row.
  Record *restore(std::vector<QVariant> values, UpdateStatus status, std::vector<QVariant> original);
  // A placeholder row placed before `before` in natural order (at the end when null).
  Record *addPlaceholder(const Record *before, size_t fieldCount);
  void erase(const Record *r);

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
  void purge();
  quint64 nextSeq_ = 1;
  std::vector<std::unique_ptr<Record>> rows_;
};

}  // namespace vorda::data
