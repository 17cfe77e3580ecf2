// The pension-regime registries of the committee, the council, their
// members, the investments, the instalment agreements and the allocation
// policy, driven as a user would on a real database.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/UPesquisar.h"
#include "registries/rpps/URPPSAlocacaoRecursos.h"
#include "registries/rpps/URPPSComite.h"
#include "registries/rpps/URPPSComiteMembro.h"
#include "registries/rpps/URPPSConselho.h"
#include "registries/rpps/URPPSConselhoMembro.h"
#include "registries/rpps/URPPSInvestimento.h"
#include "registries/rpps/URPPSParcelamento.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Entities 1 and 4; a manager, a fund and another supplier; two legal
// instruments; a committee and a council; a bank account.
const QStringList kLinhas{
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"_s,
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (4, 'INSTITUTO DE PREVIDÊNCIA')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'HELENA DUARTE', '204.816.359-98', '02')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'FUNDO RENDA FIXA', '11.222.333/0001-81', '05')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (3, 'JOSE FORNECEDOR', '111.444.777-35', '05')"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (10, 'Cria')"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (11, 'Extingue')"_s,
    u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE) VALUES (5, 1)"_s,
    u"INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE) VALUES (6, 1)"_s,
    u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('000101', 1, '001', '1234-5', '12345-6')"_s,
};

using Fabrica = std::function<std::unique_ptr<TFrmCadastro>()>;

// Wraps construction of a window type in a factory, so the tables below can list windows and open
// each one fresh.
template <class T>
Fabrica Janela() {
  return [] { return std::make_unique<T>(); };
}

// Every test starts from kLinhas; windows are opened through abre.
class RPPS : public BaseRegistro {
 protected:
  RPPS() : BaseRegistro(kLinhas) {}

  // Assigning the new window destroys the one opened before it.
  void abre(const Fabrica &fabrica) {
    janela = fabrica();
    mostra(janela.get());
  }
  // Looks a control up by object name through ControleNomeado; an unknown name fails the test here
  // and returns null.
  QWidget *controle(const QString &nome) const {
    QWidget *w = janela->ControleNomeado(nome);
    EXPECT_TRUE(w) << nome.toStdString();
    return w;
  }
  // Fills a control as a user would: picks a combo's item by its index,
  // types into anything else (over what it shows).
  void preenche(const QString &nome, const QString &valor) {
    QWidget *w = controle(nome);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
      // Focusing the combo first makes it the control that a later Tab or click leaves, as a
      // user's would be.
      combo->setFocus(Qt::TabFocusReason);
      combo->setCurrentIndex(valor.toInt());
      return;
    }
    // Only line edits are cleared; other controls, such as date edits, are typed into as they
    // stand.
    if (auto *edit = qobject_cast<QLineEdit *>(w)) edit->clear();
    digita(w, valor);
  }
  // Leaves the focused control with Tab and lets its exit check run.
  void sai() {
    // Tab goes to whichever widget has the focus, so the control to leave must hold it;
    // processEvents then runs what the focus change queued before the test checks.
    QTest::keyClick(janela->focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }
  // Reads the generic text property, so it serves line edits and labels alike.
  QString texto(const QString &nome) const { return controle(nome)->property("text").toString(); }
  // Unlike the legislation fixture, this reads only the Incluir button and checks no other
  // control.
  bool emEdicao() const { return !janela->BtnIncluir->isEnabled(); }

  std::unique_ptr<TFrmCadastro> janela;
};

// One refusal of Confirmar: its message and focused control, then the fills that answer it before
// the next click.
struct Passo {
  QString mensagem;  // the confirm's message
  QString foco;      // the control it focuses
  // What the user fills afterwards: control and value (a combo's index).
  std::vector<std::pair<QString, QString>> preenche;
  QString titulo = u"Warning"_s;  // of the message box
};

// One registry: the steps from an empty record to a valid one, and the query and the single row
// expected after the save.
struct Registro {
  const char *nome;
  Fabrica janela;
  std::vector<Passo> passos;
  QString consulta;  // the saved row
  QString linha;
};

}  // namespace

