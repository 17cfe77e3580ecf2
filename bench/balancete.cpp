// The expenditure balance table alone: a year of dotations and movements
// (default 5,000 dotations and 200,000 movements), the table built three
// times on it (best time), then the same at half the size. Prints the time,
// the statements issued and the rows, and the ratio of the two times.
//
//   balancete [dotations] [movements]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/Programa.h"
#include "bench/carga/Carga.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "generation/UBalanceteDespesa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/ui/Aplicacao.h"

namespace {

struct Medida {
  double ms = 0;
  int instrucoes = 0;
  int linhas = 0;
};

// A throw-away year with `dotacoes` dotations and `movimentos` movements;
// the table built on it three times.
Medida mede(int dotacoes, int movimentos) {
  QTemporaryDir dir;
  if (!dir.isValid()) throw std::runtime_error("no temporary folder");
  const bench::Programa programa = bench::CriaPrograma(dir, {QStringLiteral(VORDA_DB_DIR "/schema")});
  {
    vorda::db::Connection c;
    c.params() = programa.banco;
    vorda::db::executeAndCommit(
        c, QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
    bench::PreencheDotacoes(c, dotacoes, movimentos);
    bench::AtualizaEstatisticas(c);
  }

  DefineDiretorioPrograma(programa.pasta);
  AnoExercicio = QStringLiteral("2022");
  Medida m;
  {
    Tdm tdm;
    vorda::data::ClientDataSet quadro;
    DataInicialBalancete = QStringLiteral("'01.06.2022'");
    DataFinalBalancete = QStringLiteral("'30.06.2022'");
    m.ms = 1e18;
    for (int rodada = 0; rodada < 3; ++rodada) {
      QElapsedTimer t;
      t.start();
      TBalanceteDespesa::GeraQuadro(quadro, QStringLiteral("1"));
      m.ms = std::min(m.ms, double(t.nsecsElapsed()) / 1e6);
    }
    m.instrucoes = TBalanceteDespesa::Instrucoes();
    m.linhas = quadro.RecordCount();
  }
  DefineDiretorioPrograma(QString());
  return m;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  vorda::ui::Aplicacao app(argc, argv);
  const int dotacoes = argc > 1 ? std::max(2, atoi(argv[1])) : 5000;
  const int movimentos = argc > 2 ? std::max(4, atoi(argv[2])) : 200000;
  try {
    const Medida cheio = mede(dotacoes, movimentos);
    const Medida metade = mede(dotacoes / 2, movimentos / 2);
    std::printf("%-28s %10s %12s %8s\n", "size", "ms", "statements", "rows");
    std::printf("%-28s %10.1f %12d %8d\n",
                QStringLiteral("%1 dotations / %2 movements").arg(dotacoes).arg(movimentos).toLatin1().constData(),
                cheio.ms, cheio.instrucoes, cheio.linhas);
    std::printf(
        "%-28s %10.1f %12d %8d\n",
        QStringLiteral("%1 dotations / %2 movements").arg(dotacoes / 2).arg(movimentos / 2).toLatin1().constData(),
        metade.ms, metade.instrucoes, metade.linhas);
    std::printf("time ratio full / half:      %.2f\n", cheio.ms / metade.ms);
    return 0;
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "database error: %s\n", e.mensagem().toUtf8().constData());
    return 1;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
