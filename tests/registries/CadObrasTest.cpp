// The public works registry, driven as a user does: insert then change
// without reopening, the search by description and code, delete of the
// highlighted work, and the organ edit's lookup when it is left.
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "components/TEvDBDateEdit.h"
#include "registries/cadastro/GrupoRadio.h"
#include "registries/UCadObras.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"

using vorda::test::BaseRegistro;
using vorda::test::duploClique;
using vorda::test::mostra;

namespace {

// Both works are inserted with code 0, yet the list shows them as 1 and 2, so the database assigns
// the codes. The second work has a NULL amount, and its description holds a "%" for the search
// cases.
const QStringList kLinhas{
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'PODER EXECUTIVO', '01')"),
    QStringLiteral(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE DO PREFEITO', '02')"),
    QStringLiteral(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '03', 'SECRETARIA DE OBRAS', '03')"),
    QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
    QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 1, '01', '03', '01', 'N')"),
    // The firm's CNPJ is stored longer than the 14 characters its edit takes.
    QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, DESCRICAO_OBR, TIPO_OBR, VALOR_OBR, CPF_ENGENHEIRO_OBR, "
                   "CNPJ_EMP_ENGENHEIRO_OBR) VALUES (0, 'REFORMA DA CAIXA D''AGUA', 'O', 125000.5, '13579246800', "
                   "'33.444.555/0001-66')"),
    QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, DESCRICAO_OBR, TIPO_OBR, VALOR_OBR) "
                   "VALUES (0, 'PAVIMENTAÇÃO 100% ASFÁLTICA', 'S', NULL)")};

// Each test opens a fresh registry window over the seeded year database and drives it through its
// widgets, reading the outcome both on screen and through the other connection.
class CadObras : public BaseRegistro {
 protected:
  CadObras() : BaseRegistro(kLinhas) {
    janela = std::make_unique<TFrmCadObras>();
    mostra(janela.get());
  }
  // Builds the list page's rows as column 0 (code) and column 3 (amount) joined by "|". For
  // example, work 1 gives "1|125.000,50", and work 2, whose amount is NULL, gives "2|".
  QStringList lista() const {
    QStringList r;
    auto *m = janela->GridLista->model();
    for (int i = 0; i < m->rowCount(); ++i)
      r << m->data(m->index(i, 0)).toString() + QLatin1Char('|') + m->data(m->index(i, 3)).toString();
    return r;
  }
  // Turns to the list page, where the search controls are, and picks the code or description
  // radio. It then replaces the search text by typing it and clicks search, so the list and the
  // message show its result.
  void pesquisa(const QString &texto, bool porCodigo) {
    janela->PagMan->setCurrentIndex(1);
    (porCodigo ? janela->rbCodigo : janela->rbDescricao)->setChecked(true);
    janela->edPesquisa->clear();
    digita(janela->edPesquisa, texto);
    janela->BtnPesquisar->click();
  }
  // Rows as the database holds them, in code order, for example "3|PONTE SOBRE O RIO|ANA LIMA
  // SOUZA|NULL" with the organ still NULL.
  QStringList obras() {
    return linhas(
        QStringLiteral("SELECT CODIGO_OBR, CAST(DESCRICAO_OBR AS VARCHAR(100)), NOME_ENGENHEIRO_OBR, ORGAO_OBR FROM "
                       "KORVI_OBRA ORDER BY 1"));
  }
  // The list's amounts are Brazilian on a machine whose locale is C.
  vorda::test::LocaleTemporario locale{{"C"}, QLocale::c()};
  std::unique_ptr<TFrmCadObras> janela;
};

}  // namespace

