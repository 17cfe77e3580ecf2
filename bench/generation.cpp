// A generation run against the database alone. Creates a throw-away year
// database of the size asked for (each group fills its tables, bench/carga),
// runs the court-file groups one at a time through the generation data
// module (its window controls built but never shown), then runs the same
// statements on the plain database layer, fetching every value. Prints, per
// group and in total, both times (best of three), their ratio and the peak
// memory (per group: the highest resident size while the group ran).
//
//   generation [units] [accounts] [commitments] [receipts] [agents] [dotations] [GROUP...]
//   (defaults, a large municipality: 2000 20000 50000 200000 20000 5000; a
//   group name such as ORC runs only the named groups)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/LeituraSimples.h"
#include "bench/Programa.h"
#include "bench/carga/Carga.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/Dialogos.h"

namespace {

// The run's statements, as the data module lists them in its SQL memo: each
// one follows a "-- ####" header line and a blank line, and runs to the blank
// line before the next header.
QStringList instrucoesDoMemo(const QString &memo) {
  QStringList sqls;
  const QStringList linhas = memo.split(QLatin1Char('\n'));
  for (int i = 0; i + 2 < linhas.size(); ++i) {
    if (!linhas[i].startsWith(QStringLiteral("-- ####"))) continue;
    QStringList sql;
    int j = i + 2;
    for (; j < linhas.size(); ++j) {
      if (j + 1 < linhas.size() && linhas[j] == QLatin1String(" ") &&
          linhas[j + 1].startsWith(QStringLiteral("-- ####")))
        break;
      sql << linhas[j];
    }
    sqls << sql.join(QLatin1Char('\n'));
    i = j - 1;
  }
  return sqls;
}

// The statements alone: prepare, execute, every value of every row.
double soBanco(vorda::db::Connection &c, const QStringList &sqls, qint64 &linhas) {
  QElapsedTimer t;
  t.start();
  linhas = 0;
  for (const QString &sql : sqls) {
    const qint64 antes = t.nsecsElapsed();
    linhas += bench::LeTudo(c, sql);
    // A statement that takes a large share of a run is worth naming.
    const double ms = double(t.nsecsElapsed() - antes) / 1e6;
    if (ms > 1000) std::fprintf(stderr, "slow statement (%.0f ms):\n%s\n", ms, sql.left(600).toUtf8().constData());
  }
  return double(t.nsecsElapsed()) / 1e6;
}

// The highest resident size of the process since the last call, in MB:
// read from the kernel's high-water mark, which is then reset.
double picoDeMemoria() {
  double kb = 0;
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmHWM:", 0) == 0) kb = std::stod(linha.substr(6));
  std::ofstream("/proc/self/clear_refs") << "5";
  return kb / 1024.0;
}

struct Janela {
  QTabWidget abas;
  QWidget paginas[4];
  QLabel contaErros, status, nome;
  QProgressBar total, parcial;
  QLineEdit municipio, empresa, caminho;
  QComboBox mes, responsavel, envio, balancete, xml, filtroErro;
  QCheckBox consolidar, todos, xmlCaixa;
  QCheckBox grupos[14];
  QPlainTextEdit memo;
  QPushButton gera, etiqueta, oficio, visualizar, parar;

