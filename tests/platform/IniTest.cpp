#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ini/IniFile.h"
#include "platform/text/Cp1252.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using vorda::ini::IniFile;

namespace {
QByteArray leia(const QString &path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
void grava(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}
}  // namespace

TEST(IniFile, ReadsWithoutRegardToCaseOfFileSectionAndKey) {
  auto dir = vorda::test::novaPastaTemporaria();
  grava(dir->filePath("Pluv.ini"), "; comentario\r\n[PLUV]\r\nAno = 2022 \r\nServidor=\r\nNome=\"C\xe2mara\"\r\n");
  IniFile ini(dir->filePath("PLUV.INI"));
  EXPECT_TRUE(ini.exists());
  EXPECT_EQ(ini.readString("pluv", "ANO"), QStringLiteral("2022"));
  EXPECT_EQ(ini.readString("PLUV", "Servidor", "x"), QString());
  EXPECT_EQ(ini.readString("PLUV", "Falta", "padrao"), QStringLiteral("padrao"));
  EXPECT_EQ(ini.readString("OUTRA", "Ano", "d"), QStringLiteral("d"));
  EXPECT_EQ(ini.readString("PLUV", "Nome"), QStringLiteral("Câmara"));
  EXPECT_EQ(ini.readInteger("PLUV", "Ano"), 2022);
  EXPECT_EQ(ini.readInteger("PLUV", "Nome", -1), -1);
}

TEST(IniFile, WritesKeepOtherLinesAndAppendInSectionOrder) {
  auto dir = vorda::test::novaPastaTemporaria();
  grava(dir->filePath("a.ini"), "; topo\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  IniFile ini(dir->filePath("A.INI"));
  ini.writeString("a", "X", "9");
  ini.writeString("A", "z", "ç");
  ini.writeString("C", "k", "v");
  EXPECT_EQ(leia(dir->filePath("a.ini")),
            QByteArray("; topo\r\n[A]\r\nx=9\r\nz=\xe7\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nk=v\r\n"));
  EXPECT_EQ(ini.keys("a"), QStringList({"x", "z"}));

  // Several keys at once give the same file as one write per key.
  grava(dir->filePath("a.ini"), "; topo\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  ini.writeStrings("a", {{"X", "9"}, {"z", "ç"}});
  ini.writeStrings("C", {{"k", "v"}});
  EXPECT_EQ(leia(dir->filePath("a.ini")),
            QByteArray("; topo\r\n[A]\r\nx=9\r\nz=\xe7\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nk=v\r\n"));
}

TEST(Cp1252, RoundTripsTheUpperHalf) {
  QByteArray all;
  for (int c = 0; c < 256; ++c) all.append(char(c));
  EXPECT_EQ(vorda::text::paraCp1252(vorda::text::deCp1252(all)), all);
  EXPECT_EQ(vorda::text::deCp1252("\x80\x93"), QString::fromUtf8("€“"));
  EXPECT_EQ(vorda::text::paraCp1252(QString::fromUtf8("ção→")), QByteArray("\xe7\xe3o?"));
}

TEST(IniFile, ValueWithALineBreakIsRefusedAndTheFileKept) {
  QTemporaryDir dir;
  vorda::ini::IniFile ini(dir.filePath(QStringLiteral("KORVIPARAM.ini")));
  ini.writeString(QStringLiteral("KORVI"), QStringLiteral("EDITOR"), QStringLiteral("/usr/bin/gedit"));
  for (const char *colado : {"/tmp/x\r\n[PLUV]\r\nano=1999", "/tmp/x\n[PLUV]", "/tmp/x\r"}) {
    EXPECT_THROW(ini.writeString(QStringLiteral("KORVI"), QStringLiteral("EDITOR"), QString::fromLatin1(colado)),
                 std::runtime_error);
    EXPECT_THROW(ini.writeStrings(QStringLiteral("KORVI"), {{QStringLiteral("A"), QStringLiteral("1")},
                                                            {QStringLiteral("EDITOR"), QString::fromLatin1(colado)}}),
                 std::runtime_error);
  }
  EXPECT_EQ(ini.keys(QStringLiteral("KORVI")), QStringList{QStringLiteral("EDITOR")});
  EXPECT_EQ(ini.readString(QStringLiteral("KORVI"), QStringLiteral("EDITOR")), QStringLiteral("/usr/bin/gedit"));
  EXPECT_FALSE(ini.keys(QStringLiteral("PLUV")).size());
}
