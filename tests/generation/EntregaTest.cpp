// The whole delivery of the demo year, as a user runs it: the budget, March
// (monthly and special sends) and December, for the town hall, the council
// and a managing unit, every group ticked. Each run's file list (name,
// status, lines) and error log stand beside its choices: a change in any
// builder that alters what a run delivers fails here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "generation/ArquivosTCE.h"
#include "platform/data/ClientDataSet.h"
#include "generation/Tela.h"
#include "generation/UGerarArquivoTXT.h"
#include "platform/db/Schema.h"
#include "tests/generation/JanelaGeracaoFixture.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// Drives the generation window through a whole demo year for the town hall, the council and a
// managing unit, and compares each run's file listing and error log with a fixed expected list.
// JanelaDemo loads the demo scripts into the program's database, opens TfrmGeraArquivoTXT, and
// makes one run per call to gera by filling the fields and clicking the button. Entregas walks the
// kRodadas rounds in one window, gathers ListaComLinhas and Erros after each, checks every listed
// file on disk and on the cover letter, and prints the three reports. A last test runs several
// rounds in one window to show that payroll totals do not carry over.
struct Rodada {
  // Label shown in the == header of each round in the output.
  const char *nome;
  // Index into ItensTipoEnvio, given as one of the Envio values.
  int envio;
  // Index into ItensMesSIM: 0 for the budget round, 3 for March, 12 for December.
  int mes;
};

// Send types by their index in the window's list.
enum Envio { X = 0, O = 1, M = 2, E = 3 };

// One window runs these rounds in this order, so each round starts from the state the previous one
// left; the expected lists follow the same order.
const Rodada kRodadas[] = {
    {"orcamento", O, 0},
    {"marco-mensal", M, 3},
    {"marco-especifico", E, 3},
    {"dezembro", M, 12},
};

// "NOME STATUS LINHAS" of every listed file.
QStringList ListaComLinhas(TDM_GerarArquivos &m) {
  // Walks CdsLista from its first row and leaves the cursor at the end. LINHAS comes back as text,
  // which Entregas parses with toInt.
  QStringList l;
  auto *lista = m.CdsLista;
  for (lista->First(); !lista->Eof(); lista->Next())
    l << QStringLiteral("%1 %2 %3")
             .arg(lista->FieldByName(QStringLiteral("NOME"))->AsString(),
                  lista->FieldByName(QStringLiteral("STATUS"))->AsString(),
                  lista->FieldByName(QStringLiteral("LINHAS"))->AsString());
  return l;
}

// The demo year open in the generation window.
struct JanelaDemo {
  // The fixture owns the window through fx.janela; j is a plain pointer to it, set once the window
  // exists.
  JanelaFixture fx{QStringList()};
  TfrmGeraArquivoTXT *j = nullptr;
  JanelaDemo() {
    {
      // The connection lives only in this block, so it is destroyed before the window is created.
      // runScriptFolder runs the scripts of the demo folder against the program's database.
      vorda::db::Connection c;
      c.params().database = fx.programa.base();
      vorda::db::runScriptFolder(c, pastaDb() + QStringLiteral("/demo"));
    }
    fx.janela = std::make_unique<TfrmGeraArquivoTXT>();
    j = fx.janela.get();
    // The window is shown at a fixed size: Entregas clicks only visible buttons, and a widget is
    // never visible until its window is shown.
    j->resize(1200, 800);
    j->show();
  }
  TDM_GerarArquivos &modulo() { return fx.modulo(); }

