#pragma once
#include <QList>
#include <QVariant>

#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace vorda::db {

// A query that only reads, in a short read-only transaction of its own: it is
// prepared, given its parameters and run when made; its rows are then read
// through linhas(). The transaction ends with it.
class Leitura {
 public:
  Leitura(Connection &connection, const QString &sql, const QList<QVariant> &params = {});
  Statement &linhas() { return statement_; }

 private:
  Transaction transaction_;
  Statement statement_;
};

}  // namespace vorda::db
