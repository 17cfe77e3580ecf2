#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include "core/Programas.h"
#include "tests/support/DbFixture.h"

TEST(ExecutaPrograma, IniciaSemEsperarENaoUsaShell) {
  auto dir = vorda::test::novaPastaTemporaria();
  const QString marca = dir->filePath(QStringLiteral("feito; rm -rf x"));
  // The argument reaches the program as one word: no shell reads the ";".
  EXPECT_TRUE(ExecutaPrograma(QStringLiteral("touch \"%1\"").arg(marca)));
  for (int i = 0; i < 100 && !QFile::exists(marca); ++i) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(marca));
}

TEST(ExecutaPrograma, ProgramaAusenteRespondeFalso) {
  EXPECT_FALSE(ExecutaPrograma(QStringLiteral("/nao/existe/Mesclador.exe")));
  EXPECT_FALSE(ExecutaPrograma(QString()));
}
