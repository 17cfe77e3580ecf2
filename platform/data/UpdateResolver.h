#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/data/FieldDefs.h"

namespace vorda::db {
class Connection;
class Transaction;
class Statement;
}  // namespace vorda::db

namespace vorda::data {

// How an update or delete finds its row: by every original value ("where
// all": NULL as IS NULL, memos and blobs left out), by the key and the
// original values of the changed columns, or by the key alone.
enum class UpdateMode { WhereAll, WhereChanged, WhereKeyOnly };

// One field as the statements see it: the column it is written to and
// whether it may be set, compared, or identifies the row.
struct ResolveField {
  int index = 0;
  QString column;
  FieldType type = FieldType::String;
  bool inUpdate = false;
  bool inWhere = false;
  bool key = false;
};

struct SqlCommand {
  QString sql;
  QList<QVariant> params;
  bool isEmpty() const { return sql.isEmpty(); }
};

// Turns one change into one INSERT, UPDATE or DELETE on one table, every
// value a parameter, and runs it. Identifiers are double-quoted when asked.
class UpdateResolver {
 public:
  UpdateResolver(QString table, UpdateMode mode, bool quoteIdentifiers, std::vector<ResolveField> fields);
  ~UpdateResolver();

  // The non-NULL values of the updatable fields; "DEFAULT VALUES" when none.
  SqlCommand insertCommand(const std::vector<QVariant> &values) const;
  // Sets the updatable fields that differ from `base`; empty when none does.
  SqlCommand updateCommand(const std::vector<QVariant> &base, const std::vector<QVariant> &values) const;
  SqlCommand deleteCommand(const std::vector<QVariant> &base) const;

  // Runs a command in the transaction, reusing the statement prepared for the
  // same text; returns the rows it touched. Throws db::DbError.
  qint64 run(db::Connection &connection, db::Transaction &transaction, const SqlCommand &command);

  // The primary-key columns of a table, in key order (empty when it has none).
  static QStringList primaryKey(db::Connection &connection, db::Transaction &transaction, const QString &table);

 private:
  QString identifier(const QString &name) const;
  // Appends " WHERE ..." for the row whose database image is `base`;
  // `values` (the new values) tells the changed columns apart.
  void appendWhere(const std::vector<QVariant> &base, const std::vector<QVariant> *values, SqlCommand &cmd) const;

  QString table_;
  UpdateMode mode_;
  bool quote_;
  std::vector<ResolveField> fields_;
  QHash<QString, std::shared_ptr<db::Statement>> prepared_;
};

}  // namespace vorda::data
