/*
 * Runs a dataset's SQL command and writes its pending changes back. fetch replaces named
 * parameters, binds them and streams the result inside a read-only transaction. load builds field
 * definitions from the result's columns, maps them onto persistent fields and packs each row into
 * the record store. apply sends each pending change through an UpdateResolver in the caller's
 * transaction and records the errors of each row.
 */
#include "platform/data/Provider.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/data/MapaColunas.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/text/BlocoTextos.h"

namespace vorda::data {

namespace {
// Gives the field type of a result column; a column type outside these cases is read as a string.
FieldType typeOfColumn(const db::Column &c) {
  switch (c.type) {
    case db::ColumnType::Text: return FieldType::String;
    case db::ColumnType::Integer: return FieldType::Integer;
    case db::ColumnType::BigInt: return FieldType::LargeInt;
    case db::ColumnType::Float: return FieldType::Float;
    case db::ColumnType::Numeric: return FieldType::Money;
    case db::ColumnType::Date: return FieldType::Date;
    case db::ColumnType::Time: return FieldType::Time;
    case db::ColumnType::Timestamp: return FieldType::DateTime;
    case db::ColumnType::Blob: return FieldType::Blob;
    case db::ColumnType::Memo: return FieldType::Memo;
    case db::ColumnType::Boolean: return FieldType::Boolean;
  }
  return FieldType::String;
}

// Whether a persistent field of type `want` can hold a column read as `got`.
bool compatible(FieldType want, FieldType got) {
  const auto in = [got](std::initializer_list<FieldType> l) { return std::find(l.begin(), l.end(), got) != l.end(); };
  // Float and Money accept any numeric column, Boolean also takes an integer, Blob also takes
  // text, and Time also takes a date-time; other types need the same family.
  switch (want) {
    case FieldType::String:
    case FieldType::Memo: return in({FieldType::String, FieldType::Memo});
    case FieldType::Integer:
    case FieldType::LargeInt: return in({FieldType::Integer, FieldType::LargeInt});
    case FieldType::Float:
    case FieldType::Money: return isNumericType(got);
    case FieldType::Date:
    case FieldType::DateTime: return in({FieldType::Date, FieldType::DateTime});
    case FieldType::Time: return in({FieldType::Time, FieldType::DateTime});
    case FieldType::Boolean: return in({FieldType::Boolean, FieldType::Integer});
    case FieldType::Blob: return in({FieldType::Blob, FieldType::Memo, FieldType::String});
  }
  return false;
}
}  // namespace

// Copies the command, turning each :name into a ? placeholder and listing the names in order, so a
// name used twice is listed twice. Quoted text and comments are copied untouched. Example: "WHERE
// ID = :Id AND N = ':x'" gives "WHERE ID = ? AND N = ':x'" with names [Id].
ParsedCommand parseCommand(const QString &sql) {
  ParsedCommand out;
  const auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
  const int n = static_cast<int>(sql.size());
  for (int i = 0; i < n;) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      int j = i + 1;
      while (j < n && sql[j] != c) ++j;
      out.sql += sql.mid(i, j + 1 - i);
      i = j + 1;
    } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
      int j = sql.indexOf(QLatin1Char('\n'), i);
      if (j < 0) j = n;
      out.sql += sql.mid(i, j - i);
      i = j;
    } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
      int j = sql.indexOf(QStringLiteral("*/"), i + 2);
      j = j < 0 ? n : j + 2;
      out.sql += sql.mid(i, j - i);
      i = j;
    } else if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_')) &&
               (i == 0 || !isIdent(sql[i - 1]))) {
      // A name starts only at a colon that is followed by a letter or underscore and not preceded
      // by an identifier character, so "a:b" is copied as it is.
      int j = i + 1;
      while (j < n && isIdent(sql[j])) ++j;
      out.names << sql.mid(i + 1, j - i - 1);
      out.sql += QLatin1Char('?');
      i = j;
    } else {
      out.sql += c;
      ++i;
    }
  }
  return out;
}

// Names are stored upper-cased and bind upper-cases its lookups, so parameters match without
// regard to case.
void Provider::setParam(const QString &name, const QVariant &value) { named_.insert(name.toUpper(), value); }

void Provider::bind(db::Statement &st, const QStringList &names) const {
  // Named values are bound by the names the command uses. The positional list is used only when
  // the command has no :name. Binding stops at the statement's parameter count.
  if (!names.isEmpty()) {
    for (int i = 0; i < names.size() && i < st.paramCount(); ++i) st.set(i, named_.value(names[i].toUpper()));
  } else {
    for (int i = 0; i < positional_.size() && i < st.paramCount(); ++i) st.set(i, positional_[i]);
  }
}

