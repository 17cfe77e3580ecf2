// The managers registry driven as a user would, on a real database: insert,
// change, delete, search, the unit check and lookup, and the import of an
// earlier managers file.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "components/TEvDBDateEdit.h"
#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/LocalizaUnidade.h"
#include "registries/UGestores.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::duploClique;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// A unit with dotations (court codes: unit 12, power 01, organ 02), one
// without, and two managers.
const QStringList kLinhas{
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'EXECUTIVO', '01')"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE', '02')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('01', '02', '01', 'GABINETE DO PREFEITO', '0102001', '12')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('01', '02', '02', 'SEM DOTAÇÃO', '0102002', '13')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) VALUES (1, '0102001', '111', 'ANA', '1')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) VALUES (2, '0102001', '222.333.444-05', 'JOÃO D''AVILA', '2')"_s,
};

// All the columns of the managers in code order, as the other connection formats them; kAna and
// kJoao are the two seeded rows in that form.
const QString kTabela =
    u"SELECT CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM, "
    "CARGO FROM KORVI_GEST ORDER BY CODIGO"_s;
const QString kAna = u"1|0102001|111|ANA|1|NULL|NULL|NULL|NULL|NULL|NULL|NULL"_s;
const QString kJoao = u"2|0102001|222.333.444-05|JOÃO D'AVILA|2|NULL|NULL|NULL|NULL|NULL|NULL|NULL"_s;

class Gestores : public BaseRegistro {
 protected:
  Gestores() : BaseRegistro(kLinhas) {
    janela = std::make_unique<TfrmGestores>();
    mostra(janela.get());
  }

  // The names in column 1 of the list's model, in the order the list shows them.
  QStringList lista() const {
    QStringList r;
    auto *m = janela->dsLista;
    for (int i = 0; i < m->rowCount(); ++i) r << m->data(m->index(i, 1)).toString();
    return r;
  }
  // Unlike the works registry, it stays on the current page: the radio, search edit and button are
  // used as they stand.
  void pesquisa(const QString &texto, bool porCodigo) {
    (porCodigo ? janela->RbCodigo : janela->RbDescricao)->setChecked(true);
    janela->EdPesquisar->clear();
    digita(janela->EdPesquisar, texto);
    janela->BtnPesquisar->click();
  }
  // Leaves the focused field with Tab and processes the events, so the handling of that exit, such
  // as the unit lookup, has run before the checks.
  void sai() {
    QTest::keyClick(janela->focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }
  // The window is taken as editing while its "Ok" button is enabled.
  bool emEdicao() const { return janela->BitOk->isEnabled(); }

  std::unique_ptr<TfrmGestores> janela;
};

}  // namespace

