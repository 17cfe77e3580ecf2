#pragma once
#include <QString>

// Starts a command line without waiting for it; whether it started. The line
// is split as a shell would split it, but no shell runs it. The program
// starts with the signals of a new process (see IniciaSeparado).
bool ExecutaPrograma(const QString &linhaComando);
