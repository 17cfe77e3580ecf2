// Runs started from the generation window: what the user sees during and
// after a run, the file grid, the error tab, the prints and the editor.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include "core/KorviParam.h"
#include "platform/data/ClientDataSet.h"
#include "tests/generation/ConferePaginas.h"
#include "tests/generation/JanelaGeracaoFixture.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/TeclaSegura.h"

using vorda::test::duploClique;
using vorda::test::JanelaFixture;

namespace {

QStringList comGestores() {
  QStringList i = vorda::test::MunicipioDeTeste();
  i << QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME) VALUES (1, '0201', '11111111111', 'ANA')")
    << QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME) VALUES (2, '0202', '22222222222', 'BRUNO')")
    << QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME) VALUES (3, '0301', '33333333333', 'CARLA')");
  return i;
}

// A small builder for GE 101 in the framework's skeleton: one line per
// manager, the mandatory-file fault when there is none. `porRegistro` runs
// after each record has moved on.
void gestores(TDM_GerarArquivos &m, const std::function<void(int)> &porRegistro = {}) {
  if (!m.PodeGerar(101)) return;
  m.ExecutaSQL(QStringLiteral("SELECT CODLO, NOME FROM KORVI_GEST ORDER BY CODIGO"));
  if (m.Aux().RecordCount() < 1) {
    m.ArquivoObrigatorioSemRegistro(QStringLiteral("CADASTRE OS GESTORES"),
                                    QStringLiteral("ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."));
  } else {
    m.IniciaRegistros();
    for (int n = 1; !m.Aux().Eof(); ++n) {
      m.GravaLinha(QStringLiteral("\"GE\",\"") + m.CodMunicipio + QStringLiteral("\",\"") +
                   m.Aux().FieldByName(QStringLiteral("CODLO"))->AsString() + QStringLiteral("\",\"") +
                   m.Aux().FieldByName(QStringLiteral("NOME"))->AsString() + QStringLiteral("\""));
      m.ProximoRegistro();
      if (porRegistro) porRegistro(n);
    }
    m.RegistraOficio(1, QString(), 0);
  }
  m.FechaArquivo();
}

class Execucao : public ::testing::Test, public JanelaFixture {
 protected:
  explicit Execucao(const QStringList &inserts = comGestores()) : JanelaFixture(inserts) {}

  // The town hall in January, only the basic-data group ticked, into `saida`.
  TfrmGeraArquivoTXT &preparaJaneiro() {
    TfrmGeraArquivoTXT &j = abre();
    j.edMunicipio->setText(QStringLiteral("123"));
    j.edEmpresa->setText(QStringLiteral("1"));
    escolhe(j.cboMesSIM, QStringLiteral("01 - Janeiro"));
    escolhe(j.ComboResponsavel, QStringLiteral("PR - Prefeitura"));
    j.edCaminho->setText(saida);
    j.PgGeral->setCurrentIndex(1);
    j.CheckTOD->click();  // a month: every group unticked
    j.CheckBAS->click();
    j.PgGeral->setCurrentIndex(0);
    return j;
  }

  static QString celula(const QTableView *grade, int linha, const QString &titulo) {
    const QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->headerData(c, Qt::Horizontal).toString() == titulo) return m->index(linha, c).data().toString();
    return QStringLiteral("<no column %1>").arg(titulo);
  }
  // Column titles in the order the user sees them.
  static QStringList titulos(const QTableView *grade) {
    QStringList t;
    const QHeaderView *h = grade->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) t << grade->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
    return t;
  }
  // The colour in the middle of the status image of a row.
  static QColor corDaImagem(QTableView *grade, int linha, int coluna) {
    const QImage img = grade->viewport()->grab().toImage();
    const QRect r = grade->visualRect(grade->model()->index(linha, coluna));
    return img.pixelColor(r.left() + 1 + 8, r.top() + 1 + 3);
  }
};

