// The list-and-detail flavour of the registration pattern, on a table of
// the test's own: list and count, search, insert, alter, guarded save with
// its refusals, delete.
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroListaJanela.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using namespace vorda::cad;
using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::duploClique;
using vorda::test::mostra;

namespace {

// A new person is sent with CODIGO 0 and the database gives the key, as the
// managers' table does.
const QStringList kTabelas{
    QStringLiteral("CREATE TABLE PESSOA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                   "CIDADE VARCHAR(40), CONSTRAINT UQ_PESSOA_NOME UNIQUE (NOME))"),
    QStringLiteral("CREATE TRIGGER PESSOA_BI FOR PESSOA BEFORE INSERT AS BEGIN IF (NEW.CODIGO = 0) THEN "
                   "NEW.CODIGO = (SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM PESSOA); END"),
    QStringLiteral("CREATE TABLE VIAGEM (ID INTEGER NOT NULL PRIMARY KEY, PESSOA INTEGER, "
                   "CONSTRAINT FK_VIAGEM_PESSOA FOREIGN KEY (PESSOA) REFERENCES PESSOA (CODIGO))"),
    QStringLiteral("INSERT INTO PESSOA VALUES (1, 'ANA', 'RECIFE')"),
    QStringLiteral("INSERT INTO PESSOA VALUES (2, 'BRUNO', 'NATAL')"),
    QStringLiteral("INSERT INTO VIAGEM VALUES (1, 1)")};

// The registry under test: PESSOA with two edits bound to NOME and CIDADE. A new row starts with
// CODIGO 0, so the trigger in kTabelas assigns MAX(CODIGO)+1. The detail query loads one row by
// :CODIGO. The list is ordered by P.NOME, and P.CODIGO and P.NOME serve the code and description
// searches. The last field is the message shown for a blank filter.
DescricaoCadastro Pessoas() {
  return {
      .tabela = u"PESSOA"_s,
      .campos = {Inteiro(u"CODIGO"_s, Exigencia::Obrigatorio), Texto(u"NOME"_s, 40), Texto(u"CIDADE"_s, 40)},
      .controles = {{.nome = u"EdNome"_s, .campo = u"NOME"_s, .legenda = u"Nome:"_s},
                    {.nome = u"EdCidade"_s, .campo = u"CIDADE"_s, .legenda = u"Cidade:"_s}},
      .legendaJanela = u"Pessoas"_s,
      .lista = Lista{.sqlDetalhe = u"SELECT * FROM PESSOA WHERE CODIGO = :CODIGO"_s,
                     .chaves = {u"CODIGO"_s},
                     .valoresNovos = {{u"CODIGO"_s, 0}},
                     .cabecalhoCadastro = u"Cadastro de Pessoas"_s,
                     .sqlLista = u"SELECT P.CODIGO, P.NOME FROM PESSOA P"_s,
                     .ordemLista = u"P.NOME"_s,
                     .colunaCodigo = u"P.CODIGO"_s,
                     .colunaNome = u"P.NOME"_s,
                     .mensagemPesquisaVazia = u"Atenção! Informe o filtro da pesquisa!"_s},
  };
}

// kTabelas runs first (tables, trigger, two people, one trip referencing the first person). The
// window is then built around a data module made from Pessoas() and shown.
class CadastroLista : public BaseRegistro {
 protected:
  CadastroLista() : BaseRegistro(kTabelas) {
    janela = std::make_unique<TFrmCadastroLista>(new TDM_CadastroLista(Pessoas()));
    mostra(janela.get());
  }