// For each registry, Confirmar on a new record reports one missing field per click, in order, then
// saves exactly the expected row.
TEST_F(RPPS, ConfirmarVerificaNaOrdemEGravaALinhaExata) {
  const auto cpfGestor = u"204.816.359-98"_s;
  // The committee and the council share these steps; the council has its own code message and an
  // extra type step.
  const auto comite = [&](bool conselho) {
    std::vector<Passo> p = {
        {u"Campo Entidade Obrigatório!"_s, u"CodEnt"_s, {{u"CodEnt"_s, u"1"_s}}},
        {conselho ? u"Campo Código do Conselho Obrigatório!"_s : u"Campo Código do Comitê Obrigatório!"_s,
         u"Codigo"_s,
         {{u"Codigo"_s, u"7"_s}}},
        {u"Campo CPF Gestor Obrigatório!"_s, u"CPFGestor"_s, {{u"CPFGestor"_s, cpfGestor}}},
        {u"Campo Data da Criação Obrigatório!"_s, u"DataCria"_s, {{u"DataCria"_s, u"01032022"_s}}},
        {u"Campo Data Referencia Obrigatório!"_s, u"DataRef"_s, {{u"DataRef"_s, u"31032022"_s}}},
        // An extinction instrument asks for its date.
        {u"Campo Instrução Legal Obrigatório!"_s, u"InstrLeg"_s, {{u"InstrLeg"_s, u"10"_s}, {u"InstrExt"_s, u"11"_s}}},
    };
    // The council checks its type after the legal instrument and before the extinction date.
    if (conselho) p.push_back({u"Campo Tipo de Conselho Obrigatório!"_s, u"ComboTipo"_s, {{u"ComboTipo"_s, u"0"_s}}});
    // The extinction date is demanded only because the instrument step also filled InstrExt with
    // 11.
    p.push_back({u"Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"_s,
                 u"DataExt"_s,
                 {{u"DataExt"_s, u"15032022"_s}}});
    return p;
  };
  // The member steps; the CPF is first given with wrong check digits, so the next click reports it
  // invalid before the following field.
  const auto membros = [&](bool conselho) {
    const QString pai = conselho ? u"CodConselho"_s : u"CodComite"_s;
    std::vector<Passo> p = {
        {conselho ? u"Campo Código do Conselho Obrigatório!"_s : u"Campo Código do Comitê Obrigatório!"_s,
         pai,
         {{pai, conselho ? u"6"_s : u"5"_s}}},
        {u"Campo Código do Membro Obrigatório!"_s, u"Codigo"_s, {{u"Codigo"_s, u"3"_s}}},
        // Wrong check digits: leaving the CPF for "Confirmar" checks it
        // first, the committee in a box of its own.
        {u"Campo CPF do Membro Obrigatório!"_s, u"CPF"_s, {{u"CPF"_s, u"318.204.775-52"_s}}},
        {u"CPF do Membro Inválido!"_s,
         u"CPF"_s,
         {{u"CPF"_s, u"318.204.775-25"_s}},
         conselho ? u"Warning"_s : u"Atenção"_s},
    };
    if (conselho)
      p.push_back({u"Campo Representatividade do Conselho Obrigatório!"_s, u"ComboTipo"_s, {{u"ComboTipo"_s, u"2"_s}}});
    p.insert(p.end(), {{u"Campo Nome do Membro Obrigatório!"_s, u"Nome"_s, {{u"Nome"_s, u"Marcos Teles"_s}}},
                       {u"Campo Data da Admissão Obrigatório!"_s, u"DataAdm"_s, {{u"DataAdm"_s, u"10032022"_s}}},
                       {u"Campo Data Referencia Obrigatório!"_s, u"DataRef"_s, {{u"DataRef"_s, u"31032022"_s}}}});
    // Only committee members need a legal instrument.
    if (!conselho) p.push_back({u"Campo Instrução Legal Obrigatório!"_s, u"InstrLeg"_s, {{u"InstrLeg"_s, u"10"_s}}});
    return p;
  };
  // The columns read back from the allocation table; PERC_TIT_TN is never filled, so it reads NULL
  // in "4|2022-03-20|2022-03-31|62.5|NULL|80".
  QStringList percentuais = {u"ENTIDADE, DATA_APROV, DATA_REF, PERC_TES_NAC"_s};
  for (const char *c : {"PERC_TIT_TN", "PERC_OUTROS_INVESTIMENTOS"}) percentuais << QString::fromLatin1(c);

  // The expected rows show how typed values are stored: names in upper case (Marcos Teles becomes
  // MARCOS TELES), comma decimals with a dot (1234,5 becomes 1234.5), dates in ISO form (31032022
  // becomes 2022-03-31).
  const Registro registros[] = {
      {"comitê", Janela<TFrmRPPSComite>(), comite(false),
       u"SELECT COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, NUM_INSTR_LEGAL_EXTINCAO, "
       "DATA_EXTINCAO, DATA_REF FROM RPPS_COMITE WHERE COD_COMITE = 7"_s,
       u"7|1|2022-03-01|204.816.359-98|10|11|2022-03-15|2022-03-31"_s},
      {"conselho", Janela<TFrmRPPSConselho>(), comite(true),
       u"SELECT COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, TIPO_CONSELHO, DATA_EXTINCAO, "
       "NUM_INSTR_LEGAL_EXTINCAO, DATA_REF FROM RPPS_CONSELHO WHERE COD_CONSELHO = 7"_s,
       u"7|1|2022-03-01|204.816.359-98|10|F|2022-03-15|11|2022-03-31"_s},
      {"membros do comitê", Janela<TFrmRPPSComiteMembro>(), membros(false), u"SELECT * FROM RPPS_COMITE_MEMBROS"_s,
       u"3|5|318.204.775-25|MARCOS TELES|NULL|NULL|NULL|2022-03-10|NULL|10|NULL|2022-03-31"_s},
      {"membros do conselho", Janela<TFrmRPPSConselhoMembro>(), membros(true), u"SELECT * FROM RPPS_CONSELHO_MEMBROS"_s,
       u"3|6|318.204.775-25|3|MARCOS TELES|NULL|NULL|NULL|2022-03-10|NULL|2022-03-31"_s},
      // The class whose caption holds quotes and a long dash is stored as its code.
      {"investimentos",
       Janela<TFrmRPPSInvestimento>(),
       {{u"Campo Entidade Obrigatório!"_s, u"CodEnt"_s, {{u"CodEnt"_s, u"4"_s}}},
        {u"Campo Código do Investimento Obrigatório!"_s, u"Codigo"_s, {{u"Codigo"_s, u"3"_s}}},
        {u"Campo CNPJ do Fundo Obrigatório!"_s, u"CNPJFundo"_s, {{u"CNPJFundo"_s, u"11.222.333/0001-81"_s}}},
        {u"Campo Alocação Obrigatório!"_s, u"ComboAloca"_s, {{u"ComboAloca"_s, u"7"_s}}},
        {u"Campo Data Referencia Obrigatório!"_s, u"DataRef"_s, {{u"DataRef"_s, u"31032022"_s}}},
        {u"Campo Descrição Obrigatório!"_s, u"Descricao"_s, {{u"Descricao"_s, u"Fundo IMA-B"_s}}},
        {u"Campo Conta Bancaria Obrigatório!"_s, u"CodConta"_s, {{u"CodConta"_s, u"000101"_s}}},
        // A zero amount is an amount.
        {u"Campo Valor da Aplicação Obrigatório!"_s,
         u"ValorAplic"_s,
         {{u"ValorAplic"_s, u"0"_s}, {u"ValorRend"_s, u"1234,5"_s}}}},
       u"SELECT * FROM RPPS_INVESTIMENTO"_s,
       u"3|4|000101|11.222.333/0001-81|2022-03-31|Fundo IMA-B|108|0|NULL|1234.5|NULL"_s},
      {"parcelamentos",
       Janela<TFrmRPPSParcelamento>(),
       {{u"Campo Entidade Obrigatório!"_s, u"CodEnt"_s, {{u"CodEnt"_s, u"1"_s}}},
        {u"Campo Numero Lei Obrigatório!"_s, u"NumeroLei"_s, {{u"NumeroLei"_s, u"lc 12/2022"_s}}},
        {u"Campo Data da Publicação Obrigatório!"_s, u"DataPublic"_s, {{u"DataPublic"_s, u"15032022"_s}}},
        {u"Campo Competencias Parceladas Obrigatório!"_s, u"CompetParc"_s, {{u"CompetParc"_s, u"01/2021 a 12/2021"_s}}},
        {u"Campo Data de Referencia Obrigatório!"_s,
         u"DataRef"_s,
         {{u"DataRef"_s, u"31032022"_s}, {u"ValorParc"_s, u"8750,4"_s}}}},
       u"SELECT * FROM RPPS_PARCELAMENTO"_s,
       u"LC 12/2022|1|2022-03-15|NULL|NULL|01/2021 a 12/2021|8750.4|NULL|2022-03-31|NULL"_s},
      // The message without "Campo".
      {"alocação de recursos",
       Janela<TFrmRPPSAlocacaoRecursos>(),
       {{u"Campo Entidade Obrigatório!"_s, u"CodEnt"_s, {{u"CodEnt"_s, u"4"_s}}},
        {u"Data de Aprovação Obrigatório!"_s, u"DataAprov"_s, {{u"DataAprov"_s, u"20032022"_s}}},
        {u"Campo Data Referencia Obrigatório!"_s,
         u"DataRef"_s,
         {{u"DataRef"_s, u"31032022"_s}, {u"PERC_TES_NAC"_s, u"62,5"_s}, {u"PERC_OUTROS_INVESTIMENTOS"_s, u"80"_s}}}},
       u"SELECT "_s + percentuais.join(u", "_s) + u" FROM RPPS_ALOCACAO_RECURSOS"_s,
       u"4|2022-03-20|2022-03-31|62.5|NULL|80"_s},
  };
  for (const Registro &r : registros) {
    SCOPED_TRACE(r.nome);
    abre(r.janela);
    // The handler is called directly to start a new record, while Confirmar is clicked with the
    // mouse as a user would.
    janela->BtnIncluirClick();
    for (const Passo &p : r.passos) {
      dialogos.pedidos.clear();
      QTest::mouseClick(janela->BtnConfirma, Qt::LeftButton);
      EXPECT_EQ(dialogos.textos(), QStringList{p.mensagem});
      // The title is checked only when a message came, so a missing message fails once, on the
      // line above.
      if (!dialogos.pedidos.isEmpty()) EXPECT_EQ(dialogos.pedidos[0].titulo, p.titulo);
      EXPECT_EQ(QApplication::focusWidget(), controle(p.foco)) << p.mensagem.toStdString();
      EXPECT_TRUE(emEdicao());
      // The fills come after the checks, so each click sees one more field filled than the click
      // before.
      for (const auto &[nome, valor] : p.preenche) preenche(nome, valor);
    }
    dialogos.pedidos.clear();
    QTest::mouseClick(janela->BtnConfirma, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Registro Gravado com Sucesso!"_s});
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(linhas(r.consulta), QStringList{r.linha});
    // Each registry's window is closed before the next one opens.
    janela.reset();
  }
}

// Leaving a code field looks up the typed code: a code that is found keeps it and fills the label;
// one that is not found opens a lookup, which is cancelled here, and registries differ in whether
// the code then stays.
TEST_F(RPPS, CodigoDigitadoAoSairAchaOuAbreAPesquisaLimpandoOuMantendo) {
  struct Caso {
    const char *registro;
    Fabrica janela;
    QString controle, texto;
    QString titulo;               // of the lookup that opens; empty: none opens
    QString depois;               // the edit's text after the lookup is cancelled
    QString rotulo, textoRotulo;  // a label beside the edit
  };
  const QString entidades = u"Pesquisar Entidades"_s;
  const QString conta = u"Banco: 001 - Agencia: 1234-5 - Conta: 12345-6"_s;
  // Entity 1 exists, so nothing opens; 99 does not, and after the cancelled lookup the committee
  // clears it while investments, instalments and allocation keep it. Codes holding a quote also
  // just open the lookup, with no message.
  const Caso casos[] = {
      {"comitê", Janela<TFrmRPPSComite>(), u"CodEnt"_s, u"1"_s, {}, u"1"_s},
      {"comitê", Janela<TFrmRPPSComite>(), u"CodEnt"_s, u"99"_s, entidades, {}},
      {"investimentos", Janela<TFrmRPPSInvestimento>(), u"CodEnt"_s, u"99"_s, entidades, u"99"_s},
      {"parcelamentos", Janela<TFrmRPPSParcelamento>(), u"CodEnt"_s, u"99"_s, entidades, u"99"_s},
      {"alocação", Janela<TFrmRPPSAlocacaoRecursos>(), u"CodEnt"_s, u"99"_s, entidades, u"99"_s},
      {"comitê",
       Janela<TFrmRPPSComite>(),
       u"CPFGestor"_s,
       u"204.816.359-98"_s,
       {},
       u"204.816.359-98"_s,
       u"LabForFun"_s,
       u"HELENA DUARTE"_s},
      // A supplier that is no manager is not found; the committee keeps it,
      // the council clears it.
      {"comitê",
       Janela<TFrmRPPSComite>(),
       u"CPFGestor"_s,
       u"111.444.777-35"_s,
       u"Pesquisar Fornecedor "_s,
       u"111.444.777-35"_s,
       u"LabForFun"_s,
       {}},
      {"conselho",
       Janela<TFrmRPPSConselho>(),
       u"CPFGestor"_s,
       u"111.444.777-35"_s,
       u"Pesquisar Gestor "_s,
       {},
       u"LabForFun"_s,
       {}},
      {"conselho", Janela<TFrmRPPSConselho>(), u"CPFGestor"_s, u"204'816"_s, u"Pesquisar Gestor "_s, {}},
      {"comitê", Janela<TFrmRPPSComite>(), u"InstrLeg"_s, u"12"_s, u"Pesquisar Instruções Legais"_s, {}},
      {"comitê", Janela<TFrmRPPSComite>(), u"InstrExt"_s, u"12"_s, u"Pesquisar Instruções Legais de Extinção"_s, {}},
      {"conselho", Janela<TFrmRPPSConselho>(), u"InstrLeg"_s, u"12"_s, u"Pesquisar Instr. Legal"_s, {}},
      // A manager is not a fund.
      {"investimentos",
       Janela<TFrmRPPSInvestimento>(),
       u"CNPJFundo"_s,
       u"204.816.359-98"_s,
       u"Pesquisar Fornecedor "_s,
       u"204.816.359-98"_s,
       u"LabForFun"_s,
       {}},
      {"investimentos",
       Janela<TFrmRPPSInvestimento>(),
       u"CNPJFundo"_s,
       u"11.222.333/0001-81"_s,
       {},
       u"11.222.333/0001-81"_s,
       u"LabForFun"_s,
       u"FUNDO RENDA FIXA"_s},
      {"investimentos",
       Janela<TFrmRPPSInvestimento>(),
       u"CodConta"_s,
       u"000101"_s,
       {},
       u"000101"_s,
       u"LabConta"_s,
       conta},
      {"investimentos",
       Janela<TFrmRPPSInvestimento>(),
       u"CodConta"_s,
       u"0001'01"_s,
       u"Pesquisar "_s,
       u"0001'01"_s,
       u"LabConta"_s,
       {}},
      {"membros do comitê",
       Janela<TFrmRPPSComiteMembro>(),
       u"CodComite"_s,
       u"55"_s,
       u"Pesquisar Comitês - Pesquisa por CPF Gestor"_s,
       {}},
      {"membros do comitê",
       Janela<TFrmRPPSComiteMembro>(),
       u"InstrLeg"_s,
       u"12"_s,
       u"Pesquisar Instruções Legais"_s,
       {}},
      {"membros do conselho", Janela<TFrmRPPSConselhoMembro>(), u"CodConselho"_s, u"66"_s, u"Pesquisar Conselhos"_s,
       u"66"_s},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.registro) + " " + c.controle.toStdString() + " " + c.texto.toStdString());
    abre(c.janela);
    janela->BtnIncluirClick();
    QString titulo;
    // The handler must be in place before the Tab that opens the modal lookup.
    if (!c.titulo.isEmpty())
      QuandoModal<TFrmPesquisar>([&titulo](TFrmPesquisar *d) {
        titulo = d->LabTitulo->text();
        // RzBitBtn2 cancels the lookup, which leaves the edit as each case's "depois" expects.
        d->RzBitBtn2->click();
      });
    preenche(c.controle, c.texto);
    sai();
    EXPECT_EQ(titulo, c.titulo);
    EXPECT_EQ(texto(c.controle), c.depois);
    if (!c.rotulo.isEmpty()) EXPECT_EQ(texto(c.rotulo), c.textoRotulo);
    // No message box appears in any case; the lookup is the only reaction.
    EXPECT_TRUE(dialogos.pedidos.isEmpty());
    janela.reset();
  }
}

