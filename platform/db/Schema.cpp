/*
 * Runs SQL script files in name order, folder by folder, and builds a new database from such
 * folders; the first failing file stops the run.
 */
#include "platform/db/Schema.h"

#include <QDir>
#include <QFile>

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

namespace vorda::db {

void runScriptFolder(Connection &connection, const QString &folder) {
  const QDir dir(folder);
  for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Não foi possível ler ") + f.fileName());
    try {
      runScript(connection, QString::fromUtf8(f.readAll()));
    } catch (const DbError &e) {
      // The error is rethrown with the file name before the engine's message, keeping its codes
      // and SQL code.
      throw DbError(name + QStringLiteral(": ") + e.mensagem(), e.codigos(), e.sqlCode());
    }
  }
}

void createFromScripts(const ConnectParams &params, const QStringList &folders) {
  Connection::createDatabase(params);
  Connection c;
  c.params() = params;
  c.open();
  for (const QString &folder : folders) runScriptFolder(c, folder);
  c.close();
}

}  // namespace vorda::db