  // Column 1 of the list model is the name, because the list query selects CODIGO then NOME; the
  // names come back in display order, which is by name.
  QStringList lista() const {
    QStringList r;
    auto *m = janela->dsLista;
    for (int i = 0; i < m->rowCount(); ++i) r << m->data(m->index(i, 1)).toString();
    return r;
  }
  // The edits are created from the description's controles, so each one is found by its configured
  // name.
  QLineEdit *edit(const char *nome) const { return janela->Controle<QLineEdit>(QString::fromLatin1(nome)); }
  // Besides reporting edit mode from OK, this checks that the other controls agree: Cancel follows
  // OK, while Insert and the grid are disabled during editing. A mismatch fails the test but does
  // not change the returned value.
  bool emEdicao() const {
    const bool edicao = janela->BitOk->isEnabled();
    EXPECT_EQ(janela->BitCancelar->isEnabled(), edicao);
    EXPECT_EQ(janela->BitInserir->isEnabled(), !edicao);
    EXPECT_EQ(janela->GridLista->isEnabled(), !edicao);
    return edicao;
  }
  // The old filter is cleared before typing, so consecutive searches do not add to each other's
  // text.
  void pesquisa(const QString &texto, bool porCodigo) {
    (porCodigo ? janela->RbCodigo : janela->RbDescricao)->setChecked(true);
    janela->EdPesquisar->clear();
    digita(janela->EdPesquisar, texto);
    janela->BtnPesquisar->click();
  }
  // Ordered by key, so indexes are stable whatever order the list uses.
  QStringList tabela() { return linhas(QStringLiteral("SELECT CODIGO, NOME, CIDADE FROM PESSOA ORDER BY CODIGO")); }

  std::unique_ptr<TFrmCadastroLista> janela;
};

}  // namespace

