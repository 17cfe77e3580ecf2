// A generation run against the database alone. Creates a throw-away year
// database of the size asked for, runs the court-file groups through the
// generation data module (its window controls built but never shown), then
// runs the same statements on the plain database layer, fetching every value.
// Prints both times (best of five) and their ratio.
//
//   generation [managing units] [bank accounts]      (default 500 20000)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "bench/LeituraSimples.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogos.h"

namespace {

// Message boxes answer at once.
class SemDialogos : public vorda::ui::Dialogos {
 public:
  int mostra(const vorda::ui::PedidoDialogo &) override { return vorda::ui::mrOk; }
};

// The year's data: entity 1 (town hall) owns every unit and account.
void preencheAno(vorda::db::Connection &c, int unidades, int contas) {
  const auto bloco = [&c](const QString &corpo) { vorda::db::executeAndCommit(c, "EXECUTE BLOCK AS " + corpo); };
  vorda::db::executeAndCommit(c, QStringLiteral(
      "INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
      "VALUES ('2022', 'PREFEITURA MUNICIPAL DE CARGA', 'Carga', 'Prefeito de Carga', '0201')"));
  vorda::db::executeAndCommit(c, QStringLiteral(
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_TCE, CGC, ENDERECO, BAIRRO, CEP, FONE, EMAIL_EMPRESA) "
      "VALUES (1, 'PREFEITURA MUNICIPAL DE CARGA', 1, '01', '12.345.678/0001-95', 'PRAÇA CENTRAL, 1', 'CENTRO', "
      "'12345-000', '(11) 3333-1000', 'carga@carga.gov.br')"));
  vorda::db::executeAndCommit(c, QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"));
  // Twenty units per organ; four budget records per unit; two managers per
  // unit, one of them an ordering officer starting in January.
  bloco(QStringLiteral(
      "DECLARE I INTEGER = 0; DECLARE O VARCHAR(3); DECLARE U VARCHAR(2); BEGIN "
      "WHILE (I < %1) DO BEGIN "
      "O = LPAD(TRUNC(I / 20), 3, '0'); U = LPAD(MOD(I, 20), 2, '0'); "
      "IF (MOD(I, 20) = 0) THEN BEGIN "
      "  INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', :O, 'SECRETARIA MUNICIPAL ' || :O); "
      "  INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO) VALUES (:I, 1, '01', :O); END "
      "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) "
      "VALUES ('01', :O, :U, 'UNIDADE GESTORA NÚMERO ' || :I, 'U' || :I, LPAD(:I + 1, 4, '0'), MOD(:I, 900), "
      "DATEADD(:I DAY TO DATE '1990-01-01')); "
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I, 1, '01', :O, :U, 'N'); "
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I + 1, 1, '01', :O, :U, 'N'); "
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I + 2, 1, '01', :O, :U, 'N'); "
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I + 3, 1, '01', :O, :U, 'N'); "
      "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, DT_FIM, CARGO) "
      "VALUES (2 * :I, 'U' || :I, LPAD(:I, 11, '0'), 'ORDENADOR DA UNIDADE ' || :I, '1', 'N', 'E', "
      "'E' || :I, DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), NULL, '03'); "
      "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, DT_FIM, CARGO) "
      "VALUES (2 * :I + 1, 'U' || :I, LPAD(:I + 1, 11, '0'), 'RESPONSÁVEL DA UNIDADE ' || :I, '2', 'C', 'J', "
      "'P' || :I, DATE '2021-03-01', DATE '2024-12-31', '31'); "
      "I = I + 1; END END").arg(unidades));
  // Bank accounts of January (every fifth of kind 2), and one extra-budget
  // account per ten bank accounts, with its expenditure and revenue records.
  bloco(QStringLiteral(
      "DECLARE I INTEGER = 0; BEGIN "
      "WHILE (I < %1) DO BEGIN "
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, RECUR, "
      "COD_RELACIONAMENTO_TCE, PODERCC, ORGAOCC) VALUES (LPAD(:I, 12, '0'), 1, LPAD(MOD(:I, 300) + 1, 3, '0'), "
      "MOD(:I, 9000) || '-' || MOD(:I, 10), :I || '-' || MOD(:I, 7), "
      "DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), 100 + :I * 1.25, 'CC', "
      "IIF(MOD(:I, 5) = 0, '312110100', '111110201'), 'CONTA DE MOVIMENTO ' || :I, MOD(:I, 90), '01', "
      "LPAD(MOD(:I, %2), 3, '0')); "
      "IF (MOD(:I, 10) = 0) THEN BEGIN "
      "  INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO, SALDO_INICIAL) VALUES (1, :I, "
      "  '2188' || LPAD(:I, 5, '0'), IIF(MOD(:I, 70) = 0, '218810104', '2188' || LPAD(:I, 5, '0')), "
      "  'CONSIGNAÇÃO ' || :I, :I * 0.5); "
      "  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (10000000 + :I, 1, 'S', :I); "
      "  INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (10000000 + :I, 1, 'S', :I); END "
      "I = I + 1; END END").arg(contas).arg(std::max(1, unidades / 20)));
}

// The run's statements, as the data module lists them in its SQL memo: each
// one follows a "-- ####" header line.
QStringList instrucoesDoMemo(const QString &memo) {
  QStringList sqls;
  const QStringList linhas = memo.split(QLatin1Char('\n'));
  for (int i = 0; i + 2 < linhas.size(); ++i)
    if (linhas[i].startsWith(QStringLiteral("-- ####"))) sqls << linhas[i + 2];
  return sqls;
}

