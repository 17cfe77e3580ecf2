/*
 * Implements an in-memory dataset whose rows come from a data-packet file or from a provider over
 * a database connection. Edits stay in a change log (store_) until MergeChangeLog makes them
 * permanent or ApplyUpdates sends them through the provider inside a transaction. Each apply
 * carries a token and the data generation, so the transaction's end can be matched to the rows it
 * sent. Sort order comes from a named index or a field list, and both the sort and the unique-key
 * checks read that choice. When a file name is set, closing writes the rows back to that file.
 */
#include "platform/data/ClientDataSet.h"

#include <QFileInfo>
#include <QPointer>

#include "platform/data/DataPacket.h"
#include "platform/data/DataSetError.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp1252.h"

namespace vorda::data {

namespace {
// Shared by every dataset in the process and increases on each call; the first token is 1.
quint64 nextApplyToken() {
  static quint64 token = 0;
  return ++token;
}
}  // namespace

ClientDataSet::ClientDataSet(QObject *parent) : DataSet(parent) {}

// Only a dataset built with a connection can load through the provider or apply updates; without
// one, ApplyUpdates throws MissingProvider.
ClientDataSet::ClientDataSet(db::Connection &connection, QObject *parent) : DataSet(parent) {
  provider_.connection = &connection;
}

ClientDataSet::~ClientDataSet() = default;

// --- opening and closing ----------------------------------------------------

void ClientDataSet::openData() {
  updateErrors_.clear();
  // File mode applies when a file name is set and the provider has no command text. A missing file
  // opens with empty fields built from the definitions, and throws only when there are neither
  // definitions nor persistent fields.
  if (!fileName_.isEmpty() && provider_.commandText.trimmed().isEmpty()) {
    if (QFileInfo::exists(fileName_)) {
      DataPacket::fill(*this, DataPacket::readFile(fileName_));
    } else {
      if (!hasPersistentFields()) {
        if (fieldDefs_.Count() == 0) throw DataSetError(Texts::CannotOpenFile(fileName_));
        buildFields(fieldDefs_.items());
      }
    }
    return;
  }
  // Persistent fields are passed to the provider so it maps its columns onto them; otherwise the
  // fields are built from the definitions it returns.
  clearData();
  std::vector<const Field *> persistent;
  if (hasPersistentFields())
    for (const auto &f : fields_) persistent.push_back(f.get());
  Provider::LoadResult r = provider_.load(persistent, objectName(), store_);
  updateTable_ = r.updateTable;
  if (!hasPersistentFields()) criaCampos(r.defs);
  // Relies on the provider returning one origin, flag, byte size and width per field, in field
  // order.
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->setOrigin(r.origins[i]);
    fields_[i]->setInUpdateTable(r.inUpdateTable[i]);
    fields_[i]->setColumnBytes(r.columnBytes[i]);
    fields_[i]->setColumnWidth(r.columnWidths[i]);
  }
}

void ClientDataSet::criaCampos(const std::vector<FieldDef> &defs) {
  buildFields(defs);
  // The definitions as the fields took them (a repeated name gets a suffix).
  std::vector<FieldDef> feitas;
  // With the definitions reassigned from the built fields, a later CreateDataSet rebuilds these
  // same names.
  for (const auto &f : fields_) feitas.push_back(f->def());
  fieldDefs_.assign(feitas);
}

void ClientDataSet::closeData() {
  // Closing writes the rows to the file, so a Close or CreateDataSet on a file-backed dataset
  // saves first.
  if (!fileName_.isEmpty()) DataPacket::save(*this, fileName_);
  updateErrors_.clear();
}

void ClientDataSet::CreateDataSet() {
  // Closing first saves to the file when one is set, before the rows are cleared.
  if (Active()) Close();
  if (!hasPersistentFields()) {
    if (fieldDefs_.Count() == 0) throw DataSetError(Texts::NoFieldsDefined());
    buildFields(fieldDefs_.items());
  }
  clearData();
  updateErrors_.clear();
  openWithData();
}

void ClientDataSet::EmptyDataSet() {
  checkActive();
  // Any insert or edit in progress is cancelled, then all rows and errors go and the view has no
  // current record.
  Cancel();
  clearData();
  updateErrors_.clear();
  rebuildView(nullptr);
}

// --- change log ---------------------------------------------------------------

int ClientDataSet::ChangeCount() const { return Active() ? store_.changeCount() : 0; }

UpdateStatus ClientDataSet::RecordStatus() const {
  checkActive();
  // A record being inserted is not in the store yet, so its status comes from the state.
  if (State() == DataSetState::Insert) return UpdateStatus::Inserted;
  const Record *r = currentRecord();
  // An empty dataset has no current record and reports Unmodified.
  return r ? r->status() : UpdateStatus::Unmodified;
}

