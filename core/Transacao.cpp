#include "core/Transacao.h"

#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

int QtdErros = 0;

namespace {
vorda::db::Connection *g_conexao = nullptr;
}

void DefineConexaoTransacao(vorda::db::Connection *conexao) { g_conexao = conexao; }

void Transacao(const QString &acao) {
  const bool begin = acao == QLatin1String("BEGIN");
  const bool commit = acao == QLatin1String("COMMIT");
  const bool rollback = acao == QLatin1String("ROLLBACK");
  if (!begin && !commit && !rollback) return;
  if (!g_conexao) throw std::logic_error("Transacao: no connection defined");
  if (begin) {
    g_conexao->beginGlobal();  // joins the open one, if any
  } else if (commit) {
    // The connection's commit rolls back and ends a transaction whose commit fails.
    g_conexao->commitGlobal();
  } else {
    // Only an open one: the connection would also drop an ended one it still holds.
    const vorda::db::Transaction *aberta = g_conexao->globalTransaction();
    if (aberta && aberta->active()) g_conexao->rollbackGlobal();
  }
}