// Lookups fill the field and its label; only one bank account and one manager are seeded, so
// accepting gives 000101 and HELENA DUARTE.
TEST_F(RPPS, PesquisasPreenchemCampoERotulo) {
  abre(Janela<TFrmRPPSInvestimento>());
  janela->BtnIncluirClick();
  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) {
    EXPECT_EQ(d->LabTitulo->text(), u"Pesquisar "_s) << "the account lookup keeps the default title";
    // RzBitBtn1 accepts the lookup's current row.
    d->RzBitBtn1->click();
  });
  // Runs the handler of the lookup button with this name.
  janela->PesquisaClick(u"btnPesqCon"_s);
  EXPECT_EQ(texto(u"CodConta"_s), u"000101"_s);
  EXPECT_EQ(texto(u"LabConta"_s), u"Banco: 001 - Agencia: 1234-5 - Conta: 12345-6"_s);
  EXPECT_EQ(janela->focusWidget(), controle(u"CodConta"_s));
  // The label ends its row: it takes the window's spare width, not cut.
  QApplication::processEvents();
  EXPECT_GE(controle(u"LabConta"_s)->width(), controle(u"LabConta"_s)->sizeHint().width());

  // A manager found fills the label; a blank CPF empties it again.
  abre(Janela<TFrmRPPSComite>());
  janela->BtnIncluirClick();
  QuandoModal<TFrmPesquisar>([](TFrmPesquisar *d) { d->RzBitBtn1->click(); });
  janela->PesquisaClick(u"btnPesqForFun"_s);
  EXPECT_EQ(texto(u"CPFGestor"_s), u"204.816.359-98"_s);
  EXPECT_EQ(texto(u"LabForFun"_s), u"HELENA DUARTE"_s);
  mostra(janela.get());  // active again once the lookup has gone
  // A single space counts as blank: leaving the field clears the label.
  preenche(u"CPFGestor"_s, u" "_s);
  sai();
  EXPECT_EQ(texto(u"LabForFun"_s), QString());
}

