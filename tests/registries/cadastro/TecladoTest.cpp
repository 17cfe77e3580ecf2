// The registry windows and their lookups with the keyboard alone, on X: the
// keys come from the server, as a keyboard's. A change saved or given up
// leaves the focus, shown, on the button that starts the next change; the
// per-diem financial page is reached from its tab by Tab; a grid lets Tab
// and Shift+Tab go on while the arrows move its row, and the row the arrows
// chose is the one "&Excluir" deletes; a page turned under the focus leaves
// it on the tab bar.
#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "components/TEvDBDateEdit.h"
#include "components/TEvDBTimeEdit.h"
#include "components/TPLUVDBGrid.h"
#include "platform/ui/Widgets.h"
#include "registries/LocalizaUnidade.h"
#include "registries/UCadDiarias.h"
#include "registries/UCadObras.h"
#include "registries/UGestores.h"
#include "registries/UOrgaoSIM.h"
#include "registries/UResponsaveis.h"
#include "registries/UUnidadeReceita.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/UPesquisar.h"
#include "registries/rpps/URPPSInvestimento.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::focoDeTeclado;
using vorda::test::nomeDoFoco;
using vorda::test::tabAte;
using vorda::test::TecladoX;

namespace {

// Two rows in every list, that the arrows have somewhere to go.
const QStringList kLinhas{
    u"INSERT INTO CADCLI (MEXER, CLNT1, CGC, VORDA_REC) VALUES ('2022', 'MUNICÍPIO', '12.345.678/0001-95', NULL)"_s,
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE, CODMUNTCE, BAIRRO, PODER) "
    "VALUES (1, 'PREFEITURA', 20, 123, 'CENTRO', '01')"_s,
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE, CODMUNTCE, PODER) VALUES (2, 'CÂMARA MUNICIPAL', 2, 123, '01')"_s,
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'EXECUTIVO', '01')"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE', '02')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('01', '02', '01', 'GABINETE DO PREFEITO', '0102001', '12')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('01', '02', '02', 'ASSESSORIA', '0102002', '13')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 1, '01', '02', '02', 'N')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) VALUES (1, '0102001', '111', 'ANA', '1')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) VALUES (2, '0102001', '222', 'BIA', '1')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'JOAO PEDRO', '536.702.148-44', '01')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'FUNDO RENDA FIXA', '11.222.333/0001-81', '05')"_s,
    u"INSERT INTO DESPES (PKEMP, CODIF, NEMPG, VADEM, ELEMENTO) VALUES (10, 1, 100, 300, '14')"_s,
    u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '2022-03-10', 200)"_s,
    u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 2, '2022-03-20', 100)"_s,
    u"INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, NOME) VALUES (10, 1, '001/2022', 'JOAO PEDRO')"_s,
    u"INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, NOME) VALUES (10, 2, '002/2022', 'JOAO PEDRO')"_s,
    u"INSERT INTO KORVI_OBRA (CODIGO_OBR, DESCRICAO_OBR, TIPO_OBR) VALUES (0, 'REFORMA', 'O')"_s,
    u"INSERT INTO KORVI_OBRA (CODIGO_OBR, DESCRICAO_OBR, TIPO_OBR) VALUES (0, 'PONTE', 'S')"_s,
    u"INSERT INTO KORVI_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME) VALUES (1, '111.444.777-35', 'ANA')"_s,
    u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('000101', 1, '001', '1234-5', '12345-6')"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
    "VALUES (10, '2020-01-02', '2', 'Cria', 'D')"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
    "VALUES (11, '2021-01-02', '2', 'Extingue', 'D')"_s,
    u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, ALOCACAO, "
    "VALOR_APLIC) VALUES (1, 1, '000101', '11.222.333/0001-81', '2022-03-31', 'IMA-B', '101', 10)"_s,
};

class TecladoCadastros : public BaseRegistro {
 protected:
  TecladoCadastros() : BaseRegistro(kLinhas) {}
};

// Selects what the focused edit holds and types `texto` (digits) over it.
void Escreve(TecladoX &teclado, const QString &texto) {
  teclado.atalho(Qt::ControlModifier, Qt::Key_A);
  QTest::qWait(100);
  for (const QChar c : texto) vorda::test::digita(teclado, {Qt::Key(Qt::Key_0 + c.digitValue())}, 100);
}

