// The registration pattern's options that the legislation registry does not
// use: codes checked on leaving their edit, their lookups and labels, and a
// check that applies only when another field is filled. The registry here is
// described in the test, as the other pension-regime registries are.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "components/TEvDBDateEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroJanela.h"
#include "registries/cadastro/UPesquisar.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using namespace vorda::cad;
using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Exit checks run when the focus leaves CodEnt and CPFGestor. Per the tests below, an unknown
// entity code is cleared and opens the entity lookup, whose chosen EMPRESA is copied to ENTIDADE.
// The CPF check opens no lookup and writes the found NOME into the LabForFun label. On confirm the
// checagens are tried in order; the third applies only when InstrExt has a value.
DescricaoCadastro Comite() {
  return {
      .tabela = u"RPPS_COMITE"_s,
      .campos = {Inteiro(u"COD_COMITE"_s, Exigencia::Obrigatorio), Inteiro(u"ENTIDADE"_s, Exigencia::Obrigatorio),
                 Data(u"DATA_CRIACAO"_s), Texto(u"CPF_GESTOR"_s, 14), Inteiro(u"NUM_INSTR_LEGAL"_s),
                 Inteiro(u"NUM_INSTR_LEGAL_EXTINCAO"_s), Data(u"DATA_EXTINCAO"_s), Data(u"DATA_REF"_s)},
      .controles =
          {
              {.nome = u"CodEnt"_s,
               .campo = u"ENTIDADE"_s,
               .legenda = u"Entidade"_s,
               .saida = ChecagemSaida{.sql = u"select empresa, nome from TABEMPRESA where empresa = ?"_s,
                                      .limpaCampo = true},
               .pesquisa = Pesquisa{.botao = u"LocEmpresa"_s,
                                    .titulo = u"Pesquisar Entidades"_s,
                                    .sql = u"SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"_s,
                                    .copias = {{.campo = u"ENTIDADE"_s, .coluna = u"EMPRESA"_s}}}},
              {.nome = u"Codigo"_s, .campo = u"COD_COMITE"_s, .legenda = u"Cód. Comitê"_s},
              // A text code: the typed text reaches the query as a parameter;
              // its label shows the name found.
              {.nome = u"CPFGestor"_s,
               .campo = u"CPF_GESTOR"_s,
               .legenda = u"CPF"_s,
               .saida =
                   ChecagemSaida{.sql = u"select NOME from TABEMPRESA where CGC = ?"_s,
                                 .abrePesquisa = false,
                                 .rotulo = u"LabForFun"_s,
                                 .textoRotulo = [](const LinhaConsulta &l) { return l.value(u"NOME"_s).toString(); }}},
              {.nome = u"InstrExt"_s, .campo = u"NUM_INSTR_LEGAL_EXTINCAO"_s, .legenda = u"Cód. Instrum. Extinção"_s},
              {.nome = u"DataExt"_s,
               .tipo = TipoControle::Data,
               .campo = u"DATA_EXTINCAO"_s,
               .legenda = u"Data da Extinção"_s},
          },
      .checagens = {{.controle = u"CodEnt"_s, .mensagem = u"Campo Entidade Obrigatório!"_s},
                    {.controle = u"Codigo"_s, .mensagem = u"Campo Código do Comitê Obrigatório!"_s},
                    {.controle = u"DataExt"_s,
                     .mensagem = u"Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"_s,
                     .quando = u"InstrExt"_s}},
      .legendaJanela = u"Comitê"_s,
  };
}

// Seeds entity 12 (with CGC) and entity 112 (without), plus instrument 5, then calls
// BtnIncluirClick, so each test starts with a new record being inserted.
class Cadastro : public BaseRegistro {
 protected:
  Cadastro()
      : BaseRegistro(
            {QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC) VALUES (12, 'PREFEITURA', '123.456.789-00')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (112, 'FUNDO')"),
             QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL) VALUES (5)")}) {
    janela = std::make_unique<TFrmCadastro>(new TDM_Cadastro(Comite()));
    mostra(janela.get());
    janela->BtnIncluirClick();
  }

  QWidget *controle(const char *nome) const { return janela->ControleNomeado(QString::fromLatin1(nome)); }
  // Reads the dataset field's current value, not the text of the edit.
  QVariant campo(const char *nome) const {
    return janela->Modulo()->Cds()->FieldByName(QString::fromLatin1(nome))->Value();
  }
  // Leaves the focused control with Tab and lets the exit check run.
  static void sai() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
  }

  std::unique_ptr<TFrmCadastro> janela;
};

}  // namespace