TEST_F(RPPS, RotulosMostramALinhaAtualAoNavegarCancelarEGravar) {
  // Two rows, A and B (in the order the database returns them); the edit of
  // B is changed to A's code, left (its label shows A's) and then cancelled,
  // and once more and saved.
  struct Caso {
    const char *registro;
    Fabrica janela;
    QString chave;  // A's key
    int codigoA;
    QStringList linhas;
    QStringList rotulos;
    QStringList deA, deB;
    QString controle, codigoDeA;
    QStringList gravado;  // B saved with A's code
  };
  const QString bancoA = u"Banco: 001 - Agencia: 1234-5 - Conta: 12345-6"_s;
  const QString bancoB = u"Banco: 104 - Agencia: 0987-1 - Conta: 55555-0"_s;
  const QString helena = u"HELENA DUARTE"_s, marcos = u"MARCOS TELES"_s;
  const QString gestorB =
      u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (5, 'MARCOS TELES', '318.204.775-25', '02')"_s;
  // Each case inserts its rows through outroUsuario before opening the window, so the window loads
  // both rows.
  const Caso casos[] = {
      {"investimentos",
       Janela<TFrmRPPSInvestimento>(),
       u"COD_INVEST"_s,
       2301,
       {u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (4, 'FUNDO IMA-B', '22.333.444/0001-55', '05')"_s,
        u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('000102', 1, '104', '0987-1', '55555-0')"_s,
        u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, "
        "ALOCACAO, VALOR_APLIC) VALUES (2301, 1, '000101', '11.222.333/0001-81', '2022-03-31', 'A', '101', 1)"_s,
        u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, "
        "ALOCACAO, VALOR_APLIC) VALUES (2001, 1, '000102', '22.333.444/0001-55', '2022-03-31', 'B', '101', 2)"_s},
       {u"LabForFun"_s, u"LabConta"_s},
       {u"FUNDO RENDA FIXA"_s, bancoA},
       {u"FUNDO IMA-B"_s, bancoB},
       u"CodConta"_s,
       u"000101"_s,
       {u"FUNDO IMA-B"_s, bancoA}},
      {"comitê",
       Janela<TFrmRPPSComite>(),
       u"COD_COMITE"_s,
       5,
       {gestorB, u"DELETE FROM RPPS_COMITE"_s,
        u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, DATA_REF) "
        "VALUES (5, 1, '2022-03-01', '204.816.359-98', 10, '2022-03-31')"_s,
        u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, DATA_REF) "
        "VALUES (8, 1, '2022-03-01', '318.204.775-25', 10, '2022-03-31')"_s},
       {u"LabForFun"_s},
       {helena},
       {marcos},
       u"CPFGestor"_s,
       u"204.816.359-98"_s,
       {helena}},
      // B's CPF is a supplier that is no manager: its label shows nothing.
      {"conselho",
       Janela<TFrmRPPSConselho>(),
       u"COD_CONSELHO"_s,
       6,
       {u"DELETE FROM RPPS_CONSELHO"_s,
        u"INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
        "TIPO_CONSELHO, DATA_REF) VALUES (6, 1, '2022-03-01', '204.816.359-98', 10, 'F', '2022-03-31')"_s,
        u"INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
        "TIPO_CONSELHO, DATA_REF) VALUES (9, 1, '2022-03-01', '111.444.777-35', 10, 'A', '2022-03-31')"_s},
       {u"LabForFun"_s},
       {helena},
       {QString()},
       u"CPFGestor"_s,
       u"204.816.359-98"_s,
       {helena}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.registro);
    for (const QString &l : c.linhas) outroUsuario(l);
    abre(c.janela);
    const auto rotulos = [&] {
      QStringList r;
      for (const QString &nome : c.rotulos) r << texto(nome);
      return r;
    };
    auto *grade = janela->DBGrid1;
    vorda::data::DataSetModel *fonte = janela->Fonte();
    ASSERT_EQ(fonte->rowCount(), 2);
    // A is found by its key rather than assumed to be row 0, since the database order is not
    // fixed; if row 0 holds 2001, then a is 1 and b is 0.
    const int a = fonte->data(fonte->index(0, fonte->columnOf(c.chave))).toInt() == c.codigoA ? 0 : 1, b = 1 - a;
    // Maps a grid row to the labels expected on it.
    const auto daLinha = [&](int linha) { return linha == a ? c.deA : c.deB; };
    EXPECT_EQ(rotulos(), daLinha(0)) << "opened on the first row";
    vorda::test::clica(grade, b, 0);
    EXPECT_EQ(rotulos(), c.deB) << "browsed to B";

    QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
    preenche(c.controle, c.codigoDeA);
    sai();
    // Only the last label is checked, the one that belongs to the edited control: LabConta for
    // CodConta, LabForFun for CPFGestor.
    EXPECT_EQ(texto(c.rotulos.back()), c.deA.back()) << "left with A's code";
    QTest::mouseClick(janela->BtnFechar, Qt::LeftButton);
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(rotulos(), c.deB) << "B's edit cancelled";
    // A new record has nothing to show; cancelling it goes to the last row.
    QTest::mouseClick(janela->BtnIncluir, Qt::LeftButton);
    // A new record blanks every label.
    EXPECT_EQ(rotulos(), QStringList(c.rotulos.size(), QString())) << "new record";
    QTest::mouseClick(janela->BtnFechar, Qt::LeftButton);
    // daLinha(1): cancelling a new record lands on grid row 1, the last of the two.
    EXPECT_EQ(rotulos(), daLinha(1)) << "new record cancelled";
    vorda::test::clica(grade, a, 0);
    EXPECT_EQ(rotulos(), c.deA) << "browsed to A";
    // Browsing changes no record.
    EXPECT_EQ(janela->Modulo()->Cds()->ChangeCount(), 0);

    vorda::test::clica(grade, b, 0);
    QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
    preenche(c.controle, c.codigoDeA);
    // Confirmar is clicked with the focus still in the edited control, without the Tab of sai().
    QTest::mouseClick(janela->BtnConfirma, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Registro Gravado com Sucesso!"_s}) << "and no other message";
    // For investments, B keeps its own fund label but shows A's bank, since only CodConta changed.
    EXPECT_EQ(rotulos(), c.gravado) << "B saved";
    vorda::test::clica(grade, a, 0);
    EXPECT_EQ(rotulos(), c.deA) << "A after the save";
    vorda::test::clica(grade, b, 0);
    EXPECT_EQ(rotulos(), c.gravado) << "B after the save";
    // Still one message: browsing after the save raised none.
    EXPECT_EQ(dialogos.textos(), QStringList{u"Registro Gravado com Sucesso!"_s});
    janela.reset();
    // Cleared so the next case starts with no messages.
    dialogos.pedidos.clear();
  }
}

