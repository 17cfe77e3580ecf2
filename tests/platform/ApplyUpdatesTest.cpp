// Saving a client dataset's change log: statements, round trips against a
// real database, concurrent changes, and when the log is merged.
#include <gtest/gtest.h>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/UpdateResolver.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::test::DbFixture;

namespace {

// The columns cover an integer key, a short string, a two-decimal number, a date and a text blob,
// so the round trips write one value of each kind.
const QString kTabela = QStringLiteral(
    "CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), VALOR NUMERIC(15,2), "
    "NASC DATE, OBS BLOB SUB_TYPE 1)");

// The rows of PESSOA as "ID|NOME|VALOR|NASC|OBS" lines, in key order.
QStringList linhas(DbFixture &db) {
  // Reads under a read-only transaction of its own on the fixture's connection rather than through
  // the dataset.
  vorda::db::Transaction tr(db.connection(), vorda::db::Transaction::Mode::ReadOnly);
  vorda::db::Statement s(db.connection(), tr,
                         QStringLiteral("SELECT ID, NOME, VALOR, NASC, OBS FROM PESSOA ORDER BY ID"));
  s.execute();
  QStringList out;
  while (s.next()) {
    QStringList l;
    // NULL is printed as null so it stays apart from an empty string; row 2 of the fixture prints
    // as 2|null|null|null|null.
    for (int i = 0; i < 5; ++i) l << (s.isNull(i) ? QStringLiteral("null") : s.get(i).toString());
    out << l.join(QLatin1Char('|'));
  }
  return out;
}

// Opens a dataset over the fixture's connection with the update mode set before Open; the default
// select sorts by ID, so positions follow the key order.
std::unique_ptr<ClientDataSet> abre(DbFixture &db, UpdateMode modo,
                                    const QString &sql = QStringLiteral("SELECT * FROM PESSOA ORDER BY ID")) {
  auto cds = std::make_unique<ClientDataSet>(db.connection());
  cds->setObjectName(QStringLiteral("cdsPessoa"));
  cds->setCommandText(sql);
  cds->UpdateOptions().updateMode = modo;
  cds->Open();
  return cds;
}

}  // namespace

// ID is the key field and DESCR is flagged out of writing. Because the original NOME is null, any
// WHERE that compares NOME writes IS NULL instead of a placeholder. WhereAll compares ID and NOME
// in both statements, WhereChanged adds NOME only to the update because it changed, and
// WhereKeyOnly uses ID alone; the memo OBS never appears in a WHERE.
TEST(UpdateResolverSql, StatementsNameOnlyWhatTheModeAndTheFlagsAllow) {
  std::vector<ResolveField> campos{
      {0, QStringLiteral("ID"), FieldType::Integer, true, true, true},
      {1, QStringLiteral("NOME"), FieldType::String, true, true, false},
      {2, QStringLiteral("OBS"), FieldType::Memo, true, true, false},
      {3, QStringLiteral("DESCR"), FieldType::String, false, false, false},  // a joined column
  };
  const std::vector<QVariant> antes{1, QVariant(), QStringLiteral("m"), QStringLiteral("x")};
  const std::vector<QVariant> depois{1, QStringLiteral("Ana"), QStringLiteral("m2"), QStringLiteral("y")};
  struct Caso {
    UpdateMode modo;
    bool aspas;
    QString update, del;
  } casos[] = {
      {UpdateMode::WhereAll, false, "UPDATE PESSOA SET NOME = ?, OBS = ? WHERE ID = ? AND NOME IS NULL",
       "DELETE FROM PESSOA WHERE ID = ? AND NOME IS NULL"},
      {UpdateMode::WhereChanged, false, "UPDATE PESSOA SET NOME = ?, OBS = ? WHERE ID = ? AND NOME IS NULL",
       "DELETE FROM PESSOA WHERE ID = ?"},
      {UpdateMode::WhereKeyOnly, true, "UPDATE \"PESSOA\" SET \"NOME\" = ?, \"OBS\" = ? WHERE \"ID\" = ?",
       "DELETE FROM \"PESSOA\" WHERE \"ID\" = ?"},
  };
  for (const Caso &c : casos) {
    UpdateResolver r(QStringLiteral("PESSOA"), c.modo, c.aspas, campos);
    // The SET names NOME and OBS, which changed; DESCR changed too but is left out.
    const SqlCommand up = r.updateCommand(antes, depois);
    EXPECT_EQ(up.sql, c.update);
    // NOME's new value is the first parameter, and since the null original takes no placeholder,
    // the key 1 is the last one.
    EXPECT_EQ(up.params.first(), QVariant(QStringLiteral("Ana")));
    EXPECT_EQ(up.params.last(), QVariant(1));
    EXPECT_EQ(r.deleteCommand(antes).sql, c.del);
  }
  UpdateResolver r(QStringLiteral("PESSOA"), UpdateMode::WhereAll, false, campos);
  const SqlCommand ins = r.insertCommand(antes);
  // DESCR stays out of the insert although it holds x.
  EXPECT_EQ(ins.sql, QStringLiteral("INSERT INTO PESSOA (ID, OBS) VALUES (?, ?)"));  // NULLs left to the defaults
  // Identical before and after images yield an empty command.
  EXPECT_TRUE(r.updateCommand(antes, antes).isEmpty());

  // Without ID no field is a key, and a key-only delete is refused with DataSetError.
  std::vector<ResolveField> semChave(campos.begin() + 1, campos.end());
  UpdateResolver k(QStringLiteral("PESSOA"), UpdateMode::WhereKeyOnly, false, semChave);
  EXPECT_THROW(k.deleteCommand(antes), DataSetError);
}

