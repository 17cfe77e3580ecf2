// Datapacket files: what is written reads back the same, hand-written
// packets read, and broken files are refused without a crash.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <limits>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/DataSetError.h"
#include "platform/db/ValorExato.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::data;

namespace {

// Writes the bytes as given and fails the test if the file cannot be opened. The file is closed
// when f goes out of scope.
void escreve(const QString &caminho, const QByteArray &conteudo) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(conteudo);
}

// Every field type, four rows in the four change-log states.
std::unique_ptr<ClientDataSet> todosOsTipos() {
  // Fourteen fields cover each type, plus a fixed-width text and a name with a space and an
  // accented letter.
  auto cds = std::make_unique<ClientDataSet>();
  FieldDefList &d = cds->FieldDefs();
  d.Add(QStringLiteral("TEXTO"), FieldType::String, 20, true);
  d.Add(QStringLiteral("FIXO"), FieldType::String, 4).fixedChar = true;
  d.Add(QStringLiteral("INTEIRO"), FieldType::Integer);
  d.Add(QStringLiteral("GRANDE"), FieldType::LargeInt);
  d.Add(QStringLiteral("REAL"), FieldType::Float);
  d.Add(QStringLiteral("MOEDA"), FieldType::Money);
  d.Add(QStringLiteral("VALOR"), FieldType::Money, 2);
  d.Add(QStringLiteral("DATA"), FieldType::Date);
  d.Add(QStringLiteral("MOMENTO"), FieldType::DateTime);
  d.Add(QStringLiteral("HORA"), FieldType::Time);
  d.Add(QStringLiteral("NOTA"), FieldType::Memo);
  d.Add(QStringLiteral("BYTES"), FieldType::Blob);
  d.Add(QStringLiteral("SIM"), FieldType::Boolean);
  d.Add(QStringLiteral("COM ESPAÇO"), FieldType::String, 5);
  cds->CreateDataSet();
  // The first row fills every field, with quotes, XML markup characters, line breaks, a leap day,
  // milliseconds and bytes that include zero. The next two set only TEXTO and leave the other
  // fields NULL.
  cds->AppendRecord({QStringLiteral("Ação \"<&>\"\nlinha"), QStringLiteral("ab  "), -7, 9000000000LL, 0.1, 1234.5678,
                     10.25, QDate(2024, 2, 29), QDateTime(QDate(2022, 12, 31), QTime(23, 59, 58, 123)), QTime(7, 8, 9),
                     QStringLiteral("memo\r\ncom linhas"), QByteArray("\x00\x01\xff", 3), true, QStringLiteral("x")});
  cds->AppendRecord({QStringLiteral("muda")});
  cds->AppendRecord({QStringLiteral("apaga")});
  // Merging turns the three rows into unchanged originals. The edit, the delete and the append
  // below then give one row in each change-log state.
  cds->MergeChangeLog();
  cds->setRecNo(2);
  cds->Edit();
  cds->FieldByName(QStringLiteral("TEXTO"))->setAsString(QStringLiteral("mudou"));
  cds->Post();
  cds->setRecNo(3);
  cds->Delete();
  // The inserted row: TEXTO "novo", FIXO NULL, INTEIRO 4.
  cds->AppendRecord({QStringLiteral("novo"), QVariant(), 4});
  return cds;
}

// Reads the current record's values in field order, so two datasets' rows can be compared as
// lists.
QList<QVariant> linha(ClientDataSet &cds) {
  QList<QVariant> out;
  for (int i = 0; i < cds.FieldCount(); ++i) out << cds.Fields(i)->Value();
  return out;
}

}  // namespace

