// The payroll windows: the import of the nine payroll files, the comparison
// of the payroll liquidations with an external payroll file, and the payroll
// types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "core/Configuracao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LayoutFolha.h"
#include "platform/ui/Widgets.h"
#include "components/TEvEditBtn.h"
#include "components/TEvEditBtnBtn.h"
#include "components/TPLUVDBGrid.h"
#include "registries/folha/UComparaFolha.h"
#include "registries/folha/UFolha.h"
#include "registries/folha/UImportaFolha.h"
#include "registries/folha/uDM_Folha.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// Each successful import ends with this message, so the tests compare the last dialog text against
// it.
const QString kFim = QStringLiteral("Fim da Importação do(s) Arquivo(s)!");

// A line of the IR file (14 fields) for the month given.
QByteArray ItemIR(const char *codigo, const char *descricao, const char *mes = "202203") {
  // The line has 14 fields: a quoted type and unit, the code unquoted, then the quoted description
  // and fixed dates, with the month last. It has no line ending, so each caller picks "\r\n",
  // "\r", "\n" or none.
  return QByteArray(R"("954","123",)") + codigo + R"(,"V",")" + descricao +
         R"(","L","LC 10/2010",20100101,20100102,"DEC 1",20110101,20110102,"R",)" + mes;
}

class Importacao : public BaseRegistro {
 protected:
  // The seed rows give March ("202203") the code 9999 and February the code 8888, so a test can
  // see whether an import replaced the month's rows while leaving the other month alone.
  Importacao()
      : BaseRegistro({QStringLiteral("INSERT INTO SIM954 (TPDOCUMENT, CDKORVI, CDITEMREMU, DTREFEDOCU) "
                                     "VALUES ('954', '123', '9999', '202203')"),
                      QStringLiteral("INSERT INTO SIM954 (TPDOCUMENT, CDKORVI, CDITEMREMU, DTREFEDOCU) "
                                     "VALUES ('954', '123', '8888', '202202')")}),
        pasta(novaPastaTemporaria()) {
    janela.show();
    // The path ends in '/'. Index 2 is March, which matches the 202203 in every file name these
    // tests write.
    janela.EdCaminho->setText(pasta->path() + QLatin1Char('/'));
    janela.Combomes->setCurrentIndex(2);
  }

  // The file is overwritten on each call. A failed open ends only this helper, through
  // ASSERT_TRUE's return, and the test goes on to record the failure.
  void grava(const QString &nome, const QByteArray &bytes) {
    QFile f(QDir(pasta->path()).filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The nine marks come back in the files' import order: "V" if the tick shows, "X" if the cross
  // shows, "-" if neither does, meaning the file was never reached.
  QStringList marcas() const {
    QStringList m;
    for (int i = 0; i < 9; ++i)
      m << (janela.V[i]->isVisibleTo(&janela)   ? QStringLiteral("V")
            : janela.X[i]->isVisibleTo(&janela) ? QStringLiteral("X")
                                                : QStringLiteral("-"));
    return m;
  }

  // pasta is declared before janela, so the window is destroyed first and the temporary folder is
  // removed after it.
  std::unique_ptr<QTemporaryDir> pasta;
  TfrmImportaFolha janela;
};

// Only the AP file is present. The eight missing files get an "X", yet the run still ends with
// kFim. Quoted names keep their commas as one field. The commas are then dropped from the names
// ("SILVA, JOAO" becomes "SILVA JOAO"), while the address keeps its commas.
TEST_F(Importacao, NomeComVirgulaEEnderecoEntreAspas) {
  grava(QStringLiteral("AP202203.CPF"),
        R"("951","123",2022,"01","02","20481635998","1","E","001/2022","P",20220101,"L","LC 12/1993",19930310,)"
        R"(19930311,20220101," 0102001","A","E","P","411010","03",40,1,"10000000001","MG1234567","SSP",)"
        R"("000100200300","C","7","F","SILVA, JOAO","MARIA, JOSE","","RUA A, 10, CENTRO","11988887777",19800115,0,)"
        "202203\r\n");
  janela.BitImportarClick();
  EXPECT_EQ(dialogos.textos(), QStringList{kFim});
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUEXPENOME, MATRMUNICI, NOMEAGENTE, NOMEMAE, NOMEPAI, ENDEREAGEN, "
                                  "DTREFEDOCU FROM SIM951")),
            QStringList{QStringLiteral("001/2022|0102001|SILVA JOAO|MARIA JOSE||RUA A, 10, CENTRO|202203")});
  EXPECT_EQ(janela.LabX[0]->text(), QStringLiteral("1 Registros"));
  EXPECT_EQ(marcas(), QStringList({"V", "X", "X", "X", "X", "X", "X", "X", "X"}));
}

