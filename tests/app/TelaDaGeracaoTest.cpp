// The generation window as the program shows it: a maximised child of the
// maximised main window on the screen the tests run on (1024x768 and
// 1280x800 in the runs configured in CMakeLists.txt). What its file list and
// error log look like while a run fills them and after it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "components/CabeNaTela.h"
#include "core/Caminhos.h"
#include "generation/ArquivosTCE.h"
#include "generation/UGerarArquivoTXT.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "tests/support/CliqueX.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"

using vorda::test::DialogRecorder;
using vorda::test::ProgramaFixture;

namespace {

const QStringList kMunicipio{
    QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CGC, CID, PRE, ENDERE, VORDA_REC) VALUES "
                   "('2022', 'PREFEITURA DE TESTE', '11.111.111/0001-11', 'Cidade Teste', 'Ana Prefeita', "
                   "'Rua Um, 1', '0201')"),
    QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA DE TESTE', 1, 123)")};

// Where the list's columns sit in the main window, and whether the list
// scrolls sideways.
QString colunas(const QTableView *grade, const QWidget *janela) {
  const QHeaderView *h = grade->horizontalHeader();
  QStringList x;
  for (int visual = 0; visual < h->count(); ++visual) {
    const int c = h->logicalIndex(visual);
    if (h->isSectionHidden(c)) continue;
    x << QString::number(h->viewport()->mapTo(janela, QPoint(h->sectionViewportPosition(c), 0)).x());
  }
  const int ultima = h->logicalIndex(h->count() - 1);
  x << QStringLiteral("fim ") +
           QString::number(h->viewport()
                               ->mapTo(janela, QPoint(h->sectionViewportPosition(ultima) + h->sectionSize(ultima), 0))
                               .x());
  return x.join(QLatin1Char(' ')) + QStringLiteral(", rola de lado: ") +
         (grade->horizontalScrollBar()->isVisible() ? QStringLiteral("sim") : QStringLiteral("não"));
}

// The titles cut where they are painted: a title is painted bold when its
// header highlights the sections of the selection (the style's header label),
// and its text has the section less the style's margins.
QStringList titulosCortados(const QTableView *grade) {
  const QHeaderView *h = grade->horizontalHeader();
  const int margem = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
  QStringList cortados;
  for (int c = 0; c < h->count(); ++c) {
    if (h->isSectionHidden(c)) continue;
    QFont fonte = h->font();
    if (h->highlightSections() && grade->selectionModel()->columnIntersectsSelection(c, grade->rootIndex()))
      fonte.setBold(true);
    const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
    const int precisa = QFontMetrics(fonte).horizontalAdvance(titulo);
    if (precisa > h->sectionSize(c) - 2 * margem)
      cortados << QStringLiteral("%1 (%2 de %3%4)")
                      .arg(titulo)
                      .arg(precisa)
                      .arg(h->sectionSize(c) - 2 * margem)
                      .arg(fonte.bold() ? QStringLiteral(", negrito") : QString());
  }
  return cortados;
}

class TelaDaGeracao : public ::testing::Test {
 protected:
  TelaDaGeracao() : fx(QStringLiteral("2022"), true, kMunicipio) {
    DefineDiretorioPrograma(fx.programa());
    int codigo = -1;
    principal = IniciaPrograma(&codigo);
    principal->argumentos = {};
    // As the program starts.
    vorda::comp::CabeNaTela(principal.get());
    principal->showMaximized();
    (void)QTest::qWaitForWindowExposed(principal.get());
    principal->AcGerar->trigger();
    j = frmGeraArquivoTXT;
    QCoreApplication::processEvents();
  }
  ~TelaDaGeracao() override {
    principal.reset();
    DefineDiretorioPrograma(QString());
  }