TEST_F(Execucao, RodadaDeUmGrupoPequenoPreencheAListaDeArquivos) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  modulo().Construtores[101] = [](TDM_GerarArquivos &m) { gestores(m); };
  j.btnGeraArq->click();

  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
  ASSERT_EQ(j.GridList->model()->rowCount(), 1);
  EXPECT_EQ(titulos(j.GridList),
            QStringList({QStringLiteral("Status"), QStringLiteral("Nome"), QStringLiteral("Descricao"),
                         QStringLiteral("Qtde de Linhas"), QStringLiteral("Data Geração"),
                         QStringLiteral("Tamanho Arq."), QStringLiteral("Salvo Em:")}));
  EXPECT_EQ(celula(j.GridList, 0, QStringLiteral("Nome")), QStringLiteral("GE202201.BAS"));
  EXPECT_EQ(celula(j.GridList, 0, QStringLiteral("Descricao")), QStringLiteral("101-GESTORES"));
  EXPECT_EQ(celula(j.GridList, 0, QStringLiteral("Qtde de Linhas")), QStringLiteral("3"));
  const QString arquivo = saida + QStringLiteral("PAAAA/GE202201.BAS");
  EXPECT_EQ(celula(j.GridList, 0, QStringLiteral("Salvo Em:")), arquivo);
  const QColor sucesso = corDaImagem(j.GridList, 0, 0);
  EXPECT_GT(sucesso.green(), sucesso.red() + 60) << "the success image is drawn in the status column";

  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"GE\",\"123\",\"0201\",\"ANA\"\r\n"
                                    "\"GE\",\"123\",\"0202\",\"BRUNO\"\r\n"
                                    "\"GE\",\"123\",\"0301\",\"CARLA\"\r\n"));

  // The ticked boxes, in code order, made the label list and the run's total.
  EXPECT_EQ(j.ProgTotal->maximum(), 7);
  EXPECT_EQ(modulo().QtdProc, 0);
  ASSERT_EQ(modulo().cdsEtiqueta->RecordCount(), 1);
  EXPECT_EQ(modulo().cdsEtiqueta->FieldByName(QStringLiteral("LISTA"))->AsString(),
            QStringLiteral("| GEBAS101 | ORBAS103 | UOBAS104 | CBBAS106 | XCBAS107 | UGBAS108 | ODBAS109"));

  EXPECT_FALSE(j.PgGeral->isTabVisible(2));
  EXPECT_EQ(j.PgGeral->currentIndex(), 0);
  EXPECT_TRUE(j.btnGeraArq->isEnabled());

  // The SQL of the run, whole, for the user to copy.
  const QString sql = j.Memo1->toPlainText();
  EXPECT_TRUE(
      sql.contains(QStringLiteral("-- ############ 101 - GESTORES (GE202201.BAS) ############\n \n"
                                  "SELECT CODLO, NOME FROM KORVI_GEST ORDER BY CODIGO")))
      << sql.toStdString();
  QTest::keyClick(j.Memo1, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(j.Memo1->textCursor().selectedText().size(), sql.size());
  ASSERT_TRUE(j.btnEtiqueta->isEnabled());
  ASSERT_TRUE(j.btnOficio->isEnabled());
  for (QPushButton *b : {static_cast<QPushButton *>(j.btnEtiqueta), static_cast<QPushButton *>(j.btnOficio)}) {
    modulo().PdfDestino = saida + b->objectName() + QStringLiteral(".pdf");
    b->click();
    EXPECT_GT(QFileInfo(modulo().PdfDestino).size(), 0) << b->objectName().toStdString();
  }
  EXPECT_EQ(dialogos.pedidos.size(), 1) << "the prints found their data";
}

