// The generation window without a run: its choices, the group and file
// boxes, the hidden tabs, the lookups it calls and what closing it does.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSet>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QMouseEvent>
#include <QSplitter>

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "generation/ArquivosTCE.h"
#include "platform/ini/IniFile.h"
#include "tests/generation/JanelaGeracaoFixture.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using vorda::test::JanelaFixture;

namespace {

// Each TEST_F builds a new JanelaFixture, so every test starts with a fresh year database and a
// program folder without VORDAPARAM.ini. The first-opening test depends on that.
class JanelaGeracao : public ::testing::Test, public JanelaFixture {};

// Returns the objectName of each ticked group box, in the fixed order of this list rather than
// screen order. Expected lists must follow it: CheckOSC comes between CheckLCO and CheckDCD, which
// is why the monthly case inserts it at index 4 once CheckORC is removed.
QStringList gruposMarcados(const TfrmGeraArquivoTXT &j) {
  QStringList g;
  for (const QCheckBox *c : {j.CheckBAS, j.CheckORC, j.CheckBAL, j.CheckDCR, j.CheckLCO, j.CheckOSC, j.CheckDCD,
                             j.CheckCRD, j.CheckOUT, j.CheckOSE, j.CheckCPF, j.CheckRPP, j.CheckPAT, j.CheckCTR})
    if (c->isChecked()) g << c->objectName();
  return g;
}

// The groups whose file boxes are all ticked, in the order of their boxes; a
// group with only some of its boxes ticked shows as "Check<group>(parcial)",
// and one with none is left out.
QStringList gruposDasCaixasMarcadas(const TfrmGeraArquivoTXT &j) {
  QStringList ordem;
  QHash<QString, std::pair<int, int>> marcadasETotal;
  for (const QCheckBox *c : j.CaixasArquivo) {
    // The group comes from caption characters 4 to 6. For example, "GE. BAS 101 - Gestores".mid(4,
    // 3) is "BAS", which gives "CheckBAS".
    const QString grupo = QStringLiteral("Check") + c->text().mid(4, 3);
    // QHash has no order, so ordem records each group at its first box. The result then follows
    // box order and can be compared with gruposMarcados.
    if (!marcadasETotal.contains(grupo)) ordem << grupo;
    // operator[] starts an unseen group at (0, 0) before it is counted.
    auto &[marcadas, total] = marcadasETotal[grupo];
    marcadas += c->isChecked() ? 1 : 0;
    ++total;
  }
  QStringList g;
  for (const QString &grupo : ordem) {
    const auto [marcadas, total] = marcadasETotal.value(grupo);
    // If all boxes are ticked the plain name is added. If some are ticked, "(parcial)" is
    // appended. If none are, nothing is added, so a group with two of four DCR boxes ticked gives
    // "CheckDCR(parcial)".
    if (marcadas == total) g << grupo;
    else if (marcadas > 0) g << grupo + QStringLiteral("(parcial)");
  }
  return g;
}

// The groups ticked when there are no saved choices: every group but CheckOSC, in gruposMarcados
// order. Both helpers must produce this same order for the first-opening checks to compare equal.
const QStringList kTodosMenosOSC = {QStringLiteral("CheckBAS"), QStringLiteral("CheckORC"), QStringLiteral("CheckBAL"),
                                    QStringLiteral("CheckDCR"), QStringLiteral("CheckLCO"), QStringLiteral("CheckDCD"),
                                    QStringLiteral("CheckCRD"), QStringLiteral("CheckOUT"), QStringLiteral("CheckOSE"),
                                    QStringLiteral("CheckCPF"), QStringLiteral("CheckRPP"), QStringLiteral("CheckPAT"),
                                    QStringLiteral("CheckCTR")};

// Fails early if an earlier run left a saved choices file, since everything below assumes
// defaults.
TEST_F(JanelaGeracao, PrimeiraAberturaSemEscolhasSalvas) {
  ASSERT_FALSE(QFile::exists(programa.programa() + QStringLiteral("VORDAPARAM.ini")));
  TfrmGeraArquivoTXT &j = abre();

  EXPECT_EQ(j.windowTitle(), QStringLiteral("Gera Arquivo TXT"));
  EXPECT_EQ(j.pTitulo->text(), QStringLiteral("VORDA  [ S I M  -  2022 ]"));
  // No period is chosen, so the combo shows its placeholder instead of an item.
  EXPECT_EQ(j.cboMesSIM->currentIndex(), -1);
  EXPECT_EQ(j.cboMesSIM->placeholderText(), QStringLiteral("< Selecione o Periodo >"));
  // Index 3 is March, so the month number doubles as the item index; the saved REFERENCIA of 2 for
  // February later relies on this.
  EXPECT_EQ(j.cboMesSIM->count(), 13);
  EXPECT_EQ(j.cboMesSIM->itemText(3), QStringLiteral("03 - Março"));
  EXPECT_EQ(j.ComboResponsavel->currentIndex(), -1);
  EXPECT_EQ(j.ComboTipoEnvio->currentText(), QStringLiteral("X - Padrão"));
  EXPECT_EQ(j.ComboTipoBalancete->currentText(), QStringLiteral("C - Balancete Consolidado"));
  EXPECT_TRUE(j.CheckConsolidar->isChecked());
  EXPECT_TRUE(j.CheckTOD->isChecked());
  EXPECT_TRUE(j.CheckBoxXML->isChecked());
  EXPECT_EQ(gruposMarcados(j), kTodosMenosOSC);
  EXPECT_EQ(gruposDasCaixasMarcadas(j), kTodosMenosOSC) << "the file boxes follow their groups";
  // The group helper would already leave OSC out. This loop names each OSC box that is ticked by
  // mistake.
  for (const QCheckBox *c : j.CaixasArquivo)
    if (c->text().mid(4, 3) == QLatin1String("OSC")) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();

  // Tab 2 (the error log) and tab 3 (the SQL tab, toggled by Ctrl+F10 below) exist but stay hidden
  // until used.
  EXPECT_EQ(j.PgGeral->count(), 4);
  EXPECT_EQ(j.PgGeral->tabText(2), QStringLiteral("Log de Erros"));
  EXPECT_FALSE(j.PgGeral->isTabVisible(2));
  EXPECT_FALSE(j.PgGeral->isTabVisible(3));
  EXPECT_TRUE(j.PgGeral->isTabVisible(0));
  EXPECT_EQ(j.PgGeral->currentIndex(), 0);
  EXPECT_FALSE(j.btnEtiqueta->isEnabled());
  EXPECT_FALSE(j.btnOficio->isEnabled());
  EXPECT_FALSE(j.btnVisualizar->isVisible());
  EXPECT_EQ(j.ComboFiltroErro->currentText(), QStringLiteral("Erros e Advertências"));
  EXPECT_EQ(j.ComboXML->currentText(), QStringLiteral("TODOS"));
  // dialogos is the fixture's recorder of message boxes. Opening the window must not ask anything.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

TEST_F(JanelaGeracao, CaixasDeArquivoVemDaTabelaEmOrdemDeCodigo) {
  TfrmGeraArquivoTXT &j = abre();
  // One box per file, 90 in all.
  ASSERT_EQ(j.CaixasArquivo.size(), 90);
  int anterior = 0;
  for (const QCheckBox *c : j.CaixasArquivo) {
    // Every box name must resolve to an entry. Its caption must equal that entry's legenda, and
    // the numbers must strictly rise, so the boxes are laid out in code order.
    const ArquivoTCE *a = ArquivoPorCaixa(c->objectName());
    ASSERT_NE(a, nullptr) << c->objectName().toStdString();
    EXPECT_EQ(c->text(), a->legenda);
    EXPECT_GT(a->numero, anterior);
    anterior = a->numero;
    EXPECT_TRUE(j.PanelArquivos->isAncestorOf(c));
  }
  // The boxes only mirror their groups. The disabled panel keeps clicks from changing them
  // directly.
  EXPECT_FALSE(j.PanelArquivos->isEnabled()) << "the user never ticks a file box";
  EXPECT_EQ(j.CaixasArquivo.first()->objectName(), QStringLiteral("chgebas101"));
  EXPECT_EQ(j.CaixasArquivo.first()->text(), QStringLiteral("GE. BAS 101 - Gestores"));
  EXPECT_EQ(j.findChild<QCheckBox *>(QStringLiteral("chcllco503"))->text(),
            QStringLiteral("CL. LCO 503 - Comissões de Licitação"));
  EXPECT_EQ(j.CaixasArquivo.last()->text(), QStringLiteral("RC. CTR 999 - Resp. pela Ger. e Envio de C. Mensais"));
  EXPECT_EQ(j.CheckOSC->text(), QStringLiteral("Proc. Adm. Parcerias (.OSC)"));
  EXPECT_EQ(j.CheckTOD->text(), QStringLiteral("Marcar Todos"));
}

TEST_F(JanelaGeracao, CaixasDeArquivoNuncaCortadasNaLateral) {
  TfrmGeraArquivoTXT &j = abre();
  auto *rolagem = j.findChild<QScrollArea *>(QStringLiteral("RolagemArquivos"));
  ASSERT_NE(rolagem, nullptr);
  j.PgGeral->setCurrentIndex(1);
  // A small screen gets one column, a wide one two; no caption runs past
  // the visible width either way.
  for (const QSize tamanho : {QSize(834, 650), QSize(1700, 900)}) {
    j.resize(tamanho);
    // Layout requests are posted events, so the queue is drained twice before anything is
    // measured.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QSet<int> colunas;
    for (const QCheckBox *c : j.CaixasArquivo) {
      // The caption's right edge at its preferred width, mapped into the scroll viewport. It must
      // not pass the viewport width, which would leave text cut off.
      const QPoint direita = c->mapTo(rolagem->viewport(), QPoint(c->sizeHint().width(), 0));
      EXPECT_LE(direita.x(), rolagem->viewport()->width()) << c->text().toStdString();
      // Each distinct x position is one column of boxes.
      colunas << c->x();
    }
    EXPECT_EQ(colunas.size(), tamanho.width() < 1000 ? 1 : 2) << tamanho.width();
  }
}

// On a small screen (the child area of a 1024x768 main window) the choices
// open whole and the file list takes what they leave; dragging the handle
// between them gives it more, and the handle stays where the user left it.
TEST_F(JanelaGeracao, ListaDeArquivosTomaOQueAsEscolhasDeixam) {
  TfrmGeraArquivoTXT &j = abre();
  // The child area of a 1024x768 main window.
  j.resize(834, 650);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // TabPrincipal must be a splitter. qobject_cast gives null otherwise, and the ASSERT stops the
  // test there.
  auto *divisao = qobject_cast<QSplitter *>(j.TabPrincipal);
  ASSERT_NE(divisao, nullptr);
  // The splitter's first pane is the scroll area holding the choices, and the file list lies below
  // it.
  auto *rolagem = qobject_cast<QScrollArea *>(divisao->widget(0));
  ASSERT_NE(rolagem, nullptr);
  // A vertical scroll maximum of 0 means the choices need no scrolling.
  EXPECT_EQ(rolagem->verticalScrollBar()->maximum(), 0) << "the choices open whole";
  const int antes = j.GridList->height();
  // Room for the header plus eight rows at the default row height.
  EXPECT_GE(antes, j.GridList->horizontalHeader()->height() + 8 * j.GridList->verticalHeader()->defaultSectionSize())
      << "eight rows of the list show";

  // In a QSplitter handle 0 is never shown, so handle 1 is the one between the choices and the
  // list.
  QSplitterHandle *alca = divisao->handle(1);
  const QPoint de = alca->rect().center();
  const QPoint para = de - QPoint(0, 150);
  // Sends a synthetic mouse event straight to the handle, with local and global positions. botoes
  // is the set of buttons held, which is empty on release.
  auto arrasta = [&](QEvent::Type tipo, QPoint p, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(p), QPointF(alca->mapToGlobal(p)), Qt::LeftButton, botoes, Qt::NoModifier);
    QCoreApplication::sendEvent(alca, &e);
  };
  arrasta(QEvent::MouseButtonPress, de, Qt::LeftButton);
  arrasta(QEvent::MouseMove, para, Qt::LeftButton);
  arrasta(QEvent::MouseButtonRelease, para, Qt::NoButton);
  QCoreApplication::processEvents();
  // The handle moved 150 pixels up. The list must grow by at least 140, which allows a small
  // margin.
  EXPECT_GE(j.GridList->height(), antes + 140);

  // The choices pane height after the drag. The window's next resize must keep it rather than
  // recompute it.
  const int escolhas = divisao->sizes().value(0);
  j.resize(834, 700);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(divisao->sizes().value(0), escolhas);
}

// At the same size, and at the window's least one, the legend's entries and
// the run's progress lines keep apart and show whole, the longest file
// description too.
TEST_F(JanelaGeracao, LegendaEProgressoCabemNaTelaPequena) {
  TfrmGeraArquivoTXT &j = abre();
  // A long progress line standing for the longest file description.
  j.Status->setText(QStringLiteral("984 - CONTAS REDUTORAS DOS BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO"));
  j.LabContaErros->setText(QStringLiteral("19 Erros Encontrados."));
  auto *legenda = j.findChild<QWidget *>(QStringLiteral("Legenda"));
  ASSERT_NE(legenda, nullptr);
  // The small screen size, then the least size the window's layout allows.
  for (const QSize tamanho : {QSize(834, 650), j.minimumSizeHint()}) {
    SCOPED_TRACE(tamanho.width());
    j.resize(tamanho);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QList<QLabel *> rotulos = legenda->findChildren<QLabel *>();
    // Each legend label must end inside the legend's width.
    for (QLabel *r : rotulos)
      EXPECT_LE(r->mapTo(legenda, QPoint(r->width(), 0)).x(), legenda->width()) << r->text().toStdString();
    // The progress labels next to Status join the overlap check.
    for (QLabel *r : j.Status->parentWidget()->findChildren<QLabel *>()) rotulos << r;
    QList<QPair<QString, QRect>> lugares;
    for (QLabel *r : rotulos) {
      // The rectangle is in window coordinates, so labels with different parents can be compared.
      const QRect lugar(r->mapTo(&j, QPoint(0, 0)), r->size());
      if (!r->text().isEmpty()) {
        // A word-wrapped label needs heightForWidth at its current width. Any other label needs
        // its size hint, in width too.
        const int precisa = r->wordWrap() ? r->heightForWidth(r->width()) : r->sizeHint().height();
        EXPECT_GE(r->height(), precisa) << r->text().toStdString();
        if (!r->wordWrap()) EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
      }
      // Each label is compared with every label placed before it, so no two labels overlap.
      for (const auto &[texto, outro] : lugares)
        EXPECT_FALSE(lugar.intersects(outro)) << r->text().toStdString() << " / " << texto.toStdString();
      lugares << qMakePair(r->text(), lugar);
    }
  }
}

TEST_F(JanelaGeracao, CtrlF10MostraEEscondeASQL) {
  TfrmGeraArquivoTXT &j = abre();
  j.activateWindow();
  // Key events reach the shortcut only in an active window. Without one the clicks below would
  // prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  j.PgGeral->setCurrentIndex(1);
  j.edCaminho->setFocus();
  // Pressed from the path field on tab 1, the shortcut shows the SQL tab and switches to it.
  QTest::keyClick(j.edCaminho, Qt::Key_F10, Qt::ControlModifier);
  EXPECT_TRUE(j.PgGeral->isTabVisible(3));
  EXPECT_EQ(j.PgGeral->currentIndex(), 3);
  // Pressed again from Memo1, it hides the tab and returns to tab 0, not to tab 1 where the first
  // press came from.
  QTest::keyClick(j.Memo1, Qt::Key_F10, Qt::ControlModifier);
  EXPECT_FALSE(j.PgGeral->isTabVisible(3));
  EXPECT_EQ(j.PgGeral->currentIndex(), 0);
}

TEST_F(JanelaGeracao, DesmarcarUmGrupoDesmarcaSeusArquivos) {
  TfrmGeraArquivoTXT &j = abre();
  // Unticking DCR unticks its four file boxes. The other groups keep theirs.
  j.CheckDCR->click();
  QStringList esperado = kTodosMenosOSC;
  esperado.removeAll(QStringLiteral("CheckDCR"));
  EXPECT_EQ(gruposDasCaixasMarcadas(j), esperado);
  for (const char *nome : {"chtrdcr401", "chatdcr402", "chtxdcr403", "chaxdcr404"})
    EXPECT_FALSE(j.findChild<QCheckBox *>(QString::fromLatin1(nome))->isChecked()) << nome;
  j.CheckDCR->click();
  EXPECT_TRUE(j.findChild<QCheckBox *>(QStringLiteral("chaxdcr404"))->isChecked());
  // The file is looked up by prefix and group ("AX.DCR") plus number. A prefix no box has gives
  // false.
  EXPECT_TRUE(j.ArquivoMarcado(QStringLiteral("AX.DCR"), QStringLiteral("404")));
  EXPECT_FALSE(j.ArquivoMarcado(QStringLiteral("ZZ.DCR"), QStringLiteral("404")));
}

TEST_F(JanelaGeracao, MarcarTodosPelaReferencia) {
  struct Caso {
    const char *referencia;
    bool marcarTodos;
    QStringList grupos;
  };
  // Monthly references drop the budget group and add the OSC group in its box-order place.
  QStringList mensal = kTodosMenosOSC;
  mensal.removeAll(QStringLiteral("CheckORC"));
  mensal.insert(4, QStringLiteral("CheckOSC"));
  // The budget reference ticks only these three groups.
  const QStringList orcamento = {QStringLiteral("CheckBAS"), QStringLiteral("CheckORC"), QStringLiteral("CheckCPF")};
  const Caso casos[] = {
      {"03 - Março", false, {}},
      {"03 - Março", true, mensal},
      {"00 - Gerar Orçamento", true, orcamento},
      {"00 - Gerar Orçamento", false, {}},
  };
  TfrmGeraArquivoTXT &j = abre();
  j.PgGeral->setCurrentIndex(1);
  for (const Caso &c : casos) {
    escolhe(j.cboMesSIM, QString::fromUtf8(c.referencia));
    // If the box already has the target state, this first click moves it away. The click on the
    // next line then always reaches the target through a real toggle.
    if (j.CheckTOD->isChecked() == c.marcarTodos) j.CheckTOD->click();  // a real change of state
    j.CheckTOD->click();
    ASSERT_EQ(j.CheckTOD->isChecked(), c.marcarTodos);
    EXPECT_EQ(gruposMarcados(j), c.grupos) << c.referencia << " " << c.marcarTodos;
    EXPECT_EQ(gruposDasCaixasMarcadas(j), c.grupos) << c.referencia << " " << c.marcarTodos;
  }
}

TEST_F(JanelaGeracao, ListaDeEtiquetasDasCaixasMarcadas) {
  TfrmGeraArquivoTXT &j = abre();
  escolhe(j.cboMesSIM, QStringLiteral("01 - Janeiro"));
  // January leaves CheckTOD ticked, so this click unticks every group. The next two clicks tick
  // only CTR and OUT.
  j.CheckTOD->click();  // untick every group
  j.CheckCTR->click();
  j.CheckOUT->click();
  j.MontaListaEtiquetas();
  // Three files are ticked: two of OUT and one of CTR. Each label joins prefix, group and number
  // with no dot or space, each preceded by " | ".
  EXPECT_EQ(modulo().QtdProc, 3);
  EXPECT_EQ(modulo().ListaEtiquetas, QStringLiteral(" | DAOUT805 | TFOUT807 | RCCTR999"));
}

TEST_F(JanelaGeracao, PesquisaDeEntidade) {
  TfrmGeraArquivoTXT &j = abre();
  j.edMunicipio->setText(QStringLiteral("777"));
  int aberturas = 0;
  std::optional<TfrmGeraArquivoTXT::EntidadeEscolhida> resposta;
  // The lookup dialog is replaced by a lambda that counts its calls. It returns resposta, and an
  // empty optional stands for the user cancelling.
  j.PesquisaEmpresa = [&] {
    ++aberturas;
    return resposta;
  };
  j.btnEntidade->click();  // the user gives up: nothing changes
  EXPECT_EQ(aberturas, 1);
  EXPECT_EQ(j.edMunicipio->text(), QStringLiteral("777"));
  // Even when the user cancels, focus goes to the municipality field.
  EXPECT_EQ(j.focusWidget(), j.edMunicipio);

  resposta = TfrmGeraArquivoTXT::EntidadeEscolhida{5, QStringLiteral("FUNDO DE TESTE"), 5};
  // Focus is moved away first to show that the lookup puts it back on edMunicipio.
  j.edEmpresa->setFocus();
  j.btnEntidade->click();
  EXPECT_EQ(j.focusWidget(), j.edMunicipio);
  // The municipality 5 is shown padded to three digits, "005", and the data module holds the same
  // text.
  EXPECT_EQ(j.edMunicipio->text(), QStringLiteral("005"));
  EXPECT_EQ(j.edEmpresa->text(), QStringLiteral("5"));
  EXPECT_EQ(j.lblNome->text(), QStringLiteral("5 - FUNDO DE TESTE"));
  EXPECT_EQ(modulo().CodMunicipio, QStringLiteral("005"));

  // A number typed after the lookup: the label follows the edit.
  const std::pair<const char *, const char *> digitados[] = {
      {"2", "2 - CAMARA DE TESTE"}, {"", ""}, {"1", "1 - PREFEITURA DE TESTE"}, {"9", ""}, {"x", ""},
      {" 5 ", "5 - FUNDO DE TESTE"}};
  // Each case clears the field with select-all and Backspace and then types character by
  // character. An unknown number (9) or a non-number (x) clears the label, and a number with
  // spaces around it (" 5 ") still finds entity 5.
  for (const auto &[texto, rotulo] : digitados) {
    j.edEmpresa->selectAll();
    QTest::keyClick(j.edEmpresa, Qt::Key_Backspace);
    QTest::keyClicks(j.edEmpresa, QString::fromLatin1(texto));
    EXPECT_EQ(j.lblNome->text(), QString::fromLatin1(rotulo)) << texto;
  }
}

TEST_F(JanelaGeracao, PastaEscolhidaSoQuandoExiste) {
  TfrmGeraArquivoTXT &j = abre();
  j.edCaminho->setText(saida);
  QString atual;
  QString resposta;
  // The folder picker is replaced by a lambda. It records the folder the picker would start at and
  // returns resposta.
  j.EscolheDiretorio = [&](const QString &a) {
    atual = a;
    return resposta;
  };
  const QString outra = programa.programa();
  struct Caso {
    QString resposta, esperado;
  };
  // An empty answer means the user left the picker, a missing folder is ignored, and an existing
  // folder replaces the path.
  const Caso casos[] = {{QString(), saida},  // "Sair"
                        {outra + QStringLiteral("nao-existe/"), saida},
                        {outra, outra}};
  for (const Caso &c : casos) {
    resposta = c.resposta;
    j.btnAbrir->click();
    EXPECT_EQ(j.edCaminho->text(), c.esperado) << c.resposta.toStdString();
  }
  // The first two answers keep saida in the field, so the third call still starts at saida, and
  // atual keeps that last argument.
  EXPECT_EQ(atual, saida) << "the picker starts at the folder in use";
}

// A folder copied from a terminal comes with a line break: pasted, it is one
// line, which closing the window saves.
TEST_F(JanelaGeracao, PastaColadaEmDuasLinhasFicaNumaLinhaESeSalva) {
  const QString pasta = programa.programa() + QStringLiteral("Entrega de março/");
  // The target folder is created on disk before the paste.
  ASSERT_TRUE(QDir().mkpath(pasta));
  TfrmGeraArquivoTXT &j = abre();
  j.edCaminho->clear();
  // The clipboard text has "\r\n" inside and "\n" at the end. The line breaks are dropped while
  // the space after the first break stays, which gives exactly the pasted folder.
  vorda::test::ColaPeloMenu(j.edCaminho, programa.programa() + QStringLiteral("Entrega\r\n de março/\n"));
  EXPECT_EQ(j.edCaminho->text(), pasta);
  j.close();
  // Closing must raise no message box.
  EXPECT_EQ(dialogos.textos(), QStringList());
  const vorda::ini::IniFile ini(programa.programa() + QStringLiteral("VORDAPARAM.ini"));
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("CAMINHO")), pasta);
}

