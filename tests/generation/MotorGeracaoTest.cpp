/*
 * Tests for the engine that writes the report files, run against a database seeded from kBase and
 * a test window (TelaTeste) instead of the real one. The fixture empties the engine's builder map,
 * and each test installs its own builders for chosen file codes, usually made by construtor.
 * escolhe sets the window's combos and calls MesChange. gera then copies the window's values into
 * the engine's fields and calls Gerar. Tests then check the list dataset CdsLista, the output
 * folder, the dialogs DialogRecorder captured, and the XML and INI files left in the program
 * folder.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "generation/builders/Construtor.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ini/IniFile.h"
#include "tests/generation/TelaTeste.h"
#include "tests/support/DbFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"

using vorda::data::ClientDataSet;

namespace {

// Rows inserted for every test: one client row for 2022, whose city and mayor's name appear on the
// label, and entities 1 to 4 of types 1, 2, 3 and 99. Managers for unit U1 differ in type and
// code, U2 is stored both bare and as ' U2 ', and one manager has no unit, for
// GestorDaUnidadeEOPrimeiroPorTipoECodigo.
const QStringList kBase{
    QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CGC, CID, PRE, ENDERE, VORDA_REC) VALUES "
                   "('2022', 'PREFEITURA DE TESTE', '12.345.678/0001-95', 'Cidade Teste', 'Ana Prefeita', "
                   "'Rua Um, 1', '0201')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA DE TESTE', 2)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAUDE', 3)"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (4, 'ENTIDADE FORA', 99)"),
    // Several managers for a unit: the files carry the first of the lowest
    // kind (none last), then of the lowest code.
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO) VALUES "
                   "(3, 'U1', '333', 'SEM TIPO', NULL, '1')"),
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO) VALUES "
                   "(5, 'U1', '555', 'TIPO DOIS', '2', '1')"),
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO) VALUES "
                   "(8, 'U1', '888', 'TIPO UM, CÓDIGO 8', '1', '1')"),
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NOMEACAO) VALUES "
                   "(7, 'U1', '777', 'TIPO UM, CÓDIGO 7', '1', '2', '3', 'PORTARIA 12')"),
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME) VALUES (10, 'U2', '1010', 'SEM BRANCOS')"),
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME) VALUES (9, ' U2 ', '999', 'COM BRANCOS')"),
    QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME) VALUES (11, NULL, '1111', 'SEM UNIDADE')"),
};

// A file that cannot be opened reads as empty, so a missing file and an empty one compare equal;
// tests that must tell them apart also check QFile::exists.
QByteArray leia(const QString &caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A builder on the production skeleton over a query of the test: each line
// holds the file code, the municipality and the row's first column. The
// empty rule comes from the file table (GE 101 is mandatory).
std::function<void(TDM_GerarArquivos &)> construtor(int codigo, const QString &sql,
                                                    std::function<void(TDM_GerarArquivos &)> porLinha = {}) {
  // codigo, sql and porLinha are captured by value so the builder outlives this call; g is
  // captured by reference only inside the line callback, which runs during GeraArquivo. For code
  // 104, municipality 123 and the row of entity 1, the written line is "104","123","PREFEITURA DE
  // TESTE" followed by CRLF.
  return [=](TDM_GerarArquivos &g) {
    GeraArquivo(
        g,
        {.codigo = codigo,
         .sql = sql,
         .porLinha =
             [&g, porLinha](Linha &) {
               g.GravaLinha(
                   QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(g.CodARQ, g.CodMunicipio, g.Aux().Fields(0)->AsString()));
               // The extra hook runs after the line is written, so a hook that sets Parar still
               // has the current line recorded.
               if (porLinha) porLinha(g);
             },
         .solucaoSemRegistro = QStringLiteral("INFORME NO MENU CADASTROS")});
  };
}

// Each test gets a fresh program folder, database, output folder and engine. Only the BAS group is
// ticked, for January 2022, municipality 123, entity 1 and the first responsible.
class Motor : public ::testing::Test {
 public:
  // Members are built in declaration order, so fx and saida exist before the body points the
  // engine at them.
  Motor() : fx(QStringLiteral("2022"), true, kBase), saida(vorda::test::novaPastaTemporaria()) {
    // The program folder is where the tests later look for LOG_ERROS.XML, DOC_ETIQUETA.XML,
    // DOC_ENTIDADE.XML and VORDAPARAM.ini.
    DefineDiretorioPrograma(fx.programa());
    AnoExercicio = QStringLiteral("2022");
    modulo = std::make_unique<Tdm>();
    m = std::make_unique<TDM_GerarArquivos>();
    // These tests drive the engine with builders of their own.
    m->Construtores.clear();
    m->Tela = tela.t;
    // Whether a file is ticked is asked of the test window, so setting tela.caixas[code] to false
    // makes that one file unticked.
    m->VerificaSeFaz = [this](const QString &l, const QString &c) { return tela.marcado(l, c); };
    tela.t.EdCaminho->setText(saida->path());
    // Reference index 1 gives the 202201 file names and the "Janeiro/2022" label. escolhe calls
    // MesChange, which ticks groups for the month, so the loop below has to run after it to leave
    // only BAS ticked.
    escolhe(1, 0, 0, QStringLiteral("123"), QStringLiteral("1"));
    tela.t.CheckConsolidar->setChecked(false);
    for (QCheckBox *g : {tela.t.CheckORC, tela.t.CheckBAL, tela.t.CheckDCR, tela.t.CheckLCO, tela.t.CheckOSC,
                         tela.t.CheckDCD, tela.t.CheckCRD, tela.t.CheckOUT, tela.t.CheckOSE, tela.t.CheckCPF,
                         tela.t.CheckRPP, tela.t.CheckPAT, tela.t.CheckCTR})
      g->setChecked(false);
    tela.t.CheckBAS->setChecked(true);
  }
  // The engine is released before the module it was created after, and the program folder is
  // cleared so no later test inherits this one's.
  ~Motor() override {
    m.reset();
    modulo.reset();
    DefineDiretorioPrograma(QString());
  }

  // The choices as the window copies them before a run.
  void escolhe(int referencia, int responsavel, int tipoEnvio, const QString &municipio, const QString &entidade) {
    tela.t.CboMesSIM->setCurrentIndex(referencia);
    tela.t.ComboResponsavel->setCurrentIndex(responsavel);
    tela.t.ComboTipoEnvio->setCurrentIndex(tipoEnvio);
    tela.t.EdMunicipio->setText(municipio);
    tela.t.EdEmpresa->setText(entidade);
    // Skipped for index -1, which has no text to take a period from; the refused "sem referencia"
    // case sets -1 only after this call.
    if (referencia >= 0) m->MesChange(tela.t.CboMesSIM->currentText());
  }
  // Runs; true when the run was abandoned silently.
  bool gera() {
    // Mirrors the window: a combo with index -1 is handed over as an empty string, which the
    // engine refuses, as the "sem responsavel" case shows.
    m->CboMesSim = tela.t.CboMesSIM->currentText();
    m->ComboResponsavel =
        tela.t.ComboResponsavel->currentIndex() < 0 ? QString() : tela.t.ComboResponsavel->currentText();
    m->ComboTipoEnvio = tela.t.ComboTipoEnvio->currentIndex() < 0 ? QString() : tela.t.ComboTipoEnvio->currentText();
    m->ComboTipoBalancete = tela.t.ComboTipoBalancete->currentText();
    m->EdMunicipio = tela.t.EdMunicipio->text();
    m->EdEmpresa = tela.t.EdEmpresa->text();
    // Only a silent abandonment is caught. Any other exception leaves gera, which
    // ArquivoQueFalhaDeixaOAnteriorInteiro and DiscoCheioDizOMotivoEDeixaOAnteriorInteiro rely on.
    try {
      m->Gerar();
    } catch (const GeracaoAbandonada &) {
      return true;
    }
    return false;
  }
  // The engine writes under the chosen path plus "/PAAAA/"; the "pasta inexistente" message names
  // that same folder.
  QString pasta() const { return saida->path() + QStringLiteral("/PAAAA/"); }
  // (NOME, STATUS, LINHAS, TAMANHO) of every listed file.
  QStringList lista() const {
    QStringList l;
    // Leaves the list's cursor at Eof, so a test that checks RecNo must do it before calling this.
    for (m->CdsLista->First(); !m->CdsLista->Eof(); m->CdsLista->Next())
      l << QStringLiteral("%1 %2 %3 %4")
               .arg(m->CdsLista->FieldByName(QStringLiteral("NOME"))->AsString(),
                    m->CdsLista->FieldByName(QStringLiteral("STATUS"))->AsString(),
                    m->CdsLista->FieldByName(QStringLiteral("LINHAS"))->AsString(),
                    m->CdsLista->FieldByName(QStringLiteral("TAMANHO"))->AsString());
    return l;
  }

  vorda::test::ProgramaFixture fx;
  std::unique_ptr<QTemporaryDir> saida;
  std::unique_ptr<Tdm> modulo;
  TelaTeste tela;
  std::unique_ptr<TDM_GerarArquivos> m;
  // Records each dialog's title and text in place of showing it, so tests can compare the messages
  // in order.
  vorda::test::DialogRecorder dialogos;
};

// Each refused choice gives exactly one Warning and writes neither the error log nor the output
// folder. It also leaves the generate button enabled.
TEST_F(Motor, EscolhasRecusadasNaoTocamODisco) {
  struct Caso {
    const char *nome;
    std::function<void(Motor &)> prepara;
    QString mensagem;
  };
  const Caso casos[] = {
      {"municipio sem digitos", [](Motor &t) { t.tela.t.EdMunicipio->setText(QStringLiteral("ABC")); },
       QStringLiteral("É Necessário escolher um Código de Municipio!")},
      {"entidade vazia", [](Motor &t) { t.tela.t.EdEmpresa->setText(QString()); },
       QStringLiteral("É Necessário escolher um Código de Entidade!")},
      {"entidade com letras", [](Motor &t) { t.tela.t.EdEmpresa->setText(QStringLiteral("1 OR 1=1")); },
       QStringLiteral("É Necessário escolher um Código de Entidade!")},
      {"sem referencia", [](Motor &t) { t.tela.t.CboMesSIM->setCurrentIndex(-1); },
       QStringLiteral("Escolha o Mês de Referência !")},
      {"sem responsavel", [](Motor &t) { t.tela.t.ComboResponsavel->setCurrentIndex(-1); },
       QStringLiteral("Escolha o Responsavel pelo Envio!")},
      {"exercicio invalido", [](Motor &) { AnoExercicio = QStringLiteral("22"); },
       QStringLiteral("O Exercício (22) não é Válido!")},
      {"consolidar camara",
       [](Motor &t) {
         // Consolidating while responsible index 1 is chosen is refused; the message asks for the
         // "PREFEITURA" type.
         t.tela.t.CheckConsolidar->setChecked(true);
         t.tela.t.ComboResponsavel->setCurrentIndex(1);
       },
       QStringLiteral("Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!")},
      {"pasta inexistente",
       [](Motor &t) { t.tela.t.EdCaminho->setText(t.saida->path() + QStringLiteral("/nao/existe")); },
       QStringLiteral("Operação Cancelada Diretório (%1/nao/existe/PAAAA/), não Encontradado!")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // Every case starts from the fixture's good choices, because prepara changes only one thing.
    // AnoExercicio is global, so it is restored here as well.
    escolhe(1, 0, 0, QStringLiteral("123"), QStringLiteral("1"));
    tela.t.EdCaminho->setText(saida->path());
    tela.t.CheckConsolidar->setChecked(false);
    AnoExercicio = QStringLiteral("2022");
    dialogos.pedidos.clear();
    c.prepara(*this);
    EXPECT_TRUE(gera());
    ASSERT_EQ(dialogos.pedidos.size(), 1);
    // Only the folder message carries %1, which is filled with this test's temporary path.
    EXPECT_EQ(dialogos.pedidos[0].texto,
              c.mensagem.contains(QStringLiteral("%1")) ? c.mensagem.arg(saida->path()) : c.mensagem);
    EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Warning"));
    EXPECT_FALSE(QFile::exists(fx.programa() + QStringLiteral("LOG_ERROS.XML")));
    EXPECT_FALSE(QFile::exists(pasta()));
    EXPECT_TRUE(tela.t.BtnGeraArq->isEnabled()) << "the generate button is enabled again";
  }
}

// Trace with filter "1": OR 103's query is empty and optional, so it is listed with status 3 and
// deleted. UO 104 matches entities 1 and 3, giving two lines. GE 101 is empty but mandatory, so it
// is kept empty and logged. CB 106 is unticked, so it is emptied and leaves the list.
TEST_F(Motor, ArquivosObrigatorioOpcionalComLinhasENaoMarcado) {
  m->Construtores[101] = construtor(101, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 0"));
  m->Construtores[103] = construtor(103, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 0"));
  // The entity filter is read when the builder runs, so build the SQL then.
  m->Construtores[104] = [](TDM_GerarArquivos &g) {
    construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA IN (%1) OR TIPO = 3 ORDER BY EMPRESA")
                        .arg(g.FiltroEmpresas()))(g);
  };
  m->Construtores[106] = construtor(106, QStringLiteral("SELECT NOME FROM TABEMPRESA"));
  tela.caixas[106] = false;
  // An earlier run's files of the same names: none of their lines survive.
  QDir().mkpath(pasta());
  // Stale files under the names this run uses: OR must vanish, while GE and CB must end up empty
  // and not keep the old line.
  for (const char *nome : {"OR202201.BAS", "GE202201.BAS", "CB202201.BAS"}) {
    QFile antigo(pasta() + QLatin1String(nome));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("\"linha antiga\"\r\n");
  }

  EXPECT_FALSE(gera());
  EXPECT_EQ(dialogos.textos(),
            QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
  EXPECT_EQ(m->FILTRO_EMPRESAS, QStringLiteral("1"));
  // Run order: OR 103 and UO 104 (step 1), then GE 101 and CB 106 (step 3).
  EXPECT_EQ(lista(), QStringList({QStringLiteral("OR202201.BAS 3 0 0"), QStringLiteral("UO202201.BAS 1 2 0,06 Kb"),
                                  QStringLiteral("GE202201.BAS 0 1 0 Kb")}));
  EXPECT_FALSE(QFile::exists(pasta() + QStringLiteral("OR202201.BAS"))) << "an optional empty file is deleted";
  EXPECT_TRUE(QFile::exists(pasta() + QStringLiteral("GE202201.BAS"))) << "a mandatory empty file is kept";
  EXPECT_EQ(leia(pasta() + QStringLiteral("GE202201.BAS")), QByteArray());
  EXPECT_EQ(leia(pasta() + QStringLiteral("UO202201.BAS")),
            QByteArray("\"104\",\"123\",\"PREFEITURA DE TESTE\"\r\n\"104\",\"123\",\"FUNDO DE SAUDE\"\r\n"));
  EXPECT_TRUE(QFile::exists(pasta() + QStringLiteral("CB202201.BAS"))) << "an unticked file stays, empty";
  EXPECT_EQ(leia(pasta() + QStringLiteral("CB202201.BAS")), QByteArray());

  // The only error is the mandatory GE 101 with no rows. It is shown on tab 2 and also saved to
  // LOG_ERROS.XML, which holds the same single row.
  ASSERT_EQ(m->CdsLOG->RecordCount(), 1);
  m->CdsLOG->First();
  EXPECT_EQ(m->CdsLOG->FieldByName(QStringLiteral("TIPO"))->AsString().trimmed(), QStringLiteral("101 - GESTORES"));
  EXPECT_EQ(m->CdsLOG->FieldByName(QStringLiteral("CORRIGIR"))->AsString().trimmed(), QStringLiteral("SEM REGISTRO"));
  EXPECT_EQ(tela.t.LabContaErros->text(), QStringLiteral("1 Erro Encontrado."));
  EXPECT_TRUE(tela.t.PgGeral->isTabVisible(2));
  EXPECT_EQ(tela.t.PgGeral->currentIndex(), 2);
  EXPECT_TRUE(QFile::exists(fx.programa() + QStringLiteral("LOG_ERROS.XML")));
  ClientDataSet log;
  log.LoadFromFile(fx.programa() + QStringLiteral("LOG_ERROS.XML"));
  EXPECT_EQ(log.RecordCount(), 1);
}

// The rows of unticked files leave the list at the end of the run; a grid
// over the list stays on the row the user picked meanwhile.
TEST_F(Motor, NaoMarcadosSaemDaListaSemMoverSuaGrade) {
  // The model gets the grid as its Qt parent, so the grid owns and deletes it.
  QTableView grade;
  (new vorda::data::DataSetModel(m->CdsLista, &grade))->attach(&grade);
  grade.resize(800, 300);
  grade.show();
  const QString sql = QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1");
  for (const int codigo : {101, 103, 104}) m->Construtores[codigo] = construtor(codigo, sql);
  // CB 106, unticked and last of the run, is listed as it passes; the user
  // then picks the first row.
  tela.caixas[106] = false;
  // Runs while CB 106 is being processed. At that point it is unticked and listed after the three
  // generated files, making four rows, and the first row is clicked. An ASSERT failing here
  // returns only from this lambda.
  m->Construtores[106] = [&grade](TDM_GerarArquivos &g) {
    ASSERT_FALSE(g.PodeGerar(106));
    ASSERT_EQ(grade.model()->rowCount(), 4);
    vorda::test::clica(&grade, 0, 1);
  };

  EXPECT_FALSE(gera());
  // After the run 106's row is gone, but the grid's current row and the dataset cursor stay on the
  // first row; RecNo counts from 1.
  ASSERT_EQ(grade.model()->rowCount(), 3);
  EXPECT_EQ(grade.currentIndex().row(), 0);
  // Checked before lista(), which moves the cursor to the end.
  EXPECT_EQ(m->CdsLista->RecNo(), 1);
  EXPECT_EQ(lista(),
            QStringList({QStringLiteral("OR202201.BAS 1 1 0,03 Kb"), QStringLiteral("UO202201.BAS 1 1 0,03 Kb"),
                         QStringLiteral("GE202201.BAS 1 1 0,03 Kb")}));
}

// Parar is set on every line, yet all four entities are written to UO: the stop takes effect once
// the current file ends. GE 101 belongs to a later step, so its builder never runs, and gera
// reports an abandoned run.
TEST_F(Motor, PedidoDeParadaTerminaOArquivoEEncerra) {
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"),
                                    [](TDM_GerarArquivos &g) { g.Parar = true; });
  bool rodouDepois = false;
  m->Construtores[101] = [&rodouDepois](TDM_GerarArquivos &) { rodouDepois = true; };
  EXPECT_TRUE(gera());
  EXPECT_FALSE(rodouDepois);
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.")});
  EXPECT_EQ(leia(pasta() + QStringLiteral("UO202201.BAS")).count('\n'), 4) << "the current file finishes";
  EXPECT_TRUE(tela.t.PgGeral->isTabVisible(2));
  EXPECT_FALSE(QFile::exists(fx.programa() + QStringLiteral("DOC_ETIQUETA.XML"))) << "no label row after a stop";
  EXPECT_TRUE(tela.t.BtnGeraArq->isEnabled());
}

// With one file written, the run ends with the success message and the letter button enabled. One
// label row is saved, built from the month, the year, and the client's city and mayor. A second
// run with no group ticked shows only the nothing-to-export message.
TEST_F(Motor, FinaisDeSucessoESemArquivos) {
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA"));
  m->ListaEtiquetas = QStringLiteral(" | UOBAS104");
  EXPECT_FALSE(gera());
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
  EXPECT_FALSE(tela.t.BtnVisualizar->isVisible());
  EXPECT_TRUE(tela.t.BtnOficio->isEnabled());
  ClientDataSet etiqueta;
  etiqueta.LoadFromFile(fx.programa() + QStringLiteral("DOC_ETIQUETA.XML"));
  ASSERT_EQ(etiqueta.RecordCount(), 1);
  EXPECT_EQ(etiqueta.FieldByName(QStringLiteral("DISCO"))->AsString(),
            QStringLiteral("Janeiro/2022       Disco ORIGINAL 1/1"));
  EXPECT_EQ(etiqueta.FieldByName(QStringLiteral("MUNICIPIO"))->AsString(), QStringLiteral("Município de Cidade Teste"));
  EXPECT_EQ(etiqueta.FieldByName(QStringLiteral("PREFEITO"))->AsString(), QStringLiteral("Ass.: Ana Prefeita"));

  dialogos.pedidos.clear();
  tela.t.CheckBAS->setChecked(false);
  EXPECT_FALSE(gera());
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Nenhum Arquivo para Ser Exportado....!")});
}

// filtro is the expected entity filter, and a null one means the run is refused with an
// entity-type warning. linhas are the CODIGO values written to DOC_ENTIDADE.XML, where "AA"
// appears only when consolidating.
TEST_F(Motor, EntidadesPorResponsavel) {
  struct Caso {
    int referencia, responsavel;
    bool consolidar;
    const char *entidade;
    const char *filtro;  // null: refused
    QStringList linhas;  // DOC_ENTIDADE.XML codes
  };
  // Consolidating in January picks entities of types 1 and 3 ("1,3"), while reference 0 picks all
  // four. "01" is read as entity 1, and 77, which is absent from TABEMPRESA, is still accepted for
  // responsible 2.
  const Caso casos[] = {
      {1, 0, true, "1", "1,3", {"AA", "01", "03"}},
      {0, 0, true, "1", "1,2,3,4", {"AA", "01", "02", "03", "04"}},
      {1, 0, false, "01", "1", {"01"}},  // "01" is entity 1
      {1, 1, false, "2", "2", {"02"}},
      {1, 1, false, "1", nullptr, {}},
      {1, 2, false, "3", "3", {"03"}},
      {1, 2, false, "2", nullptr, {}},
      {1, 2, false, "77", "77", {"77"}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.entidade) + " responsavel " + std::to_string(c.responsavel));
    escolhe(c.referencia, c.responsavel, 0, QStringLiteral("123"), QString::fromLatin1(c.entidade));
    tela.t.CheckConsolidar->setChecked(c.consolidar);
    // Every group is unticked, so no file is written; the run still saves the entity filter and
    // DOC_ENTIDADE.XML.
    for (const GrupoArquivosTCE &g : GruposTCE()) tela.t.grupo(g.extensao)->setChecked(false);
    dialogos.pedidos.clear();
    const bool abandonou = gera();
    if (!c.filtro) {
      EXPECT_TRUE(abandonou);
      ASSERT_EQ(dialogos.pedidos.size(), 1);
      EXPECT_TRUE(dialogos.pedidos[0].texto.startsWith(QStringLiteral("A Entidade Selecionada não é do Tipo \"")));
      continue;
    }
    EXPECT_FALSE(abandonou);
    EXPECT_EQ(m->FILTRO_EMPRESAS, QString::fromLatin1(c.filtro));
    ClientDataSet ent;
    ent.LoadFromFile(fx.programa() + QStringLiteral("DOC_ENTIDADE.XML"));
    QStringList codigos;
    for (ent.First(); !ent.Eof(); ent.Next()) codigos << ent.FieldByName(QStringLiteral("CODIGO"))->AsString();
    EXPECT_EQ(codigos, c.linhas);
  }
  const QString camara = QStringLiteral(
      "A Entidade Selecionada não é do Tipo \"CÂMARA\" como especificado.\r\n"
      "Corrija antes de Continuar!");
  // Responsible 1 with entity 3 (type 3) gives the full CÂMARA warning text.
  escolhe(1, 1, 0, QStringLiteral("123"), QStringLiteral("3"));
  dialogos.pedidos.clear();
  gera();
  EXPECT_EQ(dialogos.textos(), QStringList{camara});
}

// Each choice is saved under section VORDA in this exact key order. The balance type saved is the
// value left after the run, even though the test never picked one.
TEST_F(Motor, EscolhasGravadasNaOrdem) {
  tela.t.LblNome->setText(QStringLiteral("1 - PREFEITURA DE TESTE"));
  gera();
  vorda::ini::IniFile ini(fx.programa() + QStringLiteral("VORDAPARAM.ini"));
  EXPECT_EQ(ini.keys(QStringLiteral("VORDA")),
            QStringList({"CAMINHO",       "UNIDADE",   "EMPRESA",         "NEMPRESA", "REFERENCIA", "RESPONSAVELENVIO",
                         "TIPOBALANCETE", "TIPOENVIO", "CheckConsolidar", "CheckORC", "CheckCPF",   "CheckBAS",
                         "CheckBAL",      "CheckDCR",  "CheckLCO",        "CheckDCD", "CheckCRD",   "CheckCTR",
                         "CheckPAT",      "CheckOSE",  "CheckOUT",        "CheckRPP"}));
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("REFERENCIA")), QStringLiteral("1"));
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("CheckBAS")), QStringLiteral("1"));
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("TIPOBALANCETE")), QStringLiteral("0"))
      << "the balance type defaulted by the run is what is saved";
}

// Dates come back quoted as 'dd.mm.yyyy'. Reference 00 gives January and ticks ORC only, and
// February of leap year 2024 ends on the 29th and ticks OSC.
TEST_F(Motor, PeriodoDaReferencia) {
  AnoExercicio = QStringLiteral("2024");
  m->MesChange(QStringLiteral("00 - Gerar Orçamento"));
  EXPECT_EQ(m->SDtIni, QStringLiteral("'01.01.2024'"));
  EXPECT_EQ(m->SDtFim, QStringLiteral("'31.01.2024'"));
  EXPECT_TRUE(tela.t.CheckORC->isChecked());
  EXPECT_FALSE(tela.t.CheckDCD->isChecked());
  m->MesChange(QStringLiteral("02 - Fevereiro"));
  EXPECT_EQ(m->SDtFim, QStringLiteral("'29.02.2024'"));
  EXPECT_FALSE(tela.t.CheckORC->isChecked());
  EXPECT_TRUE(tela.t.CheckOSC->isChecked());
  m->MarcarTodosPorExtensao(false);
  for (const GrupoArquivosTCE &g : GruposTCE()) EXPECT_FALSE(tela.t.grupo(g.extensao)->isChecked());
}

TEST_F(Motor, OficioEErrosImpressosEmPdf) {
  // The PDFs are checked through their text, so without pdftotext on the path the test is skipped.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
  m->Construtores[101] = construtor(101, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 0"));
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA"));
  gera();
  const auto texto = [this](std::function<void()> imprime) {
    m->PdfDestino = saida->path() + QStringLiteral("/rel.pdf");
    imprime();
    QProcess p;
    // The "-" argument makes pdftotext write the text to standard output, which is read once the
    // process ends; waitForFinished waits 30 seconds by default.
    p.start(QStringLiteral("pdftotext"), {m->PdfDestino, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const QString oficio = texto([this] { m->ImprimirOficio(); });
  EXPECT_TRUE(oficio.contains(QStringLiteral("UO202201.BAS"))) << oficio.toStdString();
  EXPECT_TRUE(oficio.contains(QStringLiteral("PREFEITURA DE TESTE")));
  const QString erros = texto([this] { m->ImprimirErros(); });
  EXPECT_TRUE(erros.contains(QStringLiteral("101 - GESTORES"))) << erros.toStdString();
  EXPECT_TRUE(erros.contains(QStringLiteral("SEM REGISTRO")));
}

}  // namespace

// The first run leaves a good UO file. The second run's statement fails, which must throw out of
// gera and leave the engine no longer running.
TEST_F(Motor, ArquivoQueFalhaDeixaOAnteriorInteiro) {
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"));
  EXPECT_FALSE(gera());
  const QByteArray anterior = leia(pasta() + QStringLiteral("UO202201.BAS"));
  ASSERT_FALSE(anterior.isEmpty());

  // The statement fails after the file was opened: the run ends with the
  // failure, the earlier complete file keeps its bytes, nothing partial is
  // left beside it and no file stays listed as being filled.
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABELA_QUE_NAO_EXISTE"));
  EXPECT_ANY_THROW(gera());
  EXPECT_EQ(leia(pasta() + QStringLiteral("UO202201.BAS")), anterior);
  EXPECT_EQ(QDir(pasta()).entryList(QDir::Files), QStringList{QStringLiteral("UO202201.BAS")});
  for (const QString &linha : lista())
    EXPECT_NE(linha.section(QLatin1Char(' '), 1, 1), QStringLiteral("2")) << linha.toStdString();
  EXPECT_FALSE(m->EmExecucao());

  // The next good run replaces it and leaves nothing else behind.
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
  EXPECT_FALSE(gera());
  EXPECT_EQ(leia(pasta() + QStringLiteral("UO202201.BAS")), QByteArray("\"104\",\"123\",\"PREFEITURA DE TESTE\"\r\n"));
  EXPECT_EQ(QDir(pasta()).entryList(QDir::Files), QStringList{QStringLiteral("UO202201.BAS")});
}

TEST_F(Motor, DiscoCheioDizOMotivoEDeixaOAnteriorInteiro) {
  m->Construtores[104] = construtor(104, QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"));
  EXPECT_FALSE(gera());
  const QByteArray anterior = leia(pasta() + QStringLiteral("UO202201.BAS"));
  ASSERT_FALSE(anterior.isEmpty());
  // The file being written lands on a device that is always full.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), pasta() + QStringLiteral("UO202201.BAS.tmp")));
  try {
    gera();
    // Reached only if the full-disk write does not throw.
    ADD_FAILURE() << "the run went on";
  } catch (const std::exception &e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QStringLiteral("Erro ao gravar o arquivo %1UO202201.BAS: Sem espaço no disco").arg(pasta()));
  }
  EXPECT_EQ(leia(pasta() + QStringLiteral("UO202201.BAS")), anterior);
  // QDir::System also lists special files and links, so this proves the .tmp link was removed as
  // well.
  EXPECT_EQ(QDir(pasta()).entryList(QDir::Files | QDir::System), QStringList{QStringLiteral("UO202201.BAS")});
}

TEST_F(Motor, CampoComoArmazenadoEmWindows1252SemAspasNemVirgulas) {
  m->Construtores[104] = [](TDM_GerarArquivos &g) {
    // RDB$DATABASE always holds one row, so this builder writes exactly one record.
    GeraArquivo(g, {.codigo = 104, .sql = QStringLiteral("SELECT 1 FROM RDB$DATABASE"), .porLinha = [&g](Linha &) {
                      Registro(g)
                          .limpoEntreAspas(QStringLiteral("Ação \"dupla\", vírgula"))
                          .limpo(QStringLiteral("a,b\"cé"))
                          .intactoEntreAspas(QStringLiteral("x,y"))
                          .grava();
                    }});
  };
  // Expected bytes: the first field loses its quotes and commas but stays quoted, the second loses
  // them and is unquoted, and the third is kept as given. Accented letters are written as
  // Windows-1252 bytes.
  EXPECT_FALSE(gera());
  EXPECT_EQ(leia(pasta() + QStringLiteral("UO202201.BAS")),
            QByteArray("\"104\",\"123\",202200,\"A\xE7\xE3o dupla v\xEDrgula\",abc\xE9,\"x,y\"\r\n"));
}

TEST_F(Motor, CadaEtapaMarcadaEAvisadaAntesDosSeusArquivos) {
  // The run's files so far, as each ticked step begins (and after the last).
  QList<std::pair<int, int>> avisos;
  // The callback gets each ticked step as it begins and null after the last. Each call records the
  // step number, or 0 for null, with the number of files listed so far.
  m->AoIniciarEtapa = [&](const EtapaTCE *etapa) {
    avisos.append({etapa ? etapa->numero : 0, int(m->CdsLista->RecordCount())});
  };
  m->Construtores[103] = construtor(103, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
  m->Construtores[101] = construtor(101, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
  m->Construtores[999] = construtor(999, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
  tela.t.CheckCTR->setChecked(true);
  gera();
  const int ctr = ArquivoPorCodigo(999)->etapa;
  // Step 1 begins with nothing listed, step 3 with OR 103 listed, the CTR step with two, and the
  // final call with three.
  EXPECT_EQ(avisos, (QList<std::pair<int, int>>{{1, 0}, {3, 1}, {ctr, 2}, {0, 3}}));
}

TEST_F(Motor, GestorDaUnidadeEOPrimeiroPorTipoECodigo) {
  // Managers are read on the first lookup, not when the engine is built.
  EXPECT_FALSE(m->LeuGestores());
  // A trailing blank on the asked unit still matches U1. Of its four managers, the chosen one has
  // type 1 and the lower code 7, not 8 or the one with no type.
  ASSERT_TRUE(m->LocalizaGestor(QStringLiteral("U1 ")));
  EXPECT_EQ(QStringList({m->VarCPF, m->VarNOME, m->VarINGRESSO, m->VarVINCULO, m->VarNOMEACAO}),
            QStringList({QStringLiteral("777"), QStringLiteral("TIPO UM, CÓDIGO 7"), QStringLiteral("2"),
                         QStringLiteral("3"), QStringLiteral("PORTARIA 12")}));
  EXPECT_TRUE(m->LeuGestores());
  // A unit written with blanks around it is the same unit.
  ASSERT_TRUE(m->LocalizaGestor(QStringLiteral("U2")));
  EXPECT_EQ(m->VarNOME, QStringLiteral("COM BRANCOS"));
  // None: every value empty, nothing left of the last one found.
  EXPECT_FALSE(m->LocalizaGestor(QStringLiteral("U3")));
  EXPECT_EQ(QStringList({m->VarCPF, m->VarNOME, m->VarINGRESSO, m->VarVINCULO, m->VarNOMEACAO}),
            QStringList(5, QString()));
  // An empty unit finds nothing, not even the manager stored with a NULL unit.
  EXPECT_FALSE(m->LocalizaGestor(QString()));
}
