// Loading a large result: the plain database layer against a client dataset.
// Creates a throw-away database, fills it with 200,000 rows, then times
// fetching every value with a statement and opening a client dataset on the
// same select (best of three runs each) and prints both with their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/LeituraSimples.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {
constexpr int kRows = 200000;
const QString kSelect = QStringLiteral("SELECT ID, NOME, VALOR, DATA, CODIGO, OBS FROM CARGA");

double fetchPlain(vorda::db::Connection &c) {
  QElapsedTimer t;
  t.start();
  const qint64 rows = bench::LeTudo(c, kSelect);
  if (rows != kRows) std::fprintf(stderr, "plain fetch read %lld rows\n", static_cast<long long>(rows));
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double loadDataSet(vorda::db::Connection &c) {
  QElapsedTimer t;
  t.start();
  vorda::data::ClientDataSet cds(c);
  cds.setCommandText(kSelect);
  cds.Open();
  const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
  if (cds.RecordCount() != kRows) std::fprintf(stderr, "dataset loaded %d rows\n", cds.RecordCount());
  return ms;
}
}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  try {
    vorda::db::ConnectParams p;
    p.database = dir.filePath(QStringLiteral("bench.fdb"));
    vorda::db::Connection::createDatabase(p);
    vorda::db::Connection c;
    c.params() = p;
    vorda::db::runScript(
        c, QStringLiteral("CREATE TABLE CARGA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), VALOR NUMERIC(15,2), "
                          "DATA DATE, CODIGO CHAR(10), OBS VARCHAR(40));\n"));
    vorda::db::executeAndCommit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                          "WHILE (I < %1) DO BEGIN "
                          "INSERT INTO CARGA VALUES (:I, 'Nome de pessoa número ' || :I, :I * 1.25, "
                          "DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), LPAD(:I, 10, '0'), "
                          "IIF(MOD(:I, 3) = 0, NULL, 'Observação ' || :I)); "
                          "I = I + 1; END END")
               .arg(kRows));

    double plain = 1e18, data = 1e18;
    for (int run = 0; run < 3; ++run) {
      plain = std::min(plain, fetchPlain(c));
      data = std::min(data, loadDataSet(c));
    }
    std::printf("rows:                      %d\n", kRows);
    std::printf("plain database layer:      %.1f ms\n", plain);
    std::printf("client dataset load:       %.1f ms\n", data);
    std::printf("ratio (dataset / plain):   %.2f\n", data / plain);
    return data / plain < 1.5 ? 0 : 2;
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "database error: %s\n", e.mensagem().toUtf8().constData());
    return 1;
  }
}