TEST_F(Gestores, IncluiAlteraSemReabrirEExclui) {
  EXPECT_EQ(lista(), (QStringList{u"ANA"_s, u"JOÃO D'AVILA"_s})) << "ordered by name";
  janela->BitInserir->click();
  ASSERT_TRUE(emEdicao());
  EXPECT_EQ(janela->PG->currentIndex(), 0);
  EXPECT_TRUE(janela->EdUnidGestora->hasFocus());
  digita(janela->EdUnidGestora, u"0102001"_s);
  digita(janela->EdNome, u"Maria Souza"_s);
  EXPECT_EQ(janela->EdUnidade->text(), u"GABINETE DO PREFEITO"_s) << "the unit's name beside it";
  // Of the 14 digits typed, only 11 stay.
  digita(janela->EdCPF, u"12345678901234"_s);
  EXPECT_EQ(janela->EdCPF->text(), u"12345678901"_s) << "at most 11 characters typed";
  // Each combo index maps to a stored value, as the expected row shows: type index 2 gives 3,
  // position 26 gives 90, entry 10 gives S and bond 13 gives D. The date "03012022" is typed day,
  // month, year and is stored as 2022-01-03.
  janela->CbTipo->setCurrentIndex(2);
  janela->CbCargo->setCurrentIndex(26);
  janela->CbIngresso->setCurrentIndex(10);
  janela->CbVinculo->setCurrentIndex(13);
  digita(janela->EdInicio, u"03012022"_s);
  janela->BitOk->click();
  EXPECT_FALSE(emEdicao());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  // The database's key is the one the window shows.
  const QString maria = u"3|0102001|12345678901|Maria Souza|3|S|D|NULL|NULL|2022-01-03|NULL|90"_s;
  EXPECT_EQ(linhas(kTabela), (QStringList{kAna, kJoao, maria}));
  EXPECT_EQ(janela->DBEdit1->text(), u"3"_s);
  EXPECT_EQ(janela->pnMsg->text(), u".: 3 Registros encontrados."_s);

  janela->BitAlterar->click();
  janela->EdNome->selectAll();
  digita(janela->EdNome, u"Maria Souza Lima"_s);
  // Index 14 stores the bond as NULL.
  janela->CbVinculo->setCurrentIndex(14);  // the empty bond
  janela->BitOk->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_EQ(linhas(kTabela).last(), u"3|0102001|12345678901|Maria Souza Lima|3|S|NULL|NULL|NULL|2022-01-03|NULL|90"_s);

  janela->PG->setCurrentIndex(1);
  duploClique(janela->GridLista, 0);  // ANA
  EXPECT_EQ(janela->EdNome->text(), u"ANA"_s);
  janela->BitExcluir->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty()) << "deleted without a question";
  EXPECT_EQ(linhas(u"SELECT CODIGO FROM KORVI_GEST ORDER BY CODIGO"_s), (QStringList{u"2"_s, u"3"_s}));
  EXPECT_EQ(lista(), (QStringList{u"JOÃO D'AVILA"_s, u"Maria Souza Lima"_s}));
  // After the delete, the first row is JOÃO, whose 14-character CPF exceeds the 11 the edit
  // accepts when typing.
  duploClique(janela->GridLista, 0);
  EXPECT_EQ(janela->EdCPF->text(), u"222.333.444-05"_s) << "a CPF stored longer than the typing limit shows whole";
}

TEST_F(Gestores, PesquisaPorCodigoENomeEVazia) {
  struct Caso {
    QString texto;
    bool porCodigo;
    QStringList nomes;
  };
  // "2x" by code finds no manager, and "D'AV" finds the name with an apostrophe.
  const Caso casos[] = {
      {u"2"_s, true, {u"JOÃO D'AVILA"_s}},
      {u"2x"_s, true, {}},
      {u"D'AV"_s, false, {u"JOÃO D'AVILA"_s}},
      {u"A"_s, false, {u"ANA"_s, u"JOÃO D'AVILA"_s}},
  };
  for (const Caso &c : casos) {
    pesquisa(c.texto, c.porCodigo);
    EXPECT_EQ(lista(), c.nomes) << c.texto.toStdString();
  }
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  // A search of only a space is refused with a warning, and the list is left as it was.
  pesquisa(u" "_s, false);
  EXPECT_EQ(dialogos.textos(), QStringList{u"Atenção! Informe o filtro da pesquisa!"_s});
  EXPECT_EQ(lista(), (QStringList{u"ANA"_s, u"JOÃO D'AVILA"_s})) << "the list before the empty search stays";
}

