#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/IndexDefs.h"
#include "platform/data/Provider.h"

namespace vorda::db {
class Connection;
class Transaction;
}  // namespace vorda::db

namespace vorda::data {

// What to do with a row the database refused during an apply: keep it
// pending with the user's values, or put back its original values (a
// refused delete brings the row back).
enum class ReconcileAction { Keep, Cancel };

// A dataset filled from a select on a connection (every row at once, in a
// short read-only transaction of its own), from a datapacket file, or
// created empty from field definitions. It keeps a change log of every
// insert, change and delete with the original values; ApplyUpdates writes
// it to one table.
//
// The change log is cleared only when the transaction the changes went into
// commits: after a rollback every change is still pending (and the refused
// rows are listed in UpdateErrors), so the dataset never shows as saved what
// the database does not hold.
class ClientDataSet : public DataSet {
  Q_OBJECT
 public:
  explicit ClientDataSet(QObject *parent = nullptr);
  explicit ClientDataSet(db::Connection &connection, QObject *parent = nullptr);
  ~ClientDataSet() override;

  // --- the database side (connection, select, update options)
  db::Connection *Connection() const { return provider_.connection; }
  void setConnection(db::Connection *connection) { provider_.connection = connection; }
  const QString &CommandText() const { return provider_.commandText; }
  void setCommandText(const QString &sql) { provider_.commandText = sql; }
  // Parameters of the command text: ":NAME" by name, "?" in order.
  void setParam(const QString &name, const QVariant &value) { provider_.setParam(name, value); }
  void setParams(const QList<QVariant> &values) { provider_.setParams(values); }
  ProviderOptions &UpdateOptions() { return provider_.options; }

  // Opens empty with fields from FieldDefs (or the persistent fields).
  void CreateDataSet();
  // Removes every record and forgets the change log.
  void EmptyDataSet();

  // --- change log
  int ChangeCount() const;
  UpdateStatus RecordStatus() const;
  void CancelUpdates();
  // Makes the current values the originals, without writing anything.
  void MergeChangeLog();
  // Writes the change log in the connection's global transaction when one is
  // open (the log is merged when it commits), otherwise in a transaction of
  // its own, committed only when every row was written. Returns the number
  // of refused rows; stops once it exceeds maxErrors (-1: no limit).
  int ApplyUpdates(int maxErrors);
  // The same in a transaction the caller owns and ends.
  int ApplyUpdates(int maxErrors, db::Transaction &transaction);
  // The rows the last apply could not write.
  const std::vector<UpdateError> &UpdateErrors() const { return updateErrors_; }
  std::function<ReconcileAction(ClientDataSet &, const UpdateError &)> OnReconcileError;

  // --- indexes: a named definition (IndexName) or a plain field list
  // (IndexFieldNames, ascending); setting one clears the other.
  IndexDefList &IndexDefs() { return indexDefs_; }
  const QString &IndexName() const { return indexName_; }
  void setIndexName(const QString &name);
  const QString &IndexFieldNames() const { return indexFieldNames_; }
  void setIndexFieldNames(const QString &fields);
  // The fields of the active order ("A;B"), empty for the natural order.
  QString IndexFields() const;
  // Searches the active index for the leading key values.
  bool FindKey(const QList<QVariant> &values);

  // --- files (the datapacket XML format)
  const QString &FileName() const { return fileName_; }
  // A file loaded when the dataset opens (and created empty from the field
  // definitions when missing) and saved when it closes; a bare name is taken
  // in the working folder.
  void setFileName(const QString &name) { fileName_ = name; }
  void SaveToFile(const QString &path = {});
  // A file that cannot be read leaves the dataset without records (open
  // with its fields when it was open) and raises DataSetError.
  void LoadFromFile(const QString &path = {});

 protected:
  void openData() override;
  void closeData() override;
  std::vector<SortField> orderFields() const override;

 private:
  friend class DataPacket;

  void checkKeys(const Record *self, const std::vector<QVariant> &values) const override;
  // A dataset that saves to the database refuses text its code page cannot
  // hold, naming the field and the character.
  void checkValues(const std::vector<QVariant> &values) const override;
  void setOrder(const QString &name, const QString &fields);
  std::vector<ResolveField> resolveFields() const;
  // Fields from column definitions (no persistent fields), and FieldDefs to match.
  void criaCampos(const std::vector<FieldDef> &defs);
  int applyIn(int maxErrors, db::Transaction &transaction);
  void applyEnded(quint64 token, quint64 generation, bool committed);

  Provider provider_;
  QString updateTable_;
  IndexDefList indexDefs_;
  QString indexName_, indexFieldNames_;
  QString fileName_;
  std::vector<UpdateError> updateErrors_;
};

}  // namespace vorda::data
