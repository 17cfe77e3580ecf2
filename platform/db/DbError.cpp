#include "platform/db/DbError.h"

namespace vorda::db {
DbError::DbError(const QString &mensagem, QList<qint64> codigos, int sqlCode)
    : std::runtime_error(mensagem.toStdString()),
      mensagem_(mensagem),
      codigos_(std::move(codigos)),
      sqlCode_(sqlCode) {}
}  // namespace vorda::db

namespace vorda::db {

bool DbError::conexaoPerdida() const {
  // Network error, failed connection, read and write errors, lost
  // connection, connection shut down, server unavailable, lost pipe and
  // server shutdown: each is a status the client library reports for an
  // attachment that no longer reaches its server.
  static const QList<qint64> perdida{335544721, 335544722, 335544726, 335544727, 335544741,
                                     335544856, 335544375, 335544648, 335544971};
  for (qint64 c : codigos_)
    if (perdida.contains(c)) return true;
  return mensagem_.contains(QStringLiteral("UNABLE TO COMPLETE"), Qt::CaseInsensitive);
}

}  // namespace vorda::db
