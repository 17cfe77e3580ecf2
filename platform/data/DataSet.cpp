/*
 * Implements the in-memory dataset. Records live in store_, view_ holds the filtered and ordered
 * rows shown, and cur_ indexes view_. Open fills the store through the subclass's openData, then
 * openWithData orders the view and enters Browse; a failure in either step clears the records and
 * any non-persistent fields before the error propagates. Edit copies the current record into
 * buffer_, and Insert first adds a placeholder record. setFieldValue writes only to buffer_; Post
 * moves buffer_ into the store and re-places the record in the view, while Cancel discards it.
 * Every cursor move first calls CheckBrowseMode, so a pending edit is posted or cancelled before
 * cur_ changes.
 */
#include "platform/data/DataSet.h"

#include <algorithm>

#include "platform/data/DataLink.h"
#include "platform/data/DataSetError.h"
#include "platform/data/IndexDefs.h"
#include "platform/db/ValorExato.h"

namespace vorda::data {

// Reads the record's stored cell by field index, never the edit buffer, so a filter sees stored
// values even for the record being edited; FieldByName throws for an unknown name.
QVariant RecordRef::value(const QString &field) const {
  return db::valorPublico(record_.value(static_cast<size_t>(dataSet_.FieldByName(field)->Index())));
}

// Formats the stored value with the field's textOf rather than converting the QVariant directly.
QString RecordRef::asString(const QString &field) const {
  const Field *f = dataSet_.FieldByName(field);
  return f->textOf(record_.value(static_cast<size_t>(f->Index())));
}

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::~DataSet() = default;

// --- opening and closing ----------------------------------------------------

void DataSet::checkActive() const {
  if (!Active()) throw DataSetError(Texts::DataSetClosed());
}

void DataSet::checkWritable() const {
  if (readOnly_) throw DataSetError(Texts::DataSetReadOnly());
}

// Drops the records, the view and any edit in progress, but leaves fields_ and state_ to the
// caller; bumping generation_ marks that the records were replaced.
void DataSet::clearData() {
  view_.clear();
  store_.clear();
  buffer_.clear();
  editing_ = nullptr;
  cur_ = -1;
  eof_ = bof_ = true;
  modified_ = false;
  ++generation_;
}

// Duplicate names are renamed, without regard to case, by appending _1, _2 and so on. Definitions
// NOME, nome, NOME become NOME, nome_1 and NOME_2, because the third try of NOME_1 collides with
// nome_1.
void DataSet::buildFields(const std::vector<FieldDef> &defs) {
  fields_.clear();
  QStringList seen;
  for (const FieldDef &d : defs) {
    FieldDef def = d;
    for (int n = 1; seen.contains(def.name, Qt::CaseInsensitive); ++n) def.name = d.name + QStringLiteral("_%1").arg(n);
    seen << def.name;
    auto f = std::make_unique<Field>(*this, static_cast<int>(fields_.size()), def);
    f->setInUpdateTable(true);
    fields_.push_back(std::move(f));
  }
}

// Refused while open. The first persistent field discards the fields that are not persistent.
// After that, each new name must be unique without regard to case.
Field *DataSet::AddField(const FieldDef &def) {
  if (Active()) throw DataSetError(Texts::DataSetOpen());
  if (!persistentFields_) fields_.clear();
  if (FindField(def.name)) throw DataSetError(Texts::FieldNameRepeated(def.name));
  persistentFields_ = true;
  fields_.push_back(std::make_unique<Field>(*this, static_cast<int>(fields_.size()), def));
  fields_.back()->setInUpdateTable(true);
  return fields_.back().get();
}

void DataSet::Open() {
  if (Active()) return;
  // While this runs, state_ is still Inactive, so the cleanup below only has to drop the records
  // and the non-persistent fields.
  try {
    openData();
  } catch (...) {
    clearData();
    if (!persistentFields_) fields_.clear();
    throw;
  }
  openWithData();
}

void DataSet::openWithData() {
  // This cleanup lives here rather than in Open, so subclasses that fill store_ themselves and
  // call openWithData get the same rollback.
  try {
    reorder();
  } catch (...) {
    clearData();
    if (!persistentFields_) fields_.clear();
    throw;
  }
  // Browse is set before rebuildView, so the signals and AfterScroll fired by moveTo already see
  // an active dataset.
  state_ = DataSetState::Browse;
  rebuildView(nullptr);
  emit activeChanged();
  emit stateChanged();
  if (AfterOpen) AfterOpen(*this);
}

void DataSet::Close() {
  if (!Active()) return;
  // An unposted edit is discarded, never posted, and BeforeClose sees a dataset in Browse.
  Cancel();
  if (BeforeClose) BeforeClose(*this);
  closeData();
  clearData();
  if (!persistentFields_) fields_.clear();
  state_ = DataSetState::Inactive;
  emit rowsChanged();
  emit stateChanged();
  emit activeChanged();
}

// --- fields -------------------------------------------------------------------

Field *DataSet::FindField(const QString &name) const {
  for (const auto &f : fields_)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

Field *DataSet::FieldByName(const QString &name) const {
  Field *f = FindField(name);
  if (!f) throw DataSetError(Texts::FieldNotFound(objectName(), name));
  return f;
}

// In Edit or Insert the buffer is returned whatever cur_ is. Otherwise the current row's stored
// value is returned, or a shared null when there is no current row. The reference points into
// buffer_ or the read cache, so it is valid only until either changes.
const QVariant &DataSet::fieldValue(int field) const {
  static const QVariant nulo;
  const auto i = static_cast<size_t>(field);
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return buffer_[i];
  if (cur_ < 0 || !Active()) return nulo;
  return currentValue(view_.at(cur_), i);
}

const QVariant &DataSet::currentValue(const Record *r, size_t field) const {
  static const QVariant nulo;
  // The cache is rebuilt when the record or store_.version() changes. Only the cell positions are
  // collected here; the values are decoded lazily below.
  if (r != readRecord_ || store_.version() != readVersion_) {
    readRecord_ = r;
    readVersion_ = store_.version();
    const size_t n = rowcodec::count(r->data);
    readCells_.resize(n);
    const rowcodec::Byte *c = r->cells();
    for (size_t k = 0; k < n; ++k, c = rowcodec::next(c)) readCells_[k] = c;
    readValues_.resize(n);
    readDone_.assign(n, 0);
  }
  // A field index past the record's cells reads as null.
  if (field >= readCells_.size()) return nulo;
  // Each cell is decoded at most once per cache. Reading field 3 of a five-cell record decodes
  // only that cell, and a second read of field 3 returns the same QVariant.
  if (!readDone_[field]) {
    readValues_[field] = rowcodec::decode(readCells_[field]);
    readDone_[field] = 1;
  }
  return readValues_[field];
}

QVariant DataSet::fieldOldValue(int field) const {
  // An unposted insert has no database image, so its old values are null.
  if (!Active() || cur_ < 0 || state_ == DataSetState::Insert) return {};
  return view_.at(cur_)->dbValue(static_cast<size_t>(field));
}

void DataSet::setFieldValue(int field, const QVariant &value) {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) throw DataSetError(Texts::NotEditing());
  Field &f = *fields_[static_cast<size_t>(field)];
  if (f.ReadOnly()) throw DataSetError(Texts::FieldReadOnly(f.FieldName()));
  // The value is converted to the field's type before it is stored. Only the buffer changes; the
  // record in store_ stays as it was until Post, and OnChange runs once the buffer holds the new
  // value.
  buffer_[static_cast<size_t>(field)] = f.convert(value);
  modified_ = true;
  if (f.OnChange) f.OnChange(f);
  emit recordChanged(field);
}

QVariant DataSet::rowValue(int row, int field) const {
  // The row being edited shows its buffer, the current row goes through the decode cache, and any
  // other row is decoded from its record on each call.
  if (row == cur_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert))
    return db::valorPublico(buffer_[static_cast<size_t>(field)]);
  if (row == cur_) return db::valorPublico(currentValue(view_.at(row), static_cast<size_t>(field)));
  return db::valorPublico(view_.at(row)->value(static_cast<size_t>(field)));
}