TEST_F(CadObras, InsereEAlteraSemReabrir) {
  EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: 2 Registros encontrados."));
  EXPECT_EQ(lista(), (QStringList{QStringLiteral("1|125.000,50"), QStringLiteral("2|")}));
  // A new work starts with code 0 and kind "O"; the real code appears only once the database has
  // stored it.
  janela->BtnInserir->click();
  EXPECT_TRUE(janela->edCodigo->hasFocus());
  EXPECT_EQ(janela->edCodigo->text(), QStringLiteral("0"));
  EXPECT_EQ(janela->rgTipo->Valor(), QStringLiteral("O"));
  digita(janela->edDescricao, QStringLiteral("PONTE SOBRE O RIO"));
  digita(janela->edNomeEngenheiro, QStringLiteral("ANA LIMA"));
  janela->BtnOk->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_FALSE(janela->BtnOk->isEnabled());
  EXPECT_EQ(janela->edCodigo->text(), QStringLiteral("3")) << "the key the database holds";
  EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: 3 Registros encontrados."));

  // The change is made right after the insert, without reopening, so it must reach the record just
  // created: the third row, index 2.
  janela->BtnAlterar->click();
  janela->edNomeEngenheiro->clear();
  digita(janela->edNomeEngenheiro, QStringLiteral("ANA LIMA SOUZA"));
  janela->BtnOk->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_EQ(obras().value(2), QStringLiteral("3|PONTE SOBRE O RIO|ANA LIMA SOUZA|NULL"));
  EXPECT_EQ(obras().size(), 3);
}

TEST_F(CadObras, PesquisaPorDescricaoECodigoComApostrofoEPorcento) {
  struct Caso {
    const char *texto;
    bool porCodigo;
    QStringList codigos;
  };
  // Each case holds the text, whether it searches by code, and the codes expected in list order.
  // "%" alone lists both works, "2 OR 1=1" by code finds nothing rather than every work, and empty
  // text lists both.
  const Caso casos[] = {
      {"D'AGUA", false, {QStringLiteral("1")}},
      {"100%", false, {QStringLiteral("2")}},
      {"%", false, {QStringLiteral("1"), QStringLiteral("2")}},
      {"2", true, {QStringLiteral("2")}},
      {"2 OR 1=1", true, {}},
      {"", false, {QStringLiteral("1"), QStringLiteral("2")}},
  };
  for (const Caso &c : casos) {
    pesquisa(QString::fromUtf8(c.texto), c.porCodigo);
    QStringList codigos;
    for (const QString &l : lista()) codigos << l.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(codigos, c.codigos) << c.texto;
    // The message count follows the expected rows; for example, "%" gives ".: 2 Registros
    // encontrados.".
    EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: %1 Registros encontrados.").arg(c.codigos.size()));
  }
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

TEST_F(CadObras, ExcluiAObraDestacadaNaListaENaoAAbertaNoCadastro) {
  janela->PagMan->setCurrentIndex(1);
  // A double-click on the first row opens work 1 on the detail page, index 0.
  duploClique(janela->GridLista, 0);
  EXPECT_EQ(janela->PagMan->currentIndex(), 0);
  EXPECT_EQ(janela->edDescricao->toPlainText(), QStringLiteral("REFORMA DA CAIXA D'AGUA"));
  janela->PagMan->setCurrentIndex(1);
  // Work 2 is now highlighted on the list while work 1 is still the one opened; the delete must
  // remove the highlighted one.
  janela->GridLista->setCurrentIndex(janela->GridLista->model()->index(1, 0));
  janela->BtnExcluir->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_EQ(obras(), QStringList{QStringLiteral("1|REFORMA DA CAIXA D'AGUA|NULL|NULL")});
  EXPECT_EQ(lista(), QStringList{QStringLiteral("1|125.000,50")});
}

TEST_F(CadObras, OrgaoDigitadoPorCodigoOuPrefixoTrazONome) {
  janela->PagMan->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);
  janela->BtnAlterar->click();
  struct Caso {
    const char *digitado;
    QString gravado, nome;
  };
  // Each case holds the text typed in the organ edit, the code the edit keeps and the name shown
  // beside it.
  const Caso casos[] = {
      // Longer than the code it is compared with.
      {"0103%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%", QStringLiteral("0103"),
       QStringLiteral("SECRETARIA DE OBRAS")},
      {"0103", QStringLiteral("0103"), QStringLiteral("SECRETARIA DE OBRAS")},
      {"01%", QStringLiteral("0102"), QStringLiteral("GABINETE DO PREFEITO")},  // the first in accounting order
  };
  for (const Caso &c : casos) {
    janela->edOrgao->clear();
    digita(janela->edOrgao, QString::fromLatin1(c.digitado));
    // Moving the focus to the date edit leaves the organ edit, which runs its lookup.
    janela->edDataPrestacao->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(janela->edOrgao->text(), c.gravado) << c.digitado;
    EXPECT_EQ(janela->lblOrgao->text(), c.nome) << c.digitado;
  }
  // Only the last case's value, 0102, is saved.
  janela->BtnOk->click();
  EXPECT_EQ(obras().value(0), QStringLiteral("1|REFORMA DA CAIXA D'AGUA|NULL|0102"));
}

