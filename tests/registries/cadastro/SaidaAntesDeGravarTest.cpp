// A code typed into an edit with an exit check, then a direct click on the
// save button, with no Tab between: in every registry built from a
// description, for every control whose exit runs a check. The check acts
// first (its lookup, its message, its clearing) and the save goes on only
// once it has passed, so the row in the database stays as it was.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "components/TEvDBDateEdit.h"
#include "components/TEvEditBtnBtn.h"
#include "components/TFrmDateEdCal.h"
#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/UCadDiarias.h"
#include "registries/UGestores.h"
#include "registries/UResponsaveis.h"
#include "registries/cadastro/UPesquisar.h"
#include "registries/rpps/URPPSAlocacaoRecursos.h"
#include "registries/rpps/URPPSComite.h"
#include "registries/rpps/URPPSComiteMembro.h"
#include "registries/rpps/URPPSConselho.h"
#include "registries/rpps/URPPSConselhoMembro.h"
#include "registries/rpps/URPPSInvestimento.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "registries/rpps/URPPSParcelamento.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using namespace vorda::cad;
using namespace Qt::StringLiterals;
using vorda::test::AtendeModais;
using vorda::test::BaseRegistro;
using vorda::test::mostra;

namespace {

// One row in each registry's table, complete, so that a save would go
// through; its codes are known, but the members' CPF has wrong check digits.
const QStringList kLinhas{
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'HELENA DUARTE', '204.816.359-98', '02')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'FUNDO RENDA FIXA', '11.222.333/0001-81', '05')"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (10, 'Cria')"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (11, 'Reestrutura')"_s,
    u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, DATA_REF) "
    "VALUES (5, 1, '2022-03-01', '204.816.359-98', 10, '2022-03-31')"_s,
    u"INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, TIPO_CONSELHO, "
    "DATA_REF) VALUES (6, 1, '2022-03-01', '204.816.359-98', 10, 'F', '2022-03-31')"_s,
    u"INSERT INTO RPPS_COMITE_MEMBROS (COD_MEMBRO, COD_COMITE, CPF, NOME, DATA_ADMISSAO, NUM_INSTR_LEGAL, DATA_REF) "
    "VALUES (1, 5, '318.204.775-52', 'ANA', '2022-03-01', 10, '2022-03-31')"_s,
    u"INSERT INTO RPPS_CONSELHO_MEMBROS (COD_MEMBROS, COD_CONSELHO, CPF, TIPO_REPRES, NOME, DATA_ADMISSAO, DATA_REF) "
    "VALUES (1, 6, '318.204.775-52', '1', 'ANA', '2022-03-01', '2022-03-31')"_s,
    u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('000101', 1, '001', '1234-5', '12345-6')"_s,
    u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, ALOCACAO, "
    "VALOR_APLIC) VALUES (1, 1, '000101', '11.222.333/0001-81', '2022-03-31', 'IMA-B', '101', 10)"_s,
    u"INSERT INTO RPPS_PARCELAMENTO (NUMERO_LEI, ENTIDADE, DATA_PUBL, COMPET_PARC, DATA_REF) "
    "VALUES ('LEI 1', 1, '2022-03-01', '01/2021', '2022-03-31')"_s,
    u"INSERT INTO RPPS_ALOCACAO_RECURSOS (ENTIDADE, DATA_APROV, DATA_REF) VALUES (1, '2022-03-01', '2022-03-31')"_s,
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'EXECUTIVO', '01')"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE', '02')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('01', '02', '01', 'GABINETE DO PREFEITO', '0102001', '12')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, NOME, TIPO, CARGO) VALUES (1, '0102001', 'ANA', '1', '00')"_s,
    u"INSERT INTO DESPES (PKEMP, CODIF, NEMPG, VADEM, ELEMENTO) VALUES (10, 1, 100, 300, '14')"_s,
    u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '2022-03-10', 200)"_s,
    u"INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, NOME) VALUES (10, 1, '001/2022', 'JOAO')"_s,
    u"INSERT INTO KORVI_RESP (CODIGO) VALUES (1)"_s,
};

// A code no table holds, which every checked edit takes.
const QString kDesconhecido = u"9999999"_s;
// What a lookup of a registry's own (not the generic one) is recorded as.
const QString kDialogoProprio = u"(diálogo próprio)"_s;

