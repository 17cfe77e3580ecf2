/*
 * Members are built in declaration order, so the read-only transaction exists before the statement
 * is prepared inside it.
 */
#include "platform/db/Leitura.h"

namespace vorda::db {

Leitura::Leitura(Connection &connection, const QString &sql, const QList<QVariant> &params)
    : transaction_(connection, Transaction::Mode::ReadOnly), statement_(connection, transaction_, sql) {
  for (int i = 0; i < params.size(); ++i) statement_.set(i, params[i]);
  statement_.execute();
}

}  // namespace vorda::db