// A long fund name fits its label in full once the window has laid out.
TEST_F(RPPS, RotuloDoFundoMostraONomeInteiro) {
  outroUsuario(
      u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) "
      "VALUES (4, 'FUNDO DE INVESTIMENTO RENDA FIXA SERENA', '22.333.444/0001-55', '05')"_s);
  abre(Janela<TFrmRPPSInvestimento>());
  janela->BtnIncluirClick();
  preenche(u"CNPJFundo"_s, u"22.333.444/0001-55"_s);
  sai();
  EXPECT_EQ(texto(u"LabForFun"_s), u"FUNDO DE INVESTIMENTO RENDA FIXA SERENA"_s);
  QApplication::processEvents();
  EXPECT_GE(controle(u"LabForFun"_s)->width(), controle(u"LabForFun"_s)->sizeHint().width());
}

// Each code is typed with a sign, a letter, a space and a dot around its digits, and only the
// digits remain.
TEST_F(RPPS, MembrosDoComiteSoAceitamDigitosNosCodigos) {
  abre(Janela<TFrmRPPSComiteMembro>());
  janela->BtnIncluirClick();
  // Codes that exist, so that leaving them opens no lookup.
  const std::pair<QString, QString> casos[] = {
      {u"Codigo"_s, u"123"_s}, {u"CodComite"_s, u"5"_s}, {u"InstrLeg"_s, u"10"_s}};
  for (const auto &[nome, codigo] : casos) {
    // For "123" this types "-1a .23+", and the edit must read 123.
    digita(controle(nome), u"-"_s + codigo.left(1) + u"a ."_s + codigo.mid(1) + u"+"_s);
    EXPECT_EQ(texto(nome), codigo) << nome.toStdString();
  }
}