// Does nothing on a closed dataset. Otherwise the record that was current is handed to rebuildView
// after the store drops all pending changes.
void ClientDataSet::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  const Record *keep = currentRecord();
  store_.cancelUpdates();
  rebuildView(keep);
}

// Needs browse mode; the store merges its pending changes into its base rows, and earlier apply
// errors are cleared.
void ClientDataSet::MergeChangeLog() {
  checkActive();
  CheckBrowseMode();
  store_.merge();
  updateErrors_.clear();
}

std::vector<ResolveField> ClientDataSet::resolveFields() const {
  const QStringList keys = splitFieldList(provider_.options.keyFields);
  std::vector<ResolveField> out;
  for (const auto &f : fields_) {
    ResolveField r;
    r.index = f->Index();
    r.column = f->Origin();
    r.type = f->DataType();
    const bool inTable = f->InUpdateTable();
    const ProviderFlags flags = f->providerFlags();
    r.inUpdate = inTable && flags.testFlag(ProviderFlag::InUpdate);
    r.inWhere = inTable && flags.testFlag(ProviderFlag::InWhere);
    // A field counts only when it is in the update table, and is a key when flagged InKey or
    // listed in the key fields by name or by origin. For example, a key list of CODIGO marks a
    // field whose origin is codigo.
    r.key = inTable && (flags.testFlag(ProviderFlag::InKey) || keys.contains(f->FieldName(), Qt::CaseInsensitive) ||
                        keys.contains(f->Origin(), Qt::CaseInsensitive));
    out.push_back(r);
  }
  return out;
}

int ClientDataSet::ApplyUpdates(int maxErrors) {
  checkActive();
  CheckBrowseMode();
  if (!provider_.connection) throw DataSetError(Texts::MissingProvider());
  db::Transaction *global = provider_.connection->globalTransaction();
  // Inside an active global transaction the owner of that transaction decides commit. Otherwise a
  // local transaction commits only when there were 0 errors, so a single error rolls back every
  // row.
  if (global && global->active()) return applyIn(maxErrors, *global);
  db::Transaction own(*provider_.connection);
  const int errors = applyIn(maxErrors, own);
  if (errors == 0) own.commit();
  else own.rollback();
  return errors;
}

// The caller's transaction is neither committed nor rolled back here.
int ClientDataSet::ApplyUpdates(int maxErrors, db::Transaction &transaction) {
  checkActive();
  CheckBrowseMode();
  if (!provider_.connection) throw DataSetError(Texts::MissingProvider());
  return applyIn(maxErrors, transaction);
}

int ClientDataSet::applyIn(int maxErrors, db::Transaction &transaction) {
  updateErrors_.clear();
  // With nothing pending, no end callback is registered and 0 is returned.
  if (store_.pending().empty()) return 0;
  const quint64 token = nextApplyToken();
  QPointer<ClientDataSet> self(this);
  const quint64 generation = generation_;
  // QPointer drops the callback if the dataset is gone. The captured generation lets applyEnded
  // ignore the end of an apply made on data that has since been replaced.
  transaction.onEnd([self, token, generation](bool committed) {
    if (self) self->applyEnded(token, generation, committed);
  });
  QString table = updateTable_;
  // The table named at load wins; otherwise the provider works one out.
  if (table.isEmpty()) table = provider_.updateTable({});
  const Record *keep = currentRecord();
  bool reverted = false;
  const int errors = provider_.apply(store_, resolveFields(), table, transaction, maxErrors, token, updateErrors_,
                                     [this, &reverted](Record *r, const UpdateError &e) {
                                       if (OnReconcileError && OnReconcileError(*this, e) == ReconcileAction::Cancel) {
                                         store_.revert(r);
                                         reverted = true;
                                       }
                                     });
  if (reverted) rebuildView(keep);
  return errors;
}

void ClientDataSet::applyEnded(quint64 token, quint64 generation, bool committed) {
  // A stale generation means the applied rows are no longer in the store.
  if (generation != generation_) return;
  store_.endApply(token, committed);
}

// --- indexes --------------------------------------------------------------------

QString ClientDataSet::IndexFields() const {
  // A named index takes precedence over the field list, and a name with no definition gives an
  // empty list.
  if (!indexName_.isEmpty()) {
    const IndexDef *d = indexDefs_.Find(indexName_);
    return d ? d->fields : QString();
  }
  return indexFieldNames_;
}

std::vector<SortField> ClientDataSet::orderFields() const {
  std::vector<SortField> order;
  const IndexDef *def = indexName_.isEmpty() ? nullptr : indexDefs_.Find(indexName_);
  // Only a named index can make a field descending or case-insensitive; a plain field list sorts
  // every field ascending and case-sensitive.
  if (!indexName_.isEmpty() && !def) throw DataSetError(Texts::IndexNotFound(indexName_));
  const QStringList desc = def ? splitFieldList(def->descFields) : QStringList();
  for (const QString &name : splitFieldList(IndexFields())) {
    const Field *f = FieldByName(name);
    SortField s;
    s.field = f->Index();
    s.type = f->DataType();
    s.descending = def && (def->descending || desc.contains(name, Qt::CaseInsensitive));
    s.caseInsensitive = def && def->caseInsensitive;
    order.push_back(s);
  }
  return order;
}