  static void digita(QLineEdit *edit, const QString &texto) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, texto);
  }
  static void escolhe(QComboBox *combo, const QString &texto) {
    const int i = combo->findText(texto);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }

  // The town hall in January, every group of a month, into a folder of the
  // program's; every file the run lists is closed empty, then `aoFechar` runs.
  // `aoPassar` runs once the gate has seen each file (and listed it when it
  // lets it through).
  void preparaPrefeitura(const std::function<void(TDM_GerarArquivos &)> &aoFechar,
                         const std::function<void(TDM_GerarArquivos &)> &aoPassar = {}) {
    const QString saida = fx.programa() + QStringLiteral("saida/");
    QDir().mkpath(saida);
    digita(j->edMunicipio, QStringLiteral("123"));
    digita(j->edEmpresa, QStringLiteral("1"));
    escolhe(j->cboMesSIM, QStringLiteral("01 - Janeiro"));
    escolhe(j->ComboResponsavel, QStringLiteral("PR - Prefeitura"));
    digita(j->edCaminho, saida);
    TDM_GerarArquivos *m = j->DM_GeraArquivos();
    m->Construtores.clear();
    for (const ArquivoTCE &a : ArquivosTCE()) {
      const int numero = a.numero;
      m->Construtores[numero] = [numero, aoFechar, aoPassar](TDM_GerarArquivos &dm) {
        const bool gera = dm.PodeGerar(numero);
        if (aoPassar) aoPassar(dm);
        if (!gera) return;
        dm.STATUS_TXT = QStringLiteral("3");
        dm.FechaArquivo();
        if (aoFechar) aoFechar(dm);
      };
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  // Ticks or unticks a box as a user does, on its indicator.
  static void clicaNaCaixa(QCheckBox *caixa) {
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(4, caixa->height() / 2));
  }

  // Picks an item of a closed combo with the arrow keys, as a user does.
  static void escolhePeloTeclado(QComboBox *combo, const QString &texto) {
    const int i = combo->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    combo->setFocus();
    for (int n = 0; n < combo->count() && combo->currentIndex() != i; ++n)
      QTest::keyClick(combo, combo->currentIndex() < i ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(combo->currentText(), texto);
  }

  void gera() {
    QTest::mouseClick(j->btnGeraArq, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  ProgramaFixture fx;
  DialogRecorder dialogos;
  std::unique_ptr<TFrmPrincipalVORDA> principal;
  TfrmGeraArquivoTXT *j = nullptr;
};

// The rows outgrow the list while the run adds them: the vertical scroll bar
// appears, and the columns stay where they were before the run.
TEST_F(TelaDaGeracao, ColunasDaListaNaoSeMovemDuranteARodada) {
  SCOPED_TRACE(QGuiApplication::primaryScreen()->geometry().width());
  ASSERT_NE(j, nullptr);
  QStringList passos;
  preparaPrefeitura([&](TDM_GerarArquivos &) {
    // What the window shows once the queued events have run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    passos << colunas(j->GridList, principal.get());
  });
  const QString antes = colunas(j->GridList, principal.get());
  gera();
  ASSERT_TRUE(j->GridList->verticalScrollBar()->isVisible()) << "the rows outgrew the list";
  ASSERT_FALSE(passos.isEmpty());
  for (int i = 0; i < passos.size(); ++i) EXPECT_EQ(passos[i], antes) << "after file " << i + 1;
  EXPECT_EQ(colunas(j->GridList, principal.get()), antes) << "after the run";

  // A second run starts from an empty list again.
  passos.clear();
  gera();
  EXPECT_EQ(passos.value(0), antes);
  EXPECT_EQ(colunas(j->GridList, principal.get()), antes);
}

// A run of one file leaves no room for the rows of the next: the columns are
// laid out before the first run for any run, and sit where they were after
// every row either run adds, at its end and between the runs.
TEST_F(TelaDaGeracao, ColunasDaListaNaoSeMovemEntreRodadas) {
  SCOPED_TRACE(QGuiApplication::primaryScreen()->geometry().width());
  ASSERT_NE(j, nullptr);
  QStringList passos;
  const auto le = [&](TDM_GerarArquivos &) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    passos << colunas(j->GridList, principal.get());
  };
  preparaPrefeitura(le, le);
  const QString antes = colunas(j->GridList, principal.get());

  // Only "Controle (.CTR)".
  j->PgGeral->setCurrentWidget(j->TabEscolha);
  QCoreApplication::processEvents();
  clicaNaCaixa(j->CheckTOD);
  clicaNaCaixa(j->CheckCTR);
  ASSERT_FALSE(j->CheckTOD->isChecked());
  ASSERT_TRUE(j->CheckCTR->isChecked());
  ASSERT_FALSE(j->CheckBAS->isChecked());
  j->PgGeral->setCurrentWidget(j->TabPrincipal);
  QCoreApplication::processEvents();
  gera();
  ASSERT_EQ(j->GridList->model()->rowCount(), 1) << "one file listed";
  ASSERT_FALSE(passos.isEmpty());
  for (int i = 0; i < passos.size(); ++i) EXPECT_EQ(passos[i], antes) << "one-file run, step " << i + 1;
  EXPECT_EQ(colunas(j->GridList, principal.get()), antes) << "after the one-file run";

  // Then every group of the month.
  passos.clear();
  j->PgGeral->setCurrentWidget(j->TabEscolha);
  QCoreApplication::processEvents();
  clicaNaCaixa(j->CheckTOD);
  ASSERT_TRUE(j->CheckBAS->isChecked());
  j->PgGeral->setCurrentWidget(j->TabPrincipal);
  QCoreApplication::processEvents();
  gera();
  ASSERT_TRUE(j->GridList->verticalScrollBar()->isVisible()) << "the rows outgrew the list";
  ASSERT_FALSE(passos.isEmpty());
  for (int i = 0; i < passos.size(); ++i) EXPECT_EQ(passos[i], antes) << "full run, step " << i + 1;
  EXPECT_EQ(colunas(j->GridList, principal.get()), antes) << "after the full run";
}

// A folder typed for the next run changes where its files are saved: the
// columns take the new paths as it is typed, not once the run has begun.
TEST_F(TelaDaGeracao, ColunasDaListaNaoSeMovemComOutraPasta) {
  SCOPED_TRACE(QGuiApplication::primaryScreen()->geometry().width());
  ASSERT_NE(j, nullptr);
  // Wide enough for the paths to have their whole width.
  principal->showNormal();
  principal->resize(2400, principal->height());
  QCoreApplication::processEvents();
  QStringList passos;
  preparaPrefeitura([&](TDM_GerarArquivos &) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    passos << colunas(j->GridList, principal.get());
  });
  const QString longa = fx.programa() + QStringLiteral("saida/uma pasta de nome bem mais comprido que a primeira/");
  ASSERT_TRUE(QDir().mkpath(longa));
  const QString antes = colunas(j->GridList, principal.get());
  digita(j->edCaminho, longa);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const QString comAPasta = colunas(j->GridList, principal.get());
  EXPECT_NE(comAPasta, antes) << "the longer paths widen their column";
  gera();
  ASSERT_FALSE(passos.isEmpty());
  for (int i = 0; i < passos.size(); ++i) EXPECT_EQ(passos[i], comAPasta) << "after file " << i + 1;
  EXPECT_EQ(colunas(j->GridList, principal.get()), comAPasta) << "after the run";
}

// The memo under the error log shows the text of the current cell; a filter
// that moves the current row moves the memo with it, and one that leaves no
// row empties it.
TEST_F(TelaDaGeracao, MemoDoLogSegueOFiltro) {
  ASSERT_NE(j, nullptr);
  QStringList arquivos;
  preparaPrefeitura([&arquivos](TDM_GerarArquivos &dm) {
    if (arquivos.size() == 2) return;
    arquivos << dm.CodARQ + QStringLiteral(" - ") + dm.DescrARQ;
    dm.RegistraErro(4, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("INFORME NO MENU CADASTROS"),
                    QStringLiteral("0"),
                    arquivos.size() == 1 ? QStringLiteral("CAMPO OBRIGATÓRIO") : QStringLiteral("VALOR INVÁLIDO"));
  });
  gera();
  ASSERT_EQ(arquivos.size(), 2);
  ASSERT_EQ(j->PgGeral->currentWidget(), j->TabErros);
  QCoreApplication::processEvents();
  const auto *log = qobject_cast<const vorda::data::DataSetModel *>(j->DBGrid1->model());
  ASSERT_NE(log, nullptr);
  const int erro = log->columnOf(QStringLiteral("ERRO"));
  ASSERT_EQ(log->rowCount(), 2);
  const int linha = log->index(0, erro).data().toString().trimmed() == QLatin1String("VALOR INVÁLIDO") ? 0 : 1;
  j->DBGrid1->scrollTo(log->index(linha, erro));
  vorda::test::clica(j->DBGrid1, linha, erro);
  ASSERT_EQ(j->Memo3->toPlainText().trimmed(), QStringLiteral("VALOR INVÁLIDO"));

  struct Caso {
    const char *severidade;
    QString arquivo;
    int linhas;
    QString erro;  // the message of the one row left (null when more are)
  };
  const Caso casos[] = {
      {"Advertências", QStringLiteral("TODOS"), 0, QString()},
      {"Erros e Advertências", QStringLiteral("TODOS"), 2, QString()},
      {"Erros e Advertências", arquivos[0], 1, QStringLiteral("CAMPO OBRIGATÓRIO")},
      {"Advertências", arquivos[0], 0, QString()},
      {"Erros", arquivos[0], 1, QStringLiteral("CAMPO OBRIGATÓRIO")},
      {"Erros", arquivos[1], 1, QStringLiteral("VALOR INVÁLIDO")},
  };
  for (const Caso &c : casos) {
    const QString severidade = QString::fromUtf8(c.severidade);
    SCOPED_TRACE((severidade + QStringLiteral(" / ") + c.arquivo).toStdString());
    escolhePeloTeclado(j->ComboFiltroErro, severidade);
    escolhePeloTeclado(j->ComboXML, c.arquivo);
    QCoreApplication::processEvents();
    ASSERT_EQ(log->rowCount(), c.linhas);
    const QModelIndex atual = j->DBGrid1->currentIndex();
    if (c.linhas == 0) {
      EXPECT_FALSE(atual.isValid());
      EXPECT_EQ(j->Memo3->toPlainText(), QString()) << "no row shown";
      continue;
    }
    ASSERT_TRUE(atual.isValid());
    EXPECT_EQ(j->Memo3->toPlainText(), atual.data().toString()) << "the current cell's text";
    if (!c.erro.isNull()) EXPECT_EQ(log->index(atual.row(), erro).data().toString().trimmed(), c.erro);
  }
}

// The titles as the header paints them, up to `largura` pixels (the header
// narrows when the vertical scroll bar shows).
QImage titulosPintados(const QTableView *grade, int largura) {
  QHeaderView *h = grade->horizontalHeader();
  return h->grab().toImage().copy(0, 0, largura, h->height());
}

// Making a row or a cell current changes nothing in the titles (no weight
// that the widths were not measured for), and every title has room for its
// text in the font it is painted in.
TEST_F(TelaDaGeracao, TitulosNaoMudamComALinhaAtual) {
  ASSERT_NE(j, nullptr);
  bool registrou = false;
  preparaPrefeitura([&registrou](TDM_GerarArquivos &dm) {
    if (registrou) return;
    registrou = true;
    dm.RegistraErro(4, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("INFORME NO MENU CADASTROS"),
                    QStringLiteral("0"), QStringLiteral("CAMPO OBRIGATÓRIO"));
  });
  EXPECT_EQ(titulosCortados(j->GridList), QStringList()) << "the empty list";
  const QImage listaVazia = titulosPintados(j->GridList, j->GridList->horizontalHeader()->width());
  gera();

  j->PgGeral->setCurrentWidget(j->TabPrincipal);
  QCoreApplication::processEvents();
  ASSERT_GT(j->GridList->model()->rowCount(), 0);
  vorda::test::clica(j->GridList, 0, 1);
  ASSERT_TRUE(j->GridList->currentIndex().isValid());
  EXPECT_EQ(titulosCortados(j->GridList), QStringList()) << "a row of the list current";
  const int largura = std::min(listaVazia.width(), j->GridList->horizontalHeader()->width());
  EXPECT_TRUE(titulosPintados(j->GridList, largura) == listaVazia.copy(0, 0, largura, listaVazia.height()))
      << "the list's titles look as they did while it was empty";

  j->PgGeral->setCurrentWidget(j->TabErros);
  QCoreApplication::processEvents();
  ASSERT_GT(j->DBGrid1->model()->rowCount(), 0);
  EXPECT_EQ(titulosCortados(j->DBGrid1), QStringList()) << "the log as it opens";
  const QHeaderView *h = j->DBGrid1->horizontalHeader();
  const QImage logAberto = titulosPintados(j->DBGrid1, h->width());
  for (int visual = 0; visual < h->count(); ++visual) {
    const int c = h->logicalIndex(visual);
    if (h->isSectionHidden(c)) continue;
    j->DBGrid1->scrollTo(j->DBGrid1->model()->index(0, c));
    vorda::test::clica(j->DBGrid1, 0, c);
    EXPECT_EQ(titulosCortados(j->DBGrid1), QStringList()) << "column " << c << " current";
    if (h->offset() == 0)
      EXPECT_TRUE(titulosPintados(j->DBGrid1, h->width()) == logAberto)
          << "column " << c << " current: the log's titles look as they did when it opened";
  }
}

}  // namespace

