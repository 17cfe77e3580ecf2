/*
 * Splits the line into a program and its arguments and starts it detached; an empty or blank line
 * starts nothing and returns false.
 */
#include "core/Programas.h"

#include <QProcess>

#include "platform/processo/ProgramaSeparado.h"

bool ExecutaPrograma(const QString &linhaComando) {
  QStringList partes = QProcess::splitCommand(linhaComando);
  if (partes.isEmpty()) return false;
  const QString programa = partes.takeFirst();
  return vorda::processo::IniciaSeparado(programa, partes);
}