TEST_F(JanelaGeracao, FecharSoSalvaAsEscolhasEMinimiza) {
  // Closing is checked inside a real MDI area, because the window minimises its subwindow instead
  // of closing it.
  QMdiArea area;
  area.resize(1200, 800);
  area.show();
  // After addSubWindow the subwindow parents the window and deletes it with the area.
  auto *j = new TfrmGeraArquivoTXT;
  QMdiSubWindow *sub = area.addSubWindow(j);
  sub->showMaximized();
  escolhe(j->cboMesSIM, QStringLiteral("02 - Fevereiro"));
  escolhe(j->ComboResponsavel, QStringLiteral("CA - Câmara Municipal"));
  // Leading spaces are given here and must be trimmed away in the saved CAMINHO.
  j->edCaminho->setText(QStringLiteral("  ") + saida);
  j->edMunicipio->setText(QStringLiteral("123"));
  // CheckConsolidar starts ticked, so this click leaves it unticked.
  j->CheckConsolidar->click();

  // close() returns false: the close is refused and the subwindow is minimised instead.
  EXPECT_FALSE(j->close());
  EXPECT_TRUE(sub->isMinimized());
  EXPECT_EQ(area.subWindowList().size(), 1) << "the window stays alive";

  const vorda::ini::IniFile ini(programa.programa() + QStringLiteral("VORDAPARAM.ini"));
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("CAMINHO")), saida);
  EXPECT_EQ(ini.readString(QStringLiteral("VORDA"), QStringLiteral("UNIDADE")), QStringLiteral("123"));
  // The saved reference is the combo index, 2 for February. RESPONSAVELENVIO 1 is the index of "CA
  // - Câmara Municipal".
  EXPECT_EQ(ini.readInteger(QStringLiteral("VORDA"), QStringLiteral("REFERENCIA")), 2);
  EXPECT_EQ(ini.readInteger(QStringLiteral("VORDA"), QStringLiteral("RESPONSAVELENVIO")), 1);
  // The default passed is true, so reading false proves the key was written.
  EXPECT_FALSE(ini.readBool(QStringLiteral("VORDA"), QStringLiteral("CheckConsolidar"), true));
  EXPECT_FALSE(ini.readBool(QStringLiteral("VORDA"), QStringLiteral("CheckORC"), true))
      << "February unticks the budget";

  // The next window starts from the saved choices; the reference recomputes its groups.
  TfrmGeraArquivoTXT &outra = abre();
  // abre() makes a second window in the fixture, which starts from the file the first window
  // saved.
  EXPECT_EQ(outra.cboMesSIM->currentText(), QStringLiteral("02 - Fevereiro"));
  EXPECT_EQ(outra.ComboResponsavel->currentText(), QStringLiteral("CA - Câmara Municipal"));
  EXPECT_EQ(outra.edCaminho->text(), saida);
  EXPECT_FALSE(outra.CheckConsolidar->isChecked());
  // The period end for February 2022, quoted in day.month.year form.
  EXPECT_EQ(modulo().SDtFim, QStringLiteral("'28.02.2022'"));
  EXPECT_TRUE(outra.CheckOSC->isChecked()) << "a month ticks the parcerias group too";
}

}  // namespace