TEST(DataPacket, WhatIsWrittenReadsBackWithTypesRowsAndChangeLog) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("todos.xml"));
  auto original = todosOsTipos();
  original->SaveToFile(arquivo);

  ClientDataSet lido;
  lido.LoadFromFile(arquivo);
  ASSERT_TRUE(lido.Active());
  // Each field definition is compared piece by piece: name, type, size, required flag and
  // fixed-width flag.
  ASSERT_EQ(lido.FieldCount(), original->FieldCount());
  for (int i = 0; i < lido.FieldCount(); ++i) {
    SCOPED_TRACE(original->Fields(i)->FieldName().toStdString());
    const FieldDef &a = original->Fields(i)->def(), &b = lido.Fields(i)->def();
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.type, a.type);
    EXPECT_EQ(b.size, a.size);
    EXPECT_EQ(b.required, a.required);
    EXPECT_EQ(b.fixedChar, a.fixedChar);
  }
  // The deleted row is hidden from RecordCount (3 of 4 rows) but is still counted among the 3
  // changes.
  ASSERT_EQ(lido.RecordCount(), 3);
  EXPECT_EQ(lido.ChangeCount(), 3);
  for (original->First(), lido.First(); !original->Eof(); original->Next(), lido.Next()) {
    EXPECT_EQ(linha(lido), linha(*original));
    EXPECT_EQ(lido.RecordStatus(), original->RecordStatus());
  }
  // The log came along: cancelling restores the originals and the deleted row.
  lido.CancelUpdates();
  QStringList textos;
  for (lido.First(); !lido.Eof(); lido.Next()) textos << lido.FieldByName(QStringLiteral("TEXTO"))->AsString();
  EXPECT_EQ(textos, (QStringList{QStringLiteral("Ação \"<&>\"\nlinha"), "muda", "apaga"}));
}

TEST(DataPacket, AHandWrittenPacketWithEveryFieldTypeReads) {
  const QByteArray xml = R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="S" fieldtype="string" WIDTH="10" required="true"/>
<FIELD attrname="U" fieldtype="string.uni" WIDTH="20"/>
<FIELD attrname="FC" fieldtype="string" WIDTH="3" SUBTYPE="FixedChar"/>
<FIELD attrname="I2" fieldtype="i2"/><FIELD attrname="I4" fieldtype="i4"/><FIELD attrname="I8" fieldtype="i8"/>
<FIELD attrname="R" fieldtype="r8"/><FIELD attrname="C" fieldtype="r8" SUBTYPE="Money"/>
<FIELD attrname="BCD" fieldtype="fixed"><PARAMS DECIMALS="2" WIDTH="15"/></FIELD>
<FIELD attrname="D" fieldtype="date"/><FIELD attrname="DT" fieldtype="dateTime"/><FIELD attrname="T" fieldtype="time"/>
<FIELD attrname="B" fieldtype="boolean"/><FIELD attrname="M" fieldtype="bin.hex" SUBTYPE="Text"/>
<FIELD attrname="BIN" fieldtype="bin.hex" SUBTYPE="Binary"/>
</FIELDS><PARAMS LCID="1046"/></METADATA>
<ROWDATA><ROW S="Olá" U="uni" FC="ab " I2="-2" I4="40000" I8="5000000000" R="0.25" C="12.3456" BCD="99.5"
 D="20220331" DT="20220331T08:30:15" T="17:45:00000" B="FALSE" M="a&#13;&#10;b" BIN="AAH/"/>
<ROW S="só texto"/></ROWDATA></DATAPACKET>)";
  QBuffer buffer;
  buffer.setData(xml);
  buffer.open(QIODevice::ReadOnly);
  const DataPacket::Packet p = DataPacket::read(buffer);
  // One entry per FIELD in document order. The string.uni field declared WIDTH 20 comes back with
  // size 10. The fixed field takes its 2 decimals from the PARAMS child and becomes Money of size
  // 2, while the r8 Money subtype gets size 0.
  const std::vector<std::pair<FieldType, int>> tipos{
      {FieldType::String, 10}, {FieldType::String, 10},  {FieldType::String, 3},   {FieldType::Integer, 0},
      {FieldType::Integer, 0}, {FieldType::LargeInt, 0}, {FieldType::Float, 0},    {FieldType::Money, 0},
      {FieldType::Money, 2},   {FieldType::Date, 0},     {FieldType::DateTime, 0}, {FieldType::Time, 0},
      {FieldType::Boolean, 0}, {FieldType::Memo, 0},     {FieldType::Blob, 0}};
  ASSERT_EQ(p.fields.size(), tipos.size());
  for (size_t i = 0; i < tipos.size(); ++i) {
    EXPECT_EQ(p.fields[i].type, tipos[i].first) << i;
    EXPECT_EQ(p.fields[i].size, tipos[i].second) << i;
  }
  EXPECT_TRUE(p.fields[0].required);
  EXPECT_TRUE(p.fields[2].fixedChar);
  ASSERT_EQ(p.rows.size(), 2u);
  // i2 and i4 values both come back as 64-bit integers, and the fixed value 99.5 keeps the single
  // decimal written in the file, as scale 1.
  const std::vector<QVariant> esperado{
      QStringLiteral("Olá"), QStringLiteral("uni"), QStringLiteral("ab "), -2LL, 40000LL, 5000000000LL, 0.25,
      // money is read exactly, as its scaled integer, and times with the
      // ten-thousandths of a second
      QVariant::fromValue(vorda::db::Escalado{123456, 4}), QVariant::fromValue(vorda::db::Escalado{995, 1}),
      QDate(2022, 3, 31),
      QVariant::fromValue(vorda::db::DataHoraExata::de(QDateTime(QDate(2022, 3, 31), QTime(8, 30, 15)))),
      QVariant::fromValue(vorda::db::HoraExata::de(QTime(17, 45))), false, QStringLiteral("a\r\nb"),
      QByteArray("\x00\x01\xff", 3)};
  EXPECT_EQ(p.rows[0].values, esperado);
  EXPECT_EQ(p.rows[1].values[0], QVariant(QStringLiteral("só texto")));
  // A row that omits an attribute leaves that field NULL.
  EXPECT_TRUE(p.rows[1].values[3].isNull());
}

