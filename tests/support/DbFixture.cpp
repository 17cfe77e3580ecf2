/*
 * Builds a throw-away database in a fresh temporary folder from the schema scripts (and the demo
 * scripts when asked), then runs the given inserts through a connection the fixture opens lazily
 * and owns. exec commits each statement on its own, and scalar reads the first column of the first
 * row inside a read-only transaction.
 */
#include "tests/support/DbFixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace vorda::test {

QString pastaDb() { return QStringLiteral(VORDA_DB_DIR); }

std::unique_ptr<QTemporaryDir> novaPastaTemporaria() {
  // VORDA_TEST_TMP picks the base folder; when it is unset or empty the system's temporary path is
  // used, and mkpath creates the base if missing.
  QString base = qEnvironmentVariable("VORDA_TEST_TMP");
  if (base.isEmpty()) base = QDir::tempPath();
  QDir().mkpath(base);
  auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/vorda-XXXXXX"));
  if (!dir->isValid()) throw std::runtime_error("cannot create a temporary folder");
  return dir;
}

DbFixture::DbFixture(const QStringList &inserts, bool withDemo) : dir_(novaPastaTemporaria()) {
  folder_ = dir_->path() + QLatin1Char('/');
  path_ = folder_ + QStringLiteral("fixture.fdb");
  QStringList folders{pastaDb() + QStringLiteral("/schema")};
  if (withDemo) folders << pastaDb() + QStringLiteral("/demo");
  // On a database error the message and its codes are reported as a test failure, then rethrown so
  // no half-built fixture is used.
  try {
    vorda::db::createFromScripts(params(), folders);
    for (const QString &sql : inserts) exec(sql);
  } catch (const vorda::db::DbError &e) {
    ADD_FAILURE() << "fixture database: " << e.mensagem().toStdString() << " codes "
                  << QStringList([&] {
                       QStringList l;
                       for (qint64 c : e.codigos()) l << QString::number(c);
                       return l;
                     }())
                         .join(QLatin1Char(' '))
                         .toStdString();
    throw;
  }
}

// The connection is closed before the temporary folder holding the database goes.
DbFixture::~DbFixture() { connection_.reset(); }

vorda::db::ConnectParams DbFixture::params() const {
  vorda::db::ConnectParams p;
  p.database = path_;
  return p;
}

vorda::db::Connection &DbFixture::connection() {
  // Opened on first use; later calls reuse the same connection.
  if (!connection_) {
    connection_ = std::make_unique<vorda::db::Connection>();
    connection_->params() = params();
  }
  return *connection_;
}

void DbFixture::exec(const QString &sql) { vorda::db::executeAndCommit(connection(), sql); }

QVariant DbFixture::scalar(const QString &sql) {
  vorda::db::Transaction tr(connection(), vorda::db::Transaction::Mode::ReadOnly);
  vorda::db::Statement s(connection(), tr, sql);
  s.execute();
  QVariant v;
  if (s.next()) v = s.get(0);
  return v;
}

}  // namespace vorda::test