// A registry window of either flavour, as the test drives it.
struct Janela {
  std::unique_ptr<QDialog> dialogo;
  TDM_Cadastro *modulo = nullptr;
  std::function<QWidget *(const QString &)> controle;
  QAbstractButton *gravar = nullptr;
  // Puts the table's row in edit state as the user does.
  std::function<void()> alterar;
  std::function<bool()> emEdicao;
};

template <class T>
std::function<Janela()> Cadastro() {
  return [] {
    auto *j = new T;
    Janela r{.dialogo = std::unique_ptr<QDialog>(j),
             .modulo = j->Modulo(),
             .controle = [j](const QString &nome) { return j->ControleNomeado(nome); },
             .gravar = j->BtnConfirma,
             .alterar = [j] { QTest::mouseClick(j->BtnAlterar, Qt::LeftButton); },
             .emEdicao = [j] { return !j->BtnIncluir->isEnabled(); }};
    return r;
  };
}

template <class T>
std::function<Janela()> Lista() {
  return [] {
    auto *j = new T;
    Janela r{.dialogo = std::unique_ptr<QDialog>(j),
             .modulo = j->Modulo(),
             .controle = [j](const QString &nome) { return j->ControleNomeado(nome); },
             .gravar = j->BitOk,
             .alterar =
                 [j] {
                   vorda::test::duploClique(j->GridLista, 0);
                   QTest::mouseClick(j->BitAlterar, Qt::LeftButton);
                 },
             .emEdicao = [j] { return j->BitOk->isEnabled(); }};
    return r;
  };
}

const std::function<Janela()> kGestores = Lista<TfrmGestores>();
const std::function<Janela()> kDiarias = Lista<TFrmCadDiarias>();

struct Registro {
  const char *nome;
  std::function<Janela()> janela;
};

const Registro kRegistros[] = {
    {"legislação", Cadastro<TFrmRPPSLegislacao>()},
    {"comitê", Cadastro<TFrmRPPSComite>()},
    {"conselho", Cadastro<TFrmRPPSConselho>()},
    {"membros do comitê", Cadastro<TFrmRPPSComiteMembro>()},
    {"membros do conselho", Cadastro<TFrmRPPSConselhoMembro>()},
    {"investimentos", Cadastro<TFrmRPPSInvestimento>()},
    {"parcelamentos", Cadastro<TFrmRPPSParcelamento>()},
    {"alocação de recursos", Cadastro<TFrmRPPSAlocacaoRecursos>()},
    {"gestores", Lista<TfrmGestores>()},
    {"responsáveis", Lista<TfrmResponsaveis>()},
    {"diárias", Lista<TFrmCadDiarias>()},
};

// What leaving `controle` with an unknown code must do, as its description
// words it: the lookup that opens, the messages, the controls emptied and
// the fields nulled, and where the focus ends.
struct Efeito {
  QStringList modais, mensagens;
  QString titulo = u"Warning"_s;  // of the messages
  QStringList vazios;             // controls
  QStringList nulos;              // fields
  QString foco;
};

Efeito EfeitoDaSaida(const DescricaoCadastro &d, const Controle &c) {
  Efeito e;
  if (c.saida) {
    const ChecagemSaida &s = *c.saida;
    e.foco = c.nome;
    if (s.abrePesquisa) {
      const Controle &dono = *d.controle(s.pesquisaDe.isEmpty() ? c.nome : s.pesquisaDe);
      const Pesquisa &p = *dono.pesquisa;
      e.modais << (p.dialogo ? kDialogoProprio : p.titulo.isEmpty() ? u"Pesquisar "_s : p.titulo);
      e.foco = dono.nome;
    }
    if (!s.mensagem.isEmpty()) e.mensagens << s.mensagem;
    if (s.limpaCampo) e.vazios << c.nome;
    for (const Copia &copia : s.copias) e.nulos << copia.campo;
    if (!s.rotulo.isEmpty()) e.vazios << s.rotulo;
    return e;
  }
  for (const Checagem &ch : d.checagens)
    if (ch.aoSairDe.contains(c.nome)) {
      e.mensagens << ch.mensagem;
      if (!ch.tituloNaSaida.isEmpty()) e.titulo = ch.tituloNaSaida;
      if (ch.limpaCampo) e.vazios << ch.controle;
      e.foco = ch.controle;
      break;
    }
  return e;
}

class SaidaAntesDeGravar : public BaseRegistro {
 protected:
  SaidaAntesDeGravar() : BaseRegistro(kLinhas) {}

  // The rows of the registry's table.
  QStringList tabela(const DescricaoCadastro &d) { return linhas(u"SELECT * FROM "_s + d.tabela); }