// Shows `janela` and waits until it is the active window, where the keys go.
bool Ativa(QWidget *janela) {
  vorda::test::mostra(janela);
  return QTest::qWaitForWindowActive(janela);
}

template <class T>
std::unique_ptr<QDialog> Abre() {
  return std::make_unique<T>();
}

}  // namespace

// In every registry a change is made with keys alone: "Alterar" by Space,
// a field typed, "Ok" by Space or Enter. The row is saved, and the focus,
// never lost, is on the button that starts the next change, shown as after
// a Tab; the same after "Cancelar", which saves nothing. The window's own
// exit button, reached by Tab, closes it.
TEST_F(TecladoCadastros, OkECancelarDeixamOFocoVisivelNoBotaoDaProximaMudanca) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    std::function<std::unique_ptr<QDialog>()> janela;
    const char *alterar, *campo, *ok, *cancelar, *sair;
    Qt::Key tecla;  // what presses "Ok" and "Cancelar"
    QString leitura;
    QStringList gravado;  // `leitura` once "98" was typed and saved
    QStringList mensagens;
    const char *foco;  // the button with the focus after either
  };
  const QString gravado = u"Registro Gravado com Sucesso!"_s;
  const Caso casos[] = {
      {"órgãos",
       Abre<TfrmOrgaoSIM>,
       "BtnAlterar",
       "edBairro",
       "BtnOk",
       "BtnCancelar",
       "BtnVoltar",
       Qt::Key_Space,
       u"SELECT EMPRESA, BAIRRO FROM TABEMPRESA ORDER BY EMPRESA"_s,
       {u"1|CENTRO"_s, u"2|98"_s},
       {},
       "BtnAlterar"},
      {"unidade para receitas",
       Abre<TFrmUnidadeReceita>,
       "BtnAlterar",
       "edUnidade",
       "BtnOk",
       "BtnCancelar",
       "BtnVoltar",
       Qt::Key_Return,
       u"SELECT VORDA_REC FROM CADCLI"_s,
       {u"98"_s},
       {},
       "BtnAlterar"},
      {"gestores",
       Abre<TfrmGestores>,
       "BitAlterar",
       "EdNumExp",
       "BitOk",
       "BitCancelar",
       "BitVoltar",
       Qt::Key_Space,
       u"SELECT CODIGO, NUMEXP FROM KORVI_GEST ORDER BY CODIGO"_s,
       {u"1|98"_s, u"2|NULL"_s},
       {},
       "BitInserir"},
      {"responsáveis",
       Abre<TfrmResponsaveis>,
       "BitAlterar",
       "EdContCrc",
       "BitOk",
       "BitCancelar",
       "BitVoltar",
       Qt::Key_Return,
       u"SELECT CONT_CRC FROM KORVI_RESP"_s,
       {u"98"_s},
       {},
       "BitAlterar"},
      {"diárias",
       Abre<TFrmCadDiarias>,
       "BitAlterar",
       "DbEdit1",
       "BitOk",
       "BitCancelar",
       "BitVoltar",
       Qt::Key_Space,
       u"SELECT NUMSUB, PORTARIA FROM KORVI_DIARIA ORDER BY NUMSUB"_s,
       {u"1|98"_s, u"2|002/2022"_s},
       {},
       "BitInserir"},
      {"obras",
       Abre<TFrmCadObras>,
       "BtnAlterar",
       "edRegistro",
       "BtnOk",
       "BtnCancelar",
       "BtnVoltar",
       Qt::Key_Return,
       u"SELECT COUNT(*) FROM KORVI_OBRA WHERE REGISTRO_OBR = '98'"_s,
       {u"1"_s},
       {},
       "BtnInserir"},
      {"legislação",
       Abre<TFrmRPPSLegislacao>,
       "BtnAlterar",
       "Ementa",
       "BtnConfirma",
       "BtnFechar",
       "BtnFechar",
       Qt::Key_Space,
       u"SELECT NUM_INSTR_LEGAL, EMENTA FROM RPPS_LEGISLACAO ORDER BY 1"_s,
       {u"10|98"_s, u"11|Extingue"_s},
       {gravado},
       "BtnIncluir"},
      {"investimentos",
       Abre<TFrmRPPSInvestimento>,
       "BtnAlterar",
       "Descricao",
       "BtnConfirma",
       "BtnFechar",
       "BtnFechar",
       Qt::Key_Return,
       u"SELECT DESCR_INVEST FROM RPPS_INVESTIMENTO"_s,
       {u"98"_s},
       {gravado},
       "BtnIncluir"},
  };
  TecladoX teclado;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    auto janela = c.janela();
    ASSERT_TRUE(Ativa(janela.get()));
    const auto botao = [&janela](const char *nome) { return janela->findChild<QWidget *>(QString::fromLatin1(nome)); };
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_TRUE(focoDeTeclado(QApplication::focusWidget())) << "the first focus shows: " << nomeDoFoco();
    QWidget *ok = botao(c.ok);
    const QStringList antes = linhas(c.leitura);

    for (const bool grava : {true, false}) {
      SCOPED_TRACE(grava ? "Ok" : "Cancelar");
      dialogos.pedidos.clear();
      ASSERT_TRUE(tabAte(teclado, botao(c.alterar))) << nomeDoFoco();
      vorda::test::digita(teclado, {Qt::Key_Space}, 100);
      ASSERT_TRUE(QTest::qWaitFor([ok] { return ok->isEnabled(); }, 2000)) << "editing";
      ASSERT_TRUE(tabAte(teclado, botao(c.campo))) << nomeDoFoco();
      Escreve(teclado, grava ? u"98"_s : u"97"_s);
      ASSERT_TRUE(tabAte(teclado, botao(grava ? c.ok : c.cancelar))) << nomeDoFoco();
      vorda::test::digita(teclado, {c.tecla}, 100);
      EXPECT_TRUE(QTest::qWaitFor([ok] { return !ok->isEnabled(); }, 2000)) << "back to browsing";
      EXPECT_EQ(dialogos.textos(), grava ? c.mensagens : QStringList());
      EXPECT_EQ(linhas(c.leitura), c.gravado);
      if (grava) EXPECT_NE(c.gravado, antes);
      EXPECT_EQ(QApplication::focusWidget(), botao(c.foco)) << nomeDoFoco();
      EXPECT_TRUE(focoDeTeclado(botao(c.foco)));
    }

    ASSERT_TRUE(tabAte(teclado, botao(c.sair))) << nomeDoFoco();
    vorda::test::digita(teclado, {Qt::Key_Space}, 100);
    EXPECT_TRUE(QTest::qWaitFor([&janela] { return !janela->isVisible(); }, 2000)) << "closed by its button";
  }
}

