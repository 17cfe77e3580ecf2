// The "Relacionamentos" and "Utilitários" windows by the keyboard alone, on
// X with real keys: each opens with its focus shown, Tab and Shift+Tab walk
// it in the order it reads (a grid framed while it has the focus, and left by
// Tab as any other control) and Esc closes it; a cell's editor walks the
// row's editable cells and then lets Tab go on; every save leaves the focus
// on a control the user sees; the arrows choose the payroll row that
// "Excluir Item" deletes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "components/TPLUVDBGrid.h"
#include "core/Configuracao.h"
#include "core/KorviParam.h"
#include "platform/text/LayoutFolha.h"
#include "registries/UCaminhoNotas.h"
#include "registries/UOpenDiretorio.h"
#include "registries/folha/UComparaFolha.h"
#include "registries/folha/UFolha.h"
#include "registries/folha/UImportaFolha.h"
#include "registries/relacionamentos/ListaCodigos.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/relacionamentos/UImportaXML.h"
#include "registries/relacionamentos/UPesquisaTCE.h"
#include "registries/relacionamentos/URelacionaExtra.h"
#include "registries/relacionamentos/URelacionaFonteRecurso.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"

using namespace Qt::StringLiterals;
using vorda::test::passa;
using vorda::test::tabAte;
using vorda::test::TecladoX;

namespace {

// Two rows in each link grid, the second without its code; four payroll
// types; two economic categories.
const QStringList kLinhas{
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'PODER EXECUTIVO', '01')"_s,
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('02', 'PODER LEGISLATIVO', NULL)"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE DO PREFEITO', '02')"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('02', '01', 'CÂMARA MUNICIPAL', NULL)"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) "
    "VALUES ('01', '02', '01', 'GABINETE', '0102001', '0001', 12, '1993-03-10')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('02', '01', '01', 'CÂMARA', '0201001', NULL)"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 2, '02', '01', '01', 'N')"_s,
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME, PODER) VALUES (1, 'PREFEITURA', '01')"_s,
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME, PODER) VALUES (2, 'CÂMARA', '02')"_s,
    u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, ORGAO_TCE, UNIDADE_TCE, COD_RELACIONAMENTO_TCE) "
    "VALUES ('000101', 1, '001', '1234-5', '02', '01', 1)"_s,
    u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, ORGAO_TCE, UNIDADE_TCE, COD_RELACIONAMENTO_TCE) "
    "VALUES ('000201', 2, '001', '2345-6', '01', NULL, 2)"_s,
    u"INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 1, '218810104', '1', 'IRRF')"_s,
    u"INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 3, '218810199', NULL, 'INSS')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (101, 1, 'S', 1)"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (103, 1, 'S', 3)"_s,
    u"INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (201, 1, 'S', 1)"_s,
    u"INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (203, 1, 'S', 3)"_s,
    u"INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('001', '100', 'ORDINÁRIOS', 1)"_s,
    u"INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('002', NULL, 'FUNDEB', 2)"_s,
    u"INSERT INTO KORVI_FOLHA VALUES ('3.1.90.01.00', 'FO', 'IN')"_s,
    u"INSERT INTO KORVI_FOLHA VALUES ('3.1.90.11.00', 'FO', 'AN')"_s,
    u"INSERT INTO KORVI_FOLHA VALUES ('3.1.90.13.00', 'FO', 'AN')"_s,
    u"INSERT INTO KORVI_FOLHA VALUES ('3.1.90.16.00', 'DI', 'AN')"_s,
    u"INSERT INTO TABCATEC VALUES ('3.1.90.11.00', 'VENCIMENTOS')"_s,
    u"INSERT INTO TABCATEC VALUES ('3.1.90.13.00', 'OBRIGAÇÕES PATRONAIS')"_s,
};

class TecladoRelacionamentos : public vorda::test::BaseRegistro {
 protected:
  TecladoRelacionamentos() : BaseRegistro(kLinhas) {}
};

QString Nome(const QWidget *w) { return w ? w->objectName() : u"(nenhum)"_s; }

// Whether the user sees where the focus is: the style draws the keyboard's
// focus on the control, and a grid frames its cells.
bool FocoVisivel(const QWidget *w) {
  if (!w || !vorda::test::focoDeTeclado(w)) return false;
  if (!qobject_cast<const QTableView *>(w)) return true;
  const auto *moldura = w->findChild<QWidget *>(u"MolduraDeFoco"_s);
  return moldura && moldura->isVisible();
}