TEST(DataPacket, BrokenFilesAreRefusedAndLeaveTheDatasetEmpty) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString bom = pasta->filePath(QStringLiteral("bom.xml"));
  // A valid packet of every type, used as the base for the truncated case.
  todosOsTipos()->SaveToFile(bom);
  QFile f(bom);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inteiro = f.readAll();

  // Each case gives the bytes written and the reason expected inside the "bad packet" message,
  // which also names the file path.
  const struct {
    const char *caso;
    QByteArray conteudo;
    QString motivo;
  } casos[] = {
      {"truncated", inteiro.left(inteiro.size() * 2 / 3), Texts::PacketTruncated()},
      {"unknown type",
       "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"r16\"/></FIELDS></METADATA>"
       "<ROWDATA/></DATAPACKET>",
       Texts::PacketUnknownType(QStringLiteral("X"), QStringLiteral("r16"))},
      {"not xml", QByteArray("PK\x03\x04 binary \x00\x01", 14), Texts::PacketNotXml()},
      {"empty", QByteArray(), Texts::PacketNotXml()},
      {"bad value",
       "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"D\" fieldtype=\"date\"/></FIELDS></METADATA>"
       "<ROWDATA><ROW D=\"2022-13-45\"/></ROWDATA></DATAPACKET>",
       Texts::PacketBadValue(QStringLiteral("D"), QStringLiteral("2022-13-45"))},
      {"lonely modified row",
       "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"I\" fieldtype=\"i4\"/></FIELDS></METADATA>"
       "<ROWDATA><ROW RowState=\"8\" I=\"1\"/></ROWDATA></DATAPACKET>",
       Texts::PacketBadRowState(QStringLiteral("8"))},
  };
  // Every case reuses the same path, overwriting the previous broken file.
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    const QString caminho = pasta->filePath(QStringLiteral("ruim.xml"));
    escreve(caminho, c.conteudo);
    // A fresh open dataset with three records and three changes, so the checks below show that a
    // failed load empties it instead of leaving its old rows.
    auto aberto = todosOsTipos();
    try {
      aberto->LoadFromFile(caminho);
      ADD_FAILURE() << "loaded";
    } catch (const DataSetError &e) {
      EXPECT_EQ(e.mensagem(), Texts::BadPacket(caminho, c.motivo));
    }
    // After a failed load, a dataset that was open stays open with no rows and no change log,
    // while one that was closed stays closed.
    EXPECT_TRUE(aberto->Active());
    EXPECT_EQ(aberto->RecordCount(), 0);
    EXPECT_EQ(aberto->ChangeCount(), 0);
    ClientDataSet fechado;
    EXPECT_THROW(fechado.LoadFromFile(caminho), DataSetError);
    EXPECT_FALSE(fechado.Active());
  }
}

