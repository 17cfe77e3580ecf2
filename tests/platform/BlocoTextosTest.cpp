// Texts decoded into shared blocks: each reads as its own string, outlives the
// block's maker, and changing one never touches another.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "platform/text/BlocoTextos.h"
#include "platform/text/Cp1252.h"
#include "tests/support/Printers.h"

using vorda::text::BlocoTextos;

namespace {
QString de(BlocoTextos &b, const QByteArray &bytes) { return b.deCp1252(bytes.constData(), bytes.size()); }
}  // namespace

TEST(BlocoTextos, EveryTextIsItsOwnTerminatedStringAcrossBlocks) {
  std::vector<QString> textos;
  std::vector<QByteArray> fontes;
  {
    BlocoTextos bloco;
    // Enough to fill several blocks, with accented and code-page-only bytes,
    // one text longer than a block share and one empty.
    for (int i = 0; i < 5000; ++i) fontes.push_back("CONTA " + QByteArray::number(i) + " A\xC7\xC3O \x80");
    fontes.push_back(QByteArray(3000, 'X'));
    fontes.push_back(QByteArray());
    for (const QByteArray &f : fontes) textos.push_back(de(bloco, f));
  }  // the maker is gone: the texts keep their blocks
  for (size_t i = 0; i < fontes.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(textos[i], vorda::text::deCp1252(fontes[i]));
    EXPECT_EQ(textos[i].utf16()[textos[i].size()], u'\0');
  }
  EXPECT_EQ(textos[1], QStringLiteral("CONTA 1 AÇÃO €"));
  EXPECT_TRUE(textos.back().isEmpty());
}

TEST(BlocoTextos, ChangingATextLeavesItsNeighboursAlone) {
  auto bloco = std::make_unique<BlocoTextos>();
  QString a = de(*bloco, "AAAA");
  QString b = de(*bloco, "BBBB");
  QString c = de(*bloco, "CCCC");
  bloco.reset();

  // Shared block: the change copies the text out.
  a += QStringLiteral("1234567890");
  a[0] = u'Z';
  EXPECT_EQ(a, QStringLiteral("ZAAA1234567890"));
  EXPECT_EQ(b, QStringLiteral("BBBB"));
  EXPECT_EQ(c, QStringLiteral("CCCC"));

  // The last text of a block may grow in place over the dead ones.
  b = QString();
  a = QString();
  c.append(QString(100, u'+'));
  c.replace(0, 1, QStringLiteral("c"));
  EXPECT_EQ(c, QStringLiteral("cCCC") + QString(100, u'+'));
  QString copia = c;
  copia.chop(100);
  EXPECT_EQ(copia, QStringLiteral("cCCC"));
  EXPECT_EQ(c.size(), 104);
}