  TTELA tela(const QString &pasta) {
    for (QWidget &p : paginas) abas.addTab(&p, QString());
    mes.addItems(ItensMesSIM());
    mes.setCurrentIndex(1);
    responsavel.addItems(ItensResponsavel());
    responsavel.setCurrentIndex(0);
    envio.addItems(ItensTipoEnvio());
    balancete.addItems(ItensTipoBalancete());
    municipio.setText(QStringLiteral("123"));
    empresa.setText(QStringLiteral("1"));
    caminho.setText(pasta);
    TTELA t;
    t.PgGeral = &abas;
    t.TabErros = &paginas[2];
    t.LabContaErros = &contaErros;
    t.ProgTotal = &total;
    t.ProgParcial = &parcial;
    t.Status = &status;
    t.EdMunicipio = &municipio;
    t.EdEmpresa = &empresa;
    t.CboMesSIM = &mes;
    t.ComboResponsavel = &responsavel;
    t.ComboTipoEnvio = &envio;
    t.ComboTipoBalancete = &balancete;
    t.CheckConsolidar = &consolidar;
    t.EdCaminho = &caminho;
    t.Memo1 = &memo;
    t.BtnGeraArq = &gera;
    t.BtnEtiqueta = &etiqueta;
    t.BtnOficio = &oficio;
    t.BtnVisualizar = &visualizar;
    t.BitParar = &parar;
    QCheckBox **caixas[] = {&t.CheckBAS, &t.CheckORC, &t.CheckBAL, &t.CheckDCR, &t.CheckLCO, &t.CheckOSC, &t.CheckDCD,
                            &t.CheckCRD, &t.CheckOUT, &t.CheckOSE, &t.CheckCPF, &t.CheckRPP, &t.CheckPAT, &t.CheckCTR};
    for (int i = 0; i < 14; ++i) *caixas[i] = &grupos[i];
    t.LblNome = &nome;
    t.CheckTOD = &todos;
    t.ComboXML = &xml;
    t.CheckBoxXML = &xmlCaixa;
    t.ComboFiltroErro = &filtroErro;
    return t;
  }
};

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  vorda::ui::Aplicacao app(argc, argv);
  bench::Tamanho tamanho;
  int *medidas[] = {&tamanho.unidades, &tamanho.contas,  &tamanho.empenhos,
                    &tamanho.receitas, &tamanho.agentes, &tamanho.dotacoes};
  QList<GrupoTCE> escolhidos;
  int posicao = 0;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    bool numero = false;
    const int n = arg.toInt(&numero);
    if (numero && posicao < 6) *medidas[posicao++] = std::max(1, n);
    else if (const GrupoArquivosTCE *g = GrupoPorExtensao(arg)) escolhidos << g->grupo;
    else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      return 1;
    }
  }
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  // VORDA_BENCH_KEEP=1 leaves the year's database behind, to look into.
  if (qEnvironmentVariableIntValue("VORDA_BENCH_KEEP")) {
    dir.setAutoRemove(false);
    std::fprintf(stderr, "kept in %s\n", dir.path().toLocal8Bit().constData());
  }
  bench::SemDialogos semDialogos;
  vorda::ui::Dialogos::instala(&semDialogos);
  try {
    // The program folder with its Pluv.ini and the year's database.
    const bench::Programa programa = bench::CriaPrograma(dir, {QStringLiteral(VORDA_DB_DIR "/schema")});
    const QString saida = dir.filePath(QStringLiteral("saida"));
    QDir().mkpath(saida);
    {
      vorda::db::Connection c;
      c.params() = programa.banco;
      QElapsedTimer carga;
      carga.start();
      for (const bench::GrupoDeCarga &g : bench::GruposDeCarga()) g.preenche(c, tamanho);
      bench::AtualizaEstatisticas(c);
      std::printf("year filled:               %.1f s\n", double(carga.elapsed()) / 1000.0);
    }
    std::printf("units %d, accounts %d, commitments %d, receipts %d, agents %d, dotations %d\n", tamanho.unidades,
                tamanho.contas, tamanho.empenhos, tamanho.receitas, tamanho.agentes, tamanho.dotacoes);

    DefineDiretorioPrograma(programa.pasta);
    AnoExercicio = QStringLiteral("2022");
    Tdm tdm;
    Janela janela;
    TDM_GerarArquivos m;
    m.Tela = janela.tela(saida);
    m.VerificaSeFaz = [](const QString &, const QString &) { return true; };

    // Best of three rounds; VORDA_BENCH_RODADAS asks for more (to profile).
    const int rodadas = std::max(3, qEnvironmentVariableIntValue("VORDA_BENCH_RODADAS"));
    double motorTotal = 0, bancoTotal = 0, piorRazao = 0, picoTotal = 0;
    std::printf("%-6s %10s %12s %12s %7s %9s\n", "group", "lines", "run ms", "db ms", "ratio", "peak MB");
    picoDeMemoria();
    for (const GrupoArquivosTCE &grupo : GruposTCE()) {
      if (!escolhidos.isEmpty() && !escolhidos.contains(grupo.grupo)) continue;
      for (int i = 0; i < 14; ++i) janela.grupos[i].setChecked(GruposTCE()[i].grupo == grupo.grupo);
      m.MesChange(janela.mes.currentText());
      for (int i = 0; i < 14; ++i) janela.grupos[i].setChecked(GruposTCE()[i].grupo == grupo.grupo);
      m.CopiaEscolhas();

      double motor = 1e18, banco = 1e18;
      qint64 linhasBanco = 0;
      int linhasArquivos = 0;
      for (int rodada = 0; rodada < rodadas; ++rodada) {
        janela.memo.clear();
        QElapsedTimer t;
        t.start();
        m.Gerar();
        motor = std::min(motor, double(t.nsecsElapsed()) / 1e6);
        linhasArquivos = 0;
        for (m.CdsLista->First(); !m.CdsLista->Eof(); m.CdsLista->Next())
          linhasArquivos += m.CdsLista->FieldByName(QStringLiteral("LINHAS"))->AsInteger();
        // The builders' statements and those the run itself sends: the
        // revenue unit's codes, the entities and, when a file carried one,
        // the managers.
        QStringList sqls = instrucoesDoMemo(janela.memo.toPlainText());
        sqls << QStringLiteral(
                    "SELECT VORDA_REC, SUBSTRING(CADCLI.VORDA_REC FROM 3 FOR 4) AS orgao, "
                    "SUBSTRING(CADCLI.VORDA_REC FROM 1 FOR 2) AS unidade FROM CADCLI")
             << QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = 1");
        if (m.LeuGestores()) sqls << QString::fromLatin1(TDM_GerarArquivos::kConsultaGestores);
        banco = std::min(banco, soBanco(tdm.Conexao, sqls, linhasBanco));
      }
      motorTotal += motor;
      bancoTotal += banco;
      piorRazao = std::max(piorRazao, motor / banco);
      const double pico = picoDeMemoria();
      picoTotal = std::max(picoTotal, pico);
      std::printf("%-6s %10d %12.1f %12.1f %7.2f %9.0f\n", grupo.extensao.toLatin1().constData(), linhasArquivos, motor,
                  banco, motor / banco, pico);
    }
    // The high-water mark was reset at every group: the run's peak is the
    // highest of theirs.
    std::printf("%-6s %10s %12.1f %12.1f %7.2f %9.0f\n", "total", "", motorTotal, bancoTotal, motorTotal / bancoTotal,
                picoTotal);
    std::printf("worst group ratio:         %.2f\n", piorRazao);
    vorda::ui::Dialogos::instala(nullptr);
    DefineDiretorioPrograma(QString());
    return 0;
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "database error: %s\n", e.mensagem().toUtf8().constData());
    return 1;
  } catch (const GeracaoAbandonada &) {
    std::fprintf(stderr, "the run was abandoned\n");
    return 1;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