  // One run as a user makes it: the choices typed and picked, the groups
  // ticked (all of them when none is named), "Gerar Arquivos". Returns the
  // closing messages.
  QString gera(const QString &responsavel, const QString &entidade, int envio, int mes,
               const QStringList &grupos = {}) {
    // Municipality 123, the code every expected line carries right after its file number.
    j->edMunicipio->setText(QStringLiteral("123"));
    j->edEmpresa->setText(entidade);
    // Month and send type are picked by their index in the window's own item lists, the
    // responsible by its text.
    JanelaFixture::escolhe(j->cboMesSIM, ItensMesSIM().at(mes));
    JanelaFixture::escolhe(j->ComboResponsavel, responsavel);
    JanelaFixture::escolhe(j->ComboTipoEnvio, ItensTipoEnvio().at(envio));
    j->edCaminho->setText(fx.saida);
    // Only the town hall sends consolidated data.
    j->CheckConsolidar->setChecked(responsavel.startsWith(QStringLiteral("PR")));
    // Every group gets an explicit state on each call, so groups ticked by an earlier call do not
    // leak into this one.
    for (const GrupoArquivosTCE &grupo : GruposTCE())
      modulo().Tela.grupo(grupo.extensao)->setChecked(grupos.isEmpty() || grupos.contains(grupo.extensao));
    // Clearing the requests leaves textos with only this run's dialogs. They come back joined by
    // '/', and Entregas takes the last one as the closing message.
    fx.dialogos.pedidos.clear();
    j->btnGeraArq->click();
    return fx.dialogos.textos().join(QLatin1Char('/'));
  }
};

// "SEQ|ID" of every fault the last run logged.
QStringList Erros(TDM_GerarArquivos &m) {
  QStringList erros;
  auto *log = m.CdsLOG;
  // The log's filter is turned off while reading and restored afterwards, so every logged fault
  // counts, whatever filter the window left on. SEQ and ID are trimmed before joining.
  const bool filtrado = log->Filtered();
  log->setFiltered(false);
  for (log->First(); !log->Eof(); log->Next())
    erros << log->FieldByName(QStringLiteral("SEQ"))->AsString().trimmed() + QLatin1Char('|') +
                 log->FieldByName(QStringLiteral("ID"))->AsString().trimmed();
  log->setFiltered(filtrado);
  return erros;
}

