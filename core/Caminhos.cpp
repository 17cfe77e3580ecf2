/*
 * Keeps an override of the program folder that, while set, replaces the executable's folder, and
 * looks up files there; either folder is returned ending with "/".
 */
#include "core/Caminhos.h"

#include <QCoreApplication>

#include "platform/ini/IniFile.h"

namespace {
QString &pastaDefinida() {
  static QString pasta;
  return pasta;
}
QString comBarra(QString p) {
  if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
  return p;
}
}  // namespace

QString DiretorioPrograma() {
  if (!pastaDefinida().isEmpty()) return pastaDefinida();
  return comBarra(QCoreApplication::applicationDirPath());
}

// An empty path clears the override.
void DefineDiretorioPrograma(const QString &pasta) { pastaDefinida() = pasta.isEmpty() ? QString() : comBarra(pasta); }

QString ArquivoNoPrograma(const QString &nome) { return vorda::ini::IniFile::findFile(DiretorioPrograma(), nome); }
