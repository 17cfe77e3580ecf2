// The transaction routine, and the registry save that relies on it.
#include <gtest/gtest.h>

#include "core/Transacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using vorda::data::ClientDataSet;
using vorda::test::DbFixture;

namespace {
// Fixture with a REG table holding one row. A commit trigger raises FALHA_COMMIT whenever a row is
// named FALHA, so a test can make a commit fail on demand. The constructor points Transacao at
// this connection.
class TransacaoTest : public ::testing::Test {
 protected:
  TransacaoTest()
      : db_({QStringLiteral("CREATE TABLE REG (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))"),
             QStringLiteral("INSERT INTO REG VALUES (1, 'Ana')"),
             // A commit that meets a row named FALHA fails, as a commit refused by the server would.
             QStringLiteral("CREATE EXCEPTION FALHA_COMMIT 'commit refused'"),
             QStringLiteral("CREATE TRIGGER RECUSA_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                            "IF (EXISTS (SELECT 1 FROM REG WHERE NOME = 'FALHA')) THEN EXCEPTION FALHA_COMMIT; END")}) {
    DefineConexaoTransacao(&db_.connection());
  }
  // Rolls back any transaction a test left open and swallows errors from that rollback, then
  // detaches the connection so later tests do not reach this one.
  ~TransacaoTest() override {
    try {
      db_.connection().rollbackGlobal();
    } catch (...) {}
    DefineConexaoTransacao(nullptr);
  }
  int linhas() { return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM REG")).toInt(); }
  DbFixture db_;
};
}  // namespace

TEST_F(TransacaoTest, BeginJoinsAnOpenTransactionAndTheFirstCommitEndsIt) {
  Transacao(QStringLiteral("BEGIN"));
  vorda::db::Transaction *primeira = db_.connection().globalTransaction();
  ASSERT_NE(primeira, nullptr);
  // A second BEGIN while one is open reuses the same global transaction instead of nesting, so a
  // single COMMIT ends it.
  Transacao(QStringLiteral("BEGIN"));
  EXPECT_EQ(db_.connection().globalTransaction(), primeira);
  bool commitada = false;
  primeira->onEnd([&](bool c) { commitada = c; });
  Transacao(QStringLiteral("COMMIT"));
  EXPECT_TRUE(commitada);
  EXPECT_EQ(db_.connection().globalTransaction(), nullptr);
}

TEST_F(TransacaoTest, RollbackWithNothingOpenAndUnknownWordsDoNothing) {
  Transacao(QStringLiteral("ROLLBACK"));
  Transacao(QStringLiteral("COMMIT"));
  EXPECT_EQ(db_.connection().globalTransaction(), nullptr);
  // Only the exact upper-case words act: lower or mixed case, a leading space, another word or the
  // empty string opens nothing.
  for (const char *palavra : {"begin", "Begin", " BEGIN", "START", ""}) {
    Transacao(QLatin1String(palavra));
    EXPECT_EQ(db_.connection().globalTransaction(), nullptr) << palavra;
  }
}

TEST_F(TransacaoTest, TheRegistrySaveMergesOnlyWhatWasCommitted) {
  ClientDataSet cds(db_.connection());
  cds.setCommandText(QStringLiteral("SELECT * FROM REG"));
  cds.UpdateOptions().updateMode = vorda::data::UpdateMode::WhereKeyOnly;
  cds.Open();
  cds.AppendRecord({1, QStringLiteral("Dup")});

  // Confirm: BEGIN, apply with a limit of one error, ROLLBACK on errors.
  Transacao(QStringLiteral("BEGIN"));
  // With a limit of one error, the row with the existing ID 1 fails on its key and ApplyUpdates
  // reports one error. After the ROLLBACK the change is still pending.
  QtdErros = cds.ApplyUpdates(1);
  EXPECT_EQ(QtdErros, 1);
  Transacao(QStringLiteral("ROLLBACK"));
  EXPECT_EQ(cds.ChangeCount(), 1);

  // Cancel: the pending change goes, the rows show what is stored.
  cds.CancelUpdates();
  // ROLLBACK with nothing open does nothing, so the cancel path can issue it unconditionally.
  Transacao(QStringLiteral("ROLLBACK"));
  EXPECT_EQ(cds.RecordCount(), 1);

  cds.AppendRecord({2, QStringLiteral("Bia")});
  Transacao(QStringLiteral("BEGIN"));
  QtdErros = cds.ApplyUpdates(1);
  EXPECT_EQ(QtdErros, 0);
  // An applied change stays counted until COMMIT; only a committed end merges the log, which is
  // what drops ChangeCount to 0.
  EXPECT_EQ(cds.ChangeCount(), 1);
  Transacao(QStringLiteral("COMMIT"));
  EXPECT_EQ(cds.ChangeCount(), 0);
  EXPECT_EQ(linhas(), 2);

  // A confirm with nothing pending commits an empty transaction.
  Transacao(QStringLiteral("BEGIN"));
  EXPECT_EQ(cds.ApplyUpdates(1), 0);
  Transacao(QStringLiteral("COMMIT"));
  EXPECT_EQ(db_.connection().globalTransaction(), nullptr);
}

TEST_F(TransacaoTest, AFailedCommitEndsTheTransactionAndLeavesTheChangesPending) {
  ClientDataSet cds(db_.connection());
  cds.setCommandText(QStringLiteral("SELECT * FROM REG"));
  cds.Open();
  cds.AppendRecord({2, QStringLiteral("FALHA")});
  Transacao(QStringLiteral("BEGIN"));
  // -1 sets no error limit; the apply itself succeeds, and the failure comes only from the commit
  // trigger.
  EXPECT_EQ(cds.ApplyUpdates(-1), 0);
  EXPECT_THROW(Transacao(QStringLiteral("COMMIT")), vorda::db::DbError);
  // A refused commit still ends the global transaction, while the change stays pending and the
  // table keeps its one row.
  EXPECT_EQ(db_.connection().globalTransaction(), nullptr);
  EXPECT_EQ(cds.ChangeCount(), 1);
  EXPECT_EQ(linhas(), 1);

  // Renaming the pending row away from FALHA lets the second attempt pass the trigger, commit and
  // clear the log.
  cds.Edit();
  cds.FieldByName(QStringLiteral("NOME"))->setAsString(QStringLiteral("Bia"));
  cds.Post();
  Transacao(QStringLiteral("BEGIN"));
  EXPECT_EQ(cds.ApplyUpdates(-1), 0);
  Transacao(QStringLiteral("COMMIT"));
  EXPECT_EQ(cds.ChangeCount(), 0);
  EXPECT_EQ(linhas(), 2);
}
