// The payroll import against the database alone. Writes a month of payroll
// files (100,000 lines across the nine files by default) into a throw-away
// year, imports them through the import window's own path, then inserts the
// same rows with one prepared statement per table in one transaction. Prints
// both times, their ratio and the peak memory.
//
//   payroll_import [lines]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "bench/Programa.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/text/LayoutFolha.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Widgets.h"
#include "registries/folha/UImportaFolha.h"

namespace {

// One line of a file: every field a short value, quoted where the layout
// writes text.
QByteArray Linha(const vorda::text::LayoutFolha &l, int n) {
  QByteArray linha;
  for (size_t i = 0; i < l.campos.size(); ++i) {
    if (i) linha += ',';
    const auto &c = l.campos[i];
    QByteArray valor =
        QByteArray(c.coluna) == "DTREFEDOCU" ? QByteArray("202203") : QByteArray::number(n % 9973 + int(i));
    if (c.forma == vorda::text::FormaFolha::Armazenado) linha += valor;
    else linha += '"' + valor + '"';
  }
  return linha + "\r\n";
}

double Ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int total = argc > 1 ? std::max(9, atoi(argv[1])) : 100000;
  QTemporaryDir dir;
  bench::SemDialogos semDialogos;
  vorda::ui::Dialogos::instala(&semDialogos);
  try {
    const bench::Programa programa = bench::CriaPrograma(dir, {QStringLiteral(VORDA_DB_DIR "/schema")});
    const QString folha = dir.filePath(QStringLiteral("folha/"));
    QDir().mkpath(folha);

    // The files: AF and AP take most lines, as a real month does.
    const int pesos[9] = {20, 1, 1, 1, 1, 5, 1, 1, 69};
    int linhasPorArquivo[9];
    for (int i = 0; i < 9; ++i) linhasPorArquivo[i] = std::max(1, total * pesos[i] / 100);
    for (int i = 0; i < 9; ++i) {
      const auto &l = vorda::text::LayoutsFolha()[i];
      QFile f(folha + l.nomeArquivo(QStringLiteral("202203")));
      if (!f.open(QIODevice::WriteOnly)) return 1;
      for (int n = 0; n < linhasPorArquivo[i]; ++n) f.write(Linha(l, n));
    }
    int linhas = 0;
    for (int n : linhasPorArquivo) linhas += n;

    DefineDiretorioPrograma(programa.pasta);
    Tdm tdm;
    double janela = 0;
    {
      TfrmImportaFolha importa;
      importa.Mexer = QStringLiteral("2022");
      importa.EdCaminho->setText(folha);
      importa.Combomes->setCurrentIndex(2);
      QElapsedTimer t;
      t.start();
      importa.BitImportarClick();
      janela = Ms(t);
    }

    // The same rows with one prepared insert per table, in one transaction.
    for (const auto &l : vorda::text::LayoutsFolha())
      vorda::db::executeAndCommit(tdm.Conexao, QStringLiteral("DELETE FROM %1").arg(QLatin1String(l.tabela)));
    QElapsedTimer t;
    t.start();
    {
      vorda::db::Transaction tr(tdm.Conexao);
      for (int i = 0; i < 9; ++i) {
        const auto &l = vorda::text::LayoutsFolha()[i];
        QStringList colunas, marcas;
        for (const auto &c : l.campos) colunas << QLatin1String(c.coluna), marcas << QStringLiteral("?");
        vorda::db::Statement st(
            tdm.Conexao, tr,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(l.tabela), colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))));
        for (int n = 0; n < linhasPorArquivo[i]; ++n) {
          for (size_t c = 0; c < l.campos.size(); ++c)
            st.set(int(c), QByteArray(l.campos[c].coluna) == "DTREFEDOCU" ? QStringLiteral("202203")
                                                                          : QString::number(n % 9973 + int(c)));
          st.execute();
        }
      }
      tr.commit();
    }
    const double banco = Ms(t);
    struct rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("lines %d\nimport window: %10.1f ms\nbulk insert:   %10.1f ms\nratio:         %10.2f\n", linhas, janela,
                banco, janela / banco);
    std::printf("peak memory:   %10.0f MB\n", double(uso.ru_maxrss) / 1024.0);
    DefineDiretorioPrograma(QString());
    vorda::ui::Dialogos::instala(nullptr);
    return 0;
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "database error: %s\n", e.mensagem().toUtf8().constData());
    return 1;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