TEST(DataPacket, ABareFileNameIsLoadedFromTheWorkingFolderOnOpenAndSavedOnClose) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString antes = QDir::currentPath();
  // The working folder changes for the whole process. It is restored at the end only when the test
  // reaches that line.
  QDir::setCurrent(pasta->path());
  {
    ClientDataSet lista;
    lista.setFileName(QStringLiteral("KORVI_EXTRA_ORC.XML"));
    lista.FieldDefs().Add(QStringLiteral("CODIGO"), FieldType::String, 20);
    // With no file under that name, Open makes an empty dataset from the field definitions added
    // just before.
    lista.Open();  // no file yet: opens empty
    EXPECT_EQ(lista.RecordCount(), 0);
    lista.AppendRecord({QStringLiteral("100000101")});
    // Close writes the records to the bare file name, resolved against the working folder. The
    // block then ends the dataset's life.
    lista.Close();
  }
  EXPECT_TRUE(QFile::exists(pasta->filePath(QStringLiteral("KORVI_EXTRA_ORC.XML"))));
  ClientDataSet outra;
  outra.setFileName(QStringLiteral("KORVI_EXTRA_ORC.XML"));
  outra.Open();
  EXPECT_EQ(outra.FieldByName(QStringLiteral("CODIGO"))->AsString(), QStringLiteral("100000101"));
  outra.Close();
  QDir::setCurrent(antes);
}

TEST(DataPacket, SavingReplacesTheWholeFileAndLeavesNothingElseBehind) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("DOC.XML"));
  auto cds = todosOsTipos();
  cds->SaveToFile(arquivo);
  // Gives the file non-default permissions, so the check after the second save shows that the
  // replaced file keeps them.
  ASSERT_TRUE(
      QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
  cds->First();
  cds->Delete();
  cds->SaveToFile(arquivo);

  // Only DOC.XML is left in the folder, so whatever the save writes besides it is gone once the
  // save ends.
  EXPECT_EQ(QDir(pasta->path()).entryList(QDir::Files), QStringList{QStringLiteral("DOC.XML")});
  // The User flags appear because this process owns the file; otherwise these are the owner and
  // group bits set above.
  EXPECT_EQ(QFile::permissions(arquivo), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                             QFileDevice::WriteUser | QFileDevice::ReadGroup);
  ClientDataSet lido;
  lido.LoadFromFile(arquivo);
  EXPECT_EQ(lido.RecordCount(), cds->RecordCount());

  // A folder that does not exist: the error names the file, nothing is made.
  const QString semPasta = pasta->filePath(QStringLiteral("nao/existe/DOC.XML"));
  try {
    cds->SaveToFile(semPasta);
    FAIL() << "saving should fail";
  } catch (const DataSetError &e) {
    EXPECT_EQ(e.mensagem(),
              QStringLiteral("Não foi possível gravar o arquivo \"%1\": Arquivo ou pasta inexistente").arg(semPasta));
  }
  // Listing folders as well shows that the failed save made none of the missing folders.
  EXPECT_EQ(QDir(pasta->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("DOC.XML")});
}

namespace {
// Clears the field definitions first, so the same dataset can be rebuilt. Only a String field gets
// size 20. The pointer is returned so a save can be chained on.
ClientDataSet *umTexto(ClientDataSet &cds, const QString &nome, const QString &valor,
                       FieldType tipo = FieldType::String) {
  cds.FieldDefs().Clear();
  cds.FieldDefs().Add(nome, tipo, tipo == FieldType::String ? 20 : 0);
  cds.CreateDataSet();
  cds.AppendRecord({valor});
  return &cds;
}
}  // namespace