void ClientDataSet::setOrder(const QString &name, const QString &fields) {
  // When the reorder throws, both settings are restored before the exception goes on, so the
  // stored order always matches the view.
  if (Active()) CheckBrowseMode();
  const QString oldName = indexName_, oldFields = indexFieldNames_;
  indexName_ = name;
  indexFieldNames_ = fields;
  if (!Active()) return;
  try {
    reorder();
  } catch (...) {
    indexName_ = oldName;
    indexFieldNames_ = oldFields;
    throw;
  }
  rebuildView(currentRecord());
}

// Setting either one clears the other, so at most one drives the order.
void ClientDataSet::setIndexName(const QString &name) { setOrder(name, QString()); }
void ClientDataSet::setIndexFieldNames(const QString &fields) { setOrder(QString(), fields); }

// Each unique index compares the candidate values with every live row except the record itself,
// skipping deleted and placeholder rows. With a unique CODIGO and a row holding 001, posting 001
// to another row throws, while re-posting that same row does not.
void ClientDataSet::checkKeys(const Record *self, const std::vector<QVariant> &values) const {
  for (const IndexDef &def : indexDefs_.items()) {
    if (!def.unique) continue;
    std::vector<const Field *> key;
    for (const QString &n : splitFieldList(def.fields)) key.push_back(FieldByName(n));
    for (const Record *r : store_.rows()) {
      if (r == self || r->deleted || r->placeholder) continue;
      const bool same = std::all_of(key.begin(), key.end(), [&](const Field *f) {
        const auto i = static_cast<size_t>(f->Index());
        return view_.compareCell(r->cell(i), values[i], f->DataType(), def.caseInsensitive) == 0;
      });
      if (same) throw DataSetError(Texts::KeyViolation());
    }
  }
}

// Runs only on datasets with a connection. Null values are skipped, and the error names the
// characters that fall outside cp1252.
void ClientDataSet::checkValues(const std::vector<QVariant> &values) const {
  if (!provider_.connection) return;
  for (const auto &f : fields_) {
    if (f->DataType() != FieldType::String && f->DataType() != FieldType::Memo) continue;
    const QVariant &v = values[static_cast<size_t>(f->Index())];
    if (v.isNull()) continue;
    const QString fora = text::foraDoCp1252(v.toString());
    if (!fora.isEmpty()) throw DataSetError(Texts::FieldBadCharacter(f->DisplayLabel(), fora));
  }
}

bool ClientDataSet::FindKey(const QList<QVariant> &values) {
  checkActive();
  CheckBrowseMode();
  const std::vector<SortField> &order = view_.order();
  if (order.empty()) throw DataSetError(Texts::NoIndexActive());
  std::vector<QVariant> key;
  // Values beyond the index's fields are ignored, so fewer values search on a leading part of the
  // key. Each value is converted to its field's type first.
  for (int k = 0; k < values.size() && static_cast<size_t>(k) < order.size(); ++k)
    key.push_back(Fields(order[static_cast<size_t>(k)].field)->convert(values[k]));
  const int row = view_.findKey(key);
  if (row < 0) return false;
  // findKey's row counts from 0 and RecNo from 1.
  setRecNo(row + 1);
  return true;
}

// --- files ----------------------------------------------------------------------

void ClientDataSet::SaveToFile(const QString &path) {
  // An empty path falls back to the dataset's file name, both here and when loading.
  checkActive();
  CheckBrowseMode();
  DataPacket::save(*this, path.isEmpty() ? fileName_ : path);
}

void ClientDataSet::LoadFromFile(const QString &path) {
  const QString file = path.isEmpty() ? fileName_ : path;
  Cancel();
  DataPacket::Packet packet;
  try {
    packet = DataPacket::readFile(file);
  } catch (...) {
    // A file that cannot be read empties an open dataset rather than leaving its old rows.
    if (Active()) EmptyDataSet();
    throw;
  }
  const bool wasActive = Active();
  clearData();
  updateErrors_.clear();
  try {
    DataPacket::fill(*this, std::move(packet));
  } catch (...) {
    // A fill failure leaves no rows, with the view rebuilt only if the dataset was open.
    clearData();
    if (wasActive) rebuildView(nullptr);
    throw;
  }
  // An open dataset is re-sorted to its current order; a closed one opens with the loaded rows.
  if (wasActive) {
    reorder();
    rebuildView(nullptr);
  } else {
    openWithData();
  }
}

}  // namespace vorda::data