// QuandoModal runs the handler whenever a TFrmPesquisar is shown modally. Code 99 is unknown, so
// the lookup opens exactly once; choosing 112 there fills both the field and the edit, and the
// focus returns to CodEnt.
TEST_F(Cadastro, CodigoDesconhecidoLimpaEAbreAPesquisaUmaVez) {
  int aberturas = 0;
  QuandoModal<TFrmPesquisar>([&aberturas](TFrmPesquisar *d) {
    ++aberturas;
    EXPECT_EQ(d->LabTitulo->text(), QStringLiteral("Pesquisar Entidades"));
    // Leaving the filter inside the lookup must not start another check.
    QTest::keyClick(d->EdtFiltro, Qt::Key_Tab);
    // Typing 112 into the filter and pressing Return picks that entity, whose EMPRESA column is
    // copied into ENTIDADE.
    QTest::keyClicks(d->EdtFiltro, QStringLiteral("112"));
    QTest::keyClick(d->EdtFiltro, Qt::Key_Return);
  });
  digita(controle("CodEnt"), QStringLiteral("99"));
  sai();
  EXPECT_EQ(aberturas, 1);
  EXPECT_EQ(campo("ENTIDADE").toInt(), 112);
  EXPECT_EQ(controle("CodEnt")->property("text").toString(), QStringLiteral("112"));
  EXPECT_EQ(janela->focusWidget(), controle("CodEnt")) << "the lookup gives the focus back to its edit";

  // A known code opens nothing.
  QTest::keyClick(controle("CodEnt"), Qt::Key_Tab);
  QApplication::processEvents();
  // Leaving again with the now valid 112 still counts one opening and raises no dialog.
  EXPECT_EQ(aberturas, 1);
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

TEST_F(Cadastro, PesquisaCanceladaDeixaOCampoLimpo) {
  int aberturas = 0;
  QuandoModal<TFrmPesquisar>([&aberturas](TFrmPesquisar *d) {
    ++aberturas;
    // The handler clicks RzBitBtn2, and the lookup closes without a choice.
    d->RzBitBtn2->click();
  });
  digita(controle("CodEnt"), QStringLiteral("7"));
  sai();
  EXPECT_EQ(aberturas, 1) << "an unknown code opens the lookup";
  // With no choice made, the cleared code stays cleared: the field is NULL and the edit is empty.
  EXPECT_TRUE(campo("ENTIDADE").isNull());
  EXPECT_EQ(controle("CodEnt")->property("text").toString(), QString());
}

TEST_F(Cadastro, CodigosDigitadosChegamAoBancoComoParametros) {
  TDM_Cadastro *m = janela->Modulo();
  struct Caso {
    const char *controle;
    const char *texto;
    bool valido;
  };
  const Caso casos[] = {
      {"CodEnt", "12", true},
      {"CodEnt", "abc", false},
      {"CodEnt", "1'2", false},
      {"CodEnt", "99999999999", false},
      {"CodEnt", "  ", true},  // blank: valid, no query
      {"CPFGestor", "123.456.789-00", true},
      {"CPFGestor", "X' OR '1'='1", false},
  };
  // ValidaSaida is called directly with a control name and text. Only "12" exists as an entity,
  // "abc" and "1'2" are no integers, and "99999999999" is refused too. The quoted CPF text matches
  // no CGC because the text is sent as a parameter value.
  for (const Caso &c : casos)
    EXPECT_EQ(m->ValidaSaida(QString::fromLatin1(c.controle), QString::fromLatin1(c.texto)) == Saida::Aceita, c.valido)
        << c.texto;
  // These direct validations raise no dialogs.
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
}

TEST_F(Cadastro, RotuloMostraONomeEncontradoEEsvaziaSemAchar) {
  // A found CPF puts the entity's NOME in the label. The lookup button of the other control stays
  // enabled while editing.
  auto *rotulo = qobject_cast<QLabel *>(controle("LabForFun"));
  ASSERT_TRUE(rotulo);
  digita(controle("CPFGestor"), QStringLiteral("123.456.789-00"));
  sai();
  EXPECT_EQ(rotulo->text(), QStringLiteral("PREFEITURA"));
  EXPECT_TRUE(janela->ControleNomeado(QStringLiteral("LocEmpresa"))->isEnabled()) << "lookup buttons work in edit mode";
  // The CPF edit is emptied through its text property so that "000" replaces the previous value
  // instead of being appended.
  janela->ControleNomeado(QStringLiteral("CPFGestor"))->setProperty("text", QString());
  digita(controle("CPFGestor"), QStringLiteral("000"));
  sai();
  EXPECT_EQ(rotulo->text(), QString());
  // No match empties the label, but since this check has no limpaCampo, the unknown value stays in
  // the field.
  EXPECT_EQ(campo("CPF_GESTOR").toString(), QStringLiteral("000")) << "a check without clearing keeps the text";
}

TEST_F(Cadastro, DataExigidaSoQuandoOInstrumentoDeExtincaoFoiInformado) {
  // With instrument 5 in InstrExt, the conditional check requires DataExt: its message is shown,
  // the focus moves to DataExt and nothing is saved.
  digita(controle("CodEnt"), QStringLiteral("12"));
  digita(controle("Codigo"), QStringLiteral("1"));
  digita(controle("InstrExt"), QStringLiteral("5"));
  janela->BtnConfirmaClick();
  EXPECT_EQ(
      dialogos.textos(),
      QStringList{QStringLiteral("Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!")});
  EXPECT_EQ(QApplication::focusWidget(), controle("DataExt"));

  dialogos.pedidos.clear();
  // Clearing InstrExt lifts that condition, so the save succeeds and the extinction instrument is
  // stored as NULL.
  qobject_cast<QLineEdit *>(controle("InstrExt"))->clear();
  janela->BtnConfirmaClick();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT COD_COMITE, ENTIDADE, NUM_INSTR_LEGAL_EXTINCAO FROM RPPS_COMITE")),
            QStringList{QStringLiteral("1|12|NULL")});
}