TEST(DataPacket, ATextTheFileCannotCarryFailsTheSaveAndKeepsTheOldFile) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("lista.xml"));
  ClientDataSet bom;
  umTexto(bom, QStringLiteral("NOME"), QStringLiteral("antigo"))->SaveToFile(arquivo);
  struct Caso {
    QString nome, valor;
    FieldType tipo;
    const char *mensagem;
  };
  // The bad characters appear in a String, in a Memo and in a field name. The message gives each
  // one as U+ and four hex digits, including a lone surrogate half.
  const Caso casos[] = {
      {QStringLiteral("NOME"), QStringLiteral("a\x01z"), FieldType::String,
       "o campo 'NOME' contém o caractere U+0001, que o arquivo não comporta"},
      {QStringLiteral("OBS"), QStringLiteral("sino\x07"), FieldType::Memo,
       "o campo 'OBS' contém o caractere U+0007, que o arquivo não comporta"},
      {QStringLiteral("NOME"), QStringLiteral("meio ") + QChar(0xD83D), FieldType::String,
       "o campo 'NOME' contém o caractere U+D83D, que o arquivo não comporta"},
      {QStringLiteral("NOME"), QStringLiteral("x") + QChar(0xFFFF), FieldType::String,
       "o campo 'NOME' contém o caractere U+FFFF, que o arquivo não comporta"},
      {QStringLiteral("NO\x02ME"), QStringLiteral("ok"), FieldType::String,
       "o campo 'NO\x02ME' contém o caractere U+0002, que o arquivo não comporta"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    ClientDataSet cds;
    umTexto(cds, c.nome, c.valor, c.tipo);
    try {
      cds.SaveToFile(arquivo);
      ADD_FAILURE() << "saved";
    } catch (const DataSetError &e) {
      EXPECT_EQ(
          e.mensagem(),
          QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, QString::fromUtf8(c.mensagem)));
    }
    ClientDataSet lido;
    lido.LoadFromFile(arquivo);
    // Every failed save leaves the earlier file readable and still holding "antigo". In the case
    // with the odd field name this works because the file kept the old NOME field.
    EXPECT_EQ(lido.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("antigo"));
    // No temporary file is left beside the old one after a failure.
    EXPECT_EQ(QDir(pasta->path()).entryList(QDir::Files), QStringList{QStringLiteral("lista.xml")});
  }
}

TEST(DataPacket, AFullDiskFailsTheSaveWithItsReasonAndKeepsTheOldFile) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("lista.xml"));
  ClientDataSet bom;
  umTexto(bom, QStringLiteral("NOME"), QStringLiteral("antigo"))->SaveToFile(arquivo);
  // The new packet is written beside the old one, here onto a full device.
  const QString temporario = arquivo + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
  // The save's temporary name is the target, a dot, the process id and ".tmp". Linking that name
  // to /dev/full makes every write to it fail as a full disk would.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), temporario));
  ClientDataSet novo;
  try {
    umTexto(novo, QStringLiteral("NOME"), QStringLiteral("novo"))->SaveToFile(arquivo);
    ADD_FAILURE() << "saved";
  } catch (const DataSetError &e) {
    EXPECT_EQ(e.mensagem(),
              QStringLiteral("Não foi possível gravar o arquivo \"%1\": Sem espaço no disco").arg(arquivo));
  }
  ClientDataSet lido;
  lido.LoadFromFile(arquivo);
  EXPECT_EQ(lido.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("antigo"));
  // System is included in the listing, so a leftover link to the device would show. Only the old
  // file remains.
  EXPECT_EQ(QDir(pasta->path()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("lista.xml")});
}

TEST(DataPacket, WhitespaceOtherScriptsAndOddFieldNamesReadBack) {
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("nomes.xml"));
  // Names with a space, with something shaped like an escape, with a leading digit and colon, with
  // a leading underscore, and outside the basic plane all round-trip. "_x0041_" must come back as
  // it was written.
  const QStringList nomes{QStringLiteral("COM ESPAÇO"), QStringLiteral("_x0041_"), QStringLiteral("1A:B"),
                          QStringLiteral("_X"), QStringLiteral("Ω😀")};
  ClientDataSet cds;
  for (const QString &n : nomes) cds.FieldDefs().Add(n, FieldType::Memo);
  cds.CreateDataSet();
  const QList<QVariant> valores{QStringLiteral("\ttab\r\nlinha "), QStringLiteral("a"), QStringLiteral("b"),
                                QStringLiteral("c"), QStringLiteral("😀 Ω")};
  cds.AppendRecord(valores);
  cds.SaveToFile(arquivo);
  ClientDataSet lido;
  lido.LoadFromFile(arquivo);
  ASSERT_EQ(lido.FieldCount(), nomes.size());
  for (int i = 0; i < nomes.size(); ++i) {
    EXPECT_EQ(lido.Fields(i)->FieldName(), nomes[i]);
    EXPECT_EQ(lido.Fields(i)->Value(), valores[i]) << nomes[i].toStdString();
  }
  // Another writer's escapes read as their characters too.
  escreve(arquivo,
          "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
          "<FIELD attrname=\"A B\" fieldtype=\"string\" WIDTH=\"9\"/>"
          "<FIELD attrname=\"CD\" fieldtype=\"string\" WIDTH=\"9\"/></FIELDS></METADATA>"
          "<ROWDATA><ROW A_x0020_B=\"um\" _x0043_D=\"dois\"/></ROWDATA></DATAPACKET>");
  // The writer escaped the names inside the row attributes. A_x0020_B fills field "A B" and
  // _x0043_D fills CD.
  lido.LoadFromFile(arquivo);
  EXPECT_EQ(lido.Fields(0)->AsString(), QStringLiteral("um"));
  EXPECT_EQ(lido.Fields(1)->AsString(), QStringLiteral("dois"));
}

