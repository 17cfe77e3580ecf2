// Loading a large result: the plain database layer against a client dataset.
// Creates a throw-away database, fills it with rows of typical columns
// (integer, texts of several lengths, NUMERIC, DATE, TIMESTAMP, NULLs),
// then, five times each, times fetching every value with a statement and
// opening a client dataset on the same select, and prints the medians with
// their spread, their ratio, and the resident memory the open dataset adds
// per row beside the bytes of the row's values.
//
//   dataset_load [rows]   (default 200000)
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/LeituraSimples.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {
constexpr int kRodadas = 5;
const QString kSelect =
    QStringLiteral("SELECT ID, NOME, SIGLA, CODIGO, OBS, HISTORICO, VALOR, DATA, MOMENTO, QUANTIDADE FROM CARGA");

// Resident bytes of the process, with freed memory handed back first, so
// what remains is what is held.
double residente() {
  malloc_trim(0);
  long paginas = 0, residentes = 0;
  std::ifstream("/proc/self/statm") >> paginas >> residentes;
  return double(residentes) * double(sysconf(_SC_PAGESIZE));
}

// The bytes of the values as the database keeps them: a text its
// characters, any other type its column's size, a NULL nothing.
double bytesDosValores(vorda::db::Connection &c) {
  vorda::db::Leitura q(c, kSelect);
  vorda::db::Statement &s = q.linhas();
  double bytes = 0;
  while (s.next()) {
    for (int i = 0; i < s.columnCount(); ++i) {
      const QVariant v = s.get(i);
      if (v.isNull()) continue;
      bytes += s.column(i).type == vorda::db::ColumnType::Text ? double(v.toString().size()) : s.column(i).size;
    }
  }
  return bytes;
}

double fetchPlain(vorda::db::Connection &c, qint64 &linhas) {
  QElapsedTimer t;
  t.start();
  linhas = bench::LeTudo(c, kSelect);
  return double(t.nsecsElapsed()) / 1e6;
}

struct Carga {
  double ms = 0, bytesPorLinha = 0;
};

Carga loadDataSet(vorda::db::Connection &c, int esperado) {
  const double antes = residente();
  QElapsedTimer t;
  t.start();
  vorda::data::ClientDataSet cds(c);
  cds.setCommandText(kSelect);
  cds.Open();
  Carga r;
  r.ms = double(t.nsecsElapsed()) / 1e6;
  r.bytesPorLinha = (residente() - antes) / double(esperado);
  if (cds.RecordCount() != esperado) std::fprintf(stderr, "dataset loaded %d rows\n", cds.RecordCount());
  return r;
}

struct Resumo {
  double mediana, minimo, maximo;
};
Resumo resume(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v.front(), v.back()};
}
void imprime(const char *nome, const Resumo &r, const char *unidade) {
  std::printf("%-28s %9.1f %s   (%.1f - %.1f)\n", nome, r.mediana, unidade, r.minimo, r.maximo);
}
}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const int linhas = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200000;
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  try {
    vorda::db::ConnectParams p;
    p.database = dir.filePath(QStringLiteral("bench.fdb"));
    vorda::db::Connection::createDatabase(p);
    vorda::db::Connection c;
    c.params() = p;
    vorda::db::runScript(
        c, QStringLiteral("CREATE TABLE CARGA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), SIGLA CHAR(2), "
                          "CODIGO CHAR(10), OBS VARCHAR(40), HISTORICO VARCHAR(200), VALOR NUMERIC(15,2), "
                          "DATA DATE, MOMENTO TIMESTAMP, QUANTIDADE INTEGER);\n"));
    // Names and histories of several lengths, a third of the notes NULL,
    // an empty history in every fifth row, some NULL quantities.
    vorda::db::executeAndCommit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                          "WHILE (I < %1) DO BEGIN "
                          "INSERT INTO CARGA VALUES (:I, 'Nome de pessoa número ' || :I, "
                          "IIF(MOD(:I, 2) = 0, 'SP', 'PR'), LPAD(:I, 10, '0'), "
                          "IIF(MOD(:I, 3) = 0, NULL, 'Observação ' || :I), "
                          "IIF(MOD(:I, 5) = 0, '', LEFT('Pagamento referente ao empenho ' || :I || "
                          "' da nota fiscal de serviços prestados no mês', 20 + MOD(:I, 60))), :I * 1.25, "
                          "DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
                          "DATEADD(MOD(:I, 86400) SECOND TO TIMESTAMP '2022-01-01 00:00:00'), "
                          "IIF(MOD(:I, 4) = 0, NULL, MOD(:I, 1000))); "
                          "I = I + 1; END END")
               .arg(linhas));

    std::vector<double> plain, data, memoria;
    qint64 lidas = 0;
    const double bytes = bytesDosValores(c);
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
      plain.push_back(fetchPlain(c, lidas));
      if (lidas != linhas) std::fprintf(stderr, "plain fetch read %lld rows\n", static_cast<long long>(lidas));
      const Carga carga = loadDataSet(c, linhas);
      data.push_back(carga.ms);
      memoria.push_back(carga.bytesPorLinha);
    }
    std::vector<double> razoes;
    for (int i = 0; i < kRodadas; ++i) razoes.push_back(data[i] / plain[i]);
    const double valores = bytes / double(linhas);
    const Resumo mem = resume(memoria);
    std::printf("rows:                        %d (median of %d runs, min - max)\n", linhas, kRodadas);
    imprime("plain database layer:", resume(plain), "ms");
    imprime("client dataset load:", resume(data), "ms");
    std::printf("%-28s %9.2f     (%.2f - %.2f)\n", "ratio (dataset / plain):", resume(razoes).mediana,
                resume(razoes).minimo, resume(razoes).maximo);
    std::printf("%-28s %9.1f bytes\n", "values per row:", valores);
    imprime("dataset memory per row:", mem, "bytes");
    std::printf("%-28s %9.2f\n", "memory / values:", mem.mediana / valores);
    return 0;
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "database error: %s\n", e.mensagem().toUtf8().constData());
    return 1;
  }
}