// --- cursor -------------------------------------------------------------------

void DataSet::moveTo(int row) {
  // bof_ and eof_ are left alone here; each caller sets them after the move.
  cur_ = row;
  emit scrolled();
  emit recordChanged(-1);
  if (AfterScroll) AfterScroll(*this);
}

void DataSet::First() {
  checkActive();
  CheckBrowseMode();
  // On an empty view cur_ becomes -1 and both Bof and Eof are true.
  moveTo(view_.count() > 0 ? 0 : -1);
  bof_ = true;
  eof_ = view_.count() == 0;
}

void DataSet::Last() {
  checkActive();
  CheckBrowseMode();
  moveTo(view_.count() - 1);
  eof_ = true;
  bof_ = view_.count() == 0;
}

void DataSet::Next() {
  checkActive();
  CheckBrowseMode();
  // At the last row only eof_ changes: no move, no signals, no AfterScroll.
  if (cur_ + 1 >= view_.count()) {
    eof_ = true;
    return;
  }
  moveTo(cur_ + 1);
  bof_ = eof_ = false;
}

void DataSet::Prior() {
  checkActive();
  CheckBrowseMode();
  if (cur_ <= 0) {
    bof_ = true;
    return;
  }
  moveTo(cur_ - 1);
  bof_ = eof_ = false;
}