TEST(DataPacket, RowsThatWouldTakeFarMoreMemoryThanTheFileAreRefused) {
  QByteArray xml = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
  // 1000 declared fields times 3000 empty rows would be three million cells from a file of a few
  // tens of kilobytes.
  for (int i = 0; i < 1000; ++i) xml += "<FIELD attrname=\"F" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
  xml += "</FIELDS></METADATA><ROWDATA>";
  for (int i = 0; i < 3000; ++i) xml += "<ROW/>";
  xml += "</ROWDATA></DATAPACKET>";
  QBuffer b(&xml);
  b.open(QIODevice::ReadOnly);
  try {
    DataPacket::read(b);
    ADD_FAILURE() << "read";
  } catch (const DataSetError &e) {
    EXPECT_EQ(e.mensagem(), QStringLiteral("as linhas ocupariam muito mais memória do que o tamanho do arquivo"));
  }
  // Many fields declared and a few empty rows: refused before the rows'
  // cells are taken, however large the list of fields made the file.
  QByteArray largo = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
  // 20000 fields times 100 rows is two million cells. Here the field list makes up most of the
  // file, and the packet is still refused.
  for (int i = 0; i < 20000; ++i) largo += "<FIELD attrname=\"F" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
  largo += "</FIELDS></METADATA><ROWDATA>";
  for (int i = 0; i < 100; ++i) largo += "<ROW/>";
  largo += "</ROWDATA></DATAPACKET>";
  QBuffer l(&largo);
  l.open(QIODevice::ReadOnly);
  EXPECT_THROW(DataPacket::read(l), DataSetError);
  // A packet of the same fields with its rows filled in is read.
  QByteArray cheio = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
  for (int i = 0; i < 10; ++i) cheio += "<FIELD attrname=\"F" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
  cheio += "</FIELDS></METADATA><ROWDATA>";
  for (int i = 0; i < 3000; ++i) cheio += "<ROW F0=\"1\"/>";
  cheio += "</ROWDATA></DATAPACKET>";
  QBuffer c(&cheio);
  c.open(QIODevice::ReadOnly);
  // Ten fields times 3000 rows, each row with a value, is read in full.
  EXPECT_EQ(DataPacket::read(c).rows.size(), 3000u);
}

namespace {
// A packet of one field and one row holding `texto`.
QByteArray umValor(const char *campo, const QString &texto) {
  // The field attributes are pasted into the FIELD element as given, so DECIMALS and WIDTH appear
  // here as attributes rather than in a PARAMS child.
  return "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"V\" " + QByteArray(campo) +
         "/></FIELDS></METADATA><ROWDATA><ROW V=\"" + texto.toUtf8() + "\"/></ROWDATA></DATAPACKET>";
}
}  // namespace