// "Diárias": Tab reaches the inner tab bar, Right turns it to "Dados
// Financeiros", and Tab enters that page at its first field; what is typed
// there is saved.
TEST_F(TecladoCadastros, TabDaAbaFinanceiraEntraNaPaginaEGrava) {
  if (!vorda::test::SoNoX()) return;
  TFrmCadDiarias janela;
  ASSERT_TRUE(Ativa(&janela));
  TecladoX teclado;
  ASSERT_TRUE(tabAte(teclado, janela.BitAlterar)) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Space}, 100);
  ASSERT_TRUE(QTest::qWaitFor([&janela] { return janela.BitOk->isEnabled(); }, 2000));
  QTabBar *abas = janela.PaginasDados->tabBar();
  ASSERT_TRUE(tabAte(teclado, abas)) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Right}, 100);
  ASSERT_EQ(janela.PaginasDados->currentIndex(), 1);
  vorda::test::digita(teclado, {Qt::Key_Tab}, 100);
  EXPECT_EQ(QApplication::focusWidget(), janela.EdHoraSaida) << nomeDoFoco();
  Escreve(teclado, u"0830"_s);
  // Its last field goes on to "Ok", the bar's other page passed over.
  ASSERT_TRUE(tabAte(teclado, janela.EdDtEmissao)) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Tab}, 100);
  EXPECT_EQ(QApplication::focusWidget(), janela.BitOk) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Space}, 100);
  EXPECT_TRUE(QTest::qWaitFor([&janela] { return !janela.BitOk->isEnabled(); }, 2000));
  EXPECT_EQ(dialogos.textos(), QStringList());
  EXPECT_EQ(linhas(u"SELECT NUMSUB, HORA_SAIDA FROM KORVI_DIARIA ORDER BY NUMSUB"_s),
            (QStringList{u"1|08:30:00.000"_s, u"2|NULL"_s}));
}

