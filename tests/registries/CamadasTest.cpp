// The layering, read from the sources themselves: the generic registry kit
// (registries/cadastro/) includes no other room of registries/, and the
// generation and the registries never include each other (they meet in the
// database). An include that breaks a rule fails here with its file and line.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

namespace {

// The source tree's root: the database folder is <root>/db.
QString Raiz() { return QDir::cleanPath(vorda::test::pastaDb() + QStringLiteral("/..")); }

struct Regra {
  const char *pasta;      // the files the rule reads, relative to the root
  const char *proibido;   // an include path starting with this is refused...
  const char *permitido;  // ...unless it starts with this (empty: none)
};

const Regra kRegras[] = {
    {"registries/cadastro", "registries/", "registries/cadastro/"},
    {"generation", "registries/", ""},
    {"registries", "generation/", ""},
};

// "file:line: include" of every include in `pasta` that breaks `regra`;
// `lidos` counts the files read.
QStringList Violacoes(const Regra &regra, int &lidos) {
  static const QRegularExpression kInclude(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^">]+)[">])"),
                                           QRegularExpression::MultilineOption);
  const QString raiz = Raiz();
  const QString proibido = QString::fromLatin1(regra.proibido);
  const QString permitido = QString::fromLatin1(regra.permitido);
  QStringList violacoes;
  QDirIterator it(raiz + QLatin1Char('/') + QString::fromLatin1(regra.pasta),
                  {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString caminho = it.next();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
      violacoes << caminho + QStringLiteral(": unreadable");
      continue;
    }
    ++lidos;
    const QString texto = QString::fromUtf8(f.readAll());
    for (auto m = kInclude.globalMatch(texto); m.hasNext();) {
      const QRegularExpressionMatch inc = m.next();
      const QString alvo = inc.captured(1);
      if (!alvo.startsWith(proibido) || (!permitido.isEmpty() && alvo.startsWith(permitido))) continue;
      const int linha = int(texto.left(inc.capturedStart()).count(QLatin1Char('\n'))) + 1;
      violacoes << QStringLiteral("%1:%2: %3").arg(caminho.mid(raiz.size() + 1)).arg(linha).arg(alvo);
    }
  }
  return violacoes;
}

}  // namespace

TEST(Camadas, NenhumIncludeSobeOuAtravessaUmaCamada) {
  for (const Regra &regra : kRegras) {
    int lidos = 0;
    EXPECT_EQ(Violacoes(regra, lidos), QStringList()) << regra.pasta;
    // A wrong root would read nothing and pass.
    EXPECT_GT(lidos, 10) << regra.pasta;
  }
}