// Enter on the focused "Gerar Arquivos" runs, as a click or Space does;
// held down, it runs once.
TEST_F(Execucao, EnterNoGerarArquivosGeraUmaVez) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  vorda::test::mostra(&j);
  int rodadas = 0;
  modulo().Construtores[101] = [&rodadas](TDM_GerarArquivos &m) {
    ++rodadas;
    gestores(m);
  };
  j.btnGeraArq->setFocus(Qt::TabFocusReason);
  QTest::keyClick(j.btnGeraArq, Qt::Key_Return);
  EXPECT_EQ(rodadas, 1);
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});

  dialogos.pedidos.clear();
  j.btnGeraArq->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(vorda::test::SeguraTecla(Qt::Key_Enter, vorda::test::Repeticao::SoPressoes), QStringList());
  EXPECT_EQ(rodadas, 2);
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
}

TEST_F(Execucao, DuploCliqueAbreOArquivoNoEditorConfigurado) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  modulo().Construtores[101] = [](TDM_GerarArquivos &m) { gestores(m); };
  j.btnGeraArq->click();
  ASSERT_EQ(j.GridList->model()->rowCount(), 1);
  const QString arquivo = saida + QStringLiteral("PAAAA/GE202201.BAS");

  QStringList iniciados;
  j.IniciaPrograma = [&](const QString &programa, const QStringList &argumentos) {
    iniciados << programa + QStringLiteral(" | ") + argumentos.join(QStringLiteral(" | "));
    return true;
  };
  const QString semPermissao = saida + QStringLiteral("editor-texto");
  QFile(semPermissao).open(QIODevice::WriteOnly);
  const QString editor = saida + QStringLiteral("meu editor");
  {
    QFile e(editor);
    e.open(QIODevice::WriteOnly);
    e.write("#!/bin/sh\n");
    e.setPermissions(e.permissions() | QFileDevice::ExeOwner);
  }
  struct Caso {
    const char *nome;
    std::optional<QString> blocoNotas;  // nothing: no KORVIPARAM.ini
    bool inicia;
  };
  const Caso casos[] = {{"no settings file", std::nullopt, false},
                        {"blank", QStringLiteral("   "), false},
                        {"missing program", saida + QStringLiteral("nao-existe"), false},
                        {"not executable", semPermissao, false},
                        {"executable", editor, true}};
  const QRect linha = j.GridList->visualRect(j.GridList->model()->index(0, 1));
  for (const Caso &c : casos) {
    QFile::remove(ArquivoKorviParam());
    if (c.blocoNotas) GravaBlocoNotas(*c.blocoNotas);
    dialogos.pedidos.clear();
    iniciados.clear();
    duploClique(j.GridList, linha.center());
    if (c.inicia) {
      EXPECT_TRUE(dialogos.pedidos.isEmpty()) << c.nome;
      // The file is the program's one argument: blanks in either path are no problem.
      EXPECT_EQ(iniciados, QStringList{editor + QStringLiteral(" | ") + arquivo}) << c.nome;
    } else {
      EXPECT_TRUE(iniciados.isEmpty()) << c.nome;
      ASSERT_EQ(dialogos.pedidos.size(), 1) << c.nome;
      EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Atenção"));
      EXPECT_EQ(dialogos.pedidos[0].icone, vorda::ui::Icone::Informacao);
      EXPECT_EQ(dialogos.pedidos[0].texto,
                QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre "
                               "no menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."));
    }
  }

  // A listed file that is gone opens nothing and says nothing.
  QFile::remove(arquivo);
  dialogos.pedidos.clear();
  iniciados.clear();
  duploClique(j.GridList, linha.center());
  EXPECT_TRUE(iniciados.isEmpty());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

class ExecucaoSemGestores : public Execucao {
 protected:
  ExecucaoSemGestores() : Execucao(vorda::test::MunicipioDeTeste()) {}
};