// Runs every delivery of one body through the generation window, every
// group ticked, then the three prints. Returns what each run gave, in the
// form the expectations below are written in.
QStringList Entregas(const QString &responsavel, const QString &entidade) {
  // One window for all the rounds of one body.
  JanelaDemo demo;
  JanelaFixture &fx = demo.fx;
  TfrmGeraArquivoTXT &j = *demo.j;
  TDM_GerarArquivos &m = demo.modulo();
  QStringList saida;
  for (const Rodada &r : kRodadas) {
    const QString mensagens = demo.gera(responsavel, entidade, r.envio, r.mes);
    // Each round's block opens with its name and the run's messages, then lists files, then
    // errors.
    saida << QStringLiteral("== %1: %2").arg(QString::fromLatin1(r.nome), mensagens);
    // Every group ticked, and the run went to its closing message: no
    // statement named a column the accounting database does not have.
    for (const GrupoArquivosTCE &grupo : GruposTCE())
      EXPECT_TRUE(m.Tela.grupo(grupo.extensao)->isChecked()) << r.nome << " " << grupo.extensao.toStdString();
    EXPECT_FALSE(mensagens.contains(QStringLiteral("Column unknown"), Qt::CaseInsensitive)) << r.nome;
    // The last '/'-separated message must be one of the three closing texts; any other last
    // message fails the round.
    EXPECT_TRUE(QStringList({QStringLiteral("Arquivos Gerados Com Sucesso!"),
                             QStringLiteral("Nenhum Arquivo para Ser Exportado....!"),
                             QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")})
                    .contains(mensagens.section(QLatin1Char('/'), -1)))
        << r.nome << " " << mensagens.toStdString();
    // Listing lines first, then one "erro" line per logged fault, in log order.
    const QStringList lista = ListaComLinhas(m);
    saida << lista;
    for (const QString &erro : Erros(m)) saida << QStringLiteral("erro ") + erro;

    // Every delivered file is on disk with its lines and has its
    // cover-letter row; a file with status 3 left nothing behind.
    QSet<QString> noOficio;
    // Cover-letter names are trimmed, because the listing names they are compared with hold no
    // padding.
    auto *oficio = m.cdsOficio;
    for (oficio->First(); !oficio->Eof(); oficio->Next())
      noOficio << oficio->FieldByName(QStringLiteral("ARQUIVO"))->AsString().trimmed();
    for (const QString &linha : lista) {
      // A listing line is NOME STATUS LINHAS split on single spaces; file names hold none.
      const QString nome = linha.section(QLatin1Char(' '), 0, 0);
      const int status = linha.section(QLatin1Char(' '), 1, 1).toInt();
      const int linhas = linha.section(QLatin1Char(' '), 2, 2).toInt();
      // Listed files are looked up under PathMES.
      QFile arquivo(m.PathMES + nome);
      // A status 3 file, such as AP202201.CPF 3 0, must be absent, and a file of any other status
      // present.
      EXPECT_EQ(arquivo.exists(), status != 3) << nome.toStdString();
      // Only status 1 files are read: their count must be positive and equal to the number of \r\n
      // in the file. Status 0 files, which carry errors, are only checked for being on disk.
      if (status == 1 && arquivo.open(QIODevice::ReadOnly)) {
        EXPECT_GT(linhas, 0) << nome.toStdString();
        EXPECT_EQ(arquivo.readAll().count("\r\n"), linhas) << nome.toStdString();
        // Every status 1 file must have a row of its own on the cover letter.
        EXPECT_TRUE(noOficio.contains(nome)) << nome.toStdString() << " has no cover-letter row";
      }
    }
    // The label, the cover letter and the error report come out.
    for (TRzBitBtn *b : {j.btnEtiqueta, j.btnOficio, j.btnVisualizar}) {
      if (!b->isEnabled() || !b->isVisible()) continue;
      // Each button writes the PDF named after it, removed first so the size check cannot pass on
      // a file left by an earlier round.
      m.PdfDestino = fx.saida + b->objectName() + QStringLiteral(".pdf");
      QFile::remove(m.PdfDestino);
      b->click();
      EXPECT_GT(QFileInfo(m.PdfDestino).size(), 0) << r.nome << " " << b->objectName().toStdString();
    }
  }
  return saida;
}

}  // namespace

// What each run of a body delivers. Every fault logged is one the demo
// carries on purpose, each named in the head of its db/demo/*.sql file.
QStringList Esperado(std::initializer_list<const char *> linhas) {
  // Turns UTF-8 literals into QStrings so that accented texts such as CONSIGNAÇÕES compare equal
  // to what the log holds.
  QStringList l;
  for (const char *x : linhas) l << QString::fromUtf8(x);
  return l;
}

// The budget round is listed as 202201 although its month index is 0. TR202203.DCR 0 12, TX 1 3,
// AT 1 2 and AX 1 1 match the 12, 3, 2 and 1 lines the DCR demo test expects for 401 to 404. TR's
// status 0 goes with the erro 11 history line. In December, TR and TX are 3 0.
TEST(Entrega, Prefeitura) {
  // The town hall is entity 1; every group stays ticked in each round.
  EXPECT_EQ(Entregas(QStringLiteral("PR - Prefeitura"), QStringLiteral("1")),
            Esperado({R"(== orcamento: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(OR202201.BAS 1 3)",
                      R"(UO202201.BAS 1 7)",
                      R"(DO202201.ORC 0 1)",
                      R"(RE202201.ORC 1 5)",
                      R"(DE202201.ORC 1 9)",
                      R"(PA202201.ORC 1 7)",
                      R"(EP202201.ORC 1 9)",
                      R"(PG202201.ORC 1 2)",
                      R"(GE202201.BAS 1 5)",
                      R"(CB202201.BAS 1 5)",
                      R"(XC202201.BAS 0 8)",
                      R"(UG202201.BAS 1 5)",
                      R"(OD202201.BAS 1 5)",
                      R"(AP202201.CPF 3 0)",
                      R"(CR202201.CPF 3 0)",
                      R"(erro 10|DATA DA PUBLICAÇÃO)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(== marco-mensal: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202203.BAS 1 1)",
                      R"(CB202203.BAS 3 0)",
                      R"(XC202203.BAS 0 8)",
                      R"(BR202203.BAL 0 10)",
                      R"(BD202203.BAL 1 4)",
                      R"(RX202203.BAL 1 1)",
                      R"(DX202203.BAL 1 5)",
                      R"(BC202203.BAL 1 2)",
                      R"(BB202203.BAL 1 1)",
                      R"(BE202203.BAL 1 1)",
                      R"(BA202203.BAL 1 1)",
                      R"(TR202203.DCR 0 12)",
                      R"(TX202203.DCR 1 3)",
                      R"(NE202203.DCD 0 16)",
                      R"(NF202203.DCD 1 1)",
                      R"(IF202203.DCD 1 2)",
                      R"(NP202203.DCD 1 4)",
                      R"(CP202203.DCD 1 5)",
                      R"(DP202203.DCD 1 2)",
                      R"(LQ202203.DCD 1 14)",
                      R"(PF202203.DCD 1 1)",
                      R"(XD202203.DCD 1 4)",
                      R"(SO202203.OSE 3 0)",
                      R"(FP202203.CPF 0 4)",
                      R"(AF202203.CPF 1 6)",
                      R"(IN202203.RPP 1 2)",
                      R"(RC202203.CTR 0 1)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(erro 8|ESPECIFICAÇÃO DA FONTE)",
                      R"(erro 11|HISTORICO DA RECEITA ORÇAMENTÁRIA)",
                      R"(erro 30|EMPENHO: 1704 - ENTID.: 1)",
                      R"(erro 33|EMPENHO: 1704 - ENTID.: 1)",
                      R"(erro 34|EMPENHO: 1704 - ENTID.: 1)",
                      R"(erro 30|ENDEREÇO COMPLETO DO CREDOR - EMPENHO: 1704 - ENTID.: 1)",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "PN")",
                      R"(erro 10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS)",
                      R"(erro 13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS)",
                      R"(== marco-especifico: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202203.BAS 1 1)",
                      R"(CB202203.BAS 3 0)",
                      R"(XC202203.BAS 0 8)",
                      R"(UG202203.BAS 1 4)",
                      R"(OD202203.BAS 1 4)",
                      R"(AT202203.DCR 1 2)",
                      R"(AX202203.DCR 1 1)",
                      R"(LI202203.LCO 1 3)",
                      R"(PE202203.LCO 1 1)",
                      R"(CL202203.LCO 1 3)",
                      R"(MC202203.LCO 0 3)",
                      R"(LT202203.LCO 1 2)",
                      R"(TL202203.LCO 1 2)",
                      R"(DL202203.LCO 1 1)",
                      R"(CO202203.LCO 1 2)",
                      R"(CT202203.LCO 1 2)",
                      R"(PC202203.OSC 3 0)",
                      R"(PP202203.OSC 3 0)",
                      R"(CC202203.OSC 3 0)",
                      R"(MS202203.OSC 3 0)",
                      R"(OC202203.OSC 3 0)",
                      R"(DS202203.OSC 3 0)",
                      R"(PS202203.OSC 3 0)",
                      R"(AE202203.DCD 1 3)",
                      R"(EF202203.DCD 1 3)",
                      R"(EL202203.DCD 1 2)",
                      R"(EG202203.DCD 1 1)",
                      R"(XE202203.DCD 1 1)",
                      R"(CA202203.CRD 1 3)",
                      R"(FA202203.CRD 1 1)",
                      R"(RT202203.CRD 1 1)",
                      R"(DT202203.CRD 1 1)",
                      R"(MF202203.CRD 1 1)",
                      R"(DA202203.OUT 0 2)",
                      R"(TF202203.OUT 1 2)",
                      R"(OS202203.OSE 0 4)",
                      R"(MO202203.OSE 1 2)",
                      R"(AP202203.CPF 1 4)",
                      R"(DS202203.CPF 1 1)",
                      R"(RA202203.CPF 1 1)",
                      R"(IR202203.CPF 1 3)",
                      R"(ER202203.CPF 1 1)",
                      R"(CR202203.CPF 1 2)",
                      R"(SR202203.CPF 1 1)",
                      R"(BP202203.PAT 0 3)",
                      R"(BO202203.PAT 1 3)",
                      R"(RB202203.PAT 1 2)",
                      R"(BN202203.PAT 1 3)",
                      R"(RP202203.PAT 1 1)",
                      R"(CI202203.RPP 1 2)",
                      R"(MI202203.RPP 1 4)",
                      R"(CN202203.RPP 1 2)",
                      R"(ME202203.RPP 1 5)",
                      R"(LR202203.RPP 1 4)",
                      R"(AR202203.RPP 1 2)",
                      R"(PR202203.RPP 1 2)",
                      R"(BS202203.RPP 3 0)",
                      R"(PN202203.RPP 3 0)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(erro 8|ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO)",
                      R"(erro 7|EMPENHO: 2002 - ENTIDADE: 1)",
                      R"(erro 15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA)",
                      R"(erro 15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA)",
                      R"(erro 19|NOME DA EMPRESA DE ENGENHARIA)",
                      R"(erro 22|ENDEREÇO DA EMPRESA DE ENGENHARIA)",
                      R"(erro 24|NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA)",
                      R"(erro 6|DESCRIÇÃO DO BEM)",
                      R"(== dezembro: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202212.BAS 1 1)",
                      R"(CB202212.BAS 3 0)",
                      R"(XC202212.BAS 0 8)",
                      R"(BR202212.BAL 0 9)",
                      R"(BD202212.BAL 1 4)",
                      R"(RX202212.BAL 1 1)",
                      R"(DX202212.BAL 1 5)",
                      R"(BC202212.BAL 1 2)",
                      R"(BB202212.BAL 1 1)",
                      R"(BE202212.BAL 1 1)",
                      R"(BA202212.BAL 1 1)",
                      R"(TR202212.DCR 3 0)",
                      R"(TX202212.DCR 3 0)",
                      R"(NE202212.DCD 1 5)",
                      R"(NF202212.DCD 3 0)",
                      R"(IF202212.DCD 3 0)",
                      R"(NP202212.DCD 1 2)",
                      R"(CP202212.DCD 1 2)",
                      R"(DP202212.DCD 3 0)",
                      R"(LQ202212.DCD 1 5)",
                      R"(PF202212.DCD 1 1)",
                      R"(XD202212.DCD 3 0)",
                      R"(SO202212.OSE 3 0)",
                      R"(FP202212.CPF 1 4)",
                      R"(AF202212.CPF 1 6)",
                      R"(IN202212.RPP 3 0)",
                      R"(RC202212.CTR 0 1)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(erro 8|ESPECIFICAÇÃO DA FONTE)",
                      R"(erro 13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS)"}));
}

