#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}  // namespace Firebird

namespace vorda::text {
class BlocoTextos;
}

namespace vorda::db {

class Connection;
class Transaction;

// Column kinds as the rest of the program sees them.
enum class ColumnType { Text, Integer, BigInt, Float, Numeric, Date, Time, Timestamp, Blob, Memo, Boolean };

struct Column {
  QString name;      // the alias, as the engine reports it (upper case unless quoted)
  QString relation;  // the table it comes from, empty for expressions
  QString field;     // the column in that table
  ColumnType type = ColumnType::Text;
  int size = 0;   // characters for text, bytes otherwise
  int scale = 0;  // decimals of a numeric column
  bool nullable = true;
  bool fixedChar = false;
};

// A prepared statement with "?" parameters. Values go in 0-based with set();
// rows come out with next() and get(). Text is converted from and to
// Windows-1252 here; dates are QDate, times QTime, timestamps QDateTime,
// numerics with a scale double, integers qint64, binary blobs QByteArray
// and text blobs QString.
class Statement {
 public:
  Statement(Connection &connection, Transaction &transaction, const QString &sql);
  ~Statement();
  Statement(const Statement &) = delete;
  Statement &operator=(const Statement &) = delete;

  int paramCount() const;
  void set(int index, const QVariant &value);
  void setNull(int index) { set(index, QVariant()); }
  void clearParams();

  // Runs the statement. A statement that returns rows opens its cursor.
  void execute();
  // Moves to the next row; false at the end (and the cursor is closed).
  bool next();
  void closeCursor();

  int columnCount() const { return static_cast<int>(columns_.size()); }
  const Column &column(int index) const { return columns_.at(index); }
  int indexOf(const QString &name) const;  // without regard to case; -1 when absent

  bool isNull(int index) const;
  QVariant get(int index) const;
  QVariant get(const QString &name) const;
  // As get(index), with texts decoded into `textos`: for loading many rows.
  QVariant get(int index, text::BlocoTextos &textos) const;
  // As get(index, textos), but numerics with a scale, times and timestamps
  // exactly as the engine keeps them (see ValorExato.h); set() takes them
  // back unchanged.
  QVariant getExato(int index, text::BlocoTextos &textos) const;
  QString getString(int index) const;
  qint64 getInt(int index) const;
  double getDouble(int index) const;

  // Rows inserted, updated or deleted by the last execute().
  qint64 affectedRows() const;
  const QString &sql() const { return sql_; }

 private:
  struct Param;
  void bindInput();
  QVariant value(int index, text::BlocoTextos *textos, bool exato = false) const;
  QVariant readColumn(int index, text::BlocoTextos *textos, bool exato) const;

  Connection &connection_;
  Transaction &transaction_;
  QString sql_;
  Firebird::IStatement *statement_ = nullptr;
  Firebird::IResultSet *cursor_ = nullptr;
  Firebird::IMessageMetadata *outMeta_ = nullptr;
  Firebird::IMessageMetadata *inMeta_ = nullptr;
  std::vector<Column> columns_;
  std::vector<unsigned> outOffsets_, outNullOffsets_;
  std::vector<unsigned> outTypes_;
  QByteArray outBuffer_;
  std::vector<QVariant> params_;
  bool hasRow_ = false;
  bool returnsRows_ = false;
  bool pendingSingleRow_ = false;
};

// Runs one statement that returns no rows, in its own short transaction.
void executeAndCommit(Connection &connection, const QString &sql, const QList<QVariant> &params = {});

// Runs a script of statements separated by ";" (a "SET TERM" line changes the
// terminator, as in the engine's own tool), each committed in turn.
void runScript(Connection &connection, const QString &script);

}  // namespace vorda::db
