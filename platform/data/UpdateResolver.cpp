/*
 * Turns one row change into a parameterized INSERT, UPDATE or DELETE on one table and runs it
 * through a cache of prepared statements. Both insertCommand and updateCommand walk the field list
 * in order, so the parameter list follows the same order as the "?" marks. updateCommand and
 * deleteCommand use appendWhere to find the row from its original values, and appendWhere throws
 * when it cannot pick the row out. run prepares each distinct SQL text once and reuses it, so
 * commands of the same shape share a statement.
 */
#include "platform/data/UpdateResolver.h"

#include <algorithm>

#include "platform/data/DataSetError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace vorda::data {

namespace {
// Memo and blob columns are left out of the WHERE whenever original values are compared, but a key
// column is used whatever its type.
bool isLob(FieldType t) { return t == FieldType::Memo || t == FieldType::Blob; }
}  // namespace

UpdateResolver::UpdateResolver(QString table, UpdateMode mode, bool quoteIdentifiers, std::vector<ResolveField> fields)
    : table_(std::move(table)), mode_(mode), quote_(quoteIdentifiers), fields_(std::move(fields)) {}

UpdateResolver::~UpdateResolver() = default;

QString UpdateResolver::identifier(const QString &name) const {
  if (!quote_) return name;
  QString n = name;
  // The name is copied because replace changes it in place; with quoting, a"b becomes "a""b".
  return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

SqlCommand UpdateResolver::insertCommand(const std::vector<QVariant> &values) const {
  SqlCommand cmd;
  QStringList cols, marks;
  for (const ResolveField &f : fields_) {
    // Precondition: values must have an entry at every field's index.
    const QVariant &v = values[static_cast<size_t>(f.index)];
    // A NULL is left out so that the column takes its database default; if every value is NULL,
    // the statement becomes DEFAULT VALUES.
    if (!f.inUpdate || v.isNull()) continue;
    cols << identifier(f.column);
    marks << QStringLiteral("?");
    cmd.params << v;
  }
  // Identifiers are spliced: they come from the result's metadata, never from the user.
  cmd.sql = QStringLiteral("INSERT INTO ") + identifier(table_);
  if (cols.isEmpty()) cmd.sql += QStringLiteral(" DEFAULT VALUES");
  else
    cmd.sql += QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               marks.join(QStringLiteral(", ")) + QLatin1Char(')');
  return cmd;
}

SqlCommand UpdateResolver::updateCommand(const std::vector<QVariant> &base, const std::vector<QVariant> &values) const {
  SqlCommand cmd;
  QStringList sets;
  for (const ResolveField &f : fields_) {
    const auto i = static_cast<size_t>(f.index);
    // Unchanged columns are skipped. Changing only NAME from 'A' to 'B' gives SET NAME = ? with
    // 'B' bound.
    if (!f.inUpdate || values[i] == base[i]) continue;
    sets << identifier(f.column) + QStringLiteral(" = ?");
    cmd.params << values[i];
  }
  // No WHERE is built here, so a table without keys does not throw when there is nothing to write;
  // callers check isEmpty().
  if (sets.isEmpty()) return {};
  cmd.sql = QStringLiteral("UPDATE ") + identifier(table_) + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
  appendWhere(base, &values, cmd);
  return cmd;
}

SqlCommand UpdateResolver::deleteCommand(const std::vector<QVariant> &base) const {
  SqlCommand cmd;
  cmd.sql = QStringLiteral("DELETE FROM ") + identifier(table_);
  // With no new values, WhereChanged matches on the key fields only.
  appendWhere(base, nullptr, cmd);
  return cmd;
}

void UpdateResolver::appendWhere(const std::vector<QVariant> &base, const std::vector<QVariant> *values,
                                 SqlCommand &cmd) const {
  QStringList conds;
  for (const ResolveField &f : fields_) {
    const auto i = static_cast<size_t>(f.index);
    bool use = false;
    switch (mode_) {
      case UpdateMode::WhereAll: use = f.inWhere && !isLob(f.type); break;
      case UpdateMode::WhereChanged:
        // With key ID and NAME changed from 'A' to 'B', this gives WHERE ID = ? AND NAME = ?, with
        // 'A' bound, the original value.
        use = f.key || (f.inWhere && !isLob(f.type) && values && (*values)[i] != base[i]);
        break;
      case UpdateMode::WhereKeyOnly: use = f.key; break;
    }
    if (!use) continue;
    // A NULL never equals anything, so it is matched with IS NULL and binds no parameter.
    if (base[i].isNull()) {
      conds << identifier(f.column) + QStringLiteral(" IS NULL");
    } else {
      conds << identifier(f.column) + QStringLiteral(" = ?");
      cmd.params << base[i];
    }
  }
  const bool hasKey = std::any_of(fields_.begin(), fields_.end(), [](const ResolveField &f) { return f.key; });
  // WhereChanged and WhereKeyOnly need at least one key field, even when changed columns already
  // produced conditions.
  if (conds.isEmpty() || (mode_ != UpdateMode::WhereAll && !hasKey)) throw DataSetError(Texts::NoKeyFields(table_));
  cmd.sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
}

qint64 UpdateResolver::run(db::Connection &connection, db::Transaction &transaction, const SqlCommand &command) {
  // operator[] adds an empty entry the first time a text is seen, and the statement is then made
  // in that call's transaction.
  std::shared_ptr<db::Statement> &st = prepared_[command.sql];
  if (!st) st = std::make_shared<db::Statement>(connection, transaction, command.sql);
  // Bindings left over from the previous run of this statement are cleared.
  st->clearParams();
  for (int i = 0; i < command.params.size(); ++i) st->set(i, command.params[i]);
  st->execute();
  return st->affectedRows();
}

// The system-table names are trimmed because they are stored padded with blanks, and the table
// name must match as stored.
QStringList UpdateResolver::primaryKey(db::Connection &connection, db::Transaction &transaction, const QString &table) {
  db::Statement st(connection, transaction,
                   QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
                                  "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                                  "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                  "ORDER BY S.RDB$FIELD_POSITION"));
  st.set(0, table);
  st.execute();
  QStringList out;
  while (st.next()) out << st.getString(0);
  return out;
}

}  // namespace vorda::data
