#pragma once
#include <QByteArray>
#include <QString>

namespace vorda::text {

// Why the system refused a file operation, in the user's words: the
// Portuguese text of an errno value ("Sem espaço no disco" for ENOSPC).
// A value without a text of its own still says it was the system's refusal
// and gives its number.
QString MotivoDoSistema(int erro);

// Writes all of `dados` to the open file `descritor`, again after an
// interrupted call. 0, or the errno of the failure (ENOSPC for a write
// that took nothing).
int GravaTudo(int descritor, const QByteArray &dados);

}  // namespace vorda::text
