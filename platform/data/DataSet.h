#pragma once
#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Field.h"
#include "platform/data/FieldDefs.h"
#include "platform/data/RecordStore.h"
#include "platform/data/RecordView.h"

namespace vorda::data {

class DataLink;
class DataSet;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// What a post-error handler wants: raise the error, abort silently, or try again.
enum class ErrorAction { Fail, Abort, Retry };

// Read access to one record, for filters.
class RecordRef {
 public:
  RecordRef(const DataSet &dataSet, const Record &record) : dataSet_(dataSet), record_(record) {}
  QVariant value(const QString &field) const;
  QString asString(const QString &field) const;
  bool isNull(const QString &field) const { return value(field).isNull(); }

 private:
  const DataSet &dataSet_;
  const Record &record_;
};

// Records in memory with typed fields, a cursor and browse/edit/insert
// states. Subclasses say where the records come from (openData) and in
// which order they are shown (orderFields).
//
// Cursor: RecNo counts from 1 in the current order (-1 for an unposted
// insert); Next at the last record sets Eof and stays, Prior at the first
// sets Bof. Moving, appending or inserting while editing first posts the
// edit when it changed something and cancels it otherwise.
//
// Errors are DataSetError with the texts of DataSetError.h; an event handler
// may raise Abort to stop the operation silently.
class DataSet : public QObject {
  Q_OBJECT
 public:
  explicit DataSet(QObject *parent = nullptr);
  ~DataSet() override;

  // --- opening and closing
  void Open();
  void Close();
  bool Active() const { return state_ != DataSetState::Inactive; }
  void setActive(bool active) { active ? Open() : Close(); }
  FieldDefList &FieldDefs() { return fieldDefs_; }
  // A persistent field: it outlives Close, and the data opened must have its
  // column (by name, without regard to case) or the open fails.
  Field *AddField(const FieldDef &def);
  bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }

  // --- fields
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  Field *Fields(int i) const { return fields_.at(static_cast<size_t>(i)).get(); }
  Field *FieldByName(const QString &name) const;  // throws "Field 'X' not found"
  Field *FindField(const QString &name) const;    // null when absent

  // --- cursor
  void First();
  void Next();
  void Prior();
  void Last();
  int MoveBy(int distance);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecNo() const;
  void setRecNo(int recNo);
  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }

  // --- editing
  DataSetState State() const { return state_; }
  void Append();
  void Insert();
  void Edit();  // on an empty dataset, inserts
  void Post();
  void Cancel();
  void Delete();
  void AppendRecord(const QList<QVariant> &values);
  bool Modified() const { return modified_; }
  // Posts a pending edit that changed something, cancels one that did not.
  void CheckBrowseMode();

  // --- filter and search
  void setFilter(std::function<bool(const RecordRef &)> filter);
  bool Filtered() const { return filtered_; }
  void setFiltered(bool v);
  bool Locate(const QString &fields, const QList<QVariant> &values, LocateOptions options = {});
  bool Locate(const QString &field, const QVariant &value, LocateOptions options = {}) {
    return Locate(field, QList<QVariant>{value}, options);
  }
  // Sum of a numeric field over the visible records.
  double Sum(const QString &field) const;

  // --- events
  using Handler = std::function<void(DataSet &)>;
  Handler AfterOpen, BeforeClose, BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel,
      AfterCancel, BeforeDelete, AfterDelete, OnNewRecord, AfterScroll;
  std::function<ErrorAction(DataSet &, const std::exception &)> OnPostError;

  // --- for models and data links: rows as shown, an unposted insert included
  int rowCount() const { return view_.count(); }
  int currentRow() const { return cur_; }
  QVariant rowValue(int row, int field) const;
  void attachLink(DataLink *link);
  void detachLink(DataLink *link);

 signals:
  void activeChanged();
  void stateChanged();
  void scrolled();
  // The rows shown, or their order, changed.
  void rowsChanged();
  // A value of the current record changed (field -1: the whole record).
  void recordChanged(int field);

 protected:
  // Fills store_ (and the fields, when there are no persistent ones).
  virtual void openData() = 0;
  // Runs before the records go at Close.
  virtual void closeData() {}
  // The order of the view, "A;B" with its options; empty for natural order.
  virtual std::vector<SortField> orderFields() const { return {}; }
  // Rebuilds the view after the order or the records changed, keeping `keep`
  // current when it is still shown.
  void rebuildView(const Record *keep);
  void reorder();
  // Opens with the records already in store_ (fields built).
  void openWithData();
  void buildFields(const std::vector<FieldDef> &defs);
  bool hasPersistentFields() const { return persistentFields_; }
  void clearData();
  void checkActive() const;
  Record *currentRecord() const { return cur_ >= 0 ? view_.at(cur_) : nullptr; }

  FieldDefList fieldDefs_;
  std::vector<std::unique_ptr<Field>> fields_;
  RecordStore store_;
  RecordView view_;
  quint64 generation_ = 0;

 private:
  friend class Field;

  // The stored value (valid until the record or state changes).
  const QVariant &fieldValue(int field) const;
  // A value of the current record, decoded once while it stays current.
  const QVariant &currentValue(const Record *r, size_t field) const;
  void setFieldValue(int field, const QVariant &value);
  QVariant fieldOldValue(int field) const;
  void checkWritable() const;
  void moveTo(int row);
  void beginInsert(bool append);
  void postInternal();
  void checkRequired() const;
  void notifyLinksUpdate();
  std::function<bool(const Record &)> viewFilter() const;
  // Refuses a post that would break a unique key (raises "Key violation").
  virtual void checkKeys(const Record *self, const std::vector<QVariant> &values) const;
  // Refuses a post of values the dataset could not save (nothing by default).
  virtual void checkValues(const std::vector<QVariant> &values) const;

  bool persistentFields_ = false;
  std::function<bool(const RecordRef &)> filter_;
  bool filtered_ = false;
  bool readOnly_ = false;
  DataSetState state_ = DataSetState::Inactive;
  int cur_ = -1;
  bool eof_ = true, bof_ = true;
  bool modified_ = false;
  std::vector<QVariant> buffer_;
  Record *editing_ = nullptr;
  // The current record's values as read so far: where each sits in the
  // record, and those decoded.
  mutable const Record *readRecord_ = nullptr;
  mutable quint64 readVersion_ = 0;
  mutable std::vector<const rowcodec::Byte *> readCells_;
  mutable std::vector<QVariant> readValues_;
  mutable std::vector<char> readDone_;
  std::vector<QPointer<DataLink>> links_;
};

}  // namespace vorda::data
