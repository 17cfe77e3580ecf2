// Every seed of the fuzz corpora and every input that ever found a fault,
// through its reader again: an ordinary test, so the fixes stay fixed
// without a fuzzer run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/alvos/Alvos.h"

namespace vorda::fuzz {
void PrintTo(const Alvo &alvo, std::ostream *os) { *os << alvo.nome; }
}  // namespace vorda::fuzz

namespace {

class Reexecucao : public ::testing::TestWithParam<vorda::fuzz::Alvo> {};

TEST_P(Reexecucao, SementesEAchadosPassamPeloLeitor) {
  const vorda::fuzz::Alvo &alvo = GetParam();
  const QString base = QStringLiteral(VORDA_FUZZ_DIR);
  int sementes = 0;
  for (const char *pasta : {"corpus", "achados"}) {
    QDir dir(base + QLatin1Char('/') + QLatin1String(pasta) + QLatin1Char('/') + QLatin1String(alvo.nome));
    for (const QString &nome : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
      QFile f(dir.filePath(nome));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
      const QByteArray bytes = f.readAll();
      SCOPED_TRACE(f.fileName().toStdString());
      EXPECT_EQ(alvo.roda(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size())), 0);
      if (QLatin1String(pasta) == QLatin1String("corpus")) ++sementes;
    }
  }
  EXPECT_GT(sementes, 0) << "no seed corpus for " << alvo.nome;
}

INSTANTIATE_TEST_SUITE_P(Alvos, Reexecucao,
                         ::testing::ValuesIn(vorda::fuzz::Alvos().begin(), vorda::fuzz::Alvos().end()),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
