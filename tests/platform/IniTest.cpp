/*
 * Checks the INI reader and writer against files on disk. Lookups ignore the case of the file
 * name, section and key, and writes change only the lines they touch. Values are refused when they
 * hold a line break or a character the file's encoding cannot store. Files are written byte for
 * byte with grava and read back with leia, so expectations compare exact bytes, CR LF endings and
 * code-page bytes included. A file without a byte order mark is written in Windows-1252, while one
 * marked as UTF-8 keeps that encoding on write; the Cp1252 conversions are also tested on their
 * own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ini/IniFile.h"
#include "platform/text/Cp1252.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using vorda::ini::IniFile;

namespace {
// Returns the file's raw bytes with no decoding, so tests see the exact encoding and line ends.
QByteArray leia(const QString &path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}
// Opens in WriteOnly mode, so the bytes replace whatever the file held.
void grava(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}
}  // namespace

TEST(IniFile, ReadsWithoutRegardToCaseOfFileSectionAndKey) {
  auto dir = vorda::test::novaPastaTemporaria();
  // The file is created as Pluv.ini and opened as PLUV.INI, so the file name is matched without
  // regard to case.
  grava(dir->filePath("Pluv.ini"), "; comentario\r\n[PLUV]\r\nAno = 2022 \r\nServidor=\r\nNome=\"C\xe2mara\"\r\n");
  IniFile ini(dir->filePath("PLUV.INI"));
  EXPECT_TRUE(ini.exists());
  // Blanks around the value are dropped, so " 2022 " reads as 2022.
  EXPECT_EQ(ini.readString("pluv", "ANO"), QStringLiteral("2022"));
  // A key that is present with an empty value returns the empty string, not the default.
  EXPECT_EQ(ini.readString("PLUV", "Servidor", "x"), QString());
  EXPECT_EQ(ini.readString("PLUV", "Falta", "padrao"), QStringLiteral("padrao"));
  EXPECT_EQ(ini.readString("OUTRA", "Ano", "d"), QStringLiteral("d"));
  // The surrounding quotes are removed, and byte 0xE2 is read as â.
  EXPECT_EQ(ini.readString("PLUV", "Nome"), QStringLiteral("Câmara"));
  EXPECT_EQ(ini.readInteger("PLUV", "Ano"), 2022);
  // A value that is not a number yields the given default.
  EXPECT_EQ(ini.readInteger("PLUV", "Nome", -1), -1);
}

TEST(IniFile, WritesKeepOtherLinesAndAppendInSectionOrder) {
  auto dir = vorda::test::novaPastaTemporaria();
  grava(dir->filePath("a.ini"), "; topo\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  IniFile ini(dir->filePath("A.INI"));
  // x is found as X and rewritten in place, keeping its spelling x. z goes after the last key of
  // [A], before the blank line that separates it from [B]. C is new, so it is appended at the end
  // after a blank line.
  ini.writeString("a", "X", "9");
  ini.writeString("A", "z", "ç");
  ini.writeString("C", "k", "v");
  // ç is written as the single byte 0xE7, since the file has no byte order mark.
  EXPECT_EQ(leia(dir->filePath("a.ini")),
            QByteArray("; topo\r\n[A]\r\nx=9\r\nz=\xe7\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nk=v\r\n"));
  // keys lists the keys in file order, with each key's stored spelling.
  EXPECT_EQ(ini.keys("a"), QStringList({"x", "z"}));

  // Several keys at once give the same file as one write per key.
  grava(dir->filePath("a.ini"), "; topo\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  // writeStrings with the same pairs must give the same bytes as the three single writes above.
  ini.writeStrings("a", {{"X", "9"}, {"z", "ç"}});
  ini.writeStrings("C", {{"k", "v"}});
  EXPECT_EQ(leia(dir->filePath("a.ini")),
            QByteArray("; topo\r\n[A]\r\nx=9\r\nz=\xe7\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nk=v\r\n"));
}

TEST(Cp1252, RoundTripsTheUpperHalf) {
  QByteArray all;
  for (int c = 0; c < 256; ++c) all.append(char(c));
  // All 256 byte values must survive decoding and encoding back, the 0x80 to 0x9F range included.
  EXPECT_EQ(vorda::text::paraCp1252(vorda::text::deCp1252(all)), all);
  EXPECT_EQ(vorda::text::deCp1252("\x80\x93"), QString::fromUtf8("€“"));
  // The arrow is not in the code page, so it is encoded as ?.
  EXPECT_EQ(vorda::text::paraCp1252(QString::fromUtf8("ção→")), QByteArray("\xe7\xe3o?"));
}

TEST(IniFile, ValueWithALineBreakIsRefusedAndTheFileKept) {
  QTemporaryDir dir;
  vorda::ini::IniFile ini(dir.filePath(QStringLiteral("KORVIPARAM.ini")));
  ini.writeString(QStringLiteral("KORVI"), QStringLiteral("EDITOR"), QStringLiteral("/usr/bin/gedit"));
  // Each value carries CR, LF or both, and the first two put a section header after the break.
  for (const char *colado : {"/tmp/x\r\n[PLUV]\r\nano=1999", "/tmp/x\n[PLUV]", "/tmp/x\r"}) {
    EXPECT_THROW(ini.writeString(QStringLiteral("KORVI"), QStringLiteral("EDITOR"), QString::fromLatin1(colado)),
                 std::runtime_error);
    // Here the bad value comes second, after a valid A=1. The checks below show A was not written
    // either, so a batch is refused as a whole.
    EXPECT_THROW(ini.writeStrings(QStringLiteral("KORVI"), {{QStringLiteral("A"), QStringLiteral("1")},
                                                            {QStringLiteral("EDITOR"), QString::fromLatin1(colado)}}),
                 std::runtime_error);
  }
  EXPECT_EQ(ini.keys(QStringLiteral("KORVI")), QStringList{QStringLiteral("EDITOR")});
  EXPECT_EQ(ini.readString(QStringLiteral("KORVI"), QStringLiteral("EDITOR")), QStringLiteral("/usr/bin/gedit"));
  // None of the refused writes created a PLUV section.
  EXPECT_FALSE(ini.keys(QStringLiteral("PLUV")).size());
}

TEST(IniFile, ValueOutsideTheCodePageIsRefusedNamingIt) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath(QStringLiteral("VORDAPARAM.ini"));
  vorda::ini::IniFile ini(caminho);
  // í is in the code page, so this write succeeds and fixes the content that must remain.
  ini.writeString(QStringLiteral("GERAR"), QStringLiteral("CAMINHO"), QStringLiteral("/tmp/Saída"));
  const QByteArray antes = leia(caminho);
  // Before, the folder came back as "/tmp/Sa?da ?".
  const QString pasta = QStringLiteral("/tmp/Saída Ω");
  // The message names the whole value, the key, the first refused character and the file name
  // without its folder.
  const std::string esperado =
      "O valor \"/tmp/Saída Ω\" de CAMINHO contém o caractere \"Ω\", que o arquivo VORDAPARAM.ini não aceita.";
  try {
    ini.writeString(QStringLiteral("GERAR"), QStringLiteral("CAMINHO"), pasta);
    ADD_FAILURE() << "written";
  } catch (const std::runtime_error &e) {
    EXPECT_EQ(std::string(e.what()), esperado);
  }
  // A batch is refused too, even with a valid MES pair before the bad one, and the file keeps its
  // bytes exactly.
  EXPECT_THROW(ini.writeStrings(QStringLiteral("GERAR"),
                                {{QStringLiteral("MES"), QStringLiteral("03")}, {QStringLiteral("CAMINHO"), pasta}}),
               std::runtime_error);
  EXPECT_EQ(leia(caminho), antes);
}

TEST(IniFile, ByteOrderMarkAndAnyLineEndAreRead) {
  QTemporaryDir dir;
  // Emits each UTF-16 code unit low byte first, to match the FF FE mark placed before it.
  const auto utf16 = [](const QString &t) {
    QByteArray b;
    for (QChar c : t) b += char(c.unicode() & 0xFF), b += char(c.unicode() >> 8);
    return b;
  };
  struct Caso {
    const char *nome;
    QByteArray bytes;
  };
  // The cases cover CR LF, a lone CR, a lone LF with no final line end, UTF-8 with its mark, and
  // UTF-16 little-endian. In the UTF-8 cases â takes two bytes, in the others one byte or one code
  // unit.
  const Caso casos[] = {
      {"CR LF", QByteArray("[PLUV]\r\nano=2022\r\nNome=C\xe2mara\r\n")},
      {"CR only", QByteArray("[PLUV]\rano=2022\rNome=C\xe2mara\r")},
      {"LF only", QByteArray("[PLUV]\nano=2022\nNome=C\xe2mara")},
      {"UTF-8 mark", QByteArray("\xEF\xBB\xBF[PLUV]\r\nano=2022\r\nNome=C\xc3\xa2mara\r\n")},
      {"UTF-8 mark, CR only", QByteArray("\xEF\xBB\xBF[PLUV]\rano=2022\rNome=C\xc3\xa2mara\r")},
      {"UTF-16 mark", QByteArray("\xFF\xFE") + utf16(QStringLiteral("[PLUV]\r\nano=2022\r\nNome=Câmara"))},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    const QString caminho = dir.filePath(QStringLiteral("Pluv.ini"));
    grava(caminho, c.bytes);
    IniFile ini(caminho);
    EXPECT_EQ(ini.readString(QStringLiteral("PLUV"), QStringLiteral("ANO")), QStringLiteral("2022"));
    EXPECT_EQ(ini.readString(QStringLiteral("PLUV"), QStringLiteral("Nome")), QStringLiteral("Câmara"));
    // keys keeps each key's spelling from the file: ano in lower case, Nome in mixed case.
    EXPECT_EQ(ini.keys(QStringLiteral("PLUV")), (QStringList{QStringLiteral("ano"), QStringLiteral("Nome")}));
  }
}

TEST(IniFile, AFileSavedAsUnicodeIsWrittenBackAsUnicode) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath(QStringLiteral("VORDAPARAM.ini"));
  grava(caminho, QByteArray("\xEF\xBB\xBF[VORDA]\r\nTITULO=Ohm \xCE\xA9\r\n"));
  IniFile ini(caminho);
  // The other value keeps its character, and one the code page lacks is
  // no refusal here.
  ini.writeString(QStringLiteral("VORDA"), QStringLiteral("CAMINHO"), QStringLiteral("/tmp/Saída Ω"));
  // The new line is appended in UTF-8 after TITULO, which stays byte for byte: í becomes C3 AD and
  // Ω becomes CE A9.
  EXPECT_EQ(leia(caminho), QByteArray("\xEF\xBB\xBF[VORDA]\r\nTITULO=Ohm \xCE\xA9\r\nCAMINHO=/tmp/Sa\xC3\xAD"
                                      "da \xCE\xA9\r\n"));
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("TITULO")), QStringLiteral("Ohm Ω"));
}