TEST_F(Gestores, UnidadeDigitadaAchadaOuNaoEPesquisaDeUnidade) {
  janela->BitInserir->click();
  digita(janela->EdUnidGestora, u"0102001"_s);
  sai();
  EXPECT_EQ(janela->EdUnidade->text(), u"GABINETE DO PREFEITO"_s);
  EXPECT_TRUE(dialogos.pedidos.isEmpty());

  // A unit without dotations, or a typed apostrophe, is not found: both
  // fields empty, and no lookup opens.
  for (const QString &codigo : {u"0102002"_s, u"01'02"_s}) {
    dialogos.pedidos.clear();
    janela->EdUnidGestora->clear();
    digita(janela->EdUnidGestora, codigo);
    sai();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Código Não Localizado..."_s});
    EXPECT_EQ(janela->EdUnidGestora->text(), QString());
    EXPECT_EQ(janela->EdUnidade->text(), QString());
  }

  dialogos.pedidos.clear();
  int linhasDaPesquisa = -1;
  // The handler answers the next unit lookup dialog when it shows: it records the row count, then
  // confirms.
  QuandoModal<TFrmPesquisaUnidade>([&linhasDaPesquisa](TFrmPesquisaUnidade *d) {
    linhasDaPesquisa = d->Lista->RecordCount();
    d->btnOk->click();
  });
  // The window's own lookup button opens that dialog, which is distinct from the save button.
  janela->BtnOK->click();
  // DESDIS seeds only unit 01 of organ 02, so one unit is listed.
  EXPECT_EQ(linhasDaPesquisa, 1) << "only the units with dotations";
  EXPECT_EQ(janela->EdUnidGestora->text(), u"0102001"_s);
  EXPECT_EQ(janela->EdUnidade->text(), u"GABINETE DO PREFEITO"_s);
  // Cancelling the lookup clears the unit chosen.
  QuandoModal<TFrmPesquisaUnidade>([](TFrmPesquisaUnidade *d) { d->btnVoltar->click(); });
  janela->BtnOK->click();
  EXPECT_EQ(janela->EdUnidGestora->text(), QString());
  EXPECT_EQ(janela->EdUnidade->text(), QString());
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

TEST_F(Gestores, ImportaArquivoDeGestoresInteiroOuNada) {
  // Items: file, municipality, year, unit, power and organ court codes, CPF,
  // entry, bond, appointment, start, year-month, name, end, position, kind.
  const QByteArray boa = vorda::text::paraCp1252(
      u"\"GE\",123,202200,\"012\",\"01\",\"02\",\"11144477735\",\"N\",\"E\",\"015/2022\","
      "20220103,202201,\"JOSÉ DA SILVA\",0,\"03\",\"1\"\r\n"_s);
  // A start date of seven characters is no date.
  const QByteArray semData =
      "\"GE\",123,202200,\"12\",\"1\",\"2\",\"22233344405\",\"C\",\"J\",\"PORTARIA\",2022031,202203,"
      "\"PEDRO\",0,\"31\",\"0\"\r\n";
  const QByteArray curta = "\"GE\",123,202200,\"012\",\"01\",\"02\",\"11144477735\"\r\n";
  const QByteArray semUnidade =
      "\"GE\",123,202200,\"099\",\"01\",\"02\",\"11144477735\",\"N\",\"E\",\"015/2022\",20220103,202201,"
      "\"ANA\",0,\"03\",\"1\"\r\n";
  const QByteArray nomeLongo =
      "\"GE\",123,202200,\"012\",\"01\",\"02\",\"11144477735\",\"N\",\"E\",\"015/2022\",20220103,202201,"
      "\"NOME COM MAIS DE QUARENTA LETRAS NAO CABE NA COLUNA\",0,\"03\",\"1\"\r\n";
  const QString sucesso = u"O Arquivo foi Importado com Sucesso!"_s, erro = u"Erro ao importar arquivo."_s;
  struct Caso {
    const char *nome;
    QByteArray conteudo;  // empty: the file dialog is cancelled
    QString mensagem;
    QStringList novas;  // rows added after the two managers
  };
  const Caso casos[] = {
      {"duas boas",
       boa + semData,
       sucesso,
       {u"3|0102001|11144477735|JOSÉ DA SILVA|1|N|E|015/2022|NULL|2022-01-03|NULL|03"_s,
        u"4|0102001|22233344405|PEDRO|0|C|J|PORTARIA|NULL|NULL|NULL|31"_s}},
      {"linha curta", boa + curta, erro, {}},
      {"unidade desconhecida", semUnidade + boa, erro, {}},
      {"nome longo", boa + nomeLongo, erro, {}},
      {"diálogo cancelado", {}, {}, {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // The file is written into the program folder under a fixed name, and each case overwrites it.
    const QString arquivo = programa.programa() + u"GE202201.BAS"_s;
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.conteudo);
    f.close();
    dialogos.pedidos.clear();
    // Replaces the file dialog: empty content stands for a cancel by returning an empty path.
    janela->EscolheArquivo = [&](QWidget *) { return c.conteudo.isEmpty() ? QString() : arquivo; };
    janela->BitImportar->click();
    EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    // A file is taken whole or not at all: a bad line after a good one, or before it, leaves only
    // the two seeded managers.
    EXPECT_EQ(linhas(kTabela), QStringList({kAna, kJoao}) + c.novas);
    // After a successful import the added rows are deleted, so the next case starts from the two
    // seeded managers again.
    if (!c.novas.isEmpty()) {
      EXPECT_EQ(janela->pnMsg->text(), u".: 4 Registros encontrados."_s);
      outroUsuario(u"DELETE FROM KORVI_GEST WHERE CODIGO > 2"_s);
    }
  }
}