// Each case rewrites the IR file, the fourth in order (mark index 3), and runs the import on the
// same fixture rows.
TEST_F(Importacao, ArquivosComDefeitoNadaGravam) {
  const QString erro = QStringLiteral("Erro ao importar arquivo. SIM954");
  const QString antigos = QStringLiteral("8888|202202,9999|202203");
  struct Caso {
    const char *nome;
    QByteArray bytes;
    QString mensagem;
    QString linhas;  // CDITEMREMU|DTREFEDOCU of every row afterwards, joined by ","
    QString motivo;  // the box before the last one, when the case names it
  };
  // This is the result of a good two-line file: 1001 and 1002 replace March's 9999, and February's
  // 8888 stays.
  const QString dois = QStringLiteral("1001|202203,1002|202203,8888|202202");
  // Every failing case must leave the seed rows (antigos) untouched, with its reason in the dialog
  // before the error. The empty file succeeds, and because it replaces March with nothing, only
  // 8888 is left.
  const Caso casos[] = {
      {"poucos itens", ItemIR("1001", "A") + "\r\n" + QByteArray(R"("954","123",1002,"V")") + "\r\n", erro, antigos,
       QStringLiteral("A linha 2 do arquivo IR202203.CPF tem 4 campos; o leiaute do arquivo tem 14.")},
      {"itens a mais", ItemIR("1001", "A") + "\r\n" + ItemIR("1002", "B") + ",\"X\"\r\n", erro, antigos,
       QStringLiteral("A linha 2 do arquivo IR202203.CPF tem 15 campos; o leiaute do arquivo tem 14.")},
      {"aspas sem fechamento", QByteArray(R"("954","123",1001,"V","VENCIMENTO)") + "\r\n", erro, antigos,
       QStringLiteral("A linha 1 do arquivo IR202203.CPF tem aspas que não se fecham.")},
      {"valor maior que a coluna", ItemIR(QByteArray(30, '7').constData(), "A") + "\r\n", erro, antigos, {}},
      // Its length went as 16 bits: it was stored as its first 3 characters.
      {"descricao de 65.539 caracteres", ItemIR("1001", QByteArray(65539, 'D').constData()) + "\r\n", erro, antigos,
       QStringLiteral("Ocorreram Problemas...\rO texto do parâmetro 5 tem 65539 caracteres; a Base de Dados aceita "
                      "até 32765 num campo de texto.")},
      {"linha vazia", ItemIR("1001", "A") + "\r\n\r\n" + ItemIR("1002", "B") + "\r\n", erro, antigos,
       QStringLiteral("A linha 2 do arquivo IR202203.CPF tem 1 campos; o leiaute do arquivo tem 14.")},
      {"arquivo vazio", QByteArray(), kFim, QStringLiteral("8888|202202"), {}},
      {"CR LF e LF misturados",
       ItemIR("1001", "A") + "\n" + ItemIR("1002", "B") + "\r\n" + ItemIR("1003", "C"),
       kFim,
       QStringLiteral("1001|202203,1002|202203,1003|202203,8888|202202"),
       {}},
      // Before, the second record was glued into the last field of the first.
      {"so CR", ItemIR("1001", "A") + "\r" + ItemIR("1002", "B") + "\r", kFim, dois, {}},
      {"marca de ordem UTF-8", "\xEF\xBB\xBF" + ItemIR("1001", "A") + "\r\n" + ItemIR("1002", "B"), kFim, dois, {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    grava(QStringLiteral("IR202203.CPF"), c.bytes);
    // Clearing the dialog record makes textos() list only this case's messages.
    dialogos.pedidos.clear();
    janela.BitImportarClick();
    // value() gives an empty string when no dialog was shown, so the comparison fails instead of
    // reading past the list.
    EXPECT_EQ(dialogos.textos().value(dialogos.textos().size() - 1), c.mensagem);
    if (!c.motivo.isEmpty()) EXPECT_EQ(dialogos.textos().value(dialogos.textos().size() - 2), c.motivo);
    // The reset rows below carry no TPDOCUMENT, so a single "954" also proves the old 9999 row is
    // gone; a leftover NULL would be a second distinct value.
    if (c.mensagem == kFim && c.linhas.contains(QStringLiteral("|202203")))
      EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT TPDOCUMENT FROM SIM954 WHERE DTREFEDOCU = '202203'")),
                QStringList{QStringLiteral("954")});
    // ORDER BY 1 sorts on the text "code|month", so 1001 comes before 8888 and 8888 before 9999.
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT CDITEMREMU || '|' || DTREFEDOCU FROM SIM954 ORDER BY 1")).join(QLatin1Char(',')),
        c.linhas);
    // The IR mark turns to tick only on success; a failure shows the cross.
    EXPECT_EQ(marcas()[3], c.mensagem == kFim ? QStringLiteral("V") : QStringLiteral("X"));
    // The import button must be enabled again after either outcome, or the next case could not
    // run.
    EXPECT_TRUE(janela.BitImportar->isEnabled());
    // Back to the starting rows for the next case.
    outroUsuario(QStringLiteral("DELETE FROM SIM954"));
    // The reset rows fill only the code and the month; that is all the checks above read.
    outroUsuario(QStringLiteral("INSERT INTO SIM954 (CDITEMREMU, DTREFEDOCU) VALUES ('9999', '202203')"));
    outroUsuario(QStringLiteral("INSERT INTO SIM954 (CDITEMREMU, DTREFEDOCU) VALUES ('8888', '202202')"));
  }
}

