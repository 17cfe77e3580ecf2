// A generation run against the database alone. Creates a throw-away year
// database of the size asked for (each group fills its tables, bench/carga),
// runs the whole delivery (every group ticked, as a user runs it) through
// the generation data module (its window controls built but never shown),
// then runs the same statements on the plain database layer, fetching every
// value. The run and this replay alternate (run, replay, run, replay, ...,
// three rounds or VORDA_BENCH_RODADAS), so that both meet the same caches.
// Prints, per group and in total, the median over the rounds of both times
// and of their ratio (each round's run over its own replay), each with its
// spread (lowest to highest, in per cent of the median), and the peak memory
// (per group: the highest resident size while the group ran). A group's time
// is its steps' share of the run; what the run does outside the groups
// (choices, entities, side files, cover letter, label) shows as its own row
// and counts in the total.
//
//   generation [units] [accounts] [commitments] [receipts] [agents] [dotations] [GROUP...]
//   (defaults, a large municipality: 2000 20000 50000 200000 20000 5000; a
//   group name such as ORC ticks only the named groups)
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
#include <vector>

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
// one follows a "-- ####" header line (which names its file's code) and a
// blank line, and runs to the blank line before the next header.
struct Instrucao {
  QString codigo;  // "101"
  QString sql;
};
QList<Instrucao> instrucoesDoMemo(const QString &memo) {
  QList<Instrucao> instrucoes;
  const QStringList linhas = memo.split(QLatin1Char('\n'));
  const QString cabecalho = QStringLiteral("-- ############ ");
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
    const QString titulo = linhas[i].mid(cabecalho.size());
    instrucoes.append({titulo.left(titulo.indexOf(QStringLiteral(" - "))), sql.join(QLatin1Char('\n'))});
    i = j - 1;
  }
  return instrucoes;
}

