#pragma once
// The database's share of a benchmark: a statement prepared, run and every
// value of every row read, on the plain database layer.
#include "platform/db/Leitura.h"

namespace bench {

// Runs `sql` in its own read-only transaction; returns the rows read.
inline qint64 LeTudo(vorda::db::Connection &c, const QString &sql) {
  vorda::db::Leitura q(c, sql);
  vorda::db::Statement &s = q.linhas();
  qint64 linhas = 0;
  const int n = s.columnCount();
  while (s.next()) {
    for (int i = 0; i < n; ++i) {
      const QVariant v = s.get(i);
      Q_UNUSED(v);
    }
    ++linhas;
  }
  return linhas;
}

}  // namespace bench