  // The title of each lookup that opens (the generic one's title label).
  // It is cancelled, unless `escolhe` picks a row in the generic one.
  QStringList modais;
  std::function<void(TFrmPesquisar *)> escolhe;
  AtendeModais atende{[this](QWidget *modal) {
    auto *generica = qobject_cast<TFrmPesquisar *>(modal);
    modais << (generica ? generica->LabTitulo->text() : kDialogoProprio);
    if (generica && escolhe) escolhe(generica);
    else QTest::keyClick(modal, Qt::Key_Escape);
  }};
};

// The committee's row in edit, as the user puts it there.
std::unique_ptr<TFrmRPPSComite> ComiteEmEdicao() {
  auto janela = std::make_unique<TFrmRPPSComite>();
  mostra(janela.get());
  QTest::mouseClick(janela->BtnAlterar, Qt::LeftButton);
  return janela;
}

// Gives `edit` the focus with the mouse and types `texto` over what it shows
// (an empty text deletes it).
void DigitaPorCima(QWidget *edit, const QString &texto) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (texto.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  else QTest::keyClicks(edit, texto);
}

const QString kComite = u"SELECT * FROM RPPS_COMITE"_s;
const QString kComiteGravado = u"5|1|2022-03-01|204.816.359-98|10|NULL|NULL|2022-03-31"_s;

}  // namespace

TEST_F(SaidaAntesDeGravar, CodigoDesconhecidoEGravarDiretoCheckaAntesENadaGrava) {
  QStringList comSaida;
  for (const Registro &r : kRegistros) {
    const DescricaoCadastro d = r.janela().modulo->Descricao();
    const QStringList antes = tabela(d);
    for (const Controle &c : d.controles) {
      const Efeito esperado = EfeitoDaSaida(d, c);
      if (esperado.foco.isEmpty()) continue;
      SCOPED_TRACE(std::string(r.nome) + " " + c.nome.toStdString());
      if (!comSaida.contains(QString::fromUtf8(r.nome))) comSaida << QString::fromUtf8(r.nome);
      Janela j = r.janela();
      mostra(j.dialogo.get());
      j.alterar();
      ASSERT_TRUE(j.emEdicao());
      dialogos.pedidos.clear();
      modais.clear();

      // Into the edit with the mouse, over what it shows, and straight to the save.
      QWidget *edit = j.controle(c.nome);
      DigitaPorCima(edit, kDesconhecido);
      ASSERT_EQ(QApplication::focusWidget(), edit);
      QTest::mouseClick(j.gravar, Qt::LeftButton);
      QApplication::processEvents();

      EXPECT_EQ(modais, esperado.modais);
      EXPECT_EQ(dialogos.textos(), esperado.mensagens);
      for (const auto &pedido : dialogos.pedidos) EXPECT_EQ(pedido.titulo, esperado.titulo);
      for (const QString &vazio : esperado.vazios)
        EXPECT_EQ(j.controle(vazio)->property("text").toString(), QString()) << vazio.toStdString();
      if (!esperado.vazios.contains(c.nome))
        EXPECT_EQ(qobject_cast<QLineEdit *>(edit)->text(), kDesconhecido) << "kept as typed";
      for (const QString &campo : esperado.nulos)
        EXPECT_TRUE(j.modulo->Cds()->FieldByName(campo)->IsNull()) << campo.toStdString();
      EXPECT_EQ(j.dialogo->focusWidget(), j.controle(esperado.foco));
      EXPECT_TRUE(j.emEdicao()) << "the save waits for the user";
      EXPECT_EQ(tabela(d), antes);
    }
  }
  EXPECT_EQ(comSaida, (QStringList{u"comitê"_s, u"conselho"_s, u"membros do comitê"_s, u"membros do conselho"_s,
                                   u"investimentos"_s, u"parcelamentos"_s, u"alocação de recursos"_s, u"gestores"_s,
                                   u"diárias"_s}));
}