void Provider::fetch(const std::function<void(const db::Statement &)> &onColumns,
                     const std::function<void(const db::Statement &)> &onRow) const {
  // Fails before touching the database when there is no connection or the command is blank.
  if (!connection || commandText.trimmed().isEmpty()) throw DataSetError(Texts::MissingProvider());
  const ParsedCommand parsed = parseCommand(commandText);
  db::Transaction tr(*connection, db::Transaction::Mode::ReadOnly, db::Transaction::Isolation::ReadCommitted);
  {
    db::Statement st(*connection, tr, parsed.sql);
    bind(st, parsed.names);
    st.execute();
    onColumns(st);
    while (st.next()) onRow(st);
  }
  // Reached only after every row has gone to onRow; an exception from either callback skips the
  // commit.
  tr.commit();
}

Provider::LoadResult Provider::load(const std::vector<const Field *> &persistent, const QString &dataSetName,
                                    RecordStore &store) const {
  LoadResult out;
  MapaColunas mapa;
  // The rows' texts share a few large blocks rather than one allocation each.
  text::BlocoTextos textos;
  std::vector<QVariant> values;
  fetch(
      [&](const db::Statement &st) {
        QStringList relations;
        for (int j = 0; j < st.columnCount(); ++j)
          if (!st.column(j).relation.isEmpty()) relations << st.column(j).relation;
        out.updateTable = updateTable(relations);
        const auto n = static_cast<size_t>(st.columnCount());
        std::vector<QString> nomes;
        for (size_t j = 0; j < n; ++j) {
          const db::Column &c = st.column(static_cast<int>(j));
          FieldDef d;
          d.name = c.name;
          d.type = typeOfColumn(c);
          // Size holds the characters of a text or the decimals of a money value, as FieldDef
          // expects; every other type gets 0.
          d.size = d.type == FieldType::String ? c.size : (d.type == FieldType::Money ? c.scale : 0);
          d.fixedChar = c.fixedChar;
          // Only a NOT NULL column of the update table makes a field required, so a joined
          // column's constraint does not bind the dataset.
          d.required = !c.nullable && !c.relation.isEmpty() && c.relation == out.updateTable;
          out.defs.push_back(d);
          nomes.push_back(c.name);
        }
        // A persistent field whose column was read as an incompatible type is refused by name
        // before any row is read.
        mapa = mapeiaColunas(nomes, persistent, dataSetName, [&](const Field &f, size_t j) {
          if (!compatible(f.DataType(), out.defs[j].type))
            throw DataSetError(Texts::FieldTypeMismatch(dataSetName, f.FieldName()));
        });
        const size_t fieldCount = mapa.campos;
        out.origins.assign(fieldCount, QString());
        out.inUpdateTable.assign(fieldCount, false);
        out.columnBytes.assign(fieldCount, 0);
        out.columnWidths.assign(fieldCount, 0);
        for (size_t j = 0; j < n; ++j) {
          const int t = mapa.destino[j];
          if (t < 0) continue;
          const db::Column &c = st.column(static_cast<int>(j));
          // Origin takes the column's `field`, the name it is written back to, while the field's
          // own name came from `name`.
          out.origins[static_cast<size_t>(t)] = c.field;
          out.inUpdateTable[static_cast<size_t>(t)] = !c.relation.isEmpty() && c.relation == out.updateTable;
          if (c.type == db::ColumnType::Integer || c.type == db::ColumnType::BigInt ||
              c.type == db::ColumnType::Numeric)
            out.columnBytes[static_cast<size_t>(t)] = c.size;
          if (c.type == db::ColumnType::Text) out.columnWidths[static_cast<size_t>(t)] = c.size;
        }
      },
      [&](const db::Statement &st) {
        // One vector for every row: its values are packed into the store.
        values.assign(mapa.campos, QVariant());
        const auto n = mapa.destino.size();
        for (size_t j = 0; j < n; ++j) {
          const int t = mapa.destino[j];
          if (t < 0) continue;
          QVariant v = st.getExato(static_cast<int>(j), textos);
          // A persistent field converts with convertLoaded, so a text longer than the field's size
          // comes in whole. Other columns are stored as read.
          values[static_cast<size_t>(t)] = mapa.converte[j] ? mapa.converte[j]->convertLoaded(v) : std::move(v);
        }
        store.load(values);
      });
  return out;
}

