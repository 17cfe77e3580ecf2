// The bodies registration and the revenue budget unit, driven as a user does.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "components/CabeNaLargura.h"
#include "components/CabeNaTela.h"
#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/LocalizaUnidadeOrcamentaria.h"
#include "registries/UOrgaoSIM.h"
#include "registries/UUnidadeReceita.h"
#include "registries/uDM_OrgaoSIM.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Shared seed. CADCLI has one row whose VORDA_REC starts NULL; that column is where the revenue
// unit is saved. Two organs have dotations, so the revenue lookup lists both. Two entities exist;
// only PREFEITURA has a neighbourhood and a phone, which the edit tests change.
const QStringList kLinhas{
    QStringLiteral(
        "INSERT INTO CADCLI (MEXER, CLNT1, CGC, VORDA_REC) VALUES ('2022', 'MUNICÍPIO', '12.345.678/0001-95', NULL)"),
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'PODER EXECUTIVO', '1')"),
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('02', 'PODER LEGISLATIVO', '02')"),
    QStringLiteral(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE DO PREFEITO', '2')"),
    QStringLiteral(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '03', 'SECRETARIA DE OBRAS', '103')"),
    QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
    QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 1, '01', '03', '01', 'N')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE, CODMUNTCE, BAIRRO, FONE, PODER) "
                   "VALUES (1, 'PREFEITURA', 20, 123, 'CENTRO', '(11)3333-1000', '01')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE, CODMUNTCE, PODER) "
                   "VALUES (2, 'CÂMARA MUNICIPAL', 2, 123, '02')")};

class OrgaoSIM : public BaseRegistro {
 protected:
  OrgaoSIM() : BaseRegistro(kLinhas) {
    // Created in the constructor and owned by the fixture, so each test gets a new window that is
    // destroyed when the fixture is.
    janela = std::make_unique<TfrmOrgaoSIM>();
    mostra(janela.get());
  }
  // Selects the entity of row `linha` of the list and starts changing it.
  void altera(int linha) {
    // The list page is made current first. The row then made current fills the edit fields, as
    // ContaOsOrgaosEMostraOTipoPeloTexto shows when edNome follows it.
    janela->PagMan->setCurrentIndex(1);
    janela->GridLista->setCurrentIndex(janela->GridLista->model()->index(linha, 0));
    janela->BtnAlterar->click();
  }
  static void substitui(QLineEdit *e, const QString &texto) {
    // Focus, select all, Delete, then key clicks: the field changes through the same key events a
    // user sends, so its key-driven handling runs. An empty text simply leaves the field cleared.
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
  }
  std::unique_ptr<TfrmOrgaoSIM> janela;
};

}  // namespace

TEST_F(OrgaoSIM, ContaOsOrgaosEMostraOTipoPeloTexto) {
  // The count covers both TABEMPRESA entities.
  EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: 2 Registros encontrados."));
  // Ordered by name: the council first.
  janela->GridLista->setCurrentIndex(janela->GridLista->model()->index(1, 0));
  EXPECT_EQ(janela->edNome->text(), QStringLiteral("PREFEITURA"));
  // The type combo shows the text for PREFEITURA's stored TIPO_TCE and lists 21 entries. The
  // fields stay read-only, and Ok disabled, until an edit starts.
  EXPECT_EQ(janela->cbTipo->currentText(), QStringLiteral("SUBSECRETARIA"));
  EXPECT_EQ(janela->cbPoder->Valor(), QStringLiteral("01"));
  EXPECT_EQ(janela->cbTipo->count(), 21);
  EXPECT_FALSE(janela->edNome->isEnabled());
  EXPECT_FALSE(janela->BtnOk->isEnabled());
}