// The lookup an unknown instrument opened ends with a valid pick: no failed
// save is reported, and the next "Confirmar" saves the instrument picked.
TEST_F(SaidaAntesDeGravar, EscolhaNaPesquisaDaSaidaSemFalsoErroEOProximoConfirmarGrava) {
  escolhe = [](TFrmPesquisar *d) {
    vorda::test::clica(d->DBGrid1, 1, 0);
    QTest::mouseClick(d->RzBitBtn1, Qt::LeftButton);
  };
  auto janela = ComiteEmEdicao();
  DigitaPorCima(janela->InstrLeg, u"12"_s);
  QTest::mouseClick(janela->BtnConfirma, Qt::LeftButton);
  EXPECT_EQ(modais, QStringList{u"Pesquisar Instruções Legais"_s});
  EXPECT_EQ(dialogos.textos(), QStringList());
  EXPECT_EQ(janela->InstrLeg->text(), u"11"_s);
  EXPECT_EQ(linhas(kComite), QStringList{kComiteGravado});

  QTest::mouseClick(janela->BtnConfirma, Qt::LeftButton);
  EXPECT_EQ(modais.size(), 1);
  EXPECT_EQ(dialogos.textos(), QStringList{u"Registro Gravado com Sucesso!"_s});
  EXPECT_EQ(linhas(kComite), QStringList{u"5|1|2022-03-01|204.816.359-98|11|NULL|NULL|2022-03-31"_s});
}

// A button that takes no focus leaves the edit focused: its click checks
// that edit first all the same.
TEST_F(SaidaAntesDeGravar, BotaoSemFocoCheckaOControleQueTemOFoco) {
  auto janela = ComiteEmEdicao();
  janela->BtnConfirma->setFocusPolicy(Qt::NoFocus);
  DigitaPorCima(janela->CodEnt, kDesconhecido);
  QTest::mouseClick(janela->BtnConfirma, Qt::LeftButton);
  EXPECT_EQ(modais, QStringList{u"Pesquisar Entidades"_s});
  EXPECT_EQ(dialogos.textos(), QStringList());
  EXPECT_EQ(janela->CodEnt->text(), QString());
  EXPECT_EQ(linhas(kComite), QStringList{kComiteGravado});
}