TEST_F(Importacao, NomeAcentuadoEmWindows1252) {
  grava(QStringLiteral("IR202203.CPF"),
        vorda::text::paraCp1252(QString::fromUtf8(ItemIR("1001", "GRATIFICAÇÃO DE FUNÇÃO")) + QStringLiteral("\r\n")));
  janela.BitImportarClick();
  EXPECT_EQ(linhas(QStringLiteral("SELECT DEITEMREMU FROM SIM954 WHERE CDITEMREMU = '1001'")),
            QStringList{QStringLiteral("GRATIFICAÇÃO DE FUNÇÃO")});
}

TEST_F(Importacao, FalhaNoTerceiroArquivo) {
  // replace changes the column name in the statement, so the old row goes into NUEXPEREIN, the
  // column the test reads back.
  outroUsuario(QStringLiteral("INSERT INTO SIM953 (CDITEMREMU, DTREFEDOCU) VALUES ('velho', '202203')")
                   .replace(QStringLiteral("CDITEMREMU"), QStringLiteral("NUEXPEREIN")));
  const QByteArray agente = R"("952","123",2022,"01","03","53670214844","1","E","003/2021","044/2022","O","P",)"
                            R"(20220310,20220311,"64581937006","LUCIA","RUA","11977776666",202203)";
  // The DS file (second in order) gets two good lines, and RA (third) gets a 3-field line; the
  // layout wants 20.
  grava(QStringLiteral("DS202203.CPF"), agente + "\r\n" + agente + "\r\n");
  grava(QStringLiteral("RA202203.CPF"), QByteArray(R"("953","123",2022)") + "\r\n");
  grava(QStringLiteral("IR202203.CPF"), ItemIR("1001", "A") + "\r\n");
  // The run stops at RA. AP is missing ("X"), DS is imported ("V", 2 rows, kept), and RA fails
  // ("X", its old row kept). IR and the later files are never reached ("-"), so SIM954 still holds
  // only its seed rows.
  janela.BitImportarClick();
  EXPECT_EQ(dialogos.textos(),
            QStringList({QStringLiteral("A linha 1 do arquivo RA202203.CPF tem 3 campos; o leiaute do arquivo tem 20."),
                         QStringLiteral("Erro ao importar arquivo. SIM953")}));
  EXPECT_EQ(marcas(), QStringList({"X", "V", "X", "-", "-", "-", "-", "-", "-"}));
  // Processing the pending events lets the layout settle before the two marks' geometries are
  // compared.
  QApplication::processEvents();
  EXPECT_EQ(janela.V[1]->geometry().center().x(), janela.X[0]->geometry().center().x()) << "the marks line up";
  EXPECT_EQ(janela.LabX[1]->text(), QStringLiteral("2 Registros"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM952")), QStringList{QStringLiteral("2")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUEXPEREIN FROM SIM953")), QStringList{QStringLiteral("velho")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT CDITEMREMU FROM SIM954 ORDER BY 1")), QStringList({"8888", "9999"}));
}

// With the box unticked and March already in SIM954, nothing is written and IR shows "X", yet the
// run still ends with kFim. The lower-case file name is still found.
TEST_F(Importacao, MesPresenteSemExcluirEPastaSemBarraComNomeMinusculo) {
  grava(QStringLiteral("ir202203.cpf"), ItemIR("1001", "A") + "\r\n");
  janela.CheckApaga->setChecked(false);
  janela.BitImportarClick();
  EXPECT_EQ(dialogos.textos(), QStringList{kFim});
  EXPECT_EQ(marcas()[3], QStringLiteral("X"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT CDITEMREMU FROM SIM954 ORDER BY 1")), QStringList({"8888", "9999"}));

  // The folder typed without its final separator, the box ticked: replaced.
  // What is typed keeps its case.
  janela.EdCaminho->clear();
  // digita types the path key by key, so the edit's own key handling is what decides the case and
  // the separator.
  digita(janela.EdCaminho, pasta->path());
  EXPECT_EQ(janela.EdCaminho->text(), pasta->path());
  janela.CheckApaga->setChecked(true);
  dialogos.pedidos.clear();
  janela.BitImportarClick();
  EXPECT_EQ(dialogos.textos(), QStringList{kFim});
  EXPECT_EQ(marcas()[3], QStringLiteral("V"));
  // With the box ticked, March's 9999 is replaced by 1001, and February's 8888 stays.
  EXPECT_EQ(linhas(QStringLiteral("SELECT CDITEMREMU FROM SIM954 ORDER BY 1")), QStringList({"1001", "8888"}));
}

TEST_F(Importacao, PastaInexistenteEMesNaoEscolhido) {
  janela.EdCaminho->setText(pasta->path() + QStringLiteral("/nada"));
  // Each of the two failed starts shows just its own message; the list compared below holds
  // exactly these two.
  janela.BitImportarClick();
  janela.EdCaminho->setText(pasta->path());
  janela.Combomes->setCurrentIndex(-1);
  janela.BitImportarClick();
  EXPECT_EQ(dialogos.textos(),
            QStringList({"Diretório informado não existe ou não está acessível, confira antes de continuar.",
                         "Selecione o Mês de Referência Antes de Continuar!"}));
}

// The demo's payroll files import cleanly, each file whole.
TEST_F(Importacao, ArquivosDeDemonstracao) {
  // These are the demonstration files in the database folder; the run must show nine ticks and
  // only kFim.
  janela.EdCaminho->setText(pastaDb() + QStringLiteral("/demo/folha"));
  janela.BitImportarClick();
  EXPECT_EQ(dialogos.textos(), QStringList{kFim});
  EXPECT_EQ(marcas(), QStringList(9, QStringLiteral("V")));
  for (const vorda::text::LayoutFolha &l : vorda::text::LayoutsFolha()) {
    QFile f(pastaDb() + QStringLiteral("/demo/folha/") + l.nomeArquivo(QStringLiteral("202203")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Counting '\n' assumes that every line of a demo file ends in a line break and becomes one
    // row, so the row count must equal that number.
    const QString n = QString::number(f.readAll().count('\n'));
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DTREFEDOCU = '202203'").arg(QLatin1String(l.tabela))),
        QStringList{n})
        << l.sigla;
  }
}

// --- comparison ---------------------------------------------------------------

TEST(ComparaFolha, LinhaDoArquivoFP) {
  // The reference 202203 becomes "03/2022", the date 20220331 becomes a QDate, and the value
  // 1500.25 becomes the integer 15002500, four decimal places.
  const auto l = LeLinhaFP(QStringLiteral(R"("958","001",202203,"01","02",202203,"AN",20220331,202203,1500.25,0)"));
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(QStringList({l->arq, l->mun, l->orgao, l->unid, l->ref, l->tipo}),
            QStringList({"958", "001", "01", "02", "03/2022", "AN"}));
  EXPECT_EQ(l->data, QDate(2022, 3, 31));
  EXPECT_EQ(l->valor, 15002500);
  // Three lines must be refused: one with only 9 fields, one with a dashed date and one whose
  // value is not a number.
  for (const char *ruim : {R"("958","001",202203,"01","02",202203,"AN",20220331,202203)",
                           R"("958","001",202203,"01","02",202203,"AN",2022-03-31,202203,1.00)",
                           R"("958","001",202203,"01","02",202203,"AN",20220331,202203,1A)"})
    EXPECT_FALSE(LeLinhaFP(QString::fromLatin1(ruim)).has_value()) << ruim;
}

class Comparacao : public BaseRegistro {
 protected:
  // Only two liquidations are meant to be listed. Employment 1 is not extra-budget and its
  // category is an "AN" payroll (0.10 on the 2nd). Employment 2's category maps to type "00" (0.20
  // on the 31st). Employment 3 uses the extra-budget ficha 2. Employment 4's category has no
  // KORVI_FOLHA row.
  Comparacao()
      : BaseRegistro({
            QStringLiteral(
                "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODIGO_ORG) VALUES (1, 'PREFEITURA', 1, '01')"),
            QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')"),
            QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (2, 1, 'S')"),
            QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'FOLHA')"),
            QStringLiteral("INSERT INTO KORVI_FOLHA VALUES ('3.1.90.11.00', 'FO', 'AN')"),
            QStringLiteral("INSERT INTO KORVI_FOLHA VALUES ('3.1.90.11.00', 'DI', 'AN')"),
            QStringLiteral("INSERT INTO KORVI_FOLHA VALUES ('3.1.90.03.00', 'FO', '00')"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, DATAE, NEMPG, KORVI_TIPOFOLHA) "
                           "VALUES (1, 1, 1, '3.1.90.11.00', '2022-01-01', 1, 'AN')"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, DATAE, NEMPG, KORVI_TIPOFOLHA) "
                           "VALUES (2, 1, 1, '3.1.90.03.00', '2022-01-01', 2, NULL)"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, DATAE, NEMPG, KORVI_TIPOFOLHA) "
                           "VALUES (3, 2, 1, '3.1.90.11.00', '2022-01-01', 3, 'AN')"),
            QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, DATAE, NEMPG, KORVI_TIPOFOLHA) "
                           "VALUES (4, 1, 1, '3.3.90.30.00', '2022-01-01', 4, 'AN')"),
            // January 1st (left out), the 2nd and the 31st; an extra-budget
            // record, a category that is no payroll and a reversal (never listed).
            QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2022-01-01', 1000)"),
            QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, '2022-01-02', 0.10)"),
            QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 1, '2022-01-31', 0.20)"),
            QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 1, '2022-01-31', 50)"),
            QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (4, 1, '2022-01-31', 60)"),
            QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 3, '2022-01-31', -5)"),
        }),
        pasta(novaPastaTemporaria()) {
    // The picker is replaced, so no file dialog opens during the tests.
    janela.EscolheArquivo = [](const QString &) { return QString(); };
  }
  // The FP file is written into the temporary folder, and its full path is put in the edit that
  // processing reads.
  void arquivo(const QByteArray &bytes) {
    const QString nome = QDir(pasta->path()).filePath(QStringLiteral("FP202201.CPF"));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    janela.EditArq->setText(nome);
  }
  static QByteArray fp(const char *valor) {
    // One January FP line with the given value and eight zero fields after it, ending in CRLF.
    return QByteArray(R"("958","123",2022,"01","02",202201,"AN",20220131,202201,)") + valor + ",0,0,0,0,0,0,0\r\n";
  }
  std::unique_ptr<QTemporaryDir> pasta;
  TfrmComparaFolha janela;
};