// Strikes the keys of `texto` (digits, small letters, "/") and lets them
// arrive.
void Digita(TecladoX &teclado, const char *texto) {
  for (const char *c = texto; *c; ++c) {
    if (*c >= '0' && *c <= '9') teclado.bate(Qt::Key(Qt::Key_0 + (*c - '0')));
    else if (*c >= 'a' && *c <= 'z') teclado.bate(Qt::Key(Qt::Key_A + (*c - 'a')));
    else teclado.bate(Qt::Key_Slash);
  }
  QTest::qWait(200);
}

// `tecla` struck `vezes` times.
void Bate(TecladoX &teclado, Qt::Key tecla, int vezes = 1) {
  for (int i = 0; i < vezes; ++i) teclado.bate(tecla);
  QTest::qWait(200);
}

TFrmPesquisaTCE *ListaExtra() {
  auto *editor = new TFrmPesquisaTCE;
  editor->VarLISTA = u"EXTRA_ORC"_s;
  return editor;
}

// From the link grid's first cell, where it opens: `direita` cells right,
// `abaixo` rows down, `texto` typed into that cell and Enter.
std::function<void(TecladoX &, QDialog *)> NaCelula(int direita, int abaixo, const char *texto) {
  return [=](TecladoX &teclado, QDialog *) {
    Bate(teclado, Qt::Key_Right, direita);
    Bate(teclado, Qt::Key_Down, abaixo);
    Digita(teclado, texto);
    Bate(teclado, Qt::Key_Return);
  };
}

}  // namespace

