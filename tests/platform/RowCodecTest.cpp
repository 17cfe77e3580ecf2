// Rows kept compact: every value a dataset keeps comes back with its type
// and value, and the dataset reads its current record's values afresh
// whenever they change.
#include <gtest/gtest.h>

#include <QDateTime>
#include <limits>

#include "platform/data/ClientDataSet.h"
#include "platform/data/RowCodec.h"
#include "platform/db/ValorExato.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::db::DataHoraExata;
using vorda::db::Escalado;
using vorda::db::HoraExata;

// Every value is encoded into a single row and read back twice, once through decodeAll and once
// field by field through value(row, i), so both read paths are held to the same originals.
TEST(RowCodec, EveryKindOfValueComesBackWithItsType) {
  // Runs before any Escalado, DataHoraExata or HoraExata value below is built, encoded or
  // compared.
  vorda::db::registraValoresExatos();
  // Accented text that stays inside Latin-1, next to the "Preço" entry that does not.
  const QString longo = QStringLiteral("Pagamento referente à nota fiscal de serviços nº 12");
  // Positions used below: 5 is the 300-character text, 14 is -0.0, 17 is Escalado{-5, 4} and 21 is
  // the invalid QDate; 127/128 and the 32- and 64-bit limits sit on integer size boundaries.
  const std::vector<QVariant> valores = {
      QVariant(),
      QVariant(QString()),
      QVariant(QStringLiteral("SP")),
      QVariant(longo),
      QVariant(QStringLiteral("Preço – 10 €")),  // outside Latin-1
      QVariant(QString(300, QLatin1Char('x'))),
      QVariant(qint64(0)),
      QVariant(qint64(-1)),
      QVariant(qint64(127)),
      QVariant(qint64(128)),
      QVariant(qint64(-2147483648LL)),
      QVariant(std::numeric_limits<qint64>::min()),
      QVariant(std::numeric_limits<qint64>::max()),
      QVariant(0.0),
      QVariant(-0.0),
      QVariant(1234.5678),
      QVariant::fromValue(Escalado{123456789, 2}),
      QVariant::fromValue(Escalado{-5, 4}),
      QVariant::fromValue(Escalado{0, 0}),
      QVariant(QDate(2022, 3, 31)),
      QVariant(QDate(1899, 12, 30)),
      QVariant(QDate()),
      QVariant::fromValue(DataHoraExata{QDate(2022, 1, 1), HoraExata{0}}),
      QVariant::fromValue(DataHoraExata{QDate(2022, 12, 31), HoraExata{863999999}}),
      QVariant::fromValue(HoraExata{0}),
      QVariant::fromValue(HoraExata{452311234}),
      QVariant(true),
      QVariant(false),
      QVariant(QByteArray()),
      QVariant(QByteArray("\x00\x01\xff bytes", 9)),
      QVariant(QDateTime(QDate(2022, 5, 6), QTime(7, 8, 9, 10))),
      QVariant(QTime(23, 59, 59, 999)),
      QVariant(42),  // a plain int keeps its type too
  };
  // Because of the 0xEE byte, the row begins at offset 1, so size() and count() must measure from
  // the pointer they are given; encode appends after the existing byte.
  std::vector<rowcodec::Byte> bytes{0xEE};  // a row may start anywhere
  rowcodec::encode(valores, bytes);
  const rowcodec::Byte *row = bytes.data() + 1;
  // The row's reported size equals exactly what encode appended, so nothing follows the row.
  EXPECT_EQ(rowcodec::size(row), bytes.size() - 1);
  ASSERT_EQ(rowcodec::count(row), valores.size());
  const std::vector<QVariant> lidos = rowcodec::decodeAll(row);
  for (size_t i = 0; i < valores.size(); ++i) {
    SCOPED_TRACE(i);
    // Checking the type catches a value that only compares equal after conversion, such as the
    // plain int 42 coming back as qint64.
    EXPECT_EQ(lidos[i].typeId(), valores[i].typeId());
    EXPECT_EQ(lidos[i].isNull(), valores[i].isNull());
    EXPECT_EQ(lidos[i], valores[i]);
    EXPECT_EQ(rowcodec::value(row, i), valores[i]);
  }
  // Signs and ranges that equality alone would not tell apart.
  EXPECT_TRUE(std::signbit(lidos[14].toDouble()));
  EXPECT_EQ(lidos[17].value<Escalado>().escala, 4);
  EXPECT_FALSE(lidos[21].toDate().isValid());
  EXPECT_EQ(lidos[5].toString().size(), 300);
}