// The titles of a grid's columns, left to right.
QStringList titulos(const QAbstractItemView *grade) {
  QStringList t;
  // The titles come from the model's horizontal header, in column order.
  for (int c = 0; c < grade->model()->columnCount(); ++c) t << grade->model()->headerData(c, Qt::Horizontal).toString();
  return t;
}

TEST_F(Comparacao, TotaisConferemOuNao) {
  // Index 0 is January, the month of the fixture's liquidations.
  janela.cboMesSIM->setCurrentIndex(0);
  janela.BitPesquisarClick();
  EXPECT_EQ(titulos(janela.GridLiq), QStringList({"CATEC", "TIPO", "ORGÃO", "ENT.", "DATA", "EMPENHO", "PARCELA",
                                                  "DT LIQ.", "ANO", "MES", "VALOR"}));
  EXPECT_EQ(janela.cdsLIQ->RecordCount(), 2) << "the 2nd and the 31st, each once";
  EXPECT_EQ(janela.LabTotalLiq->text(), QStringLiteral("0,30"));
  EXPECT_EQ(janela.pnlResultado->text(), QString()) << "no file yet";

  // 0.10 + 0.20 against 0.30, after either button.
  arquivo(fp("0.30"));
  // Processing reads the file and compares it with the listed total; searching again at the next
  // click must keep the same verdict.
  janela.BitProcessoClick();
  EXPECT_EQ(titulos(janela.GridArq),
            QStringList({"ARQUIVO", "MUNICIPIO", "ÓRGÃO", "UNIDADE", "REFÊRENCIA", "DATA", "TIPO", "VALOR"}));
  EXPECT_EQ(janela.pnlResultado->text(), QStringLiteral("Os Valores Conferem"));
  janela.BitPesquisarClick();
  EXPECT_EQ(janela.pnlResultado->text(), QStringLiteral("Os Valores Conferem"));
  // After processing, the list file exists at the path ArquivoLista gives.
  EXPECT_TRUE(QFile::exists(TfrmComparaFolha::ArquivoLista()));

  // 0.10 + 0.21 = 0.31 against the listed 0.30, so the totals differ by one cent.
  arquivo(fp("0.10") + fp("0.21"));
  janela.BitProcessoClick();
  EXPECT_EQ(janela.cdsDados->RecordCount(), 2);
  EXPECT_EQ(janela.pnlResultado->text(),
            QStringLiteral("Valores não Conferem - Analise com Atenção para Localizar as Diferênças"));
  // Dialogs are not cleared between the two runs, so two "Processado" messages means one for each
  // processing click.
  EXPECT_EQ(dialogos.textos().filter(QStringLiteral("Processado")).size(), 2);

  // Clearing empties the verdict and closes the liquidation dataset.
  janela.BitLimparClick();
  EXPECT_EQ(janela.pnlResultado->text(), QString());
  EXPECT_FALSE(janela.cdsLIQ->Active());
}