// Every window: the focus shows from the first moment, a full round of Tab
// comes back to where it started through every control in the order the
// window reads, Shift+Tab goes the same way back, and Esc closes it. On a
// grid the arrows move the current row and Tab still goes on.
TEST_F(TecladoRelacionamentos, TabPercorreCadaJanelaNaOrdemDaTelaComOFocoVisivelEEscFecha) {
  if (!vorda::test::SoNoX()) return;
  struct Janela {
    const char *nome;
    std::function<QDialog *()> cria;
    QStringList ordem;  // the Tab stops, from the control the window opens on
  };
  const QStringList grade{u"Grade"_s, u"BtnOk"_s, u"BtnVoltar"_s, u"BtnAjuda"_s};
  const QStringList gradeComFiltro{u"Grade"_s, u"CheckVazios"_s, u"BtnOk"_s, u"BtnVoltar"_s, u"BtnAjuda"_s};
  const Janela janelas[] = {
      {"órgãos", [] { return new TFSIMPoder; }, grade},
      {"unidades orçamentárias", [] { return new TFSIMUOrcamentaria; }, grade},
      {"unidades gestoras", [] { return new TFSIMUnidade; }, grade},
      {"contas bancárias", [] { return new TFRMCCorrente; }, grade},
      {"extra-orçamentárias", [] { return new TFrmRelacionaExtra; }, gradeComFiltro},
      {"fontes de recurso", [] { return new TFrmRelacionaFonteRecurso; }, gradeComFiltro},
      {"lista de códigos",
       ListaExtra,
       {u"edDescricao"_s, u"BtnPesquisa"_s, u"Grade"_s, u"BtnInserir"_s, u"BtnImportar"_s, u"BtnSelecionar"_s,
        u"BtnVoltar"_s, u"BtnAjuda"_s}},
      {"importação da lista",
       [] { return new TFrmImportaXML; },
       {u"CaminhoTXT"_s, u"BtnProcurar"_s, u"BtnAjuda"_s, u"BtnOk"_s, u"BtnVoltar"_s}},
      {"tipos da folha",
       [] { return new TFrmFolha; },
       {u"edCATEC"_s, u"btnEntidade"_s, u"cboTipo"_s, u"cboTipo_Folha"_s, u"BitInserir"_s, u"DBGrid1"_s,
        u"BitExcluir"_s, u"BitBtn1"_s}},
      {"pesquisa de categorias",
       [] { return new TFrmPesCATEC; },
       {u"mskCATEC"_s, u"edNome"_s, u"BitPesquisar"_s, u"gridpesquisa"_s, u"BitOk"_s, u"BitVoltar"_s}},
      {"importação da folha",
       [] { return new TfrmImportaFolha; },
       {u"EdCaminho"_s, u"BtnAbrir"_s, u"Combomes"_s, u"CheckApaga"_s, u"BitImportar"_s, u"BitSair"_s}},
      // The month and its list, the file and its list, the foot.
      {"comparação da folha",
       [] { return new TfrmComparaFolha; },
       {u"cboMesSIM"_s, u"BitPesquisar"_s, u"BitHelp"_s, u"GridLiq"_s, u"EditArq"_s, u"BitProcesso"_s, u"BitCopia"_s,
        u"GridArq"_s, u"BitLimpar"_s, u"BitFechar"_s}},
      {"cópia do arquivo da folha",
       [] { return new TfrmCopiaArquivo; },
       {u"edOrigem"_s, u"edDestino"_s, u"BitCopiar"_s, u"BitFechar"_s}},
      {"editor de textos",
       [] { return new TfrmCaminhoNotas; },
       {u"edCaminho"_s, u"btnProcurar"_s, u"btnSalvar"_s, u"btnAjuda"_s}},
      {"pastas",
       [] { return new TfrmOpenDiretorio; },
       {u"Arvore"_s, u"btnNovaPasta"_s, u"btnDeletar"_s, u"btnSelecionar"_s, u"btnSair"_s}},
  };
  TecladoX teclado;
  for (const Janela &c : janelas) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<QDialog> janela(c.cria());
    vorda::test::mostra(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    QStringList frente{Nome(QApplication::focusWidget())};
    EXPECT_TRUE(FocoVisivel(QApplication::focusWidget())) << "on opening";
    for (qsizetype i = 0; i < c.ordem.size(); ++i) {
      QWidget *w = passa(teclado, Qt::Key_Tab);
      frente << Nome(w);
      EXPECT_TRUE(FocoVisivel(w)) << Nome(w).toStdString();
      auto *lista = qobject_cast<QAbstractItemView *>(w);
      if (!lista || lista->model()->rowCount() < 2) continue;
      const int linha = lista->currentIndex().row();
      teclado.bate(Qt::Key_Down);
      EXPECT_TRUE(QTest::qWaitFor([&] { return lista->currentIndex().row() == linha + 1; }, 1000))
          << Nome(w).toStdString() << ": Down";
      teclado.bate(Qt::Key_Up);
      EXPECT_TRUE(QTest::qWaitFor([&] { return lista->currentIndex().row() == linha; }, 1000))
          << Nome(w).toStdString() << ": Up";
    }
    EXPECT_EQ(frente, c.ordem + QStringList{c.ordem.first()});
    QStringList tras{Nome(QApplication::focusWidget())};
    for (qsizetype i = 0; i < c.ordem.size(); ++i) tras.prepend(Nome(passa(teclado, Qt::Key_Backtab)));
    EXPECT_EQ(tras, c.ordem + QStringList{c.ordem.first()}) << "Shift+Tab goes back the same way";
    // Every button had the focus once: none became the window's default by
    // itself, so an Enter in an edit or a grid presses none.
    for (const QPushButton *b : janela->findChildren<QPushButton *>())
      EXPECT_FALSE(b->isDefault()) << Nome(b).toStdString() << " became the default";
    teclado.bate(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&janela] { return !janela->isVisible(); }, 2000)) << "Esc closes it";
  }
}