TEST(DataPacket, ExactNumbersAndTimesReadAsWrittenAndOldMillisecondFilesStillRead) {
  using vorda::db::DataHoraExata;
  using vorda::db::Escalado;
  using vorda::db::HoraExata;
  // At 4 decimals the text is scaled by 10^4, so 922337203685477.5807 becomes 9223372036854775807,
  // the largest qint64.
  const char *fixo4 = "fieldtype=\"fixed\" DECIMALS=\"4\" WIDTH=\"18\"";
  const char *fixo2 = "fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"18\"";
  const char *moeda = "fieldtype=\"r8\" SUBTYPE=\"Money\"";
  const char *hora = "fieldtype=\"time\"";
  const char *momento = "fieldtype=\"dateTime\"";
  const QDate dia(2022, 3, 31);
  const struct {
    const char *campo, *texto;
    QVariant lido;
  } casos[] = {
      {fixo4, "922337203685477.5807", QVariant::fromValue(Escalado{std::numeric_limits<qint64>::max(), 4})},
      {fixo4, "-922337203685477.5808", QVariant::fromValue(Escalado{std::numeric_limits<qint64>::min(), 4})},
      {fixo4, "123456789012345.6789", QVariant::fromValue(Escalado{1234567890123456789, 4})},
      {fixo4, "0.0000", QVariant::fromValue(Escalado{0, 4})},
      {fixo4, "-0.00005", QVariant::fromValue(Escalado{-1, 4})},
      {fixo2, "92233720368547758.07", QVariant::fromValue(Escalado{std::numeric_limits<qint64>::max(), 2})},
      // More decimals than the field keeps: rounded half away from zero.
      {fixo2, "-92233720368547758.0849", QVariant::fromValue(Escalado{std::numeric_limits<qint64>::min(), 2})},
      {moeda, "1.5E3", QVariant::fromValue(Escalado{15000000, 4})},
      {moeda, "-9.223372036854775808E14", QVariant::fromValue(Escalado{std::numeric_limits<qint64>::min(), 4})},
      // Ten-thousandths of a second: four digits after the seconds; the
      // three of earlier files are milliseconds, none a whole second.
      {hora, "10:11:123456", QVariant::fromValue(HoraExata{366723456})},
      {hora, "23:59:599999", QVariant::fromValue(HoraExata{863999999})},
      {hora, "00:00:000001", QVariant::fromValue(HoraExata{1})},
      {hora, "10:11:12345", QVariant::fromValue(HoraExata{366723450})},
      {hora, "10:11:12", QVariant::fromValue(HoraExata{366720000})},
      {momento, "20220331T23:59:599999", QVariant::fromValue(DataHoraExata{dia, HoraExata{863999999}})},
      {momento, "20220331T00:00:000001", QVariant::fromValue(DataHoraExata{dia, HoraExata{1}})},
      {momento, "20220331T08:30:15123", QVariant::fromValue(DataHoraExata{dia, HoraExata{306151230}})},
      {momento, "20220331T08:30:15", QVariant::fromValue(DataHoraExata{dia, HoraExata{306150000}})},
      {momento, "20220331", QVariant::fromValue(DataHoraExata{dia, HoraExata{0}})},
      {momento, "00010101T00:00:00000", QVariant::fromValue(DataHoraExata{QDate(1, 1, 1), HoraExata{0}})},
      // What no field can hold is refused, naming the field and the text.
      {fixo4, "922337203685477.5808", QVariant()},
      {fixo4, "-922337203685477.58085", QVariant()},
      {fixo2, "1e400", QVariant()},
      {moeda, "nan", QVariant()},
      {fixo4, "1.2.3", QVariant()},
      {hora, "10:11:1234567", QVariant()},
      {hora, "24:00:00000", QVariant()},
      {momento, "20220331T10:11:12.3456", QVariant()},
  };
  // Each case reads a one-value packet. A null expected value marks text that must be refused,
  // with the message naming field V and the text.
  for (const auto &c : casos) {
    SCOPED_TRACE(c.texto);
    QByteArray xml = umValor(c.campo, QString::fromLatin1(c.texto));
    QBuffer b(&xml);
    b.open(QIODevice::ReadOnly);
    // Worked numbers for the other cases: "-0.00005" is -0.5 ten-thousandths and rounds away from
    // zero to -1. "-922337203685477.58085" rounds to one past the qint64 minimum and is refused.
    // "1.5E3" Money becomes 1500 × 10^4 = 15000000.
    if (c.lido.isNull()) {
      try {
        DataPacket::read(b);
        ADD_FAILURE() << "read";
      } catch (const DataSetError &e) {
        EXPECT_EQ(e.mensagem(), Texts::PacketBadValue(QStringLiteral("V"), QString::fromLatin1(c.texto)));
      }
      continue;
    }
    // Times count ten-thousandths of a second. "10:11:123456" is 36672 s × 10000 + 3456 =
    // 366723456. With three digits after the seconds, as in "10:11:12345", the digits are
    // milliseconds: 345 ms adds 3450.
    const DataPacket::Packet p = DataPacket::read(b);
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].values[0], c.lido);
  }
}
