// Values at the limits of each exact type (NUMERIC as its scaled integer,
// TIME and TIMESTAMP with ten-thousandths of a second) order, find and tell
// apart the rows they key.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/db/ValorExato.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::db::DataHoraExata;
using vorda::db::Escalado;
using vorda::db::HoraExata;

namespace {}  // namespace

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
};

const std::vector<Chaves> &chaves() {
  static const std::vector<Chaves> c{
      {"money",
       FieldType::Money,
       {moeda(kMinimo), moeda(kMinimo + 1), moeda(-1234567890123456789), moeda(-1234567890123456788), moeda(-1),
        moeda(0), moeda(1), moeda(1234567890123456788), moeda(1234567890123456789), moeda(kMaximo - 1),
        moeda(kMaximo)}},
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
  cds->FieldDefs().Add(QStringLiteral("K"), c.campo);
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
      cds->First();
      EXPECT_TRUE(cds->FindKey({c.valores[size_t(i)]}));
      EXPECT_EQ(cds->FieldByName(QStringLiteral("ID"))->AsInteger(), i);
      cds->First();
      EXPECT_TRUE(cds->Locate(QStringLiteral("K"), c.valores[size_t(i)]));
      EXPECT_EQ(cds->FieldByName(QStringLiteral("ID"))->AsInteger(), i);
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