// Every list and lookup grid: Tab reaches it and it shows the focus (its
// frame and a current row), Down moves the row, Tab and Shift+Tab go on to
// the controls beside it and come back.
TEST_F(TecladoCadastros, GradeMostraOFocoEDeixaOTabSeguir) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    std::function<std::unique_ptr<QDialog>()> janela;
    const char *grade, *antes, *depois;
    // The keys from the window's first focus to the grid's page.
    std::vector<Qt::Key> pagina;
  };
  const auto pesquisa = [] {
    auto j = std::make_unique<TFrmPesquisar>();
    j->VarPesqSQL = u"SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"_s;
    return std::unique_ptr<QDialog>(std::move(j));
  };
  const Caso casos[] = {
      {"órgãos", Abre<TfrmOrgaoSIM>, "GridLista", "qt_tabwidget_tabbar", "BtnAlterar", {Qt::Key_Right}},
      {"gestores", Abre<TfrmGestores>, "GridLista", "BtnPesquisar", "BitAjuda", {}},
      {"responsáveis", Abre<TfrmResponsaveis>, "GridLista", "BtnPesquisar", "BitAjuda", {}},
      {"diárias", Abre<TFrmCadDiarias>, "GridLista", "BtnPesquisar", "BitAjuda", {}},
      {"obras",
       Abre<TFrmCadObras>,
       "GridLista",
       "BtnPesquisar",
       "BtnVoltar",
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right}},
      {"legislação", Abre<TFrmRPPSLegislacao>, "DBGrid1", "BtnFechar", "BtnIncluir", {}},
      {"pesquisa", pesquisa, "DBGrid1", "EdtFiltro", "RzBitBtn1", {}},
      {"unidades gestoras", Abre<TFrmPesquisaUnidade>, "Grade", "btnVoltar", "btnOk", {}},
  };
  TecladoX teclado;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    auto janela = c.janela();
    ASSERT_TRUE(Ativa(janela.get()));
    for (const Qt::Key tecla : c.pagina) vorda::test::digita(teclado, {tecla}, 100);
    auto *grade = janela->findChild<QAbstractItemView *>(QString::fromLatin1(c.grade));
    ASSERT_TRUE(grade);
    const QWidget *moldura = grade->findChild<QWidget *>(u"MolduraDeFoco"_s);
    ASSERT_TRUE(moldura) << "a grid with a focus frame";
    ASSERT_TRUE(tabAte(teclado, grade)) << nomeDoFoco();
    EXPECT_TRUE(moldura->isVisible()) << "its frame shows";
    EXPECT_EQ(grade->currentIndex().row(), 0);
    if (grade->model()->rowCount() > 1) {
      vorda::test::digita(teclado, {Qt::Key_Down}, 100);
      EXPECT_EQ(grade->currentIndex().row(), 1);
    }
    vorda::test::digita(teclado, {Qt::Key_Tab}, 100);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.depois)) << nomeDoFoco();
    EXPECT_FALSE(moldura->isVisible()) << "nor once the focus left";
    vorda::test::digita(teclado, {Qt::Key_Backtab}, 100);
    EXPECT_EQ(QApplication::focusWidget(), grade) << nomeDoFoco();
    vorda::test::digita(teclado, {Qt::Key_Backtab}, 100);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.antes)) << nomeDoFoco();
    if (auto *pesquisar = qobject_cast<TFrmPesquisar *>(janela.get())) pesquisar->reject();
  }
}

