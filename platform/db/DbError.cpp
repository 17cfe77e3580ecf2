#include "platform/db/DbError.h"

namespace vorda::db {
DbError::DbError(const QString &mensagem, QList<qint64> codigos, int sqlCode)
    : std::runtime_error(mensagem.toStdString()),
      mensagem_(mensagem),
      codigos_(std::move(codigos)),
      sqlCode_(sqlCode) {}
}  // namespace vorda::db
