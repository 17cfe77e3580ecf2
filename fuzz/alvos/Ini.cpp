/*
 * Writes the input bytes to a file, has the INI reader read every key of three sections in each
 * form, then checks that one written value reads back and that another key keeps its value.
 */
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>

#include "fuzz/alvos/Alvos.h"
#include "platform/ini/IniFile.h"

namespace vorda::fuzz {

int Ini(const uint8_t *dados, size_t tamanho) {
  // This is static, so each run reuses one folder for the life of the process, and Truncate drops
  // the previous input's bytes.
  static QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("Pluv.ini"));
  {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char *>(dados), static_cast<qint64>(tamanho));
  }
  // The block above closed the file first, so the reader sees every byte.
  vorda::ini::IniFile ini(caminho);
  QStringList secoes{QStringLiteral("PLUV"), QStringLiteral("VORDA"), QStringLiteral("KORVI")};
  // The reads only have to survive; their results are dropped.
  for (const QString &secao : secoes)
    for (const QString &chave : ini.keys(secao)) {
      ini.readString(secao, chave);
      ini.readInteger(secao, chave);
      ini.readBool(secao, chave);
    }
  // A value written among whatever the file holds reads back as written,
  // and the keys around it keep their values.
  const QString antes = ini.readString(QStringLiteral("PLUV"), QStringLiteral("ano"));
  // If the writer refuses, the run ends quietly.
  try {
    ini.writeString(QStringLiteral("VORDA"), QStringLiteral("CAMINHO"), QStringLiteral("C:\\Saída Ç"));
  } catch (const std::runtime_error &) {
    return 0;
  }
  if (ini.readString(QStringLiteral("VORDA"), QStringLiteral("CAMINHO")) != QStringLiteral("C:\\Saída Ç")) std::abort();
  if (ini.readString(QStringLiteral("PLUV"), QStringLiteral("ano")) != antes) std::abort();
  return 0;
}

}  // namespace vorda::fuzz
