#pragma once
#include <QString>
#include <QStringList>

namespace vorda::processo {

// Starts `programa` (a path, or a name looked up in PATH) with `argumentos`,
// no shell, and does not wait for it: it runs in a session of its own and is
// not this program's child once started. Whether it started (false when the
// program is missing or cannot be run).
//
// The started program gets the signals as a freshly started one does: an
// empty signal mask and every signal at its default action. This program
// keeps its terminate signals blocked (they are read by its event loop); a
// program started with them still blocked could not be ended by `kill` or a
// logout.
bool IniciaSeparado(const QString &programa, const QStringList &argumentos);

}  // namespace vorda::processo