// Leaving an invalid CPF warns once and puts the focus back on the CPF; correcting it stops the
// warnings.
TEST_F(RPPS, CPFInvalidoAoSairAvisaEVoltaAoCPF) {
  struct Caso {
    const char *registro;
    Fabrica janela;
    QString titulo;  // of the warning
    QString cpfDepois;
  };
  const Caso casos[] = {
      // The committee warns in a box of its own and keeps the CPF; the
      // council warns as its confirm does and clears it.
      {"membros do comitê", Janela<TFrmRPPSComiteMembro>(), u"Atenção"_s, u"318.204.775-52"_s},
      {"membros do conselho", Janela<TFrmRPPSConselhoMembro>(), u"Warning"_s, {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.registro);
    abre(c.janela);
    janela->BtnIncluirClick();
    preenche(u"CPF"_s, u"318.204.775-52"_s);
    preenche(u"Nome"_s, u"ANA"_s);  // leaves the CPF
    QApplication::processEvents();
    ASSERT_EQ(dialogos.pedidos.size(), 1);
    EXPECT_EQ(dialogos.pedidos[0].texto, u"CPF do Membro Inválido!"_s);
    EXPECT_EQ(dialogos.pedidos[0].titulo, c.titulo);
    // Both registries warn with the warning icon, whatever their title.
    EXPECT_EQ(dialogos.pedidos[0].icone, vorda::ui::Icone::Aviso);
    EXPECT_EQ(QApplication::focusWidget(), controle(u"CPF"_s));
    EXPECT_EQ(texto(u"CPF"_s), c.cpfDepois);

    // Going back to the CPF to correct it warns no more; leaving the name
    // with a valid CPF neither.
    dialogos.pedidos.clear();
    preenche(u"CPF"_s, u"318.204.775-25"_s);
    // Moving on through address and email after the valid CPF must raise no message.
    preenche(u"Endereco"_s, u"RUA A"_s);
    preenche(u"Email"_s, u"A@B.COM"_s);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.pedidos.isEmpty());
    janela.reset();
    dialogos.pedidos.clear();
  }
}