// The save of each window that saves, by keys alone: what was typed reaches
// the database (or the file the window writes), and the focus is on the
// control the user goes on from, shown: the link grid the save button
// writes from, the button that starts the next entry once the save button
// goes grey, the button itself where it stays.
TEST_F(TecladoRelacionamentos, CadaGravacaoPorTeclasGravaEDeixaOFocoVisivel) {
  if (!vorda::test::SoNoX()) return;
  const auto pasta = vorda::test::novaPastaTemporaria();
  const QString ano = AnoDoProgramaIni();
  {
    QFile ir(QDir(pasta->path()).filePath(vorda::text::LayoutsFolha()[3].nomeArquivo(ano + u"01"_s)));
    ASSERT_TRUE(ir.open(QIODevice::WriteOnly));
    ir.write(R"("954","123",1001,"V","VENCIMENTO","L","LC 10/2010",20100101,20100102,"DEC 1",20110101,20110102,"R",)" +
             ano.toLatin1() + "01\r\n");
  }
  GravaCaminhoFolha(pasta->path());
  const QString lista = QDir(RetornaCaminho(u"TD"_s)).filePath(vorda::cad::ArquivoDaLista(u"EXTRA_ORC"_s));
  const auto daBase = [this](const char *sql) { return [this, sql] { return linhas(QString::fromUtf8(sql)); }; };
  struct Gravacao {
    const char *nome;
    std::function<QDialog *()> cria;
    // The keys from the control the window opens on, before the save button.
    std::function<void(TecladoX &, QDialog *)> digita;
    const char *botao;
    std::function<QStringList()> lido;
    QStringList gravado;
    const char *foco;  // after the save
  };
  const Gravacao casos[] = {
      {"órgãos, OK",
       [] { return new TFSIMPoder; },
       NaCelula(1, 1, "55"),
       "BtnOk",
       daBase("SELECT CODTCE FROM TABPODER WHERE PODER = '02'"),
       {u"55"_s},
       "Grade"},
      {"unidades orçamentárias, OK",
       [] { return new TFSIMUOrcamentaria; },
       NaCelula(2, 1, "11"),
       "BtnOk",
       daBase("SELECT CODTCE FROM TABORGAO WHERE PODER = '02'"),
       {u"11"_s},
       "Grade"},
      {"unidades gestoras, OK",
       [] { return new TFSIMUnidade; },
       NaCelula(2, 1, "0099"),
       "BtnOk",
       daBase("SELECT CODTCE FROM TABUNIDADE WHERE PODER = '02'"),
       {u"0099"_s},
       "Grade"},
      {"contas bancárias, OK",
       [] { return new TFRMCCorrente; },
       NaCelula(1, 1, "01"),
       "BtnOk",
       daBase("SELECT UNIDADE_TCE FROM DESCON WHERE CONTA = '000201'"),
       {u"01"_s},
       "Grade"},
      {"extra-orçamentárias, Salvar",
       [] { return new TFrmRelacionaExtra; },
       NaCelula(2, 1, "999"),
       "BtnOk",
       daBase("SELECT BALCO_TCE FROM EXTRA WHERE EXTRA = 3"),
       {u"999"_s},
       "Grade"},
      {"fontes de recurso, OK",
       [] { return new TFrmRelacionaFonteRecurso; },
       NaCelula(1, 1, "101"),
       "BtnOk",
       daBase("SELECT FONGRUPOTCE FROM FONGRUPO WHERE FONGRUPO = '002'"),
       {u"101"_s},
       "Grade"},
      // The code, Tab, the description, Tab: out of the grid, on to "Salvar".
      {"lista de códigos, Salvar",
       ListaExtra,
       [](TecladoX &teclado, QDialog *janela) {
         ASSERT_TRUE(tabAte(teclado, static_cast<TFrmPesquisaTCE *>(janela)->BtnInserir));
         Bate(teclado, Qt::Key_Space);
         Digita(teclado, "12");
         Bate(teclado, Qt::Key_Tab);
         Digita(teclado, "iss");
         Bate(teclado, Qt::Key_Tab);
       },
       "BtnSalvar",
       [lista] {
         QStringList itens;
         const auto codigos = vorda::cad::LeArquivoLista(lista);
         for (auto i = codigos.cbegin(); i != codigos.cend(); ++i) itens << i.key() + u'|' + i.value();
         return itens;
       },
       {u"12|iss"_s},
       "BtnInserir"},
      {"tipos da folha, Adicionar Item",
       [] { return new TFrmFolha; },
       [](TecladoX &teclado, QDialog *) {
         Digita(teclado, "31901500");
         Bate(teclado, Qt::Key_Tab, 2);
         Bate(teclado, Qt::Key_Down);
         Bate(teclado, Qt::Key_Tab);
         Bate(teclado, Qt::Key_Down);
       },
       "BitInserir",
       daBase("SELECT TIPO, TIPO_FOLHA FROM KORVI_FOLHA WHERE CATEC = '3.1.90.15.00'"),
       {u"FO|AN"_s},
       "BitInserir"},
      // The month chosen, the run: the button that went grey has the focus back.
      {"importação da folha, Importar Arquivos",
       [] { return new TfrmImportaFolha; },
       [](TecladoX &teclado, QDialog *) {
         Bate(teclado, Qt::Key_Tab, 2);
         Bate(teclado, Qt::Key_Down);
       },
       "BitImportar",
       daBase("SELECT CDITEMREMU FROM SIM954"),
       {u"1001"_s},
       "BitImportar"},
      {"editor de textos, Salvar",
       [] { return new TfrmCaminhoNotas; },
       [](TecladoX &teclado, QDialog *) { Digita(teclado, "/opt/ed"); },
       "btnSalvar",
       [] { return QStringList{LeBlocoNotas()}; },
       {u"/opt/ed"_s},
       "btnSalvar"},
  };
  TecladoX teclado;
  for (const Gravacao &c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<QDialog> janela(c.cria());
    vorda::test::mostra(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    c.digita(teclado, janela.get());
    ASSERT_TRUE(tabAte(teclado, janela->findChild<QWidget *>(QString::fromLatin1(c.botao))));
    teclado.bate(Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&c] { return c.lido() == c.gravado; }, 5000)) << c.lido().join(u", "_s).toStdString();
    QWidget *foco = QApplication::focusWidget();
    EXPECT_EQ(Nome(foco), QString::fromLatin1(c.foco));
    EXPECT_TRUE(FocoVisivel(foco));
  }
}