TEST_F(CadObras, ValoresMaisLongosQueOsEditsAparecemEGravamInteiros) {
  janela->PagMan->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);
  // The engineer's CPF has 11 digits and shows as stored.
  EXPECT_EQ(janela->edCPFEngenheiro->text(), QStringLiteral("13579246800"));
  janela->PagDados->setCurrentIndex(1);
  EXPECT_EQ(janela->edCNPJEmpresa->text(), QStringLiteral("33.444.555/0001-66"));
  EXPECT_EQ(janela->edCNPJEmpresa->cursorPosition(), 0) << "its start shows";

  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  // The last check digit replaced: the rest of the stored value stays.
  janela->edCNPJEmpresa->setFocus(Qt::TabFocusReason);
  // End, then Shift+Left, selects only the last character, so the typed "7" turns "-66" into "-67"
  // and keeps the other 16 characters of the 18 stored.
  QTest::keyClick(janela->edCNPJEmpresa, Qt::Key_End);
  QTest::keyClick(janela->edCNPJEmpresa, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClicks(janela->edCNPJEmpresa, QStringLiteral("7"));
  digita(janela->edNomeEmpresa, QStringLiteral("CONSTRUTORA SERENA"));
  QTest::mouseClick(janela->BtnOk, Qt::LeftButton);
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_EQ(linhas(QStringLiteral("SELECT CPF_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR FROM "
                                  "KORVI_OBRA WHERE CODIGO_OBR = 1")),
            QStringList{QStringLiteral("13579246800|33.444.555/0001-67|CONSTRUTORA SERENA")});
}

// A description stored longer than the 510 characters the memo takes shows
// and stays whole when another field of the work is changed.
TEST_F(CadObras, DescricaoMaisLongaQueOMemoApareceEGravaInteira) {
  // The phrase has 47 characters, so 13 copies give 611, over the memo's 510.
  const QString longa = QString(QStringLiteral("AMPLIAÇÃO DA ESCOLA MUNICIPAL JOSÉ DE ALENCAR, ")).repeated(13);
  ASSERT_GT(longa.size(), 510);
  // The other connection commits the long description before the work is opened, so the window
  // must read it from the database.
  outroUsuario(QStringLiteral("UPDATE KORVI_OBRA SET DESCRICAO_OBR = '%1' WHERE CODIGO_OBR = 1").arg(longa));
  janela->PagMan->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);
  EXPECT_EQ(janela->edDescricao->toPlainText(), longa);

  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  janela->PagDados->setCurrentIndex(1);
  digita(janela->edNomeEmpresa, QStringLiteral("CONSTRUTORA SERENA"));
  QTest::mouseClick(janela->BtnOk, Qt::LeftButton);
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_EQ(linhas(QStringLiteral("SELECT DESCRICAO_OBR FROM KORVI_OBRA WHERE CODIGO_OBR = 1")), QStringList{longa});
}

// A pattern typed and "&Ok" clicked at once: the organ it finds is saved.
TEST_F(CadObras, OrgaoDigitadoEOkDiretoGravaOOrgaoAchado) {
  janela->PagMan->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);
  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  // The edit gets a click rather than Tab, and "&Ok" is clicked without the edit being left, so
  // the lookup must happen on save.
  QTest::mouseClick(janela->edOrgao, Qt::LeftButton);
  QTest::keyClicks(janela->edOrgao, QStringLiteral("01%"));
  QTest::mouseClick(janela->BtnOk, Qt::LeftButton);
  EXPECT_EQ(obras().value(0), QStringLiteral("1|REFORMA DA CAIXA D'AGUA|NULL|0102"));
  EXPECT_EQ(janela->lblOrgao->text(), QStringLiteral("GABINETE DO PREFEITO"));
}

