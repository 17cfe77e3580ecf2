#include "core/Programas.h"

#include <QProcess>

bool ExecutaPrograma(const QString &linhaComando) {
  QStringList partes = QProcess::splitCommand(linhaComando);
  if (partes.isEmpty()) return false;
  const QString programa = partes.takeFirst();
  return QProcess::startDetached(programa, partes);
}
