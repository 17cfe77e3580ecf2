// Values at the limits of each exact type (NUMERIC as its scaled integer,
// TIME and TIMESTAMP with ten-thousandths of a second) keep every digit
// through a datapacket file and back to the database, and order, find and
// tell apart the rows they key.
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <limits>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/db/ValorExato.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::db::DataHoraExata;
using vorda::db::Escalado;
using vorda::db::HoraExata;
using vorda::test::DbFixture;

namespace {

const QString kTabela = QStringLiteral(
    "CREATE TABLE EXATO (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), N4 NUMERIC(18,4), N2 NUMERIC(18,2), "
    "G BIGINT, H TIME, TS TIMESTAMP)");

// One value per row: the column, the literal the database is given, and the
// text the datapacket file holds for it.
struct Limite {
  const char *coluna, *literal, *noArquivo;
};
const Limite kLimites[] = {
    {"N4", "922337203685477.5807", "922337203685477.5807"},
    {"N4", "-922337203685477.5808", "-922337203685477.5808"},
    {"N4", "123456789012345.6789", "123456789012345.6789"},
    {"N4", "-123456789012345.6789", "-123456789012345.6789"},
    {"N4", "-0.0001", "-0.0001"},
    {"N4", "0", "0.0000"},
    {"N2", "92233720368547758.07", "92233720368547758.07"},
    {"N2", "-92233720368547758.08", "-92233720368547758.08"},
    {"N2", "0", "0.00"},
    {"G", "-9223372036854775808", "-9223372036854775808"},
    {"G", "9223372036854775807", "9223372036854775807"},
    {"H", "TIME '00:00:00.0000'", "00:00:00000"},
    {"H", "TIME '00:00:00.0001'", "00:00:000001"},
    {"H", "TIME '10:11:12.3456'", "10:11:123456"},
    {"H", "TIME '10:11:12.3450'", "10:11:12345"},
    {"H", "TIME '23:59:59.9999'", "23:59:599999"},
    {"TS", "TIMESTAMP '2022-03-31 00:00:00.0000'", "20220331T00:00:00000"},
    {"TS", "TIMESTAMP '2022-03-31 00:00:00.0001'", "20220331T00:00:000001"},
    {"TS", "TIMESTAMP '2022-03-31 23:59:59.9999'", "20220331T23:59:599999"},
    {"TS", "TIMESTAMP '0001-01-01 00:00:00.0000'", "00010101T00:00:00000"},
    {"TS", "TIMESTAMP '9999-12-31 23:59:59.9999'", "99991231T23:59:599999"},
};

QStringList inserts() {
  QStringList out{kTabela};
  int id = 0;
  for (const Limite &l : kLimites)
    out << QStringLiteral("INSERT INTO EXATO (ID, NOME, %1) VALUES (%2, 'x', %3)")
               .arg(QLatin1String(l.coluna))
               .arg(++id)
               .arg(QLatin1String(l.literal));
  return out;
}

// Every row as the database keeps it, as text: "ID NOME N4 N2 G H TS".
QString noBanco(DbFixture &db) {
  return db
      .scalar(QStringLiteral(
          "SELECT LIST(ID || ' ' || NOME || ' ' || COALESCE(CAST(N4 AS VARCHAR(30)), '-') || ' ' || "
          "COALESCE(CAST(N2 AS VARCHAR(30)), '-') || ' ' || COALESCE(CAST(G AS VARCHAR(30)), '-') || ' ' || "
          "COALESCE(CAST(H AS VARCHAR(20)), '-') || ' ' || COALESCE(CAST(TS AS VARCHAR(30)), '-'), '|') "
          "FROM (SELECT * FROM EXATO ORDER BY ID)"))
      .toString();
}

// The value of `coluna` in the row of each ID, as the file's current rows
// (no RowState, or 8) hold it.
QHash<QString, QString> noArquivo(const QString &caminho, const QString &coluna) {
  QFile f(caminho);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader x(&f);
  QHash<QString, QString> out;
  while (!x.atEnd()) {
    if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("ROW")) {
      const auto a = x.attributes();
      if (a.value(QLatin1String("RowState")) != QLatin1String("1") && a.hasAttribute(coluna))
        out.insert(a.value(QLatin1String("ID")).toString(), a.value(coluna).toString());
    }
  }
  return out;
}

std::unique_ptr<ClientDataSet> dataSet(DbFixture &db) {
  auto cds = std::make_unique<ClientDataSet>(db.connection());
  cds->setCommandText(QStringLiteral("SELECT * FROM EXATO ORDER BY ID"));
  return cds;
}

