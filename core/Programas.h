#pragma once
#include <QString>

// Starts a command line without waiting for it; whether it started. The line
// is split as a shell would split it, but no shell runs it.
bool ExecutaPrograma(const QString &linhaComando);
