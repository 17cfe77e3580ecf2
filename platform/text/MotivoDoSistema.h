#pragma once
#include <QString>

namespace vorda::text {

// Why the system refused a file operation, in the user's words: the
// Portuguese text of an errno value ("Sem espaço no disco" for ENOSPC).
// A value without a text of its own still says it was the system's refusal
// and gives its number.
QString MotivoDoSistema(int erro);

}  // namespace vorda::text