// Pins the encoded length of each case; for example "São Paulo" is 9 characters and is expected to
// take 10 bytes, even with ã in it.
TEST(RowCodec, SmallValuesTakeFewBytes) {
  // NULL, empty text, zero and false are one byte; a short text one byte
  // more than its characters; a date four bytes.
  const std::vector<std::pair<QVariant, size_t>> casos = {
      {QVariant(), 1},
      {QVariant(QString()), 1},
      {QVariant(qint64(0)), 1},
      {QVariant(false), 1},
      {QVariant(QStringLiteral("São Paulo")), 10},
      {QVariant(qint64(1000000)), 4},
      {QVariant(QDate(2022, 3, 31)), 4},
      {QVariant::fromValue(Escalado{123456789, 2}), 6},
  };
  for (const auto &[valor, tamanho] : casos) {
    SCOPED_TRACE(valor.toString().toStdString());
    // A fresh vector per case, so its size is this row alone.
    std::vector<rowcodec::Byte> bytes;
    rowcodec::encode({valor}, bytes);
    // The subtraction removes one byte for the leading field count of a one-field row.
    EXPECT_EQ(bytes.size() - 1, tamanho);  // past the field count
  }
}

namespace {
// Three rows appended out of CODIGO order, with one name outside Latin-1 and a null VALOR in the
// third.
std::unique_ptr<ClientDataSet> pessoas() {
  auto cds = std::make_unique<ClientDataSet>();
  cds->FieldDefs().Add(QStringLiteral("CODIGO"), FieldType::Integer);
  cds->FieldDefs().Add(QStringLiteral("NOME"), FieldType::String, 20);
  cds->FieldDefs().Add(QStringLiteral("VALOR"), FieldType::Money, 2);
  cds->CreateDataSet();
  for (const auto &l : QList<QList<QVariant>>{{3, QStringLiteral("Émile"), 1.5},
                                              {1, QStringLiteral("Ana – €"), 2.25},
                                              {2, QStringLiteral("bruno"), QVariant()}})
    cds->AppendRecord(l);
  // Makes the appended rows the original state, so CancelUpdates later returns to them instead of
  // removing them.
  cds->MergeChangeLog();
  return cds;
}
}  // namespace

TEST(RowCodec, TheCurrentRecordIsReadAgainWhenItsValuesChange) {
  auto cds = pessoas();
  Field *nome = cds->FieldByName(QStringLiteral("NOME"));
  Field *valor = cds->FieldByName(QStringLiteral("VALOR"));
  cds->First();
  EXPECT_EQ(nome->AsString(), QStringLiteral("Émile"));
  cds->Edit();
  nome->setAsString(QStringLiteral("Emílio"));
  valor->Clear();
  cds->Post();
  EXPECT_EQ(nome->AsString(), QStringLiteral("Emílio"));
  EXPECT_TRUE(valor->IsNull());
  // After Post and before any merge, OldValue still gives the value from before the edit.
  EXPECT_EQ(nome->OldValue(), QVariant(QStringLiteral("Émile")));
  // Drops the edit, so the same Field objects must show the original name and 1.5 again.
  cds->CancelUpdates();
  EXPECT_EQ(nome->AsString(), QStringLiteral("Émile"));
  EXPECT_EQ(valor->AsFloat(), 1.5);
  // New rows in the place of the old ones are not read as the old ones.
  cds->EmptyDataSet();
  // "Zé" and 9.99 match no earlier row, so a stale read of the old values would show.
  cds->AppendRecord({9, QStringLiteral("Zé"), 9.99});
  cds->First();
  EXPECT_EQ(nome->AsString(), QStringLiteral("Zé"));
  EXPECT_EQ(valor->AsFloat(), 9.99);
}

TEST(RowCodec, IndexesLocateAndFiltersReadTextsInPlace) {
  auto cds = pessoas();
  // The expected order puts "Ana – €" before "bruno" before "Émile".
  cds->setIndexFieldNames(QStringLiteral("NOME"));
  QStringList ordem;
  for (cds->First(); !cds->Eof(); cds->Next()) ordem << cds->FieldByName(QStringLiteral("NOME"))->AsString();
  EXPECT_EQ(ordem, (QStringList{QStringLiteral("Ana – €"), QStringLiteral("bruno"), QStringLiteral("Émile")}));
  EXPECT_TRUE(cds->FindKey({QStringLiteral("bruno")}));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 2);
  // "ANA" matches only as a case-insensitive prefix of "Ana – €".
  EXPECT_TRUE(cds->Locate(QStringLiteral("NOME"), QStringLiteral("ANA"),
                          LocateOption::CaseInsensitive | LocateOption::PartialKey));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 1);
  // With no options, "emile" differs from "Émile" in both case and accent, so it is not found.
  EXPECT_FALSE(cds->Locate(QStringLiteral("NOME"), QStringLiteral("emile")));
  // A null key finds the row whose VALOR is null, which is bruno with code 2.
  EXPECT_TRUE(cds->Locate(QStringLiteral("VALOR"), QVariant()));
  EXPECT_EQ(cds->FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 2);
  // Only "Émile" contains a lowercase 'e', so a single record passes and becomes current.
  cds->setFilter([](const RecordRef &r) { return r.asString(QStringLiteral("NOME")).contains(QLatin1Char('e')); });
  cds->setFiltered(true);
  EXPECT_EQ(cds->RecordCount(), 1);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Émile"));
}