// The council's budget round has only base files, with no OR, UO or ORC files. It gets TX but
// never TR, and AX but never AT, as the DCR gate test expects for CA. Its payroll check logs the
// AN, IN and PN sums, where the town hall logs only PN.
TEST(Entrega, CamaraMunicipal) {
  // Entity 2, with the same four rounds as the town hall.
  EXPECT_EQ(Entregas(QStringLiteral("CA - Câmara Municipal"), QStringLiteral("2")),
            Esperado({R"(== orcamento: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202201.BAS 1 1)",
                      R"(CB202201.BAS 1 1)",
                      R"(XC202201.BAS 0 8)",
                      R"(UG202201.BAS 1 1)",
                      R"(OD202201.BAS 1 1)",
                      R"(AP202201.CPF 3 0)",
                      R"(CR202201.CPF 3 0)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(== marco-mensal: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202203.BAS 1 1)",
                      R"(CB202203.BAS 3 0)",
                      R"(XC202203.BAS 0 8)",
                      R"(BD202203.BAL 3 0)",
                      R"(RX202203.BAL 3 0)",
                      R"(DX202203.BAL 3 0)",
                      R"(BC202203.BAL 1 2)",
                      R"(BB202203.BAL 1 1)",
                      R"(BE202203.BAL 1 1)",
                      R"(BA202203.BAL 1 1)",
                      R"(TX202203.DCR 3 0)",
                      R"(NE202203.DCD 1 1)",
                      R"(NF202203.DCD 3 0)",
                      R"(IF202203.DCD 3 0)",
                      R"(NP202203.DCD 1 1)",
                      R"(CP202203.DCD 1 1)",
                      R"(DP202203.DCD 3 0)",
                      R"(LQ202203.DCD 1 1)",
                      R"(PF202203.DCD 3 0)",
                      R"(XD202203.DCD 3 0)",
                      R"(SO202203.OSE 3 0)",
                      R"(FP202203.CPF 0 4)",
                      R"(AF202203.CPF 1 6)",
                      R"(RC202203.CTR 0 1)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "AN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "IN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "PN")",
                      R"(erro 10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS)",
                      R"(erro 13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS)",
                      R"(== marco-especifico: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202203.BAS 1 1)",
                      R"(CB202203.BAS 3 0)",
                      R"(XC202203.BAS 0 8)",
                      R"(UG202203.BAS 1 1)",
                      R"(OD202203.BAS 1 1)",
                      R"(AX202203.DCR 3 0)",
                      R"(LI202203.LCO 1 3)",
                      R"(PE202203.LCO 1 1)",
                      R"(CL202203.LCO 1 3)",
                      R"(MC202203.LCO 0 3)",
                      R"(LT202203.LCO 1 2)",
                      R"(TL202203.LCO 1 2)",
                      R"(DL202203.LCO 1 1)",
                      R"(CO202203.LCO 3 0)",
                      R"(CT202203.LCO 3 0)",
                      R"(PC202203.OSC 3 0)",
                      R"(PP202203.OSC 3 0)",
                      R"(CC202203.OSC 3 0)",
                      R"(MS202203.OSC 3 0)",
                      R"(OC202203.OSC 3 0)",
                      R"(DS202203.OSC 3 0)",
                      R"(PS202203.OSC 3 0)",
                      R"(AE202203.DCD 3 0)",
                      R"(EF202203.DCD 3 0)",
                      R"(EL202203.DCD 3 0)",
                      R"(EG202203.DCD 3 0)",
                      R"(XE202203.DCD 3 0)",
                      R"(CA202203.CRD 3 0)",
                      R"(FA202203.CRD 3 0)",
                      R"(DA202203.OUT 3 0)",
                      R"(OS202203.OSE 0 4)",
                      R"(MO202203.OSE 1 2)",
                      R"(AP202203.CPF 1 4)",
                      R"(DS202203.CPF 1 1)",
                      R"(RA202203.CPF 1 1)",
                      R"(IR202203.CPF 1 1)",
                      R"(ER202203.CPF 3 0)",
                      R"(CR202203.CPF 1 2)",
                      R"(SR202203.CPF 1 1)",
                      R"(BP202203.PAT 3 0)",
                      R"(BO202203.PAT 3 0)",
                      R"(RB202203.PAT 3 0)",
                      R"(BN202203.PAT 3 0)",
                      R"(RP202203.PAT 3 0)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(erro 8|ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO)",
                      R"(erro 15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA)",
                      R"(erro 15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA)",
                      R"(erro 19|NOME DA EMPRESA DE ENGENHARIA)",
                      R"(erro 22|ENDEREÇO DA EMPRESA DE ENGENHARIA)",
                      R"(erro 24|NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA)",
                      R"(== dezembro: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(GE202212.BAS 1 1)",
                      R"(CB202212.BAS 3 0)",
                      R"(XC202212.BAS 0 8)",
                      R"(BD202212.BAL 3 0)",
                      R"(RX202212.BAL 3 0)",
                      R"(DX202212.BAL 3 0)",
                      R"(BC202212.BAL 1 2)",
                      R"(BB202212.BAL 1 1)",
                      R"(BE202212.BAL 1 1)",
                      R"(BA202212.BAL 1 1)",
                      R"(TX202212.DCR 3 0)",
                      R"(NE202212.DCD 1 1)",
                      R"(NF202212.DCD 3 0)",
                      R"(IF202212.DCD 3 0)",
                      R"(NP202212.DCD 1 1)",
                      R"(CP202212.DCD 1 1)",
                      R"(DP202212.DCD 3 0)",
                      R"(LQ202212.DCD 1 1)",
                      R"(PF202212.DCD 3 0)",
                      R"(XD202212.DCD 3 0)",
                      R"(SO202212.OSE 3 0)",
                      R"(FP202212.CPF 0 4)",
                      R"(AF202212.CPF 1 6)",
                      R"(RC202212.CTR 0 1)",
                      R"(erro 8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS)",
                      R"(erro 8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS)",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "AN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "IN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "PN")",
                      R"(erro 10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS)",
                      R"(erro 13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS)"}));
}