// A unit's code, Tab, its law's number, Tab, its date, Tab: out of the grid
// on "OK", which saves both. Shift+Tab in the row's first editable cell
// leaves the grid backwards, keeping what was typed.
TEST_F(TecladoRelacionamentos, TabNoEditorDaCelulaAndaPelaLinhaESaiDaGrade) {
  if (!vorda::test::SoNoX()) return;
  TecladoX teclado;
  TFSIMUnidade janela;
  vorda::test::mostra(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  auto *g = janela.Grade;
  const int codigo = janela.dsGrade->columnOf(u"CODTCE"_s);
  // Typing into the cell of `campo`.
  const auto editando = [&](const char *campo) {
    QWidget *w = QApplication::focusWidget();
    return w && w->parentWidget() == g->viewport() &&
           g->currentIndex().column() == janela.dsGrade->columnOf(QString::fromLatin1(campo));
  };
  Bate(teclado, Qt::Key_Right, codigo);
  Bate(teclado, Qt::Key_Down);
  Digita(teclado, "0099");
  ASSERT_TRUE(QTest::qWaitFor([&] { return editando("CODTCE"); }, 2000));
  ASSERT_EQ(g->currentIndex().row(), 1);
  passa(teclado, Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([&] { return editando("LEI_NUMERO"); }, 2000));
  Digita(teclado, "34");
  passa(teclado, Qt::Key_Tab);
  EXPECT_TRUE(QTest::qWaitFor([&] { return editando("DT_LEI"); }, 2000));
  EXPECT_EQ(passa(teclado, Qt::Key_Tab), janela.BtnOk);
  teclado.bate(Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] {
        return linhas(u"SELECT CODTCE, LEI_NUMERO FROM TABUNIDADE WHERE PODER = '02'"_s) == QStringList{"0099|34"};
      },
      5000));

  ASSERT_EQ(QApplication::focusWidget(), g);
  Bate(teclado, Qt::Key_Home);
  Bate(teclado, Qt::Key_Right, codigo);
  Digita(teclado, "7");
  ASSERT_TRUE(QTest::qWaitFor([&] { return editando("CODTCE"); }, 2000));
  const int linha = g->currentIndex().row();
  EXPECT_EQ(passa(teclado, Qt::Key_Backtab), janela.BtnAjuda);
  EXPECT_EQ(janela.dsGrade->index(linha, codigo).data().toString(), u"7"_s);
}