// Cancelling drops the record with its unknown code: no check, no lookup.
TEST_F(SaidaAntesDeGravar, CancelarDescartaSemChecar) {
  auto janela = ComiteEmEdicao();
  DigitaPorCima(janela->CodEnt, kDesconhecido);
  QTest::mouseClick(janela->BtnFechar, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(modais, QStringList());
  EXPECT_EQ(dialogos.textos(), QStringList());
  EXPECT_TRUE(janela->BtnIncluir->isEnabled()) << "browse mode";
  EXPECT_EQ(janela->CodEnt->text(), u"1"_s);
  EXPECT_EQ(linhas(kComite), QStringList{kComiteGravado});
}

// A press on a drop-down that leaves a checked edit: the check's lookup or
// message takes the user's click, so once it is closed (cancelled or picked)
// the drop-down neither opens its list nor changes its choice, and the
// focus is where the check put it. A press after a check that passed opens
// the list as ever.
TEST_F(SaidaAntesDeGravar, CliqueNumComboQueDeixaUmEditChecadoNaoAbreALista) {
  struct Caso {
    const char *nome;
    std::function<Janela()> janela;
    QString edit, digitado, combo;
    bool escolhe;  // the lookup picks its first row; otherwise it is cancelled
  };
  const Caso casos[] = {
      {"investimentos, cancelada", Cadastro<TFrmRPPSInvestimento>(), u"CNPJFundo"_s, u"99.999.999/9999-99"_s,
       u"ComboAloca"_s, false},
      {"investimentos, escolhida", Cadastro<TFrmRPPSInvestimento>(), u"CNPJFundo"_s, u"99.999.999/9999-99"_s,
       u"ComboAloca"_s, true},
      {"conselho", Cadastro<TFrmRPPSConselho>(), u"CPFGestor"_s, kDesconhecido, u"ComboTipo"_s, false},
      // The members' CPF (wrong check digits) is checked on leaving the telephone.
      {"membros do conselho", Cadastro<TFrmRPPSConselhoMembro>(), u"DBEdit3"_s, u"8133334444"_s, u"ComboTipo"_s, false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Janela j = c.janela();
    const DescricaoCadastro &d = j.modulo->Descricao();
    mostra(j.dialogo.get());
    j.alterar();
    ASSERT_TRUE(j.emEdicao());
    auto *combo = qobject_cast<QComboBox *>(j.controle(c.combo));
    const QString escolhido = combo->currentText();
    ASSERT_FALSE(escolhido.isEmpty());
    dialogos.pedidos.clear();
    modais.clear();
    escolhe = nullptr;
    if (c.escolhe)
      escolhe = [](TFrmPesquisar *p) {
        vorda::test::clica(p->DBGrid1, 0, 0);
        QTest::mouseClick(p->RzBitBtn1, Qt::LeftButton);
      };

    DigitaPorCima(j.controle(c.edit), c.digitado);
    const Efeito esperado = EfeitoDaSaida(d, *d.controle(c.edit));
    QTest::mousePress(combo, Qt::LeftButton);
    EXPECT_EQ(modais, esperado.modais);
    EXPECT_EQ(dialogos.textos(), esperado.mensagens);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list dropped down";
    EXPECT_EQ(j.dialogo->focusWidget(), j.controle(esperado.foco));
    QTest::mouseRelease(combo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list dropped down";
    if (QApplication::activePopupWidget()) combo->hidePopup();
    EXPECT_EQ(combo->currentText(), escolhido);
    EXPECT_EQ(j.dialogo->focusWidget(), j.controle(esperado.foco));

    // With the fund picked the check passes: the next press on the
    // drop-down opens its list.
    if (c.escolhe) {
      QTest::mouseClick(j.controle(c.edit), Qt::LeftButton);
      QTest::mousePress(combo, Qt::LeftButton);
      EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "a press after a passed check opens the list";
      combo->hidePopup();
      EXPECT_EQ(modais.size(), 1);
    }
  }
}

// A press or a wheel turn that leaves a checked edit whose check refuses with
// a message alone, the focus left where the press sent it: the message comes
// between, so once it is answered that press or turn does nothing. A
// drop-down neither opens its list nor changes its choice, a date edit's
// button opens no calendar. After a check that passes they act at once.
TEST_F(SaidaAntesDeGravar, MensagemDaSaidaTomaOCliqueOuARodaQueDeixaOEdit) {
  enum class Gesto { Clique, Roda };
  struct Caso {
    const char *nome;
    std::function<Janela()> janela;
    QString edit, digitado, alvo;
    Gesto gesto;
    QStringList mensagens;  // none: the check passes
  };
  const QStringList naoLocalizado{u"Código Não Localizado..."_s};
  const Caso casos[] = {
      {"gestores, clique", kGestores, u"EdUnidGestora"_s, u"9999"_s, u"CbCargo"_s, Gesto::Clique, naoLocalizado},
      {"gestores, roda", kGestores, u"EdUnidGestora"_s, u"9999"_s, u"CbCargo"_s, Gesto::Roda, naoLocalizado},
      {"diárias, botão da data",
       kDiarias,
       u"DBEdit2"_s,
       QString(),
       u"EdDtPortaria"_s,
       Gesto::Clique,
       {u"Obrigatório informar os dados da liquidação!"_s}},
      {"gestores, unidade achada, clique",
       kGestores,
       u"EdUnidGestora"_s,
       u"0102001"_s,
       u"CbCargo"_s,
       Gesto::Clique,
       {}},
      {"gestores, unidade achada, roda", kGestores, u"EdUnidGestora"_s, u"0102001"_s, u"CbCargo"_s, Gesto::Roda, {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Janela j = c.janela();
    mostra(j.dialogo.get());
    j.alterar();
    ASSERT_TRUE(j.emEdicao());
    dialogos.pedidos.clear();
    QWidget *alvo = j.controle(c.alvo);
    auto *combo = qobject_cast<QComboBox *>(alvo);
    auto *data = qobject_cast<TEvDBDateEdit *>(alvo);
    ASSERT_TRUE(combo || data);
    const QString escolhido = combo ? combo->currentText() : QString();
    if (combo) ASSERT_EQ(escolhido, u"00 - Prefeito"_s);

    DigitaPorCima(j.controle(c.edit), c.digitado);
    bool agiu = false;
    if (c.gesto == Gesto::Roda) {
      vorda::test::rodaRoda(alvo, -1);
      agiu = combo->currentText() != escolhido;
    } else if (combo) {
      QTest::mousePress(combo, Qt::LeftButton);
      agiu = QApplication::activePopupWidget() != nullptr;
      if (agiu) combo->hidePopup();
      QTest::mouseRelease(combo, Qt::LeftButton);
      EXPECT_EQ(combo->currentText(), escolhido);
    } else {
      QTest::mouseClick(data->Botao(), Qt::LeftButton);
      TFrmDateEdCal *calendario = data->CalendarioAberto();
      agiu = calendario && calendario->isVisible();
      if (calendario) calendario->close();
    }
    QApplication::processEvents();
    EXPECT_EQ(dialogos.textos(), c.mensagens);
    EXPECT_EQ(agiu, c.mensagens.isEmpty()) << "the press or turn acted";
    EXPECT_EQ(j.dialogo->focusWidget(), alvo);
  }
}
