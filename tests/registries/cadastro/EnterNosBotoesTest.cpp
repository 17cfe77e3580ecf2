// The keyboard user's Enter: on a registry window's button reached by Tab it
// presses that button (save, cancel, the link grid's OK), while in an edit
// of the panel it still only moves the focus to the next control.
#include <QApplication>
#include <QLineEdit>
#include <QStyleOption>
#include <QTest>
#include <functional>
#include <memory>

#include "components/TPLUVDBGrid.h"
#include "platform/ui/Widgets.h"
#include "registries/UGestores.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/rpps/URPPSInvestimento.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;

namespace {

const QStringList kLinhas{
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'FUNDO RENDA FIXA', '11.222.333/0001-81', '05')"_s,
    u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('000101', 1, '001', '1234-5', '12345-6')"_s,
    u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, ALOCACAO, "
    "VALOR_APLIC) VALUES (1, 1, '000101', '11.222.333/0001-81', '2022-03-31', 'IMA-B', '101', 10)"_s,
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'EXECUTIVO', '01')"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE', '02')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
    "VALUES ('01', '02', '01', 'GABINETE DO PREFEITO', '0102001', '12')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) VALUES (1, '0102001', '111', 'ANA', '1')"_s,
};

const QString kInvestimento = u"SELECT DESCR_INVEST FROM RPPS_INVESTIMENTO"_s;
const QString kGestor = u"SELECT NOME FROM KORVI_GEST"_s;

// Tab from the control with the focus until `alvo` has it; false when the
// Tab chain never reaches it.
bool TabAte(QWidget *alvo) {
  for (int i = 0; i < 40 && QApplication::focusWidget() != alvo; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  return QApplication::focusWidget() == alvo;
}

// A window, the user's way into editing its row (the edit it ends in holds
// the typed change), whether it is editing, and the control after that edit.
struct Janela {
  std::unique_ptr<QDialog> dialogo;
  std::function<void()> edita;
  std::function<bool()> emEdicao;
  QString proximo;
};

Janela Investimentos() {
  auto *j = new TFrmRPPSInvestimento;
  return {std::unique_ptr<QDialog>(j),
          [j] {
            QTest::mouseClick(j->BtnAlterar, Qt::LeftButton);
            QTest::mouseClick(j->Descricao, Qt::LeftButton);
            QTest::keyClick(j->Descricao, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(j->Descricao, u"IMA-B 5"_s);
          },
          [j] { return !j->BtnIncluir->isEnabled(); }, u"ComboAloca"_s};
}

Janela Gestores() {
  auto *j = new TfrmGestores;
  return {std::unique_ptr<QDialog>(j),
          [j] {
            vorda::test::duploClique(j->GridLista, 0);
            QTest::mouseClick(j->BitAlterar, Qt::LeftButton);
            auto *nome = j->ControleNomeado(u"EdNome"_s);
            QTest::mouseClick(nome, Qt::LeftButton);
            QTest::keyClick(nome, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(nome, u"ANA MARIA"_s);
          },
          [j] { return j->BitOk->isEnabled(); }, u"EdCPF"_s};
}

class EnterNosBotoes : public BaseRegistro {
 protected:
  EnterNosBotoes() : BaseRegistro(kLinhas) {}
};

}  // namespace

TEST_F(EnterNosBotoes, EnterNoBotaoComFocoOPressiona) {
  struct Caso {
    const char *nome;
    std::function<Janela()> janela;
    const char *botao;
    QStringList mensagens;
    QString leitura;
    QString gravado;  // empty: the row stays as it was
  };
  const Caso casos[] = {
      {"investimentos, Confirmar",
       Investimentos,
       "BtnConfirma",
       {u"Registro Gravado com Sucesso!"_s},
       kInvestimento,
       u"IMA-B 5"_s},
      {"investimentos, Cancelar", Investimentos, "BtnFechar", {}, kInvestimento, {}},
      {"gestores, Ok", Gestores, "BitOk", {}, kGestor, u"ANA MARIA"_s},
      {"gestores, Cancelar", Gestores, "BitCancelar", {}, kGestor, {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    const QStringList antes = linhas(c.leitura);
    Janela j = c.janela();
    mostra(j.dialogo.get());
    j.edita();
    ASSERT_TRUE(j.emEdicao());
    dialogos.pedidos.clear();
    // Enter in the edit only moves on: the row is still being edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.dialogo->findChild<QWidget *>(j.proximo));
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_TRUE(j.emEdicao());
    auto *botao = j.dialogo->findChild<QAbstractButton *>(QString::fromLatin1(c.botao));
    ASSERT_TRUE(TabAte(botao)) << "Tab never reaches the button";
    QTest::keyClick(botao, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), c.mensagens);
    EXPECT_FALSE(j.emEdicao()) << "the button acted";
    EXPECT_EQ(linhas(c.leitura), c.gravado.isEmpty() ? antes : QStringList{c.gravado});
  }
}

// Enter after the panel's last control reaches the save button with the
// focus frame a Tab gives it (the style draws it only for a focus the
// keyboard moved), though a mouse click came before; so the user sees what
// the next Enter presses.
TEST_F(EnterNosBotoes, EnterAteOBotaoMostraOFocoComoOTab) {
  struct Caso {
    const char *nome;
    std::function<Janela()> janela;
    const char *botao;
  };
  const Caso casos[] = {{"investimentos", Investimentos, "BtnConfirma"}, {"gestores", Gestores, "BitOk"}};
  const QStyle::State foco = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  // What the style is told of the button's focus.
  const auto focoPintado = [&foco](const QWidget *botao) {
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    return opcao.state & foco;
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Janela j = c.janela();
    mostra(j.dialogo.get());
    j.edita();
    ASSERT_TRUE(j.emEdicao());
    QWidget *editado = QApplication::focusWidget();
    dialogos.pedidos.clear();
    auto *botao = j.dialogo->findChild<QAbstractButton *>(QString::fromLatin1(c.botao));
    for (int i = 0; i < 40 && !qobject_cast<QAbstractButton *>(QApplication::focusWidget()); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), botao) << "Enter moves on to the save button";
    EXPECT_EQ(focoPintado(botao), foco);
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_TRUE(j.emEdicao()) << "nothing pressed yet";

    QTest::mouseClick(editado, Qt::LeftButton);
    ASSERT_TRUE(TabAte(botao));
    EXPECT_EQ(focoPintado(botao), foco) << "as by Tab";
  }
}

TEST_F(EnterNosBotoes, EnterNoOkDaGradeGravaOCodigo) {
  TFSIMUnidade janela;
  mostra(&janela);
  auto *g = janela.Grade;
  vorda::test::clica(g, 0, janela.dsGrade->columnOf(u"CODTCE"_s));
  // The first key opens the editor, the second goes into it.
  for (const char tecla : {'7', '7'}) QTest::keyClick(QApplication::focusWidget(), tecla);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(TabAte(janela.BtnOk));
  QTest::keyClick(janela.BtnOk, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(dialogos.textos(), QStringList{u"Alteração Salva Com Sucesso!"_s});
  EXPECT_EQ(linhas(u"SELECT CODTCE FROM TABUNIDADE"_s), QStringList{u"77"_s});
}