// The organ's name beside its code is always the one of the work shown:
// after a change cancelled, a new work cancelled, a delete and a save.
TEST_F(CadObras, NomeDoOrgaoEODaObraMostradaAoCancelarExcluirEGravar) {
  // The organs are set by another user after the window listed the works; opening a work must show
  // the current value.
  outroUsuario(QStringLiteral("UPDATE KORVI_OBRA SET ORGAO_OBR = '0102' WHERE CODIGO_OBR = 1"));
  outroUsuario(QStringLiteral("UPDATE KORVI_OBRA SET ORGAO_OBR = '0103' WHERE CODIGO_OBR = 2"));
  const QString gabinete = QStringLiteral("GABINETE DO PREFEITO"), secretaria = QStringLiteral("SECRETARIA DE OBRAS");
  // Shows the organ code and the name beside it as "code|name", for example "0102|GABINETE DO
  // PREFEITO".
  const auto mostrado = [this] { return janela->edOrgao->text() + QLatin1Char('|') + janela->lblOrgao->text(); };
  const auto digitaOrgao = [this](const QString &codigo) {
    janela->edOrgao->clear();
    digita(janela->edOrgao, codigo);
    janela->edDataPrestacao->setFocus(Qt::TabFocusReason);
  };
  janela->PagMan->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);
  EXPECT_EQ(mostrado(), QStringLiteral("0102|") + gabinete) << "work 1 opened";

  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  digitaOrgao(QStringLiteral("0103"));
  EXPECT_EQ(mostrado(), QStringLiteral("0103|") + secretaria);
  QTest::mouseClick(janela->BtnCancelar, Qt::LeftButton);
  EXPECT_EQ(mostrado(), QStringLiteral("0102|") + gabinete) << "change cancelled";

  // A new work shows neither code nor name: "|".
  QTest::mouseClick(janela->BtnInserir, Qt::LeftButton);
  EXPECT_EQ(mostrado(), QStringLiteral("|")) << "new work";
  QTest::mouseClick(janela->BtnCancelar, Qt::LeftButton);
  // The work shown again is the last one the database returned.
  const QHash<QString, QString> nomes{{QStringLiteral("0102"), gabinete}, {QStringLiteral("0103"), secretaria}};
  // Which work shows after this cancel is not fixed, so only the pairing is checked; a code
  // outside the hash gives "?" and fails.
  EXPECT_EQ(janela->lblOrgao->text(), nomes.value(janela->edOrgao->text(), QStringLiteral("?")))
      << "new work cancelled";

  // Work 1 opened, then deleted from the list: work 2 is the one shown.
  janela->PagMan->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);
  EXPECT_EQ(mostrado(), QStringLiteral("0102|") + gabinete);
  janela->PagMan->setCurrentIndex(1);
  // A click highlights work 1 on the list, the same work that is opened, unlike the highlight set
  // by code in the delete test.
  vorda::test::clica(janela->GridLista, 0, 0);
  QTest::mouseClick(janela->BtnExcluir, Qt::LeftButton);
  EXPECT_EQ(mostrado(), QStringLiteral("0103|") + secretaria) << "work 1 deleted";

  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  digitaOrgao(QStringLiteral("0102"));
  QTest::mouseClick(janela->BtnOk, Qt::LeftButton);
  // After the save the name follows the newly saved code, 0102, and the database keeps only work 2
  // with it.
  EXPECT_EQ(mostrado(), QStringLiteral("0102|") + gabinete) << "work 2 saved";
  EXPECT_EQ(obras(), QStringList{QStringLiteral("2|PAVIMENTAÇÃO 100% ASFÁLTICA|NULL|0102")});
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

// Enter moves from field to field as Tab does, and shows the focus as Tab
// shows it, though a click came first: the button it reaches has its frame
// before the next Enter presses it.
TEST_F(CadObras, EnterAteOBotaoMostraOFocoComoOTab) {
  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  QTest::mouseClick(janela->edNomeEngenheiro, Qt::LeftButton);
  // Enter is pressed from field to field starting at the engineer's name; a null result means no
  // button was reached.
  QAbstractButton *botao = vorda::test::enterAteUmBotao();
  ASSERT_NE(botao, nullptr) << "Enter reaches a button";
  EXPECT_TRUE(vorda::test::focoDeTeclado(botao)) << botao->text().toStdString();
  // Reaching the button must not press it: the edit is still open.
  EXPECT_TRUE(janela->BtnOk->isEnabled()) << "still editing";
}