TEST_F(OrgaoSIM, NomeApagadoERecusadoComAMensagemENadaGrava) {
  altera(1);
  // Starting an edit puts focus on the neighbourhood field and enables Ok.
  EXPECT_TRUE(janela->edBairro->hasFocus());
  EXPECT_TRUE(janela->BtnOk->isEnabled());
  substitui(janela->edBairro, QStringLiteral("VILA NOVA"));
  substitui(janela->edNome, QString());
  janela->BtnOk->click();
  EXPECT_EQ(
      dialogos.textos(),
      QStringList{QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor")});
  EXPECT_TRUE(janela->BtnOk->isEnabled()) << "still editing";
  // A rejected Ok writes nothing, not even the neighbourhood that was also changed.
  EXPECT_EQ(linhas(QStringLiteral("SELECT NOME, BAIRRO FROM TABEMPRESA WHERE EMPRESA = 1")),
            QStringList{QStringLiteral("PREFEITURA|CENTRO")});

  substitui(janela->edNome, QStringLiteral("PREFEITURA MUNICIPAL"));
  janela->cbTipo->setCurrentIndex(janela->cbTipo->findText(QStringLiteral("AUTARQUIA")));
  janela->BtnOk->click();
  EXPECT_FALSE(janela->BtnOk->isEnabled());
  // Choosing AUTARQUIA by its text stores 5 in TIPO_TCE. The neighbourhood typed before the
  // rejection is saved along with the new name.
  EXPECT_EQ(linhas(QStringLiteral("SELECT NOME, BAIRRO, TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = 1")),
            QStringList{QStringLiteral("PREFEITURA MUNICIPAL|VILA NOVA|5")});
}

TEST_F(OrgaoSIM, DoisUsuariosEmColunasDiferentesGuardamOsDois) {
  altera(1);
  substitui(janela->edFone, QStringLiteral("1144445555"));
  // Another connection changes BAIRRO while this window has PREFEITURA open with a new phone.
  outroUsuario(QStringLiteral("UPDATE TABEMPRESA SET BAIRRO = 'JARDIM' WHERE EMPRESA = 1"));
  janela->BtnOk->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  // Both changes survive, and no dialog appears. The digits typed are stored in the phone format
  // seen in the seed, "(11)4444-5555".
  EXPECT_EQ(linhas(QStringLiteral("SELECT BAIRRO, FONE FROM TABEMPRESA WHERE EMPRESA = 1")),
            QStringList{QStringLiteral("JARDIM|(11)4444-5555")});
}

namespace {

class UnidadeReceita : public BaseRegistro {
 protected:
  // The window opens in the constructor; abre can be called again to reopen it and check what was
  // saved.
  UnidadeReceita() : BaseRegistro(kLinhas) { abre(); }
  void abre() {
    janela = std::make_unique<TFrmUnidadeReceita>();
    mostra(janela.get());
  }
  std::unique_ptr<TFrmUnidadeReceita> janela;
};

}  // namespace

TEST_F(UnidadeReceita, EscolheGravaEReabreComONome) {
  // The lookup button stays disabled until Alterar starts an edit.
  EXPECT_FALSE(janela->BtnPesquisa->isEnabled());
  janela->BtnAlterar->click();
  // Power "1" and organ "103" of the second organ: two digits each.
  QuandoModal<TFrmPesquisaUnidadeOrcamentaria>([](TFrmPesquisaUnidadeOrcamentaria *p) {
    // Row 1 of the lookup is SECRETARIA DE OBRAS.
    p->Grade->setCurrentIndex(p->Grade->model()->index(1, 0));
    p->btnOk->click();
  });
  janela->BtnPesquisa->click();
  EXPECT_EQ(janela->edUnidade->text(), QStringLiteral("0103"));
  EXPECT_EQ(janela->lblNome->text(), QStringLiteral("SECRETARIA DE OBRAS"));
  janela->BtnOk->click();
  // The unit code is saved to CADCLI.VORDA_REC.
  EXPECT_EQ(linhas(QStringLiteral("SELECT VORDA_REC FROM CADCLI")), QStringList{QStringLiteral("0103")});

  abre();
  // A new window loads the saved code and shows the organ's name again.
  EXPECT_EQ(janela->edUnidade->text(), QStringLiteral("0103"));
  EXPECT_EQ(janela->lblNome->text(), QStringLiteral("SECRETARIA DE OBRAS"));

  janela->BtnAlterar->click();
  QuandoModal<TFrmPesquisaUnidadeOrcamentaria>([](TFrmPesquisaUnidadeOrcamentaria *p) { p->btnVoltar->click(); });
  janela->BtnPesquisa->click();
  // Leaving the lookup with Voltar clears the name.
  EXPECT_EQ(janela->lblNome->text(), QString());
  janela->BtnOk->click();
  // Saving then stores NULL, which linhas renders as the text "NULL". No dialog appeared at any
  // step.
  EXPECT_EQ(linhas(QStringLiteral("SELECT VORDA_REC FROM CADCLI")), QStringList{QStringLiteral("NULL")});
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

TEST_F(OrgaoSIM, AbreTaoLargaQuantoSuaListaPedeAteOLimiteDaTela) {
  // Every column of the list at its least width needs more than the
  // window's own width.
  const int lista = vorda::comp::LarguraPedida(janela->GridLista);
  // This guard keeps the test meaningful: if the list already fit, the rest would prove nothing.
  ASSERT_GT(lista, janela->width());

  // On a small screen: as wide as the screen, whole on it; the list scrolls.
  vorda::comp::CabeNaTela(janela.get(), QRect(0, 0, 800, 600));
  EXPECT_EQ(janela->frameGeometry().left(), 0);
  // On 800x600 the frame spans x 0 to 799 and its bottom stays within the screen.
  EXPECT_EQ(janela->frameGeometry().right(), 799);
  EXPECT_LE(janela->frameGeometry().bottom(), 599);

  // On a wider one: the whole list without scrolling, centred.
  vorda::comp::CabeNaTela(janela.get(), QRect(0, 0, 1280, 800));
  EXPECT_LT(janela->frameGeometry().width(), 1280);
  // On 1280x800 the window is narrower than the screen and centred on x 640, give or take a pixel.
  EXPECT_NEAR(janela->frameGeometry().center().x(), 640, 1);
  QTest::mouseClick(janela->PagMan->tabBar(), Qt::LeftButton, {}, janela->PagMan->tabBar()->tabRect(1).center());
  // The list tab is shown by a real click, and events are processed so layout settles before the
  // scroll bar and column widths are read.
  QApplication::processEvents();
  EXPECT_EQ(janela->GridLista->horizontalScrollBar()->maximum(), 0);
  for (int c = 0; c < janela->GridLista->model()->columnCount(); ++c)
    EXPECT_GE(janela->GridLista->columnWidth(c), janela->GridLista->horizontalHeader()->sectionSizeHint(c)) << c;
}

// Enter moves from field to field as Tab does, and shows the focus as Tab
// shows it, though a click came first: the button it reaches has its frame
// before the next Enter presses it.
TEST_F(OrgaoSIM, EnterAteOBotaoMostraOFocoComoOTab) {
  // Row 0 is the council; starting its edit enables the fields.
  altera(0);
  // A mouse click gives the first focus, the case where focus was not reached by keyboard.
  QTest::mouseClick(janela->edBairro, Qt::LeftButton);
  // Presses Enter from field to field, then returns the button reached, or null if none was.
  QAbstractButton *botao = vorda::test::enterAteUmBotao();
  ASSERT_NE(botao, nullptr) << "Enter reaches a button";
  EXPECT_TRUE(vorda::test::focoDeTeclado(botao)) << botao->text().toStdString();
  EXPECT_TRUE(janela->BtnOk->isEnabled()) << "still editing";
}