// The statements alone: prepare, execute, every value of every row.
double soBanco(vorda::db::Connection &c, const QStringList &sqls, qint64 &linhas) {
  QElapsedTimer t;
  t.start();
  linhas = 0;
  for (const QString &sql : sqls) linhas += bench::LeTudo(c, sql);
  return double(t.nsecsElapsed()) / 1e6;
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
    mes.addItems({QStringLiteral("00 - Gerar Orçamento"), QStringLiteral("01 - Janeiro")});
    mes.setCurrentIndex(1);
    responsavel.addItems({QStringLiteral("PR - Prefeitura"), QStringLiteral("CA - Câmara Municipal"),
                          QStringLiteral("UG - Unidades Gestoras")});
    responsavel.setCurrentIndex(0);
    envio.addItem(QStringLiteral("X - Padrão"));
    balancete.addItem(QStringLiteral("C - Balancete Consolidado"));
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
  QApplication app(argc, argv);
  const int unidades = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 500;
  const int contas = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 20000;
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  SemDialogos semDialogos;
  vorda::ui::Dialogos::instala(&semDialogos);
  try {
    // The program folder with its Pluv.ini and the year's database.
    const QString programa = dir.filePath(QStringLiteral("programa/"));
    const QString dados = dir.filePath(QStringLiteral("dados/"));
    const QString saida = dir.filePath(QStringLiteral("saida"));
    QDir().mkpath(programa);
    QDir().mkpath(dados + QStringLiteral("ARQ2022"));
    QDir().mkpath(saida);
    QFile ini(programa + QStringLiteral("Pluv.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return 1;
    ini.write(QStringLiteral("[PLUV]\r\nano=2022\r\nServidor=\r\nCaminho_Base_Dados=%1\r\n").arg(dados).toLatin1());
    ini.close();
    vorda::db::ConnectParams p;
    p.database = dados + QStringLiteral("ARQ2022/PLUV2022.FDB");
    vorda::db::createFromScripts(p, {QStringLiteral(VORDA_DB_DIR "/schema")});
    {
      vorda::db::Connection c;
      c.params() = p;
      QElapsedTimer carga;
      carga.start();
      preencheAno(c, unidades, contas);
      std::printf("year filled:               %.1f s\n", double(carga.elapsed()) / 1000.0);
    }

    DefineDiretorioPrograma(programa);
    AnoExercicio = QStringLiteral("2022");
    Tdm tdm;
    Janela janela;
    TDM_GerarArquivos m;
    m.Tela = janela.tela(saida);
    m.VerificaSeFaz = [](const QString &, const QString &) { return true; };
    for (QCheckBox &g : janela.grupos) g.setChecked(false);
    janela.grupos[0].setChecked(true);  // BAS
    m.MesChange(janela.mes.currentText());
    m.CboMesSim = janela.mes.currentText();
    m.ComboResponsavel = janela.responsavel.currentText();
    m.ComboTipoEnvio = janela.envio.currentText();
    m.ComboTipoBalancete = janela.balancete.currentText();
    m.EdMunicipio = janela.municipio.text();
    m.EdEmpresa = janela.empresa.text();

    double motor = 1e18, banco = 1e18;
    qint64 linhasBanco = 0;
    int linhasArquivos = 0;
    for (int rodada = 0; rodada < 5; ++rodada) {
      QElapsedTimer t;
      t.start();
      m.Gerar();
      motor = std::min(motor, double(t.nsecsElapsed()) / 1e6);
      linhasArquivos = 0;
      for (m.CdsLista->First(); !m.CdsLista->Eof(); m.CdsLista->Next())
        linhasArquivos += m.CdsLista->FieldByName(QStringLiteral("LINHAS"))->AsInteger();
      // The builders' statements and those the run itself sends: the revenue
      // unit's codes, the entities and the managers.
      QStringList sqls = instrucoesDoMemo(janela.memo.toPlainText());
      sqls << QStringLiteral("SELECT VORDA_REC, SUBSTRING(CADCLI.VORDA_REC FROM 3 FOR 4) AS orgao, "
                             "SUBSTRING(CADCLI.VORDA_REC FROM 1 FOR 2) AS unidade FROM CADCLI")
           << QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = 1")
           << QStringLiteral("SELECT * FROM KORVI_GEST");
      banco = std::min(banco, soBanco(tdm.Conexao, sqls, linhasBanco));
    }
    std::printf("managing units, accounts:  %d, %d\n", unidades, contas);
    std::printf("lines written:             %d (%lld rows read)\n", linhasArquivos, static_cast<long long>(linhasBanco));
    std::printf("errors logged:             %d\n", m.ErrosGeral);
    std::printf("generation run (BAS):      %.1f ms\n", motor);
    std::printf("statements alone:          %.1f ms\n", banco);
    std::printf("ratio (run / statements):  %.2f\n", motor / banco);
    vorda::ui::Dialogos::instala(nullptr);
    DefineDiretorioPrograma(QString());
    return motor / banco < 1.3 ? 0 : 2;
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "database error: %s\n", e.mensagem().toUtf8().constData());
    return 1;
  } catch (const GeracaoAbandonada &) {
    std::fprintf(stderr, "the run was abandoned\n");
    return 1;
  }
}