namespace {

// The list and the log, full after a run that logged errors, let Tab and
// Shift+Tab go on to the controls around them, while the arrows move their
// current cell; they frame their cells while they have the focus. Real keys
// on X.
TEST_F(TelaDaGeracao, ListaELogDeixamOTabSeguir) {
  if (!vorda::test::SoNoX()) return;
  ASSERT_NE(j, nullptr);
  principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
  preparaPrefeitura([](TDM_GerarArquivos &dm) {
    dm.RegistraErro(1, QStringLiteral("1"), QStringLiteral("SOLUÇÃO"), QStringLiteral("CORRIGIR"),
                    QStringLiteral("ERRO DE TESTE"));
  });
  gera();
  ASSERT_GT(j->GridList->model()->rowCount(), 2);
  ASSERT_GT(j->DBGrid1->model()->rowCount(), 2);

  struct Caso {
    QWidget *pagina;
    QTableView *grade;
    QWidget *anterior, *seguinte;
  };
  const Caso casos[] = {{j->TabPrincipal, j->GridList, j->CheckConsolidar, j->btnEtiqueta},
                        {j->TabErros, j->DBGrid1, j->ComboXML, j->Memo3}};
  vorda::test::TecladoX teclado;
  const auto bate = [&teclado](Qt::Key tecla) {
    teclado.bate(tecla);
    QTest::qWait(150);
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.grade->objectName().toStdString());
    j->PgGeral->setCurrentWidget(c.pagina);
    c.anterior->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.anterior->hasFocus(); }));
    bate(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), c.grade);
    const QWidget *moldura = c.grade->findChild<QWidget *>(QStringLiteral("MolduraDeFoco"));
    ASSERT_TRUE(moldura);
    EXPECT_TRUE(moldura->isVisible()) << "the grid shows that it has the focus";
    const int linha = c.grade->currentIndex().row();
    bate(linha > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(c.grade->currentIndex().row(), linha > 0 ? linha - 1 : 1);
    bate(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.seguinte) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_FALSE(moldura->isVisible());
    bate(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), c.grade);
    bate(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), c.anterior);
  }
}

}  // namespace