// One statement alone: prepare, execute, every value of every row; in ms.
double soBanco(vorda::db::Connection &c, const QString &sql) {
  QElapsedTimer t;
  t.start();
  bench::LeTudo(c, sql);
  const double ms = double(t.nsecsElapsed()) / 1e6;
  // A statement that takes a large share of a run is worth naming.
  if (ms > 1000) std::fprintf(stderr, "slow statement (%.0f ms):\n%s\n", ms, sql.left(600).toUtf8().constData());
  return ms;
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

// A figure over the rounds: its median and its spread, the distance from the
// lowest to the highest value in per cent of the median.
struct Resumo {
  double mediana = 0, dispersao = 0;
};
Resumo Resume(std::vector<double> valores) {
  Resumo r;
  if (valores.empty()) return r;
  std::sort(valores.begin(), valores.end());
  const size_t n = valores.size();
  r.mediana = n % 2 ? valores[n / 2] : (valores[n / 2 - 1] + valores[n / 2]) / 2;
  if (r.mediana > 0) r.dispersao = (valores.back() - valores.front()) / r.mediana * 100;
  return r;
}

// The ratio of each round's run to its own replay.
std::vector<double> Razoes(const std::vector<double> &motor, const std::vector<double> &banco) {
  std::vector<double> r;
  for (size_t i = 0; i < motor.size(); ++i) r.push_back(banco[i] > 0 ? motor[i] / banco[i] : 0);
  return r;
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

    // Every chosen group ticked; the month's change first, as the window
    // does, since it ticks the month's groups itself.
    m.MesChange(janela.mes.currentText());
    for (int i = 0; i < 14; ++i)
      janela.grupos[i].setChecked(escolhidos.isEmpty() || escolhidos.contains(GruposTCE()[i].grupo));
    m.CopiaEscolhas();

    // Per group (0 to 13, in the window's order) and the run's own work (14).
    constexpr int kProprio = 14;
    const auto indice = [](GrupoTCE g) {
      for (int i = 0; i < 14; ++i)
        if (GruposTCE()[i].grupo == g) return i;
      return kProprio;
    };
    struct Medida {
      std::vector<double> motor, banco;  // one per round
      double pico = 0;
      int linhas = 0;
      bool rodou = false;
    };
    Medida medidas[kProprio + 1];
    std::vector<double> motorTotal, bancoTotal;
    double picoTotal = 0;

    // Three rounds of a run and its replay; VORDA_BENCH_RODADAS asks for more
    // (to profile, or for a steadier median).
    const int rodadas = std::max(3, qEnvironmentVariableIntValue("VORDA_BENCH_RODADAS"));
    for (int rodada = 0; rodada < rodadas; ++rodada) {
      double motor[kProprio + 1] = {}, banco[kProprio + 1] = {};
      QElapsedTimer t;
      int atual = kProprio, gestores = kProprio;
      qint64 inicio = 0;
      // The time between two steps' starts goes to the group that ran; the
      // memory is read outside both.
      m.AoIniciarEtapa = [&](const EtapaTCE *etapa) {
        const qint64 agora = t.nsecsElapsed();
        if (atual != kProprio) {
          motor[atual] += double(agora - inicio) / 1e6;
          medidas[atual].pico = std::max(medidas[atual].pico, picoDeMemoria());
          medidas[atual].rodou = true;
          if (gestores == kProprio && m.LeuGestores()) gestores = atual;
        } else {
          picoTotal = std::max(picoTotal, picoDeMemoria());
        }
        atual = etapa ? indice(etapa->grupo) : kProprio;
        inicio = t.nsecsElapsed();
      };
      janela.memo.clear();
      picoDeMemoria();
      t.start();
      m.Gerar();
      const double total = double(t.nsecsElapsed()) / 1e6;
      picoTotal = std::max(picoTotal, picoDeMemoria());
      m.AoIniciarEtapa = nullptr;
      double nosGrupos = 0;
      for (int i = 0; i < kProprio; ++i) nosGrupos += motor[i];
      motor[kProprio] = total - nosGrupos;

      int linhas[kProprio + 1] = {};
      for (m.CdsLista->First(); !m.CdsLista->Eof(); m.CdsLista->Next()) {
        const QString descricao = m.CdsLista->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        const ArquivoTCE *a = ArquivoPorCodigo(descricao.left(descricao.indexOf(QLatin1Char('-'))));
        linhas[a ? indice(a->grupo) : kProprio] += m.CdsLista->FieldByName(QStringLiteral("LINHAS"))->AsInteger();
      }

      // The builders' statements, each to its file's group, and those the run
      // itself sends: the revenue unit's codes, the entities and, when a
      // file carried one, the managers (to the group that read them).
      for (const Instrucao &i : instrucoesDoMemo(janela.memo.toPlainText())) {
        const ArquivoTCE *a = ArquivoPorCodigo(i.codigo);
        banco[a ? indice(a->grupo) : kProprio] += soBanco(tdm.Conexao, i.sql);
      }
      banco[kProprio] += soBanco(tdm.Conexao, QString::fromLatin1(TDM_GerarArquivos::kConsultaUnidadeReceita));
      banco[kProprio] += soBanco(tdm.Conexao, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = 1"));
      if (m.LeuGestores())
        banco[gestores] += soBanco(tdm.Conexao, QString::fromLatin1(TDM_GerarArquivos::kConsultaGestores));

      double bancoRodada = 0;
      for (int i = 0; i <= kProprio; ++i) {
        medidas[i].motor.push_back(motor[i]);
        medidas[i].banco.push_back(banco[i]);
        medidas[i].linhas = linhas[i];
        bancoRodada += banco[i];
      }
      motorTotal.push_back(total);
      bancoTotal.push_back(bancoRodada);
    }

    // Each figure as its median and, after "±", its spread in per cent.
    std::printf("%d rounds of run and replay; median ± spread (lowest to highest, %% of the median)\n", rodadas);
    std::printf("%-6s %10s %18s %18s %13s %9s\n", "group", "lines", "run ms", "db ms", "ratio", "peak MB");
    const auto linha = [](const char *nome, const QString &linhas, const Resumo &motor, const Resumo &banco,
                          const Resumo *razao, const QString &pico) {
      const QString r = razao
                            ? QStringLiteral("%1 ±%2%").arg(razao->mediana, 0, 'f', 2).arg(razao->dispersao, 3, 'f', 0)
                            : QStringLiteral("-");
      std::printf("%-6s %10s %11.1f ±%3.0f%% %11.1f ±%3.0f%% %13s %9s\n", nome, linhas.toLatin1().constData(),
                  motor.mediana, motor.dispersao, banco.mediana, banco.dispersao, r.toUtf8().constData(),
                  pico.toLatin1().constData());
    };
    double piorRazao = 0;
    for (int i = 0; i < kProprio; ++i) {
      const Medida &g = medidas[i];
      if (!g.rodou) continue;
      const Resumo razao = Resume(Razoes(g.motor, g.banco));
      piorRazao = std::max(piorRazao, razao.mediana);
      picoTotal = std::max(picoTotal, g.pico);
      linha(GruposTCE()[i].extensao.toLatin1().constData(), QString::number(g.linhas), Resume(g.motor), Resume(g.banco),
            &razao, QString::number(g.pico, 'f', 0));
    }
    // Outside the groups: fixed work of every run, whatever its size.
    linha("(run)", QString(), Resume(medidas[kProprio].motor), Resume(medidas[kProprio].banco), nullptr, QString());
    const Resumo razaoTotal = Resume(Razoes(motorTotal, bancoTotal));
    linha("total", QString(), Resume(motorTotal), Resume(bancoTotal), &razaoTotal, QString::number(picoTotal, 'f', 0));
    std::printf("worst group ratio (median): %.2f\n", piorRazao);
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
