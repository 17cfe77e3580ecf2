/*
 * Exercises the database layer against a live fixture database. It checks that errors raised while
 * preparing or executing carry the engine's status codes and message, and that parameters and
 * column values of each type survive a write and a read back. It also checks that scripts split on
 * a changeable terminator. Each test builds a DbFixture, optionally with setup SQL, then either
 * runs a statement through executeAndCommit or opens a Transaction and prepares a Statement on the
 * same connection. A Statement is used in the order set parameters, execute, then next before
 * reading columns.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <limits>

#include "platform/db/DbError.h"
#include "platform/db/ValorExato.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::db;
using vorda::test::DbFixture;

// Preparing against a missing table throws before any execute. The test expects the top code
// first, the table-unknown code among the error's codes, and the table name on its own line after
// the engine's text.
TEST(Database, UnknownTableCarriesTheEngineCodes) {
  DbFixture db;
  Transaction tr(db.connection());
  try {
    Statement s(db.connection(), tr, QStringLiteral("SELECT * FROM NAO_EXISTE"));
    FAIL() << "prepare should fail";
  } catch (const DbError &e) {
    EXPECT_EQ(e.codigo(), 335544569);                                   // dynamic SQL error
    EXPECT_TRUE(e.temCodigo(335544580)) << e.mensagem().toStdString();  // table unknown
    EXPECT_EQ(e.sqlCode(), -204);
    EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Table unknown\nNAO_EXISTE"))) << e.mensagem().toStdString();
  }
}

// The fixture inserts company 1, so inserting it again under another name must throw. The count of
// 1 afterwards shows the failed executeAndCommit committed nothing.
TEST(Database, PrimaryKeyViolationIsItsOwnCode) {
  DbFixture db({QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')")});
  try {
    executeAndCommit(db.connection(), QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (?, ?)"),
                     {1, QStringLiteral("B")});
    FAIL() << "insert should fail";
  } catch (const DbError &e) {
    EXPECT_EQ(e.codigo(), 335544665);
    EXPECT_TRUE(e.mensagem().contains(QStringLiteral("PK_TABEMPRESA"))) << e.mensagem().toStdString();
  }
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt(), 1);
}

// One column per type the layer converts; a single row is written through parameters and read back
// inside a read-only transaction.
TEST(Database, ParametersAndValuesRoundTripInWindows1252) {
  DbFixture db(
      {QStringLiteral("CREATE TABLE T (S VARCHAR(20), C CHAR(4), I INTEGER, N NUMERIC(15,2), "
                      "D DATE, H TIME, TS TIMESTAMP, M BLOB SUB_TYPE 1, B BLOB, F DOUBLE PRECISION)")});
  // The euro sign is in Windows-1252 but outside Latin-1, so its round trip covers the code page's
  // upper half and not only Latin-1.
  const QString acentos = QStringLiteral("Ação Câmara ÚÇ€");
  executeAndCommit(
      db.connection(), QStringLiteral("INSERT INTO T VALUES (?,?,?,?,?,?,?,?,?,?)"),
      {acentos, QStringLiteral("ab"), 42, 1234.565, QDate(2022, 2, 28), QTime(23, 59, 59, 999),
       QDateTime(QDate(2022, 12, 31), QTime(8, 30)), QStringLiteral("memo ç"), QByteArray("\x00\x01\xff", 3), 0.1});
  Transaction tr(db.connection(), Transaction::Mode::ReadOnly);
  // X joins S with an empty string, adding a computed eleventh column at index 10 for the lookup
  // by lower-case name below.
  Statement s(db.connection(), tr, QStringLiteral("SELECT S, C, I, N, D, H, TS, M, B, F, S || '' AS X FROM T"));
  s.execute();
  ASSERT_TRUE(s.next());
  EXPECT_EQ(s.get(0), QVariant(acentos));
  EXPECT_EQ(s.getString(1), QStringLiteral("ab  "));  // CHAR keeps its padding
  EXPECT_EQ(s.getInt(2), 42);
  // 1234.565 goes into NUMERIC(15,2) and is expected back as 1234.57, not cut to 1234.56.
  EXPECT_DOUBLE_EQ(s.getDouble(3), 1234.57);
  EXPECT_EQ(s.get(4).toDate(), QDate(2022, 2, 28));
  // 999 milliseconds survive the TIME column, so the sub-second part is kept to the millisecond.
  EXPECT_EQ(s.get(5).toTime(), QTime(23, 59, 59, 999));
  EXPECT_EQ(s.get(6).toDateTime(), QDateTime(QDate(2022, 12, 31), QTime(8, 30)));
  EXPECT_EQ(s.get(7), QVariant(QStringLiteral("memo ç")));
  EXPECT_EQ(s.get(8).toByteArray(), QByteArray("\x00\x01\xff", 3));
  EXPECT_DOUBLE_EQ(s.getDouble(9), 0.1);
  // VARCHAR reports Text with its declared width of 20, NUMERIC reports its scale, and the two
  // BLOB subtypes are told apart as Memo and Blob.
  EXPECT_EQ(s.column(0).type, ColumnType::Text);
  EXPECT_EQ(s.column(0).size, 20);
  EXPECT_EQ(s.column(3).type, ColumnType::Numeric);
  EXPECT_EQ(s.column(3).scale, 2);
  EXPECT_EQ(s.column(7).type, ColumnType::Memo);
  EXPECT_EQ(s.column(8).type, ColumnType::Blob);
  // The alias was written X and is found as x, so indexOf ignores case.
  EXPECT_EQ(s.indexOf(QStringLiteral("x")), 10);
  EXPECT_FALSE(s.next());
}

// Literals are selected from the one-row system table, each through its own Statement inside one
// shared read-only transaction.
TEST(Database, DatesAndTimesReadAsTheEngineWroteThem) {
  // Literals, so that what is read does not depend on how values are sent.
  struct Caso {
    const char *literal;
    QVariant esperado;
  };
  // Four-digit fractions of a second are read down to milliseconds: .7890 gives 789 and .9999
  // gives 999, so the fraction is cut, never rounded up into the next second.
  const Caso casos[] = {
      {"DATE '0001-01-01'", QDate(1, 1, 1)},
      {"DATE '1858-11-16'", QDate(1858, 11, 16)},
      {"DATE '1858-11-17'", QDate(1858, 11, 17)},
      {"DATE '1899-12-30'", QDate(1899, 12, 30)},
      {"DATE '2000-02-29'", QDate(2000, 2, 29)},
      {"DATE '9999-12-31'", QDate(9999, 12, 31)},
      {"TIME '00:00:00.0000'", QTime(0, 0, 0, 0)},
      {"TIME '12:34:56.7890'", QTime(12, 34, 56, 789)},
      {"TIME '23:59:59.9999'", QTime(23, 59, 59, 999)},
      {"TIMESTAMP '1900-03-01 07:08:09.0100'", QDateTime(QDate(1900, 3, 1), QTime(7, 8, 9, 10))},
  };
  DbFixture db;
  Transaction tr(db.connection(), Transaction::Mode::ReadOnly);
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.literal);
    Statement s(db.connection(), tr, QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(QLatin1String(c.literal)));
    s.execute();
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.get(0), c.esperado);
  }
}

TEST(Database, NullParametersAndAffectedRows) {
  DbFixture db({QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"),
                QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'B')")});
  Transaction tr(db.connection());
  Statement up(db.connection(), tr, QStringLiteral("UPDATE TABEMPRESA SET CGC = ? WHERE EMPRESA >= ?"));
  // An empty QVariant is accepted as the first parameter of the UPDATE.
  up.set(0, QVariant());
  up.set(1, 1);
  up.execute();
  // Both fixture rows match EMPRESA >= 1, so one execute reports 2 affected rows.
  EXPECT_EQ(up.affectedRows(), 2);
  Statement sel(db.connection(), tr, QStringLiteral("SELECT CGC FROM TABEMPRESA WHERE NOME = ?"));
  sel.set(0, QStringLiteral("O'Brien"));  // a quote in a value is only a value
  sel.execute();
  EXPECT_FALSE(sel.next());
  // Both statements ran inside tr, which is committed only after the select.
  tr.commit();
}

TEST(Database, TextTooLongForTheColumnIsTheEngineTruncationError) {
  DbFixture db;
  try {
    // Thirty characters are more than MODULO holds in the fixture schema, so executeAndCommit must
    // throw instead of storing a shortened value.
    executeAndCommit(db.connection(), QStringLiteral("INSERT INTO CONFIG_PLUV (MODULO, PARAMETRO) VALUES (?, ?)"),
                     {QString(30, QLatin1Char('X')), QStringLiteral("P")});
    FAIL() << "insert should fail";
  } catch (const DbError &e) {
    // The engine refuses the value while converting the parameter.
    EXPECT_TRUE(e.temCodigo(335544321)) << e.mensagem().toStdString();
    EXPECT_TRUE(e.mensagem().contains(QStringLiteral("string right truncation")));
  }
}

TEST(Database, ScriptsHonourSetTerm) {
  DbFixture db;
  // Between the two SET TERM lines statements end at ^, so the semicolons inside the procedure
  // body stay part of one CREATE PROCEDURE. After the second one, ; ends statements again and the
  // INSERT runs on its own.
  runScript(db.connection(), QStringLiteral("CREATE TABLE A (X INTEGER);\n"
                                            "SET TERM ^ ;\n"
                                            "CREATE PROCEDURE P RETURNS (Y INTEGER) AS BEGIN Y = 7; SUSPEND; END^\n"
                                            "SET TERM ; ^\n"
                                            "INSERT INTO A VALUES (1);\n"));
  // The procedure yields the 7 it suspends and A holds one row, so every statement of the script
  // ran.
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT Y FROM P")).toInt(), 7);
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM A")).toInt(), 1);
}

TEST(Database, ClientLibraryOfAWindowsConfiguration) {
  struct Caso {
    const char *configurado, *carregado;
  };
  // An empty name, bare Windows names and a full Windows path all map to libfbclient.so.2; a path
  // that already names the Unix library is kept as given.
  const Caso casos[] = {
      {"", "libfbclient.so.2"},
      {"fbclient.dll", "libfbclient.so.2"},
      {"gds32.dll", "libfbclient.so.2"},
      {"C:\\Program Files\\Firebird\\Firebird_3_0\\FBCLIENT.DLL", "libfbclient.so.2"},
      {"/usr/lib/x86_64-linux-gnu/libfbclient.so.2", "/usr/lib/x86_64-linux-gnu/libfbclient.so.2"},
  };
  for (const Caso &c : casos)
    EXPECT_EQ(vorda::db::ClientLibrary::fileNameFor(QString::fromLatin1(c.configurado)),
              QString::fromLatin1(c.carregado))
        << c.configurado;
  // A Windows name opens the year's database like the default does.
  vorda::test::DbFixture fx;
  // The connection copies the fixture's parameters and swaps only the library name, so open must
  // accept the Windows name.
  vorda::db::Connection c;
  c.params() = fx.params();
  c.params().clientLibrary = QStringLiteral("gds32.dll");
  EXPECT_NO_THROW(c.open());
}

// An exact numeric read as double is the double nearest its decimal value,
// whether the value is small enough to divide exactly or needs the text.
TEST(Database, ScaledNumbersConvertToTheNearestDouble) {
  // Each case is an integer and a scale, read as integer times 10 to the minus scale: {1, 1} is
  // 0.1 and {-30, 2} is -0.30.
  const struct {
    Escalado valor;
    double esperado;
  } casos[] = {
      {{1, 1}, 0.1},
      {{-30, 2}, -0.3},
      {{123456789012345, 2}, 1234567890123.45},
      {{995, 1}, 99.5},
      {{7, 0}, 7.0},
      {{1, 18}, 1e-18},
      {{(qint64(1) << 53) + 1, 2}, 90071992547409.93},
      {{std::numeric_limits<qint64>::min(), 4}, -922337203685477.5808},
  };
  for (const auto &c : casos) {
    EXPECT_EQ(c.valor.toDouble(), c.esperado) << c.valor.texto().toStdString();
    EXPECT_EQ(c.valor.toDouble(), c.valor.texto().toDouble()) << c.valor.texto().toStdString();
  }
}