// Steps one record at a time and counts only the steps that changed cur_. With 4 rows and cur_ at
// 1, MoveBy(5) moves to 2 and 3, then Next sets Eof without moving, the loop stops and 2 is
// returned.
int DataSet::MoveBy(int distance) {
  int moved = 0;
  for (; distance > 0 && !Eof(); --distance) {
    const int before = cur_;
    Next();
    if (cur_ != before) ++moved;
  }
  for (; distance < 0 && !Bof(); ++distance) {
    const int before = cur_;
    Prior();
    if (cur_ != before) --moved;
  }
  return moved;
}

int DataSet::RecNo() const {
  checkActive();
  // 1-based position of cur_: 0 when there is no current row, -1 during an insert.
  if (state_ == DataSetState::Insert) return -1;
  return cur_ + 1;
}

void DataSet::setRecNo(int recNo) {
  checkActive();
  CheckBrowseMode();
  if (view_.count() == 0) return;
  // Numbers out of range are clamped. With 10 rows, 0 goes to record 1 and 15 to record 10.
  moveTo(std::clamp(recNo, 1, view_.count()) - 1);
  bof_ = eof_ = false;
}

int DataSet::RecordCount() const {
  checkActive();
  // The placeholder of an unposted insert sits in view_, so it is not counted.
  return view_.count() - (state_ == DataSetState::Insert ? 1 : 0);
}

// --- editing ------------------------------------------------------------------

void DataSet::CheckBrowseMode() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  // Links first write their pending values into the buffer, so modified_ includes them when
  // choosing between Post and Cancel.
  notifyLinksUpdate();
  if (modified_) Post();
  else Cancel();
}

void DataSet::Edit() {
  checkActive();
  checkWritable();
  // Already editing is not an error, and the buffer is not reloaded.
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
  if (view_.count() == 0) {
    Insert();
    return;
  }
  if (BeforeEdit) BeforeEdit(*this);
  editing_ = view_.at(cur_);
  // A copy of the record's values; the stored record changes only at Post.
  buffer_ = editing_->values();
  modified_ = false;
  state_ = DataSetState::Edit;
  emit stateChanged();
  if (AfterEdit) AfterEdit(*this);
}

void DataSet::Append() { beginInsert(true); }
void DataSet::Insert() { beginInsert(false); }

void DataSet::beginInsert(bool append) {
  checkActive();
  checkWritable();
  CheckBrowseMode();
  if (BeforeInsert) BeforeInsert(*this);
  // Append, or having no current row, adds at the end. Otherwise the placeholder is shown at the
  // current index, which pushes the current row down by one, and it becomes current before any
  // value is set.
  const bool atEnd = append || cur_ < 0;
  const int pos = atEnd ? view_.count() : cur_;
  Record *r = store_.addPlaceholder(atEnd ? nullptr : view_.at(cur_), fields_.size());
  view_.insertAt(pos, r);
  editing_ = r;
  buffer_.assign(fields_.size(), QVariant());
  state_ = DataSetState::Insert;
  bof_ = eof_ = false;
  emit rowsChanged();
  emit stateChanged();
  moveTo(pos);
  try {
    if (OnNewRecord) OnNewRecord(*this);
  } catch (...) {
    Cancel();
    throw;
  }
  // Reset after OnNewRecord, so defaults set there alone do not make a later cursor move post the
  // record.
  modified_ = false;
  if (AfterInsert) AfterInsert(*this);
}

void DataSet::checkRequired() const {
  for (const auto &f : fields_)
    if (f->Required() && buffer_[static_cast<size_t>(f->Index())].isNull())
      throw DataSetError(Texts::FieldRequired(f->FieldName()));
}