// The grid shows its focus and its current row; Down twice chooses the third
// row, and "Excluir Item", which asks nothing, deletes exactly that one.
TEST_F(TecladoRelacionamentos, SetasEscolhemALinhaDaFolhaQueExcluirItemApaga) {
  if (!vorda::test::SoNoX()) return;
  TecladoX teclado;
  TFrmFolha janela;
  vorda::test::mostra(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  auto *g = janela.DBGrid1;
  ASSERT_TRUE(tabAte(teclado, g));
  EXPECT_TRUE(FocoVisivel(g));
  teclado.bate(Qt::Key_Down);
  teclado.bate(Qt::Key_Down);
  ASSERT_TRUE(QTest::qWaitFor([g] { return g->currentIndex().row() == 2; }, 2000));
  // The chosen row, and only it, in the current row's colour.
  const QImage imagem = g->viewport()->grab().toImage();
  for (int linha = 0; linha < 4; ++linha) {
    const QRect celula = g->visualRect(g->model()->index(linha, 2));
    EXPECT_EQ(imagem.pixelColor(celula.right() - 4, celula.center().y()) == g->CorLinha(), linha == 2) << linha;
  }
  EXPECT_EQ(passa(teclado, Qt::Key_Tab), janela.BitExcluir);
  teclado.bate(Qt::Key_Space);
  const QString folha = u"SELECT CATEC, TIPO, TIPO_FOLHA FROM KORVI_FOLHA ORDER BY CATEC"_s;
  EXPECT_TRUE(QTest::qWaitFor([&] { return linhas(folha).size() == 3; }, 3000));
  EXPECT_EQ(linhas(folha), (QStringList{u"3.1.90.01.00|FO|IN"_s, u"3.1.90.11.00|FO|AN"_s, u"3.1.90.16.00|DI|AN"_s}));
  EXPECT_EQ(QApplication::focusWidget(), janela.BitExcluir);
  EXPECT_TRUE(FocoVisivel(janela.BitExcluir));
}

// Enter on the payroll grid, a row chosen by the arrows, presses no button:
// no lookup opens, nothing is added.
TEST_F(TecladoRelacionamentos, EnterNaGradeDaFolhaNaoPressionaBotao) {
  if (!vorda::test::SoNoX()) return;
  TecladoX teclado;
  TFrmFolha janela;
  vorda::test::mostra(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  QStringList abertas;
  vorda::test::AtendeModais recusa([&abertas](QWidget *modal) {
    abertas << QString::fromLatin1(modal->metaObject()->className());
    if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
  });
  ASSERT_TRUE(tabAte(teclado, janela.DBGrid1));
  Bate(teclado, Qt::Key_Down);
  Bate(teclado, Qt::Key_Return);
  QTest::qWait(300);
  EXPECT_EQ(abertas, QStringList());
  EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM KORVI_FOLHA"_s), QStringList{u"4"_s});
  EXPECT_EQ(QApplication::focusWidget(), janela.DBGrid1);
}

// The current cell of every link grid shows on an editable column too: it
// is framed, unlike the same cell once another row is current, and a code
// cell keeps the colour that marks it (the code-list grids paint their
// current cell in colours of their own).
TEST_F(TecladoRelacionamentos, CelulaAtualApareceNaColunaEditavel) {
  if (!vorda::test::SoNoX()) return;
  struct Janela {
    const char *nome;
    std::function<TFrmGradeCodigos *()> cria;
    bool corDoCodigo;  // the current cell keeps the code's colour
  };
  const Janela janelas[] = {
      {"órgãos", [] { return new TFSIMPoder; }, true},
      {"unidades orçamentárias", [] { return new TFSIMUOrcamentaria; }, true},
      {"unidades gestoras", [] { return new TFSIMUnidade; }, true},
      {"contas bancárias", [] { return new TFRMCCorrente; }, true},
      {"extra-orçamentárias", [] { return new TFrmRelacionaExtra; }, false},
      {"fontes de recurso", [] { return new TFrmRelacionaFonteRecurso; }, false},
  };
  TecladoX teclado;
  for (const Janela &c : janelas) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TFrmGradeCodigos> janela(c.cria());
    vorda::test::mostra(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    auto *g = janela->Grade;
    ASSERT_EQ(QApplication::focusWidget(), g);
    // The first editable column the grid shows, reached by the arrows.
    const QHeaderView *titulos = g->horizontalHeader();
    int coluna = -1;
    for (int visual = 0; visual < titulos->count() && coluna < 0; ++visual) {
      const int logica = titulos->logicalIndex(visual);
      if (!g->isColumnHidden(logica) && (g->model()->index(0, logica).flags() & Qt::ItemIsEditable)) coluna = logica;
    }
    ASSERT_GE(coluna, 0);
    Bate(teclado, Qt::Key_Home);
    Bate(teclado, Qt::Key_Right, titulos->visualIndex(coluna) - titulos->visualIndex(g->currentIndex().column()));
    ASSERT_EQ(g->currentIndex(), g->model()->index(0, coluna));
    const QRect celula = g->visualRect(g->model()->index(0, coluna));
    const QImage atual = g->viewport()->grab(celula).toImage();
    Bate(teclado, Qt::Key_Down);
    ASSERT_EQ(g->currentIndex().row(), 1);
    const QImage outra = g->viewport()->grab(celula).toImage();
    EXPECT_NE(atual, outra) << "the current cell looks like any other";
    // Inside the frame, the cell's own colour.
    const QPoint fundo(celula.width() - 5, 2);
    if (c.corDoCodigo) EXPECT_EQ(atual.pixelColor(fundo), outra.pixelColor(fundo)) << "the cell lost its colour";
    EXPECT_EQ(atual.pixelColor(0, 0), QColor(Qt::black)) << "the current cell is framed";
  }
}