// An email wider than its edit shows from its first character when the window opens on that row.
TEST_F(RPPS, EmailDoMembroApareceDoComecoAoNavegar) {
  const QString email = u"SERGIO.BASTOS@VILASERENA.GOV.BR"_s;
  outroUsuario(u"INSERT INTO RPPS_COMITE_MEMBROS (COD_MEMBRO, COD_COMITE, NOME, EMAIL) VALUES (1, 5, 'SERGIO', '"_s +
               email + u"')"_s);
  outroUsuario(
      u"INSERT INTO RPPS_CONSELHO_MEMBROS (COD_MEMBROS, COD_CONSELHO, NOME, EMAIL) VALUES (1, 6, 'SERGIO', '"_s +
      email + u"')"_s);
  // The same check runs for the committee and the council member windows, each opened fresh.
  for (const Fabrica &f : {Janela<TFrmRPPSComiteMembro>(), Janela<TFrmRPPSConselhoMembro>()}) {
    abre(f);
    auto *edit = qobject_cast<QLineEdit *>(controle(u"Email"_s));
    ASSERT_TRUE(edit);
    EXPECT_LT(edit->width(), edit->fontMetrics().horizontalAdvance(email)) << "the edit is narrower than the text";
    EXPECT_EQ(edit->text(), email);
    EXPECT_EQ(edit->cursorPosition(), 0) << "its start shows";
    janela.reset();
  }
}

