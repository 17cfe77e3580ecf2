#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/data/RecordStore.h"
#include "platform/data/UpdateResolver.h"

namespace vorda::db {
class Connection;
class Transaction;
class Statement;
}  // namespace vorda::db

namespace vorda::data {

class Field;

// How changes reach the database: the table written (empty: the first table
// after FROM in the command text), its key fields ("A;B"; empty: the key
// flags of the fields, else the table's primary key), how rows are found,
// and whether identifiers are double-quoted.
struct ProviderOptions {
  QString updateTable;
  QString keyFields;
  UpdateMode updateMode = UpdateMode::WhereAll;
  bool quoteIdentifiers = false;
};

// A row the last apply could not write, and why. It stays in the change log.
struct UpdateError {
  PendingChange::Kind kind = PendingChange::Kind::Update;
  QString message;
  QList<qint64> codes;  // the engine's status codes, when the engine refused it
  QVariantList values;  // the row as the user left it
};

// The binding of a client dataset to the database: connection, command text
// with its parameters ("?" in order, or ":NAME" by name), and the options
// of the apply.
class Provider {
 public:
  db::Connection *connection = nullptr;
  QString commandText;
  ProviderOptions options;

  void setParam(const QString &name, const QVariant &value);
  void setParams(const QList<QVariant> &positional) { positional_ = positional; }

  // What a load learnt from the result's metadata.
  struct LoadResult {
    QString updateTable;
    std::vector<FieldDef> defs;       // one per column, for a dataset without persistent fields
    std::vector<QString> origins;     // per field: the table column it comes from
    std::vector<bool> inUpdateTable;  // per field
    std::vector<int> columnBytes;     // per field: the integer bytes of a number column, else 0
    std::vector<int> columnWidths;    // per field: the characters of a text column, else 0
  };
  // Runs the command text in a short read-only read-committed transaction
  // of its own and loads every row into `store`. Persistent fields must each
  // find their column (by name, without regard to case) and a type that
  // converts; without them every column becomes a field. A text is loaded
  // whole, even into a persistent field declared narrower than its column.
  LoadResult load(const std::vector<const Field *> &persistent, const QString &dataSetName, RecordStore &store) const;
  // The table changes are written to, as the catalog spells it.
  QString updateTable(const QStringList &relations) const;

  // Writes the pending changes of `store` in `transaction`. Each refused row
  // is counted, recorded in `errors` and passed to `onError` (which may
  // revert it); the apply stops once the count exceeds `maxErrors` (-1: no
  // limit). Rows written carry `token` until the transaction ends. A lost
  // connection is no row's fault: its db::DbError stops the apply.
  int apply(RecordStore &store, std::vector<ResolveField> fields, const QString &table, db::Transaction &transaction,
            int maxErrors, quint64 token, std::vector<UpdateError> &errors,
            const std::function<void(Record *, const UpdateError &)> &onError) const;

 private:
  void fetch(const std::function<void(const db::Statement &)> &onColumns,
             const std::function<void(const db::Statement &)> &onRow) const;
  void bind(db::Statement &st, const QStringList &names) const;
  QHash<QString, QVariant> named_;
  QList<QVariant> positional_;
};

// The command text with every ":NAME" outside quotes and comments turned
// into "?", and the names in order.
struct ParsedCommand {
  QString sql;
  QStringList names;
};
ParsedCommand parseCommand(const QString &sql);

}  // namespace vorda::data