TEST_F(CadastroLista, AbreNaListaComAContagemEPesquisa) {
  // The window opens on the list page (index 1), sorted by name and with the count shown.
  EXPECT_EQ(janela->PG->currentIndex(), 1);
  EXPECT_FALSE(emEdicao());
  EXPECT_EQ(lista(), (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO")}));
  EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: 2 Registros encontrados."));

  struct Caso {
    const char *texto;
    bool porCodigo;
    QStringList nomes;
  };
  // "UN" matches the second name by substring, and "2" by code finds the same row. Neither quoted
  // text matches anything: "x'" is no number, and in "A' OR '1'='1" the quotes are searched as
  // part of the name.
  const Caso casos[] = {
      {"UN", false, {QStringLiteral("BRUNO")}},
      {"2", true, {QStringLiteral("BRUNO")}},
      {"x'", true, {}},  // a code that is no number finds nothing
      {"A' OR '1'='1", false, {}},
  };
  for (const Caso &c : casos) {
    pesquisa(QString::fromLatin1(c.texto), c.porCodigo);
    EXPECT_EQ(lista(), c.nomes) << c.texto;
    // The count follows each result; one name gives ".: 1 Registros encontrados.".
    EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: %1 Registros encontrados.").arg(c.nomes.size()));
  }
  // None of these searches, including the non-numeric code, raised a dialog.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());

  // A filter of spaces only counts as empty: the configured message is shown and the filter edit
  // is cleared.
  pesquisa(QStringLiteral("  "), false);
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Atenção! Informe o filtro da pesquisa!")});
  EXPECT_EQ(janela->EdPesquisar->text(), QString());
}

TEST_F(CadastroLista, PesquisaDoTamanhoDaColunaEncontraALinha) {
  // "%" + 40 characters + "%" is wider than the 40-character column.
  const QString nome = QStringLiteral("CONSORCIO INTERMUNICIPAL DE SAUDE DO VAL");
  ASSERT_EQ(nome.size(), 40);
  // outroUsuario writes the row outside the window's data, with a name exactly as wide as the
  // column; the search must still find it without an error dialog.
  outroUsuario(QStringLiteral("INSERT INTO PESSOA VALUES (3, '%1', 'NATAL')").arg(nome));
  pesquisa(nome, false);
  EXPECT_EQ(lista(), QStringList{nome});
  // On failure, the text of every dialog raised is printed.
  EXPECT_TRUE(dialogos.pedidos.isEmpty()) << dialogos.textos().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CadastroLista, InserirEAlterarGravamEVoltamANavegacao) {
  // Inserting moves to the detail page with the focus in the name edit. Saving with only a name
  // makes the trigger give CODIGO 3 (MAX 2 + 1) and leaves CIDADE NULL, and the count rises to 3.
  janela->BitInserir->click();
  EXPECT_TRUE(emEdicao());
  EXPECT_EQ(janela->PG->currentIndex(), 0);
  EXPECT_TRUE(edit("EdNome")->hasFocus());
  digita(edit("EdNome"), QStringLiteral("CARLA"));
  janela->BitOk->click();
  EXPECT_FALSE(emEdicao());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  const QStringList gravadas = tabela();
  ASSERT_EQ(gravadas.size(), 3);
  EXPECT_EQ(gravadas.last(), QStringLiteral("3|CARLA|NULL"));
  EXPECT_EQ(janela->pnMsg->text(), QStringLiteral(".: 3 Registros encontrados."));

  // Double-clicking list row 1 (the second by name) opens its detail page in browse mode, and
  // Alterar then starts editing.
  janela->PG->setCurrentIndex(1);
  duploClique(janela->GridLista, 1);  // BRUNO
  EXPECT_EQ(janela->PG->currentIndex(), 0);
  EXPECT_EQ(edit("EdNome")->text(), QStringLiteral("BRUNO"));
  janela->BitAlterar->click();
  ASSERT_TRUE(emEdicao());
  // Cleared first so the new city replaces the old one.
  edit("EdCidade")->clear();
  digita(edit("EdCidade"), QStringLiteral("NATAL/RN"));
  janela->BitOk->click();
  EXPECT_FALSE(emEdicao());
  // Index 1 is the row with key 2 because tabela() orders by CODIGO.
  EXPECT_EQ(tabela()[1], QStringLiteral("2|BRUNO|NATAL/RN"));
}

TEST_F(CadastroLista, GravacaoRecusadaAvisaEFicaEmEdicaoAteCancelar) {
  janela->BitInserir->click();
  digita(edit("EdNome"), QStringLiteral("ANA"));  // the name is unique
  // Saving a duplicate name violates the unique constraint. Exactly one "Erro" dialog names the
  // constraint, and the window stays in edit mode with the typed text kept.
  janela->BitOk->click();
  // The database's reason, as the error translation words it.
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Erro"));
  EXPECT_TRUE(dialogos.pedidos[0].texto.contains(QStringLiteral("UQ_PESSOA_NOME")))
      << dialogos.pedidos[0].texto.toStdString();
  EXPECT_TRUE(emEdicao());
  EXPECT_EQ(edit("EdNome")->text(), QStringLiteral("ANA"));

  janela->BitCancelar->click();
  EXPECT_FALSE(emEdicao());
  // Cancelling drops the pending insert from the dataset (change count 0) and leaves both original
  // rows untouched.
  EXPECT_EQ(janela->Modulo()->Cds()->ChangeCount(), 0);
  EXPECT_EQ(tabela(), (QStringList{QStringLiteral("1|ANA|RECIFE"), QStringLiteral("2|BRUNO|NATAL")}));
}

TEST_F(CadastroLista, ExcluirSemPerguntaLinhaReferenciadaVolta) {
  // Delete asks for no confirmation. Deleting a person referenced by VIAGEM is refused with the
  // foreign-key message, the record reappears in browse mode, and both rows remain.
  duploClique(janela->GridLista, 0);  // ANA, referenced by a trip
  janela->BitExcluir->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                   "Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando "
                                   "alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:\n"
                                   "FK_VIAGEM_PESSOA\"")});
  EXPECT_FALSE(emEdicao());
  EXPECT_EQ(edit("EdNome")->text(), QStringLiteral("ANA")) << "the refused delete brought the record back";
  EXPECT_EQ(tabela().size(), 2);

  // Cleared so that the next check sees only new dialogs.
  dialogos.pedidos.clear();
  janela->PG->setCurrentIndex(1);
  duploClique(janela->GridLista, 1);  // BRUNO
  // An unreferenced row is deleted without any dialog, and the list is refreshed to the one
  // remaining name.
  janela->BitExcluir->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_EQ(tabela(), QStringList{QStringLiteral("1|ANA|RECIFE")});
  EXPECT_EQ(lista(), QStringList{QStringLiteral("ANA")});
}