// The only body whose budget round ends in success, listing just CB with one line and CR as 3. Its
// receipt files are all 3 in March and December. In its special round, LR is the only RPP file
// built, and no CRD file is listed.
TEST(Entrega, UnidadeGestora) {
  // Entity 3, with the same four rounds.
  EXPECT_EQ(Entregas(QStringLiteral("UG - Unidades Gestoras"), QStringLiteral("3")),
            Esperado({R"(== orcamento: Arquivos Gerados Com Sucesso!)",
                      R"(CB202201.BAS 1 1)",
                      R"(CR202201.CPF 3 0)",
                      R"(== marco-mensal: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(CB202203.BAS 3 0)",
                      R"(BR202203.BAL 3 0)",
                      R"(BD202203.BAL 1 1)",
                      R"(RX202203.BAL 3 0)",
                      R"(DX202203.BAL 3 0)",
                      R"(BC202203.BAL 1 2)",
                      R"(BB202203.BAL 1 1)",
                      R"(BE202203.BAL 1 1)",
                      R"(BA202203.BAL 1 1)",
                      R"(TR202203.DCR 3 0)",
                      R"(TX202203.DCR 3 0)",
                      R"(NE202203.DCD 1 1)",
                      R"(NF202203.DCD 3 0)",
                      R"(IF202203.DCD 3 0)",
                      R"(NP202203.DCD 1 1)",
                      R"(CP202203.DCD 1 1)",
                      R"(DP202203.DCD 3 0)",
                      R"(LQ202203.DCD 1 1)",
                      R"(PF202203.DCD 3 0)",
                      R"(XD202203.DCD 3 0)",
                      R"(SO202203.OSE 3 0)",
                      R"(FP202203.CPF 0 4)",
                      R"(AF202203.CPF 1 6)",
                      R"(IN202203.RPP 3 0)",
                      R"(RC202203.CTR 0 1)",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "AN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "IN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "PN")",
                      R"(erro 10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS)",
                      R"(erro 13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS)",
                      R"(== marco-especifico: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(CB202203.BAS 3 0)",
                      R"(AT202203.DCR 3 0)",
                      R"(AX202203.DCR 3 0)",
                      R"(LI202203.LCO 1 3)",
                      R"(PE202203.LCO 1 1)",
                      R"(CL202203.LCO 1 3)",
                      R"(MC202203.LCO 0 3)",
                      R"(LT202203.LCO 1 2)",
                      R"(TL202203.LCO 1 2)",
                      R"(DL202203.LCO 1 1)",
                      R"(CO202203.LCO 3 0)",
                      R"(CT202203.LCO 3 0)",
                      R"(PC202203.OSC 3 0)",
                      R"(PP202203.OSC 3 0)",
                      R"(CC202203.OSC 3 0)",
                      R"(MS202203.OSC 3 0)",
                      R"(OC202203.OSC 3 0)",
                      R"(DS202203.OSC 3 0)",
                      R"(PS202203.OSC 3 0)",
                      R"(AE202203.DCD 3 0)",
                      R"(EF202203.DCD 3 0)",
                      R"(EL202203.DCD 3 0)",
                      R"(EG202203.DCD 3 0)",
                      R"(XE202203.DCD 3 0)",
                      R"(DA202203.OUT 3 0)",
                      R"(OS202203.OSE 0 4)",
                      R"(MO202203.OSE 1 2)",
                      R"(CR202203.CPF 1 2)",
                      R"(SR202203.CPF 1 1)",
                      R"(BP202203.PAT 3 0)",
                      R"(BO202203.PAT 3 0)",
                      R"(RB202203.PAT 3 0)",
                      R"(BN202203.PAT 3 0)",
                      R"(RP202203.PAT 3 0)",
                      R"(CI202203.RPP 3 0)",
                      R"(MI202203.RPP 3 0)",
                      R"(CN202203.RPP 3 0)",
                      R"(ME202203.RPP 3 0)",
                      R"(LR202203.RPP 1 4)",
                      R"(AR202203.RPP 3 0)",
                      R"(PR202203.RPP 3 0)",
                      R"(BS202203.RPP 3 0)",
                      R"(PN202203.RPP 3 0)",
                      R"(erro 8|ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO)",
                      R"(erro 15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA)",
                      R"(erro 15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA)",
                      R"(erro 19|NOME DA EMPRESA DE ENGENHARIA)",
                      R"(erro 22|ENDEREÇO DA EMPRESA DE ENGENHARIA)",
                      R"(erro 24|NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA)",
                      R"(== dezembro: Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!)",
                      R"(CB202212.BAS 3 0)",
                      R"(BR202212.BAL 3 0)",
                      R"(BD202212.BAL 1 1)",
                      R"(RX202212.BAL 3 0)",
                      R"(DX202212.BAL 3 0)",
                      R"(BC202212.BAL 1 2)",
                      R"(BB202212.BAL 1 1)",
                      R"(BE202212.BAL 1 1)",
                      R"(BA202212.BAL 1 1)",
                      R"(TR202212.DCR 3 0)",
                      R"(TX202212.DCR 3 0)",
                      R"(NE202212.DCD 1 1)",
                      R"(NF202212.DCD 3 0)",
                      R"(IF202212.DCD 3 0)",
                      R"(NP202212.DCD 1 1)",
                      R"(CP202212.DCD 1 1)",
                      R"(DP202212.DCD 3 0)",
                      R"(LQ202212.DCD 1 1)",
                      R"(PF202212.DCD 3 0)",
                      R"(XD202212.DCD 3 0)",
                      R"(SO202212.OSE 3 0)",
                      R"(FP202212.CPF 0 4)",
                      R"(AF202212.CPF 1 6)",
                      R"(IN202212.RPP 3 0)",
                      R"(RC202212.CTR 0 1)",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "AN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "IN")",
                      R"(erro 10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO "PN")",
                      R"(erro 10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS)",
                      R"(erro 13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS)"}));
}