class RoundTrip : public ::testing::TestWithParam<UpdateMode> {};

TEST_P(RoundTrip, InsertChangeAndDeleteReachTheTableIncludingNullOriginals) {
  // Row 2 has only its key, so edits to it must match null originals in the WHERE of every mode.
  DbFixture db({kTabela, QStringLiteral("INSERT INTO PESSOA (ID, NOME, VALOR) VALUES (1, 'Ana', 10.5)"),
                QStringLiteral("INSERT INTO PESSOA (ID) VALUES (2)"),  // every original but the key is NULL
                QStringLiteral("INSERT INTO PESSOA (ID, NOME, OBS) VALUES (3, 'Caio', 'memo')")});
  auto cds = abre(db, GetParam());
  ASSERT_EQ(cds->RecordCount(), 3);

  ASSERT_TRUE(cds->Locate(QStringLiteral("ID"), 2));
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Bia"));
  // 7.125 comes back from the table as 7.13.
  cds->FieldByName(QStringLiteral("VALOR"))->setAsFloat(7.125);  // rounded to the column's 2 decimals
  cds->FieldByName(QStringLiteral("NASC"))->setAsDate(QDate(2000, 2, 29));
  cds->Post();
  ASSERT_TRUE(cds->Locate(QStringLiteral("ID"), 3));
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->Clear();
  cds->Post();
  ASSERT_TRUE(cds->Locate(QStringLiteral("ID"), 1));
  // After this delete and the append, the log holds four changes: two edits, one delete and one
  // insert.
  cds->Delete();
  cds->Append();
  cds->FieldByName(QStringLiteral("ID"))->setAsInteger(4);
  cds->FieldByName(QStringLiteral("OBS"))->setAsString(QStringLiteral("novo"));
  cds->Post();
  EXPECT_EQ(cds->ChangeCount(), 4);

  // ApplyUpdates returns the number of errors; on failure, the first error's message is printed.
  EXPECT_EQ(cds->ApplyUpdates(-1), 0) << (cds->UpdateErrors().empty() ? std::string()
                                                                      : cds->UpdateErrors()[0].message.toStdString());
  // With no global transaction, the log is merged as soon as the save succeeds.
  EXPECT_EQ(cds->ChangeCount(), 0);
  EXPECT_EQ(linhas(db), (QStringList{"2|Bia|7.13|2000-02-29|null", "3|null|null|null|memo", "4|null|null|null|novo"}));

  // The merged rows are the new originals: a second change finds them.
  ASSERT_TRUE(cds->Locate(QStringLiteral("ID"), 2));
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Bea"));
  cds->Post();
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  EXPECT_EQ(linhas(db).first(), QStringLiteral("2|Bea|7.13|2000-02-29|null"));
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTrip,
                         ::testing::Values(UpdateMode::WhereAll, UpdateMode::WhereChanged, UpdateMode::WhereKeyOnly));