TEST_F(RPPS, ValoresDoInvestimentoComMilharesEDuasCasas) {
  // Brazilian on a machine whose locale is C.
  vorda::test::LocaleTemporario c({"C"}, QLocale::c());
  outroUsuario(
      u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, "
      "ALOCACAO, VALOR_APLIC, SALDO_ATUAL) VALUES (1, 4, '000101', '11.222.333/0001-81', '2022-03-31', "
      "'IMA-B', '108', 1234.5, -0.5)"_s);
  // A window of its own, opened after the insert so that it loads that row.
  auto investimentos = std::make_unique<TFrmRPPSInvestimento>();
  mostra(investimentos.get());
  vorda::data::DataSetModel *grade = investimentos->DTSRPPSInvest;
  // Reads row 0, the only row, as the model displays it, by column name.
  const auto celula = [grade](const char *campo) {
    return grade->data(grade->index(0, grade->columnOf(QString::fromLatin1(campo)))).toString();
  };
  // Thousands take a dot and decimals a comma with two places: 1234.5 shows as 1.234,50 and -0.5
  // as -0,50; a NULL shows empty.
  EXPECT_EQ(celula("VALOR_APLIC"), u"1.234,50"_s);
  EXPECT_EQ(celula("SALDO_ATUAL"), u"-0,50"_s);
  EXPECT_EQ(celula("VALOR_RESGATE"), QString());
  // The stored code 108 is shown as the combo's full caption.
  EXPECT_EQ(investimentos->ComboAloca->currentText(),
            u"108 - FI em Direitos Creditórios – Fechado - Art. 7º, VII, \"a\""_s);

  // The edit shows the formatted amount, and the plain one while typing.
  investimentos->BtnAlterarClick();
  EXPECT_EQ(investimentos->ValorAplic->text(), u"1.234,50"_s);
  investimentos->ValorAplic->setFocus(Qt::TabFocusReason);
  // With the focus in it, the edit drops the grouping and the trailing zero (1.234,50 becomes
  // 1234,5); leaving formats again, so the typed 2000,25 shows as 2.000,25 and is stored as
  // 2000.25.
  EXPECT_EQ(investimentos->ValorAplic->text(), u"1234,5"_s);
  investimentos->ValorAplic->selectAll();
  QTest::keyClicks(investimentos->ValorAplic, u"2000,25"_s);
  investimentos->ValorResg->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(investimentos->ValorAplic->text(), u"2.000,25"_s);
  investimentos->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{u"Registro Gravado com Sucesso!"_s});
  EXPECT_EQ(linhas(u"SELECT VALOR_APLIC, VALOR_RESGATE FROM RPPS_INVESTIMENTO"_s), QStringList{u"2000.25|NULL"_s});
  EXPECT_EQ(celula("VALOR_APLIC"), u"2.000,25"_s);
}