TEST_F(Comparacao, CopiarSemMesERecusado) {
  QStringList copias;
  // The stub records "origin > destination" instead of copying anything.
  janela.MostraCopia = [&copias](const QString &o, const QString &d) { copias << o + QStringLiteral(" > ") + d; };
  arquivo(fp("1.00"));
  janela.BitCopiaClick();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Selecione o Mês de Referência Antes de Continuar!")});
  janela.cboMesSIM->setCurrentIndex(2);
  janela.BitCopiaClick();
  // The destination is the month folder "03/" (index 2) followed by the file's name.
  EXPECT_EQ(copias, QStringList{janela.EditArq->text() + QStringLiteral(" > 03/FP202201.CPF")});
}

// The file edit is the edit with button: its button picks the file, and a
// path pasted over two lines is one line, which "Processar" reads.
TEST_F(Comparacao, ArquivoColadoEmDuasLinhasEhProcessado) {
  // A folder name with a space and an accent checks that the joined path is used as typed.
  const QString folha = QDir(pasta->path()).filePath(QStringLiteral("Folha de março"));
  ASSERT_TRUE(QDir().mkpath(folha));
  const QString nome = folha + QStringLiteral("/FP202201.CPF");
  QFile f(nome);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(fp("0.30"));
  f.close();
  mostra(&janela);
  // Pasting through the context menu drops the CRLF, so the two halves join into the file's full
  // path.
  ColaPeloMenu(janela.EditArq, folha + QStringLiteral("/\r\nFP202201.CPF"));
  EXPECT_EQ(janela.EditArq->text(), nome);
  QTest::mouseClick(janela.BitProcesso, Qt::LeftButton);
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Arquivo Processado Com Sucesso!")});
  EXPECT_EQ(janela.cdsDados->RecordCount(), 1);

  auto *edit = qobject_cast<TEvEditBtn *>(janela.EditArq);
  ASSERT_NE(edit, nullptr) << "the file edit is the edit with button";
  QString inicial;
  // The stub keeps the path the picker was opened with and returns a different file.
  janela.EscolheArquivo = [&](const QString &atual) {
    inicial = atual;
    return folha + QStringLiteral("/FP202202.CPF");
  };
  QTest::mouseClick(edit->Botao(), Qt::LeftButton);
  // The button opens the picker at the edit's current path, and the picked path replaces the text.
  EXPECT_EQ(inicial, nome);
  EXPECT_EQ(janela.EditArq->text(), folha + QStringLiteral("/FP202202.CPF"));
}