// The payroll totals LQ 612 leaves for FP 958 belong to the run that built
// them: a later month without LQ 612, or another entity, compares nothing.
TEST(Entrega, TotaisDaFolhaNaoPassamDeUmaRodadaAOutra) {
  // One window for all four runs, so a total left in the module by one run would still be there
  // for the next.
  JanelaDemo demo;
  TDM_GerarArquivos &m = demo.modulo();
  // The two payroll comparisons the March run logs, in log order.
  const QStringList comparacoes{QStringLiteral("10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO \"PN\""),
                                QStringLiteral("10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS")};
  // Keeps only the log lines of the payroll comparison, ignoring every other fault of the run.
  const auto comparou = [&m] {
    QStringList l;
    for (const QString &e : Erros(m))
      if (e.contains(QStringLiteral("ITENS REMUNERATÓRIOS"))) l << e;
    return l;
  };
  const QString pr = QStringLiteral("PR - Prefeitura");
  // March with DCD, which builds LQ, and CPF, which builds FP, ticked together.
  demo.gera(pr, QStringLiteral("1"), M, 3, {QStringLiteral("DCD"), QStringLiteral("CPF")});
  EXPECT_EQ(comparou(), comparacoes) << "March with LQ 612: the demo's pensioners differ";
  // April with only CPF, right after a run that built LQ: FP must compare nothing.
  demo.gera(pr, QStringLiteral("1"), M, 4, {QStringLiteral("CPF")});
  EXPECT_EQ(comparou(), QStringList()) << "April without LQ 612";
  // The council in March with only CPF: again no LQ in the run, so no comparison.
  demo.gera(QStringLiteral("CA - Câmara Municipal"), QStringLiteral("2"), M, 3, {QStringLiteral("CPF")});
  EXPECT_EQ(comparou(), QStringList()) << "the council without LQ 612";
  // Repeating the first run brings both comparisons back, so the empty results above mean nothing
  // carried over, not that the comparison was lost.
  demo.gera(pr, QStringLiteral("1"), M, 3, {QStringLiteral("DCD"), QStringLiteral("CPF")});
  EXPECT_EQ(comparou(), comparacoes) << "the first run again gives the same";
}