TEST_F(ExecucaoSemGestores, ErrosAbremALogComAGradeDeErros) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  modulo().Construtores[101] = [](TDM_GerarArquivos &m) { gestores(m); };
  j.btnGeraArq->click();

  EXPECT_EQ(dialogos.textos(),
            QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
  EXPECT_TRUE(j.PgGeral->isTabVisible(2));
  EXPECT_EQ(j.PgGeral->currentWidget(), j.TabErros);
  EXPECT_TRUE(j.btnVisualizar->isVisible());
  EXPECT_TRUE(j.btnVisualizar->isEnabled());
  EXPECT_EQ(j.LabContaErros->text(), QStringLiteral("1 Erro Encontrado."));
  EXPECT_EQ(celula(j.GridList, 0, QStringLiteral("Qtde de Linhas")), QStringLiteral("1"));
  const QColor falha = corDaImagem(j.GridList, 0, 0);
  EXPECT_GT(falha.red(), falha.green() + 60) << "the faulty-data image";

  ASSERT_EQ(j.DBGrid1->model()->rowCount(), 1);
  EXPECT_EQ(titulos(j.DBGrid1),
            QStringList({QStringLiteral("STATUS"), QStringLiteral("TIPO"), QStringLiteral("CAMPO"),
                         QStringLiteral("ID"), QStringLiteral("ERRO"), QStringLiteral("VALOR DO CAMPO ATUAL"),
                         QStringLiteral("SOLUÇÃO A SER APLICADA"),
                         QStringLiteral("LINHA (Duplo Clique para Abrir detalhes da Linha)")}));
  EXPECT_EQ(celula(j.DBGrid1, 0, QStringLiteral("TIPO")).trimmed(), QStringLiteral("101 - GESTORES"));
  const int status = j.DBGrid1->horizontalHeader()->logicalIndex(0);
  const QColor erro = corDaImagem(j.DBGrid1, 0, status);
  EXPECT_GT(erro.red(), erro.green() + 60) << "an error row shows the first image";

  // A click on a cell copies its text under the grid.
  const int id = j.DBGrid1->horizontalHeader()->logicalIndex(3);
  QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {},
                    j.DBGrid1->visualRect(j.DBGrid1->model()->index(0, id)).center());
  EXPECT_EQ(j.Memo3->toPlainText().trimmed(), QStringLiteral("ARQUIVO OBRIGATÓRIO"));

  // The severity filter: no warning was logged.
  EXPECT_EQ(j.ComboXML->itemText(1), QStringLiteral("101 - GESTORES"));
  escolhe(j.ComboFiltroErro, QStringLiteral("Advertências"));
  EXPECT_EQ(j.DBGrid1->model()->rowCount(), 0);
  escolhe(j.ComboFiltroErro, QStringLiteral("Erros"));
  EXPECT_EQ(j.DBGrid1->model()->rowCount(), 1);

  // A double click on the line opens it whole, beside the grid's row.
  const int linha = j.DBGrid1->horizontalHeader()->logicalIndex(7);
  duploClique(j.DBGrid1, j.DBGrid1->visualRect(j.DBGrid1->model()->index(0, linha)).center());
  const QDialog *detalhe = j.findChild<QDialog *>(QStringLiteral("frmLinha"));
  ASSERT_NE(detalhe, nullptr);
  EXPECT_TRUE(detalhe->isVisible());
  EXPECT_EQ(detalhe->size(), QSize(700, 300));

  modulo().PdfDestino = saida + QStringLiteral("erros.pdf");
  j.btnVisualizar->click();
  EXPECT_GT(QFileInfo(modulo().PdfDestino).size(), 0);
}