// The defaults accept everything; subclasses override them to refuse a post.
void DataSet::checkKeys(const Record *, const std::vector<QVariant> &) const {}
void DataSet::checkValues(const std::vector<QVariant> &) const {}

void DataSet::Post() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) throw DataSetError(Texts::NotEditing());
  notifyLinksUpdate();
  if (BeforePost) BeforePost(*this);
  // Retried in a loop so OnPostError can ask for another attempt. Fail rethrows the original
  // error, and Abort replaces it with a silent Abort. BeforePost runs once, not once per retry,
  // and errors other than DataSetError skip the handler.
  for (;;) {
    try {
      postInternal();
      break;
    } catch (const DataSetError &e) {
      if (!OnPostError) throw;
      const ErrorAction action = OnPostError(*this, e);
      if (action == ErrorAction::Retry) continue;
      if (action == ErrorAction::Abort) throw Abort();
      throw;
    }
  }
  if (AfterPost) AfterPost(*this);
}

void DataSet::postInternal() {
  // All checks run before anything is stored, so a refused post leaves the record, the buffer and
  // the state as they were.
  checkRequired();
  checkValues(buffer_);
  checkKeys(editing_, buffer_);
  Record *r = editing_;
  const int before = cur_;
  if (state_ == DataSetState::Insert) {
    store_.setValues(r, buffer_);
    store_.inserted(r);
  } else {
    std::vector<QVariant> old = r->values();
    store_.setValues(r, buffer_);
    store_.posted(r, std::move(old));
  }
  buffer_.clear();
  editing_ = nullptr;
  modified_ = false;
  state_ = DataSetState::Browse;
  // The filter is reapplied because the new values may change whether the record is shown. place
  // puts the record where the order wants it; when it gives no position, the cursor keeps its
  // index, clamped to the last row.
  view_.setFilter(viewFilter());
  const int pos = view_.place(r, before);
  cur_ = pos >= 0 ? pos : std::min(before, view_.count() - 1);
  if (cur_ != before || pos < 0) emit rowsChanged();
  emit stateChanged();
  emit recordChanged(-1);
  if (cur_ != before) emit scrolled();
}

void DataSet::Cancel() {
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  if (BeforeCancel) BeforeCancel(*this);
  const bool inserting = state_ == DataSetState::Insert;
  if (inserting) {
    // The placeholder is removed by index when it is still current, otherwise by search. It is
    // then erased from the store, and the cursor is clamped to the new last row. Cancelling an
    // edit needs no undo, since only buffer_ changed.
    if (cur_ >= 0 && cur_ < view_.count() && view_.at(cur_) == editing_) view_.removeAt(cur_);
    else view_.remove(editing_);
    store_.erase(editing_);
    cur_ = std::min(cur_, view_.count() - 1);
  }
  editing_ = nullptr;
  buffer_.clear();
  modified_ = false;
  state_ = DataSetState::Browse;
  if (inserting) emit rowsChanged();
  emit stateChanged();
  emit recordChanged(-1);
  if (inserting) emit scrolled();
  if (AfterCancel) AfterCancel(*this);
}

void DataSet::Delete() {
  checkActive();
  // Deleting during an insert only cancels the placeholder.
  if (state_ == DataSetState::Insert) {
    Cancel();
    return;
  }
  if (view_.count() == 0) throw DataSetError(Texts::DataSetEmpty());
  checkWritable();
  CheckBrowseMode();
  if (BeforeDelete) BeforeDelete(*this);
  Record *r = view_.at(cur_);
  view_.removeAt(cur_);
  store_.deleted(r);
  eof_ = bof_ = view_.count() == 0;
  emit rowsChanged();
  // The cursor keeps its index, which now shows the following record, or moves to the new last
  // row; on an empty view it becomes -1.
  moveTo(std::min(cur_, view_.count() - 1));
  if (AfterDelete) AfterDelete(*this);
}

// Values past the field count are ignored and missing ones stay null; each value goes through
// Field::setValue.
void DataSet::AppendRecord(const QList<QVariant> &values) {
  Append();
  for (int i = 0; i < values.size() && i < FieldCount(); ++i) Fields(i)->setValue(values[i]);
  Post();
}

// --- view, filter, search -----------------------------------------------------

void DataSet::reorder() { view_.setOrder(orderFields()); }

std::function<bool(const Record &)> DataSet::viewFilter() const {
  // With filtering off or no filter set, no filter is returned, so the view shows every record.
  if (!filtered_ || !filter_) return {};
  return [this](const Record &r) { return filter_(RecordRef(*this, r)); };
}