// --- payroll types -----------------------------------------------------------

class TiposDaFolha : public BaseRegistro {
 protected:
  TFrmFolha janela;
};

TEST_F(TiposDaFolha, MascaraDaCategoria) {
  janela.show();
  // Typed as a user types: a blank keeps its place in its group.
  const std::pair<const char *, const char *> casos[] = {
      {"319011", "3.1.90.11."},
      {"3.1.  .11.00", "3.1.__.11.00"},
      {"3.190 11", "3.1.90._1.1"},
      {"3.1.90.1 .00", "3.1.90.1_.00"},
  };
  // Each case starts from an empty edit. CategoriaDoTexto shows every empty place of the mask as
  // '_'.
  for (const auto &[teclas, categoria] : casos) {
    janela.edCATEC->clear();
    digita(janela.edCATEC, QString::fromLatin1(teclas));
    EXPECT_EQ(TDM_Folha::CategoriaDoTexto(TextoDaMascara(janela.edCATEC)), QString::fromLatin1(categoria)) << teclas;
  }
  // A blank over a selection clears it.
  janela.edCATEC->setText(QStringLiteral("3.1.90.11.00"));
  // The selection covers characters 4 and 5, the "90" group.
  janela.edCATEC->setSelection(4, 2);
  QTest::keyClick(janela.edCATEC, Qt::Key_Space);
  EXPECT_EQ(TDM_Folha::CategoriaDoTexto(TextoDaMascara(janela.edCATEC)), QStringLiteral("3.1.__.11.00"));
  janela.edCATEC->setText(QStringLiteral("3.1.  .11.00"));
  EXPECT_EQ(TDM_Folha::CategoriaDoTexto(TextoDaMascara(janela.edCATEC)), QStringLiteral("3.1.__.11.00"));
  janela.edCATEC->clear();
  // An empty edit still yields the mask's separators, with '_' in the places the mask leaves
  // unfilled.
  EXPECT_EQ(TDM_Folha::CategoriaDoTexto(TextoDaMascara(janela.edCATEC)), QStringLiteral("._.__.__."));
}