QString Provider::updateTable(const QStringList &relations) const {
  QString name = options.updateTable.trimmed();
  bool quoted = false;
  if (name.isEmpty()) {
    // Takes the first FROM followed by a quoted name or a plain identifier; a dotted name such as
    // a.b is not taken from that FROM.
    static const QRegularExpression from(
        QStringLiteral("\\bFROM\\s+(?:\"([^\"]+)\"|([A-Za-z_][A-Za-z0-9_$]*)(?![.A-Za-z0-9_$]))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = from.match(commandText);
    if (!m.hasMatch()) return {};
    quoted = m.capturedLength(1) > 0;
    name = quoted ? m.captured(1) : m.captured(2);
  }
  // A relation of the same name gives the spelling the database reports. Example: "from clientes"
  // with a column of relation CLIENTES returns "CLIENTES". With no such relation, a plain name is
  // upper-cased and a quoted one is kept as written.
  for (const QString &r : relations)
    if (r.compare(name, Qt::CaseInsensitive) == 0) return r;
  return quoted ? name : name.toUpper();
}

int Provider::apply(RecordStore &store, std::vector<ResolveField> fields, const QString &table,
                    db::Transaction &transaction, int maxErrors, quint64 token, std::vector<UpdateError> &errors,
                    const std::function<void(Record *, const UpdateError &)> &onError) const {
  if (table.isEmpty()) throw DataSetError(Texts::NoUpdateTable());
  const bool anyKey = std::any_of(fields.begin(), fields.end(), [](const ResolveField &f) { return f.key; });
  // When no field is marked as a key and the mode does not compare every column, the table's
  // primary key columns that may appear in the where clause become the keys.
  if (!anyKey && options.updateMode != UpdateMode::WhereAll) {
    const QStringList pk = UpdateResolver::primaryKey(*connection, transaction, table);
    for (ResolveField &f : fields)
      if (f.inWhere && pk.contains(f.column, Qt::CaseInsensitive)) f.key = true;
  }
  UpdateResolver resolver(table, options.updateMode, options.quoteIdentifiers, fields);
  // Each update and delete runs after this savepoint, so a statement that touched several rows can
  // be undone on its own.
  const SqlCommand savepoint{QStringLiteral("SAVEPOINT VORDA_APPLY_ROW"), {}};
  const SqlCommand undo{QStringLiteral("ROLLBACK TO SAVEPOINT VORDA_APPLY_ROW"), {}};

  int count = 0;
  for (const PendingChange &change : store.pending()) {
    Record *r = change.record;
    UpdateError error;
    error.kind = change.kind;
    try {
      SqlCommand cmd;
      switch (change.kind) {
        case PendingChange::Kind::Insert: cmd = resolver.insertCommand(r->values()); break;
        case PendingChange::Kind::Update: cmd = resolver.updateCommand(change.base, r->values()); break;
        case PendingChange::Kind::Delete: cmd = resolver.deleteCommand(change.base); break;
      }
      // An empty command has nothing to send, and the row is still marked applied.
      if (!cmd.isEmpty()) {
        const bool guarded = change.kind != PendingChange::Kind::Insert;
        if (guarded) resolver.run(*connection, transaction, savepoint);
        const qint64 n = resolver.run(*connection, transaction, cmd);
        if (n > 1) resolver.run(*connection, transaction, undo);  // a change meant for one row only
        // Zero rows means the row's base no longer matches. A delete reports the record as
        // deleted, and any other change reports it as changed.
        if (n == 0)
          throw DataSetError(change.kind == PendingChange::Kind::Delete ? Texts::RecordDeleted()
                                                                        : Texts::RecordChanged());
        if (n > 1) throw DataSetError(Texts::TooManyRecords(n));
      }
      // A successful row gets this apply's token and, unless it was deleted, the values now in the
      // database.
      auto done = std::make_unique<AppliedChange>();
      done->token = token;
      done->exists = change.kind != PendingChange::Kind::Delete;
      if (done->exists) done->image = r->values();
      r->setApplied(std::move(done));
      r->setUpdateError(QString());
      continue;
    } catch (const db::DbError &e) {
      // Not a fault of the row: every later row would fail the same way.
      if (e.conexaoPerdida()) throw;
      error.message = e.mensagem();
      error.codes = e.codigos();
    } catch (const DataSetError &e) {
      error.message = e.mensagem();
    }
    ++count;
    // The error keeps the row's values along with the message and, for a database error, its
    // codes.
    for (const QVariant &v : r->values()) error.values << v;
    r->setUpdateError(error.message);
    errors.push_back(error);
    if (onError) onError(r, error);
    // A negative maxErrors never stops the loop. Otherwise the loop stops after maxErrors + 1
    // errors, so 0 stops at the first one.
    if (maxErrors >= 0 && count > maxErrors) break;
  }
  return count;
}

}  // namespace vorda::data