void DataSet::rebuildView(const Record *keep) {
  view_.setFilter(viewFilter());
  view_.rebuild(store_.rows());
  const int i = keep ? view_.indexOf(keep) : -1;
  // When keep is not shown, the cursor goes to the first row, or to -1 on an empty view.
  const int row = i >= 0 ? i : (view_.count() > 0 ? 0 : -1);
  bof_ = row <= 0;
  eof_ = view_.count() == 0;
  emit rowsChanged();
  moveTo(row);
}

void DataSet::setFilter(std::function<bool(const RecordRef &)> filter) {
  filter_ = std::move(filter);
  // The view is rebuilt only when filtering is on. A pending edit is settled first, because the
  // rebuild puts the cursor back on the first row.
  if (Active() && filtered_) {
    CheckBrowseMode();
    rebuildView(nullptr);
  }
}

void DataSet::setFiltered(bool v) {
  if (filtered_ == v) return;
  filtered_ = v;
  if (Active()) {
    CheckBrowseMode();
    rebuildView(nullptr);
  }
}

// Scans the view in its order, and the first matching row becomes current. Text keys are compared
// as strings, with case and prefix matching set by the options. Other types are converted to the
// field's type and compared cell against value. A null matches only a null, and fields left
// without a value in the list count as null.
bool DataSet::Locate(const QString &fields, const QList<QVariant> &values, LocateOptions options) {
  checkActive();
  CheckBrowseMode();
  std::vector<const Field *> key;
  for (const QString &n : splitFieldList(fields)) key.push_back(FieldByName(n));
  std::vector<QVariant> wanted;
  for (size_t k = 0; k < key.size(); ++k) {
    const QVariant v = k < static_cast<size_t>(values.size()) ? values[static_cast<int>(k)] : QVariant();
    wanted.push_back(isTextType(key[k]->DataType()) && !v.isNull() ? QVariant(v.toString()) : key[k]->convert(v));
  }
  const bool ci = options.testFlag(LocateOption::CaseInsensitive);
  const bool partial = options.testFlag(LocateOption::PartialKey);
  for (int row = 0; row < view_.count(); ++row) {
    const Record &r = *view_.at(row);
    bool match = true;
    for (size_t k = 0; k < key.size() && match; ++k) {
      const rowcodec::Byte *have = r.cell(static_cast<size_t>(key[k]->Index()));
      const QVariant &want = wanted[k];
      QVarLengthArray<char16_t, 256> buffer;
      QStringView text;
      if (rowcodec::isNull(have) || want.isNull()) {
        match = rowcodec::isNull(have) && want.isNull();
      } else if (isTextType(key[k]->DataType())) {
        QString copy;
        // A cell that cannot be read in place as text is decoded into copy, which keeps text valid
        // for the comparison.
        if (!rowcodec::text(have, buffer, text)) text = copy = rowcodec::decode(have).toString();
        const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString &w = *static_cast<const QString *>(want.constData());  // made text above
        match = partial ? text.startsWith(w, cs) : text.compare(w, cs) == 0;
      } else {
        match = view_.compareCell(have, want, key[k]->DataType(), false) == 0;
      }
    }
    if (match) {
      moveTo(row);
      bof_ = eof_ = false;
      return true;
    }
  }
  return false;
}

// Goes through rowValue, so the row being edited adds its buffer value. Nulls are skipped, and an
// empty view gives 0.
double DataSet::Sum(const QString &field) const {
  checkActive();
  const Field *f = FieldByName(field);
  double total = 0;
  for (int row = 0; row < view_.count(); ++row) {
    const QVariant v = rowValue(row, f->Index());
    if (!v.isNull()) total += v.toDouble();
  }
  return total;
}

// --- data links -----------------------------------------------------------------

void DataSet::attachLink(DataLink *link) { links_.push_back(link); }

void DataSet::detachLink(DataLink *link) {
  // Also prunes links that have already been destroyed.
  links_.erase(std::remove_if(links_.begin(), links_.end(),
                              [link](const QPointer<DataLink> &p) { return p.isNull() || p == link; }),
               links_.end());
}

void DataSet::notifyLinksUpdate() {
  // The loop runs over a copy, so a link that attaches or detaches during updateRecord cannot
  // invalidate it.
  const auto links = links_;
  for (const QPointer<DataLink> &l : links)
    if (l) l->updateRecord();
}

}  // namespace vorda::data