TEST_F(TiposDaFolha, DoisTiposDeUmaCategoriaEExclusaoDeUm) {
  janela.edCATEC->setText(QStringLiteral("3.1.90.11.00"));
  // Insert is refused without a payroll type, and only this one message is shown.
  janela.BitInserirClick();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Selecione um Tipo de Folha de Pagamento!")});
  // Index 0 gives AN and index 3 gives IN. The second 0 repeats AN, which must add no row and show
  // no dialog. Each insert clears cboTipo.
  for (int tipo : {0, 3, 0}) {
    janela.edCATEC->setText(QStringLiteral("3.1.90.11.00"));
    janela.cboTipo->setCurrentIndex(0);
    janela.cboTipo_Folha->setCurrentIndex(tipo);
    janela.BitInserirClick();
    EXPECT_EQ(janela.cboTipo->currentIndex(), -1);
  }
  EXPECT_EQ(linhas(QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM KORVI_FOLHA ORDER BY 3")),
            QStringList({"3.1.90.11.00|FO|AN", "3.1.90.11.00|FO|IN"}));
  EXPECT_EQ(dialogos.textos().size(), 1) << "the repeated relation is left as it is, silently";

  // The grid's current row (AN, the first) goes; the other kind stays.
  auto *cds = janela.DM_Folha->cdsFOLHA;
  // Locate makes the IN row current, so the double-click loads IN into both combos and the delete
  // removes IN; the AN row remains.
  ASSERT_TRUE(cds->Locate(QStringLiteral("TIPO_FOLHA"), QStringLiteral("IN")));
  janela.DBGrid1DblClick();
  EXPECT_EQ(janela.cboTipo_Folha->currentText(), QStringLiteral("IN - Inativo Normal"));
  EXPECT_EQ(janela.cboTipo->currentText(), QStringLiteral("FOLHA DE PAGAMENTO"));
  janela.BitExcluirClick();
  EXPECT_EQ(linhas(QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM KORVI_FOLHA")),
            QStringList{QStringLiteral("3.1.90.11.00|FO|AN")});
}

}  // namespace
