#pragma once
#include <QString>

namespace vorda::db {
class Connection;
}

// The error count of the most recent apply of a registry; read right after
// applying to choose between "COMMIT" and "ROLLBACK".
extern int QtdErros;

// The connection whose global transaction Transacao drives (the shared data
// module's Conexao). Must be set before the first call.
void DefineConexaoTransacao(vorda::db::Connection *conexao);

// Begins, commits or rolls back the one global transaction by a command
// word compared exactly: "BEGIN" begins one unless one is open (so nested
// begins join it), "COMMIT" commits it, "ROLLBACK" rolls it back when one is
// open; any other word does nothing. The datasets that applied their changes
// in it merge their change logs only when it commits.
//
// A failed COMMIT rolls the transaction back and ends it (nothing stays
// open), then raises the database error.
void Transacao(const QString &acao);