// A builder of the listed file `codigo` that logs `erros` faults and writes
// no line.
std::function<void(TDM_GerarArquivos &)> comErros(int codigo, int erros) {
  return [codigo, erros](TDM_GerarArquivos &m) {
    if (!m.PodeGerar(codigo)) return;
    for (int i = 0; i < erros; ++i)
      m.RegistraErro(4, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("INFORME NO MENU CADASTROS"),
                     QStringLiteral("CAMPO VAZIO"), QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"));
    m.STATUS_TXT = QStringLiteral("0");
    m.FechaArquivo();
  };
}

// Several deliveries in one sitting: a refused run leaves nothing of the one
// before it to print, and the next run shows its whole log whatever filter
// the user picked in the last one.
TEST_F(Execucao, RodadaRecusadaNaoDeixaNadaDaAnteriorParaImprimir) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  j.CheckConsolidar->setChecked(false);
  modulo().Construtores[101] = [](TDM_GerarArquivos &m) { gestores(m); };
  modulo().Construtores[103] = comErros(103, 1);
  j.btnGeraArq->click();
  ASSERT_TRUE(j.btnEtiqueta->isEnabled());
  ASSERT_TRUE(j.btnOficio->isEnabled());
  ASSERT_EQ(modulo().cdsEtiqueta->RecordCount(), 1);
  // The user looks at the errors of OR 103 only.
  escolhe(j.ComboFiltroErro, QStringLiteral("Erros"));
  escolhe(j.ComboXML, j.ComboXML->itemText(1));
  ASSERT_TRUE(j.ComboXML->currentText().startsWith(QStringLiteral("103 - ")));
  ASSERT_EQ(j.DBGrid1->model()->rowCount(), 1);

  // The council chosen with the town hall's entity: refused at the entity.
  escolhe(j.ComboResponsavel, QStringLiteral("CA - Câmara Municipal"));
  dialogos.pedidos.clear();
  j.btnGeraArq->click();
  ASSERT_EQ(dialogos.textos(), QStringList{QStringLiteral("A Entidade Selecionada não é do Tipo \"CÂMARA\" como "
                                                          "especificado.\r\nCorrija antes de Continuar!")});
  EXPECT_FALSE(j.btnEtiqueta->isEnabled()) << "the last run's label";
  EXPECT_FALSE(j.btnOficio->isEnabled()) << "an empty letter";
  EXPECT_TRUE(j.btnGeraArq->isEnabled());

  // The council's own run, whose faults are all in GE 101: every one shown.
  j.edEmpresa->setText(QStringLiteral("2"));
  modulo().Construtores[101] = comErros(101, 3);
  modulo().Construtores.erase(103);
  dialogos.pedidos.clear();
  j.btnGeraArq->click();
  EXPECT_EQ(dialogos.textos(),
            QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
  EXPECT_EQ(j.LabContaErros->text(), QStringLiteral("3 Erros Encontrados."));
  EXPECT_EQ(j.DBGrid1->model()->rowCount(), 3);
  EXPECT_EQ(j.ComboFiltroErro->currentText(), QStringLiteral("Erros e Advertências"));
  EXPECT_EQ(j.ComboXML->currentText(), QStringLiteral("TODOS"));
  // The files the filter offers are those of every run of the window.
  EXPECT_EQ(j.ComboXML->count(), 3);
  EXPECT_EQ(modulo().CdsLOG->RecordCount(), 3) << "what \"Imprimir Erros\" prints";
  EXPECT_TRUE(j.btnEtiqueta->isEnabled());
  EXPECT_FALSE(j.btnOficio->isEnabled()) << "no file of this run has a cover-letter row";
}

// The prints read the error log and the papers without moving a grid: after
// "Imprimir Erros", the cover letter and the label the error grid is still
// on the row the user clicked, under the filter the user chose, with that
// cell's text in the memo, and the file grid on its own row. The error
// report holds the rows the filter shows.
TEST_F(Execucao, ImprimirNaoMoveAsGrades) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  modulo().Construtores[101] = [](TDM_GerarArquivos &m) { gestores(m); };
  modulo().Construtores[103] = [](TDM_GerarArquivos &m) {
    if (!m.PodeGerar(103)) return;
    for (const char *valor : {"X1", "X2", "X3"})
      m.RegistraErro(4, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("INFORME NO MENU CADASTROS"),
                     QString::fromLatin1(valor), QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"));
    m.STATUS_TXT = QStringLiteral("0");
    m.FechaArquivo();
  };
  modulo().Construtores[104] = comErros(104, 1);
  QTest::mouseClick(j.btnGeraArq, Qt::LeftButton);
  ASSERT_EQ(dialogos.textos(),
            QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
  ASSERT_EQ(j.GridList->model()->rowCount(), 3);

  // The user picks a row of the file list, then the errors of OR 103 and
  // the value of their first row.
  j.PgGeral->setCurrentWidget(j.TabPrincipal);
  vorda::test::clica(j.GridList, 0, 1);
  j.PgGeral->setCurrentWidget(j.TabErros);
  escolhe(j.ComboFiltroErro, QStringLiteral("Erros"));
  escolhe(j.ComboXML, j.ComboXML->itemText(1));
  ASSERT_TRUE(j.ComboXML->currentText().startsWith(QStringLiteral("103 - ")));
  ASSERT_EQ(j.DBGrid1->model()->rowCount(), 3);
  vorda::test::clica(j.DBGrid1, 0, j.DBGrid1->horizontalHeader()->logicalIndex(5));
  ASSERT_EQ(j.Memo3->toPlainText(), QStringLiteral("X1"));
  const auto celulaAtual = [](const QTableView *grade) {
    return std::pair{grade->currentIndex().row(), grade->currentIndex().column()};
  };
  const auto naLog = celulaAtual(j.DBGrid1), naLista = celulaAtual(j.GridList);
  ASSERT_EQ(naLog.first, 0);
  ASSERT_EQ(naLista.first, 0);

  const std::pair<QWidget *, TRzBitBtn *> impressoes[] = {
      {j.TabErros, j.btnVisualizar}, {j.TabPrincipal, j.btnOficio}, {j.TabPrincipal, j.btnEtiqueta}};
  for (const auto &[aba, botao] : impressoes) {
    SCOPED_TRACE(botao->objectName().toStdString());
    j.PgGeral->setCurrentWidget(aba);
    modulo().PdfDestino = saida + botao->objectName() + QStringLiteral(".pdf");
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_GT(QFileInfo(modulo().PdfDestino).size(), 0);
    EXPECT_EQ(celulaAtual(j.DBGrid1), naLog);
    EXPECT_EQ(modulo().CdsLOG->RecNo(), 1);
    EXPECT_EQ(j.Memo3->toPlainText(), QStringLiteral("X1"));
    EXPECT_TRUE(modulo().CdsLOG->Filtered());
    EXPECT_EQ(j.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(j.ComboFiltroErro->currentText(), QStringLiteral("Erros"));
    EXPECT_TRUE(j.ComboXML->currentText().startsWith(QStringLiteral("103 - ")));
    EXPECT_EQ(celulaAtual(j.GridList), naLista);
    EXPECT_EQ(modulo().CdsLista->RecNo(), 1);
  }
  EXPECT_EQ(dialogos.pedidos.size(), 1) << "the prints found their data";

  if (!vorda::test::TemPdftotext()) GTEST_SKIP() << "pdftotext not installed";
  QStringList palavras;
  for (const auto &pagina : vorda::test::PalavrasDoPdf(saida + QStringLiteral("btnVisualizar.pdf")))
    for (const vorda::test::PalavraPdf &p : pagina) palavras << p.texto;
  for (const char *valor : {"X1", "X2", "X3"}) EXPECT_EQ(palavras.count(QString::fromLatin1(valor)), 1) << valor;
  EXPECT_FALSE(palavras.contains(QStringLiteral("104"))) << "a row the filter hides";
}

TEST_F(Execucao, DuranteARodadaSoCancelarAge) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  struct Visto {
    bool gerar = true, etiqueta = true, oficio = true, erros = true, cancelar = false;
    bool ocupada = false, fechou = true, paradaEntreRegistros = false;
  } visto;
  modulo().Construtores[101] = [&](TDM_GerarArquivos &m) {
    gestores(m, [&](int registro) {
      if (registro == 1) {
        visto.gerar = j.btnGeraArq->isEnabled();
        visto.etiqueta = j.btnEtiqueta->isEnabled();
        visto.oficio = j.btnOficio->isEnabled();
        visto.erros = j.btnVisualizar->isEnabled();
        visto.cancelar = j.BitParar->isEnabled();
        visto.ocupada = j.property("Ocupada").toBool();
        visto.fechou = j.close();
        // The user presses "Cancelar" while the records go on.
        QMetaObject::invokeMethod(
            j.BitParar, [&j] { j.BitParar->click(); }, Qt::QueuedConnection);
        QThread::msleep(60);
      } else if (registro == 2) {
        visto.paradaEntreRegistros = m.Parar;
      }
    });
  };
  j.btnGeraArq->click();

  EXPECT_FALSE(visto.gerar);
  EXPECT_FALSE(visto.etiqueta);
  EXPECT_FALSE(visto.oficio);
  EXPECT_FALSE(visto.erros);
  EXPECT_TRUE(visto.cancelar);
  EXPECT_TRUE(visto.ocupada);
  EXPECT_FALSE(visto.fechou) << "the window is not closed during a run";
  EXPECT_TRUE(visto.paradaEntreRegistros) << "the click is seen before the file ends";

  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.")});
  EXPECT_EQ(j.PgGeral->currentWidget(), j.TabErros);
  EXPECT_FALSE(j.Ocupada());
  EXPECT_TRUE(j.btnGeraArq->isEnabled());
  EXPECT_TRUE(j.isVisible());
  ASSERT_EQ(j.GridList->model()->rowCount(), 1) << "the file in progress is finished and listed";
  EXPECT_EQ(celula(j.GridList, 0, QStringLiteral("Qtde de Linhas")), QStringLiteral("3"));
}

}  // namespace

namespace {

// The file list's columns take the widths of the files a run lists before
// it lists them: they stay as they are while the rows arrive, and the
// descriptions show whole beside the list.
TEST_F(Execucao, ListaMantemAsLargurasDuranteARodada) {
  TfrmGeraArquivoTXT &j = preparaJaneiro();
  const auto larguras = [&j] {
    QList<int> l;
    for (int c = 0; c < j.GridList->model()->columnCount(); ++c) l << j.GridList->columnWidth(c);
    return l;
  };
  QList<QList<int>> vistas;
  // Each file of the group with one line; the widths are looked at once
  // the window has had its turn after each record.
  for (const int codigo : {101, 103, 104, 106, 107, 108, 109})
    modulo().Construtores[codigo] = [&, codigo](TDM_GerarArquivos &m) {
      if (!m.PodeGerar(codigo)) return;
      m.ExecutaSQL(QStringLiteral("SELECT CLNT1 FROM CADCLI"));
      m.IniciaRegistros();
      m.GravaLinha(QStringLiteral("\"") + m.Aux().FieldByName(QStringLiteral("CLNT1"))->AsString() +
                   QStringLiteral("\""));
      m.ProximoRegistro();
      QCoreApplication::processEvents();
      vistas << larguras();
      m.RegistraOficio(1, QString(), 0);
      m.FechaArquivo();
    };
  j.btnGeraArq->click();
  QCoreApplication::processEvents();

  ASSERT_GE(j.GridList->model()->rowCount(), 5);
  ASSERT_GE(vistas.size(), 5);
  for (const QList<int> &vista : vistas) EXPECT_EQ(vista, larguras());
  const int descricao = [&j] {
    for (int c = 0; c < j.GridList->model()->columnCount(); ++c)
      if (j.GridList->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Descricao")) return c;
    return -1;
  }();
  ASSERT_GE(descricao, 0);
  for (int r = 0; r < j.GridList->model()->rowCount(); ++r) {
    const QString texto = j.GridList->model()->index(r, descricao).data().toString();
    EXPECT_LE(j.GridList->fontMetrics().horizontalAdvance(texto), j.GridList->columnWidth(descricao))
        << texto.toStdString();
  }
}

}  // namespace
