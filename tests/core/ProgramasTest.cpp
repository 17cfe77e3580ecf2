#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QThread>
#include <csignal>

#include "core/Programas.h"
#include "platform/ui/PedidosDeTermino.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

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

// The program keeps its terminate signals blocked (its event loop reads
// them); a program it starts must not inherit that, or `kill` and a logout
// could not end it. cp copies its own /proc status: the signals it started with.
TEST(ExecutaPrograma, ProgramaIniciadoRecebeOsSinaisDeUmProcessoNovo) {
  sigset_t antes;
  pthread_sigmask(SIG_SETMASK, nullptr, &antes);
  vorda::ui::PedidosDeTermino::BloqueiaNoProcesso();
  auto dir = vorda::test::novaPastaTemporaria();
  const QString status = dir->filePath(QStringLiteral("status"));
  const bool iniciou = ExecutaPrograma(QStringLiteral("cp /proc/self/status \"%1\"").arg(status));
  pthread_sigmask(SIG_SETMASK, &antes, nullptr);
  ASSERT_TRUE(iniciou);
  QMap<QString, QString> sinais;
  for (int i = 0; i < 100 && sinais.size() < 2; ++i) {
    QThread::msleep(20);
    QFile f(status);
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray &linha : f.readAll().split('\n'))
      if (linha.startsWith("SigBlk:") || linha.startsWith("SigIgn:"))
        sinais.insert(QString::fromLatin1(linha.left(6)), QString::fromLatin1(linha.mid(7).trimmed()));
  }
  EXPECT_EQ(sinais.value(QStringLiteral("SigBlk")), QStringLiteral("0000000000000000")) << "blocked";
  EXPECT_EQ(sinais.value(QStringLiteral("SigIgn")), QStringLiteral("0000000000000000")) << "ignored";
}
