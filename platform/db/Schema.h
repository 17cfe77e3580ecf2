#pragma once
#include <QString>
#include <QStringList>

#include "platform/db/Connection.h"

namespace vorda::db {

// Runs every "*.sql" file of each folder, in name order, on the connection.
// The files are UTF-8 text.
void runScriptFolder(Connection &connection, const QString &folder);

// Creates a new database file and runs the script folders on it, in order
// (the schema first, then any rows). Throws DbError on the first failure.
void createFromScripts(const ConnectParams &params, const QStringList &folders);

}  // namespace vorda::db