// APELIDO is an alias of NOME and is found by FieldByName in lower case. The save writes Aninha to
// NOME, while the changes to the joined DESCR and the computed DOBRO reach no table.
TEST(ApplyUpdates, JoinedAndComputedColumnsAreNeverWrittenAndAliasesWriteTheirColumn) {
  DbFixture db({kTabela, QStringLiteral("CREATE TABLE CIDADE (ID INTEGER NOT NULL PRIMARY KEY, DESCR VARCHAR(20))"),
                QStringLiteral("INSERT INTO CIDADE VALUES (1, 'Natal')"),
                QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')")});
  auto cds = abre(db, UpdateMode::WhereAll,
                  QStringLiteral("SELECT P.ID, P.NOME AS \"APELIDO\", C.DESCR, P.ID * 2 AS DOBRO "
                                 "FROM PESSOA P JOIN CIDADE C ON C.ID = P.ID"));
  cds->Edit();
  cds->FieldByName(QStringLiteral("apelido"))->setAsString(QStringLiteral("Aninha"));
  cds->FieldByName(QStringLiteral("DESCR"))->setAsString(QStringLiteral("Outra"));
  cds->FieldByName(QStringLiteral("DOBRO"))->setAsInteger(99);
  cds->Post();
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  EXPECT_EQ(linhas(db), QStringList{"1|Aninha|null|null|null"});
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT DESCR FROM CIDADE")).toString(), QStringLiteral("Natal"));
}

TEST(ApplyUpdates, AChangeMadeMeanwhileByAnotherConnectionFailsTheSave) {
  DbFixture db({kTabela, QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')")});
  auto cds = abre(db, UpdateMode::WhereAll);
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Minha"));
  cds->Post();

  // A second connection with the same parameters commits its change before the save.
  vorda::db::Connection outra;
  outra.params() = db.params();
  vorda::db::executeAndCommit(outra, QStringLiteral("UPDATE PESSOA SET NOME = 'Dela' WHERE ID = 1"));

  // WhereAll's WHERE still asks for NOME 'Ana', so the update finds no row and fails with
  // RecordChanged.
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  ASSERT_EQ(cds->UpdateErrors().size(), 1u);
  EXPECT_EQ(cds->UpdateErrors()[0].message, Texts::RecordChanged());
  EXPECT_EQ(linhas(db), QStringList{"1|Dela|null|null|null"});
  // The refused change stays in the log, with the dataset still showing Minha and the record
  // Modified.
  EXPECT_EQ(cds->ChangeCount(), 1);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Minha"));
  EXPECT_EQ(cds->RecordStatus(), UpdateStatus::Modified);
}

// Key 1 already exists, so of the inserts 5, 1 and 6 the second one fails.
TEST(ApplyUpdates, ADuplicateKeyRollsBackEveryInsertAndKeepsThemPendingUntilFixed) {
  DbFixture db({kTabela, QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')")});
  auto cds = abre(db, UpdateMode::WhereKeyOnly);
  for (int id : {5, 1, 6}) cds->AppendRecord({id, QStringLiteral("N%1").arg(id)});

  vorda::db::Connection &c = db.connection();
  // Inside a global transaction, the save writes through it and leaves the commit or rollback to
  // the caller.
  c.beginGlobal();
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  ASSERT_EQ(cds->UpdateErrors().size(), 1u);
  // The error keeps the engine's codes and the failed row's values, the first of them its key 1.
  EXPECT_TRUE(cds->UpdateErrors()[0].codes.contains(335544665)) << cds->UpdateErrors()[0].message.toStdString();
  ASSERT_FALSE(cds->UpdateErrors()[0].values.isEmpty());
  EXPECT_EQ(cds->UpdateErrors()[0].values.first(), QVariant(1));
  // After the rollback, the table is as before and all three inserts stay pending.
  c.rollbackGlobal();
  EXPECT_EQ(linhas(db), QStringList{"1|Ana|null|null|null"});
  EXPECT_EQ(cds->ChangeCount(), 3);

  ASSERT_TRUE(cds->Locate(QStringLiteral("NOME"), QStringLiteral("N1")));
  cds->Edit();
  // Changing the failed row's key to 2 lets the next save go through.
  cds->FieldByName(QStringLiteral("ID"))->setAsInteger(2);
  cds->Post();
  c.beginGlobal();
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  EXPECT_EQ(cds->ChangeCount(), 3);  // merged only when the transaction commits
  c.commitGlobal();
  EXPECT_EQ(cds->ChangeCount(), 0);
  EXPECT_EQ(linhas(db),
            (QStringList{"1|Ana|null|null|null", "2|N1|null|null|null", "5|N5|null|null|null", "6|N6|null|null|null"}));
}

// The second apply must send only the update of row 7 and the delete of row 1; inserting 7 again
// would break the key.
TEST(ApplyUpdates, ApplyingTwiceInOneTransactionWritesEachChangeOnce) {
  DbFixture db({kTabela, QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')")});
  auto cds = abre(db, UpdateMode::WhereAll);
  cds->AppendRecord({7, QStringLiteral("Novo")});
  vorda::db::Connection &c = db.connection();
  c.beginGlobal();
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  // Changed again after the first apply: the second one starts from what was applied.
  cds->Edit();
  cds->FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Outro"));
  cds->Post();
  ASSERT_TRUE(cds->Locate(QStringLiteral("ID"), 1));
  cds->Delete();
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  c.commitGlobal();
  EXPECT_EQ(linhas(db), QStringList{"7|Outro|null|null|null"});
  EXPECT_EQ(cds->ChangeCount(), 0);
}

// Insert 2 succeeds before 1 collides, yet the table keeps only Ana: nothing of the failed save is
// written, and no global transaction is left behind.
TEST(ApplyUpdates, WithoutAGlobalTransactionAFailureWritesNothing) {
  DbFixture db({kTabela, QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')")});
  auto cds = abre(db, UpdateMode::WhereKeyOnly);
  cds->AppendRecord({2, QStringLiteral("Bia")});
  cds->AppendRecord({1, QStringLiteral("Dup")});
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(linhas(db), QStringList{"1|Ana|null|null|null"});
  EXPECT_EQ(cds->ChangeCount(), 2);
  EXPECT_EQ(db.connection().globalTransaction(), nullptr);
}

// SEMCHAVE has no key and two identical rows, so deleting one builds a WHERE that matches both.
// The save reports TooManyRecords(2), undoes the delete and keeps it pending.
TEST(ApplyUpdates, AChangeThatMatchesTwoRowsIsRefusedAndUndone) {
  DbFixture db({QStringLiteral("CREATE TABLE SEMCHAVE (A INTEGER, B VARCHAR(5))"),
                QStringLiteral("INSERT INTO SEMCHAVE VALUES (1, 'x')"),
                QStringLiteral("INSERT INTO SEMCHAVE VALUES (1, 'x')")});
  ClientDataSet cds(db.connection());
  cds.setCommandText(QStringLiteral("SELECT A, B FROM SEMCHAVE"));
  cds.Open();
  cds.Delete();
  vorda::db::Connection &c = db.connection();
  c.beginGlobal();
  EXPECT_EQ(cds.ApplyUpdates(-1), 1);
  ASSERT_EQ(cds.UpdateErrors().size(), 1u);
  EXPECT_EQ(cds.UpdateErrors()[0].message, Texts::TooManyRecords(2));
  c.commitGlobal();  // even committed, nothing of the refused delete remains
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM SEMCHAVE")).toInt(), 2);
  EXPECT_EQ(cds.ChangeCount(), 1);
}

// Both rows are deleted, then another statement appends '!' to every NOME. The WhereAll deletes,
// still asking for 'Ana' and 'Bia', then find no row.
TEST(ApplyUpdates, ErrorLimitAndReconcileCancel) {
  DbFixture db({kTabela, QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (1, 'Ana')"),
                QStringLiteral("INSERT INTO PESSOA (ID, NOME) VALUES (2, 'Bia')")});
  auto cds = abre(db, UpdateMode::WhereAll);
  // After the first row is deleted, the cursor sits on the next one, so two Deletes remove both
  // rows.
  cds->First();
  cds->Delete();
  cds->Delete();
  vorda::db::executeAndCommit(db.connection(), QStringLiteral("UPDATE PESSOA SET NOME = NOME || '!'"));

  EXPECT_EQ(cds->ApplyUpdates(0), 1);  // stops at the first refused row
  ASSERT_EQ(cds->UpdateErrors().size(), 1u);
  EXPECT_EQ(cds->UpdateErrors()[0].message, Texts::RecordDeleted());

  int chamadas = 0;
  // The handler runs once for each error; Cancel on a refused delete brings the row back and drops
  // its change.
  cds->OnReconcileError = [&](ClientDataSet &, const UpdateError &e) {
    ++chamadas;
    return e.kind == PendingChange::Kind::Delete ? ReconcileAction::Cancel : ReconcileAction::Keep;
  };
  // With -1 the save goes past the first error, so both deletes fail and reach the handler.
  EXPECT_EQ(cds->ApplyUpdates(-1), 2);
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(cds->RecordCount(), 2);  // the refused deletes came back
  EXPECT_EQ(cds->ChangeCount(), 0);
}