// The row the arrows chose in the list is the one "&Excluir", reached by
// Tab, deletes (neither asks).
TEST_F(TecladoCadastros, LinhaEscolhidaPelasSetasEhAExcluida) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    std::function<std::unique_ptr<TFrmCadastroLista>()> janela;
    QString leitura;
    QStringList restantes;
  };
  const Caso casos[] = {
      {"gestores", [] { return std::make_unique<TfrmGestores>(); }, u"SELECT NOME FROM KORVI_GEST"_s, {u"ANA"_s}},
      {"diárias", [] { return std::make_unique<TFrmCadDiarias>(); }, u"SELECT NUMSUB FROM KORVI_DIARIA"_s, {u"1"_s}},
  };
  TecladoX teclado;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    auto janela = c.janela();
    ASSERT_TRUE(Ativa(janela.get()));
    // The detail read from the first row, as the cadastro page shows it.
    ASSERT_TRUE(tabAte(teclado, janela->PG->tabBar())) << nomeDoFoco();
    vorda::test::digita(teclado, {Qt::Key_Left, Qt::Key_Right}, 100);
    ASSERT_TRUE(tabAte(teclado, janela->GridLista)) << nomeDoFoco();
    vorda::test::digita(teclado, {Qt::Key_Down}, 100);
    ASSERT_EQ(janela->GridLista->currentIndex().row(), 1);
    ASSERT_TRUE(tabAte(teclado, janela->BitExcluir)) << nomeDoFoco();
    vorda::test::digita(teclado, {Qt::Key_Space}, 100);
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_EQ(linhas(c.leitura), c.restantes);
  }
}

// Ctrl+Tab turns the page under the focus, which goes to the new page's
// first control (the works' inner tab bar); where the page has none that
// takes it, to the bar, never to the page.
TEST_F(TecladoCadastros, PaginaVirandoSobOFocoDeixaOFocoNaBarra) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    std::function<std::unique_ptr<QDialog>()> janela;
    const char *abas, *controle;
    std::vector<Qt::Key> pagina;
    const char *foco;  // the tab widget whose bar has the focus after
  };
  const Caso casos[] = {
      {"órgãos", Abre<TfrmOrgaoSIM>, "PagMan", "GridLista", {Qt::Key_Right}, "PagMan"},
      {"gestores", Abre<TfrmGestores>, "PG", "edPesquisar", {}, "PG"},
      {"obras",
       Abre<TFrmCadObras>,
       "PagMan",
       "edPesquisa",
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right},
       "PagDados"},
  };
  TecladoX teclado;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    auto janela = c.janela();
    ASSERT_TRUE(Ativa(janela.get()));
    for (const Qt::Key tecla : c.pagina) vorda::test::digita(teclado, {tecla}, 100);
    auto *abas = janela->findChild<QTabWidget *>(QString::fromLatin1(c.abas));
    ASSERT_TRUE(tabAte(teclado, janela->findChild<QWidget *>(QString::fromLatin1(c.controle)))) << nomeDoFoco();
    teclado.atalho(Qt::ControlModifier, Qt::Key_Tab);
    QTest::qWait(100);
    EXPECT_EQ(abas->currentIndex(), 0);
    QTabBar *barra = janela->findChild<QTabWidget *>(QString::fromLatin1(c.foco))->tabBar();
    EXPECT_EQ(QApplication::focusWidget(), barra) << nomeDoFoco();
    EXPECT_TRUE(focoDeTeclado(barra));
  }
}

// In a registry's drop-down Alt+Down opens the list, as in any program,
// while Down alone still goes on to the next control.
TEST_F(TecladoCadastros, AltSetaAbreAListaDoCombo) {
  if (!vorda::test::SoNoX()) return;
  TfrmGestores janela;
  ASSERT_TRUE(Ativa(&janela));
  TecladoX teclado;
  ASSERT_TRUE(tabAte(teclado, janela.BitAlterar)) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Space}, 100);
  ASSERT_TRUE(tabAte(teclado, janela.CbTipo)) << nomeDoFoco();
  teclado.desce(Qt::Key_Alt);
  vorda::test::digita(teclado, {Qt::Key_Down}, 100);
  teclado.sobe(Qt::Key_Alt);
  EXPECT_TRUE(QTest::qWaitFor([&janela] { return janela.CbTipo->view()->isVisible(); }, 1000)) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Escape}, 100);
  EXPECT_FALSE(janela.CbTipo->view()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), janela.CbTipo) << nomeDoFoco();
  vorda::test::digita(teclado, {Qt::Key_Down}, 100);
  EXPECT_EQ(QApplication::focusWidget(), janela.CbCargo) << nomeDoFoco();
  EXPECT_FALSE(janela.CbTipo->view()->isVisible());
}