std::string erros(const ClientDataSet &cds) {
  std::string out;
  for (const UpdateError &e : cds.UpdateErrors()) out += e.message.toStdString() + "; ";
  return out;
}

}  // namespace

TEST(ValoresExatos, NosLimitesDeCadaTipoPassamPeloArquivoEVoltamABaseSemMudar) {
  DbFixture db(inserts());
  const QString antes = noBanco(db);
  auto pasta = vorda::test::novaPastaTemporaria();
  const QString arquivo = pasta->filePath(QStringLiteral("exato.xml"));

  // Read from the database, every row changed (the file keeps the originals
  // for the where clause) and saved.
  auto lido = dataSet(db);
  lido->Open();
  for (lido->First(); !lido->Eof(); lido->Next()) {
    lido->Edit();
    lido->FieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("y"));
    lido->Post();
  }
  lido->SaveToFile(arquivo);
  int id = 0;
  for (const Limite &l : kLimites) {
    SCOPED_TRACE(l.literal);
    EXPECT_EQ(noArquivo(arquivo, QLatin1String(l.coluna)).value(QString::number(++id)), QLatin1String(l.noArquivo));
  }

  // Loaded back, the change log finds every row by its original values.
  auto recarregado = dataSet(db);
  recarregado->LoadFromFile(arquivo);
  ASSERT_EQ(recarregado->RecordCount(), int(std::size(kLimites)));
  EXPECT_EQ(recarregado->ApplyUpdates(0), 0) << erros(*recarregado);
  QString esperado = antes;
  esperado.replace(QStringLiteral(" x "), QStringLiteral(" y "));
  EXPECT_EQ(noBanco(db), esperado);

  // Saved unchanged and loaded again, each row is found once more.
  recarregado->SaveToFile(arquivo);
  auto deNovo = dataSet(db);
  deNovo->LoadFromFile(arquivo);
  for (deNovo->First(); !deNovo->Eof(); deNovo->Next()) {
    deNovo->Edit();
    deNovo->FieldByName(QStringLiteral("NOME"))->setValue(QStringLiteral("x"));
    deNovo->Post();
  }
  EXPECT_EQ(deNovo->ApplyUpdates(0), 0) << erros(*deNovo);
  EXPECT_EQ(noBanco(db), antes);
}

namespace {

QVariant moeda(qint64 valor) { return QVariant::fromValue(Escalado{valor, 4}); }
QVariant hora(quint32 fracoes) { return QVariant::fromValue(HoraExata{fracoes}); }
QVariant momento(int dia, quint32 fracoes) {
  return QVariant::fromValue(DataHoraExata{QDate(2022, 3, 30).addDays(dia), HoraExata{fracoes}});
}
constexpr quint32 kDia = 864000000;  // ten-thousandths of a second in a day
constexpr qint64 kMaximo = std::numeric_limits<qint64>::max(), kMinimo = std::numeric_limits<qint64>::min();

// Key values in ascending order, neighbours one unit apart where a double
// or a millisecond cannot tell them apart.
struct Chaves {
  const char *tipo;
  FieldType campo;
  std::vector<QVariant> valores;
  int tamanho = 0;  // a money field's decimals (0: the default four)
  // The keys looked up, when given otherwise than stored (valores[i]'s own).
  std::vector<QVariant> buscas = {};
};

// An amount of two decimals held as stored, and the same whole amount as an
// integer key.
QVariant reais(qint64 inteiro) { return QVariant::fromValue(Escalado{inteiro * 100, 2}); }

const std::vector<Chaves> &chaves() {
  static const std::vector<Chaves> c{
      {"money",
       FieldType::Money,
       {moeda(kMinimo), moeda(kMinimo + 1), moeda(-1234567890123456789), moeda(-1234567890123456788), moeda(-1),
        moeda(0), moeda(1), moeda(1234567890123456788), moeda(1234567890123456789), moeda(kMaximo - 1),
        moeda(kMaximo)}},
      {"money of two decimals looked up by integers",
       FieldType::Money,
       {reais(-kMaximo / 100), reais(-9007199254740993), reais(-9007199254740992), reais(-1), reais(0), reais(1),
        reais(9007199254740992), reais(9007199254740993), reais(kMaximo / 100 - 1), reais(kMaximo / 100)},
       2,
       {qint64(-kMaximo / 100), qint64(-9007199254740993), qint64(-9007199254740992), -1, 0, 1,
        qint64(9007199254740992), qint64(9007199254740993), qint64(kMaximo / 100 - 1), qint64(kMaximo / 100)}},
      {"time", FieldType::Time, {hora(0), hora(1), hora(367323455), hora(367323456), hora(kDia - 2), hora(kDia - 1)}},
      {"timestamp",
       FieldType::DateTime,
       {momento(0, kDia - 1), momento(1, 0), momento(1, 1), momento(1, 367323455), momento(1, 367323456),
        momento(1, kDia - 1), momento(2, 0)}},
  };
  return c;
}

// Neighbours appended the wrong way round: (1, 0, 3, 2, ...).
std::vector<size_t> ordemDeEntrada(size_t n) {
  std::vector<size_t> out;
  for (size_t i = 0; i < n; i += 2) {
    if (i + 1 < n) out.push_back(i + 1);
    out.push_back(i);
  }
  return out;
}

// ID i holds valores[i].
std::unique_ptr<ClientDataSet> comChaves(const Chaves &c, bool unica) {
  auto cds = std::make_unique<ClientDataSet>();
  cds->FieldDefs().Add(QStringLiteral("ID"), FieldType::Integer);
  cds->FieldDefs().Add(QStringLiteral("K"), c.campo, c.tamanho);
  if (unica) {
    cds->IndexDefs().Add(QStringLiteral("UNICA"), QStringLiteral("K")).unique = true;
    cds->setIndexName(QStringLiteral("UNICA"));
  }
  cds->CreateDataSet();
  for (size_t i : ordemDeEntrada(c.valores.size())) cds->AppendRecord({qint64(i), c.valores[i]});
  return cds;
}

}  // namespace