namespace {

// Ctrl+F4 pressed while a run is under way closes nothing, as the window's
// close button does not: the run goes on to its last file. Real keys on X.
TEST_F(TelaDaGeracao, CtrlF4DuranteARodadaNaoAInterrompe) {
  if (!vorda::test::SoNoX()) return;
  ASSERT_NE(j, nullptr);
  principal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
  vorda::test::TecladoX teclado;
  int fechados = 0;
  preparaPrefeitura([&](TDM_GerarArquivos &) {
    if (++fechados != 1) return;
    teclado.atalho(Qt::ControlModifier, Qt::Key_F4);
    QTest::qWait(300);
  });
  QMdiSubWindow *sub = principal->mdi()->currentSubWindow();
  ASSERT_TRUE(sub);
  gera();
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_TRUE(j->isVisible());
  EXPECT_GT(fechados, 1) << "the run went on after the key";
  EXPECT_EQ(j->GridList->model()->rowCount(), fechados);
}

}  // namespace

namespace {

// However the run is started and whatever is pressed during it, once it is
// over the focus is back, shown, on the run button where the keyboard was:
// a real click starts it, and the real end box is answered by Enter. Ctrl+F4
// pressed during the run closes nothing and moves no focus.
TEST_F(TelaDaGeracao, FocoVoltaAoBotaoDaRodada) {
  if (!vorda::test::SoNoX()) return;
  ASSERT_NE(j, nullptr);
  struct Caso {
    const char *nome;
    bool ctrlF4;
  };
  for (const Caso &c : {Caso{"clique", false}, Caso{"clique e Ctrl+F4 durante a rodada", true}}) {
    SCOPED_TRACE(c.nome);
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    vorda::test::TecladoX teclado;
    int fechados = 0;
    preparaPrefeitura([&](TDM_GerarArquivos &) {
      if (!c.ctrlF4 || ++fechados != 1) return;
      teclado.atalho(Qt::ControlModifier, Qt::Key_F4);
      QTest::qWait(300);
    });
    // The boxes the program shows, answered by the user's Enter.
    vorda::ui::Dialogos *gravador = vorda::ui::Dialogos::instala(nullptr);
    QStringList caixas;
    vorda::test::AtendeModais fim([&](QWidget *modal) {
      auto *caixa = qobject_cast<QMessageBox *>(modal);
      if (!caixa) return;
      caixas << caixa->text();
      caixa->activateWindow();
      if (QTest::qWaitFor([caixa] { return QApplication::activeWindow() == caixa; }, 3000)) {
        teclado.bate(Qt::Key_Return);
        if (QTest::qWaitFor([caixa] { return !caixa->isVisible(); }, 3000)) return;
      }
      ADD_FAILURE() << "the box took no Enter";
      caixa->reject();
    });
    vorda::test::cliqueX(j->btnGeraArq);
    const bool acabou = QTest::qWaitFor(
        [&] { return caixas.size() == 1 && !QApplication::activeModalWidget() && !j->Ocupada(); }, 30000);
    vorda::ui::Dialogos::instala(gravador);
    ASSERT_TRUE(acabou) << caixas.join(QLatin1Char('|')).toStdString();
    // The window system activates the main window again once the box is
    // gone (the virtual display has no window manager to do it).
    principal->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == j->btnGeraArq; }, 2000))
        << vorda::test::nomeDoFoco();
    EXPECT_TRUE(vorda::test::focoDeTeclado(j->btnGeraArq));
  }
}

}  // namespace