TEST(ValoresExatos, ChavesNosLimitesOrdenamAchamESeDistinguem) {
  for (const Chaves &c : chaves()) {
    SCOPED_TRACE(c.tipo);
    const int n = int(c.valores.size());
    auto cds = comChaves(c, false);
    cds->setIndexFieldNames(QStringLiteral("K"));
    QList<int> ordem, esperada;
    for (cds->First(); !cds->Eof(); cds->Next()) ordem << cds->FieldByName(QStringLiteral("ID"))->AsInteger();
    for (int i = 0; i < n; ++i) esperada << i;
    EXPECT_EQ(ordem, esperada);

    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      const QVariant &chave = c.buscas.empty() ? c.valores[size_t(i)] : c.buscas[size_t(i)];
      cds->First();
      EXPECT_TRUE(cds->FindKey({chave}));
      EXPECT_EQ(cds->FieldByName(QStringLiteral("ID"))->AsInteger(), i);
      cds->First();
      EXPECT_TRUE(cds->Locate(QStringLiteral("K"), chave));
      EXPECT_EQ(cds->FieldByName(QStringLiteral("ID"))->AsInteger(), i);
      // Set as the key, the field would hold the row's own value.
      EXPECT_EQ(cds->FieldByName(QStringLiteral("K"))->convert(chave), c.valores[size_t(i)]);
    }

    // A unique index takes every one of them, and refuses only a repeat.
    std::unique_ptr<ClientDataSet> unica;
    try {
      unica = comChaves(c, true);
    } catch (const DataSetError &e) {
      ADD_FAILURE() << e.mensagem().toStdString();
      continue;
    }
    EXPECT_EQ(unica->RecordCount(), n);
    for (const QVariant &repetida : {c.valores.front(), c.valores.back()}) {
      try {
        unica->AppendRecord({qint64(n), repetida});
        ADD_FAILURE() << "a repeated key was taken";
      } catch (const DataSetError &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Key violation"));
        unica->Cancel();
      }
    }
  }
}

TEST(ValoresExatos, MoedaDigitadaAchaASuaLinhaPelaChave) {
  // Typed digits reach the key exactly: through a double both would be
  // 922337203685477.6.
  ClientDataSet cds;
  cds.FieldDefs().Add(QStringLiteral("ID"), FieldType::Integer);
  cds.FieldDefs().Add(QStringLiteral("VALOR"), FieldType::Money);
  cds.CreateDataSet();
  cds.AppendRecord({1, QStringLiteral("922337203685477,5807")});
  cds.AppendRecord({2, QStringLiteral("922337203685477,5806")});
  cds.setIndexFieldNames(QStringLiteral("VALOR"));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
  ASSERT_TRUE(cds.FindKey({QStringLiteral("922337203685477,5807")}));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
  ASSERT_TRUE(cds.Locate(QStringLiteral("VALOR"), QStringLiteral("922337203685477,5806")));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
}
