// The legislation registry driven as a user would, on a real database.
#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include "components/TEvDBDateEdit.h"
#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using vorda::test::BaseRegistro;
using vorda::test::clica;
using vorda::test::duploClique;
using vorda::test::mostra;

namespace {

// Every row of the table, ordered by number, so each expected list below can be written in one
// fixed order.
const QString kTodas = QStringLiteral("SELECT * FROM RPPS_LEGISLACAO ORDER BY NUM_INSTR_LEGAL");

// Fixture that hands its SQL statements to BaseRegistro and then builds and shows a fresh
// legislation window; the subclasses below pass their own rows.
class Legislacao : public BaseRegistro {
 protected:
  // The window is built after the base constructor has run the statements, so it loads whatever
  // they left; with no statements the first test expects an empty grid.
  explicit Legislacao(const QStringList &linhas = {}) : BaseRegistro(linhas) {
    janela = std::make_unique<TFrmRPPSLegislacao>();
    mostra(janela.get());
  }

  // The mode is read from the Incluir button alone, and every other control is then checked
  // against it, so each call also asserts the whole browse/edit state: Confirma and NumInstr
  // enabled and the grid disabled while editing, the reverse while browsing.
  bool emEdicao() const {
    const bool edicao = !janela->BtnIncluir->isEnabled();
    // The two modes never mix.
    EXPECT_EQ(janela->BtnConfirma->isEnabled(), edicao);
    EXPECT_EQ(janela->NumInstr->isEnabled(), edicao);
    EXPECT_EQ(janela->DBGrid1->isEnabled(), !edicao);
    // Fechar stays enabled in both modes because it both cancels an edit and closes the window, as
    // the first test shows.
    EXPECT_TRUE(janela->BtnFechar->isEnabled());
    EXPECT_EQ(janela->BtnFechar->text(), edicao ? QStringLiteral("Cancelar") : QStringLiteral("Fechar"));
    return edicao;
  }

  // Fills the panel of a new instrument as a user would.
  void preenche(const QString &numero, const QString &ementa = QStringLiteral("Institui o RPPS")) {
    // Clearing first makes the typed number replace whatever the edit held, for example a number
    // left behind by a refused save.
    janela->NumInstr->clear();
    digita(janela->NumInstr, numero);
    // Index 0 of each combo is what the saved rows show as FUNCAO 1 and TIPO L (for example
    // "11|2022-03-15|1|Nova|L|NULL|NULL" below).
    janela->ComboFuncao->setCurrentIndex(0);
    janela->ComboTipo->setCurrentIndex(0);
    // Typed as digits only, this date is read back from DATA_PUBL as 2022-03-15.
    digita(janela->DataPublic, QStringLiteral("15032022"));
    janela->Ementa->clear();
    digita(janela->Ementa, ementa);
  }

  // Counts the rows of the grid's model, which is what the user sees, while linhas() runs a query
  // against the database.
  int linhasNaGrade() const { return janela->DTSRPPSLegis->rowCount(); }

  // Owned by the fixture, so each test gets a new window and it is destroyed when the test ends.
  std::unique_ptr<TFrmRPPSLegislacao> janela;
};

}  // namespace

// On an empty table Alterar and Excluir only warn; Incluir followed by Cancelar leaves nothing
// behind, and only a second Fechar, now in browse mode, closes the window.
TEST_F(Legislacao, TabelaVaziaAlterarExcluirEIncluirFechar) {
  EXPECT_FALSE(emEdicao());
  janela->BtnAlterar->click();
  janela->BtnExcluir->click();
  EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Não há Registros para Alterar!"),
                                            QStringLiteral("Não há Registros para Excluir!")}));
  // Two warnings, one per click; only the first one's title is checked.
  ASSERT_EQ(dialogos.pedidos.size(), 2);
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Warning"));
  EXPECT_FALSE(emEdicao());

  janela->BtnIncluir->click();
  EXPECT_TRUE(emEdicao());
  EXPECT_TRUE(janela->NumInstr->hasFocus());
  janela->BtnFechar->click();  // reads "Cancelar"
  EXPECT_FALSE(emEdicao());
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(linhasNaGrade(), 0);
  // A ChangeCount of zero shows that the cancelled insert left nothing for a later save to apply.
  EXPECT_EQ(janela->DM_RPPSLegislacao->CDSRPPSLegis->ChangeCount(), 0);
  // Still two: cancelling the insert raised no message.
  EXPECT_EQ(dialogos.pedidos.size(), 2);

  janela->BtnFechar->click();
  EXPECT_FALSE(janela->isVisible()) << "\"Fechar\" in browse mode closes the window";
}

// Each click of Confirmar expects exactly one message naming the first field still missing, with
// the focus moved to that field, so the order of the steps is the order of the checks.
TEST_F(Legislacao, ConfirmarVerificaCadaCampoNaOrdem) {
  janela->BtnIncluir->click();
  struct Passo {
    std::function<void()> preenche;  // what the user fills before confirming
    QString mensagem;
    QWidget *foco;
  };
  // Each step fills what the previous step's message asked for; the first step fills nothing, so
  // the empty number is reported first.
  const Passo passos[] = {
      {[] {}, QStringLiteral("Campo Numero de Instrução Obrigatório!"), janela->NumInstr},
      {[this] { digita(janela->NumInstr, QStringLiteral("10")); }, QStringLiteral("Campo Função Obrigatório!"),
       janela->ComboFuncao},
      {[this] { janela->ComboFuncao->setCurrentIndex(1); }, QStringLiteral("Campo Tipo Obrigatório!"),
       janela->ComboTipo},
      // A date edit that shows only its mask is empty.
      {[this] { janela->ComboTipo->setCurrentIndex(2); }, QStringLiteral("Campo Data da Publicação Obrigatório!"),
       janela->DataPublic},
      // Blanks only are empty.
      {[this] {
         digita(janela->DataPublic, QStringLiteral("01022021"));
         digita(janela->Ementa, QStringLiteral("   "));
       },
       QStringLiteral("Campo Ementa Obrigatório!"), janela->Ementa},
  };
  for (const Passo &p : passos) {
    // Cleared before every click, so textos() holds only the message of this click.
    dialogos.pedidos.clear();
    p.preenche();
    janela->BtnConfirma->click();
    EXPECT_EQ(dialogos.textos(), QStringList{p.mensagem});
    EXPECT_EQ(QApplication::focusWidget(), p.foco) << p.mensagem.toStdString();
    EXPECT_TRUE(emEdicao());
  }
  // After five refusals nothing has reached the database.
  EXPECT_EQ(linhas(kTodas), QStringList{});
}

TEST_F(Legislacao, InclusaoValidaGravaALinhaExata) {
  janela->BtnIncluir->click();
  preenche(QStringLiteral("10"));
  janela->ComboTipo->setCurrentIndex(4);
  digita(janela->NumRevog, QStringLiteral("lc 5/2021"));
  EXPECT_EQ(janela->NumRevog->text(), QStringLiteral("LC 5/2021")) << "typed in upper case";
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
  EXPECT_FALSE(emEdicao());
  EXPECT_EQ(linhas(kTodas), QStringList{QStringLiteral("10|2022-03-15|1|Institui o RPPS|I|LC 5/2021|NULL")});
  EXPECT_EQ(linhasNaGrade(), 1);
}

// Seeds one row numbered 10, so a new instrument with number 10 clashes with it.
class LegislacaoComUmaLinha : public Legislacao {
 protected:
  LegislacaoComUmaLinha()
      : Legislacao({QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
                                   "VALUES (10, '2020-01-02', '2', 'Reestrutura', 'D')")}) {}
  // The seeded row as linhas() renders it: fields joined by "|", unset columns as NULL.
  const QString linha10 = QStringLiteral("10|2020-01-02|2|Reestrutura|D|NULL|NULL");
};

// A duplicate number is refused, and the edit stays open; Cancelar drops the refused insert from
// the client dataset, and the next insert, of 11, saves only itself.
TEST_F(LegislacaoComUmaLinha, NumeroRepetidoFalhaCancelarDescartaEANovaInclusaoGrava) {
  janela->BtnIncluir->click();
  preenche(QStringLiteral("10"), QStringLiteral("Repetida"));
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Erro ao Gravar o Registro!")});
  EXPECT_TRUE(emEdicao()) << "the user's values stay for correction";
  EXPECT_EQ(janela->NumInstr->text(), QStringLiteral("10"));

  janela->BtnFechar->click();  // "Cancelar" discards the refused record
  EXPECT_FALSE(emEdicao());
  EXPECT_EQ(janela->DM_RPPSLegislacao->CDSRPPSLegis->ChangeCount(), 0);
  EXPECT_EQ(linhasNaGrade(), 1);

  dialogos.pedidos.clear();
  janela->BtnIncluir->click();
  preenche(QStringLiteral("11"), QStringLiteral("Nova"));
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
  EXPECT_EQ(linhas(kTodas), (QStringList{linha10, QStringLiteral("11|2022-03-15|1|Nova|L|NULL|NULL")}));
}

// After a refusal, fixing the number in the same edit and confirming again saves one row with the
// new number, 12, next to the untouched 10.
TEST_F(LegislacaoComUmaLinha, NumeroRepetidoCorrigidoNaMesmaEdicaoGravaUmaVez) {
  janela->BtnIncluir->click();
  preenche(QStringLiteral("10"), QStringLiteral("Corrigida"));
  janela->BtnConfirma->click();
  ASSERT_TRUE(emEdicao());
  // selectAll makes the typed 12 replace the refused 10 instead of being added to it.
  janela->NumInstr->selectAll();
  digita(janela->NumInstr, QStringLiteral("12"));
  dialogos.pedidos.clear();
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
  EXPECT_EQ(linhas(kTodas), (QStringList{linha10, QStringLiteral("12|2022-03-15|1|Corrigida|L|NULL|NULL")}));
}

// The seeded row has no revoking number or date; saving it after a double-click edit changes only
// EMENTA and keeps both of those NULL.
TEST_F(LegislacaoComUmaLinha, AlterarLinhaComRevogacaoNulaGrava) {
  duploClique(janela->DBGrid1, 0);
  ASSERT_TRUE(emEdicao()) << "a double click on the grid alters";
  EXPECT_TRUE(janela->NumInstr->hasFocus());
  janela->Ementa->selectAll();
  digita(janela->Ementa, QStringLiteral("Alterada"));
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
  EXPECT_EQ(linhas(kTodas), QStringList{QStringLiteral("10|2020-01-02|2|Alterada|D|NULL|NULL")});
}

// The row changes in the database after the window has loaded it, and the save is refused; after
// Cancelar the form shows the loaded value, Reestrutura, not the other user's.
TEST_F(LegislacaoComUmaLinha, LinhaMudadaPorOutroUsuarioNaoEGravada) {
  outroUsuario(QStringLiteral("UPDATE RPPS_LEGISLACAO SET EMENTA = 'Do outro' WHERE NUM_INSTR_LEGAL = 10"));
  janela->BtnAlterar->click();
  janela->Ementa->selectAll();
  digita(janela->Ementa, QStringLiteral("Minha"));
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Erro ao Gravar o Registro!")});
  EXPECT_TRUE(emEdicao());
  EXPECT_EQ(linhas(kTodas), QStringList{QStringLiteral("10|2020-01-02|2|Do outro|D|NULL|NULL")});

  janela->BtnFechar->click();
  EXPECT_EQ(janela->DM_RPPSLegislacao->CDSRPPSLegis->ChangeCount(), 0) << "nothing left to re-apply";
  EXPECT_EQ(janela->Ementa->toPlainText(), QStringLiteral("Reestrutura"));
}

// Row 10 is referenced by a committee and row 20 is not, so only deleting 20 can succeed.
class LegislacaoReferenciada : public Legislacao {
 protected:
  LegislacaoReferenciada()
      : Legislacao(
            {QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (10, 'Usada')"),
             QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, EMENTA) VALUES (20, 'Livre')"),
             QStringLiteral("INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, NUM_INSTR_LEGAL) VALUES (1, 1, 10)")}) {}
};

// Excluir always asks first: No deletes nothing, Yes on the referenced row reports an error and
// keeps the row in the grid as the current one, and Yes on the free row deletes it.
TEST_F(LegislacaoReferenciada, ExcluirPerguntaEFalhaParaALinhaReferenciada) {
  const QString pergunta = QStringLiteral("Deseja realmente Excluir o Registro?");
  clica(janela->DBGrid1, 0, 0);
  // Row 0 holds 10, the referenced row, so the first deletions aim at it.
  ASSERT_EQ(janela->DTSRPPSLegis->data(janela->DTSRPPSLegis->index(0, 0)).toString(), QStringLiteral("10"));

  // The first Excluir is answered No, so its only message is the question and no row goes.
  dialogos.responde(vorda::ui::mrNo);
  janela->BtnExcluir->click();
  EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
  // A question carries the title Confirm, while the warnings in the first test carry Warning.
  EXPECT_EQ(dialogos.pedidos[0].titulo, QStringLiteral("Confirm"));

  dialogos.pedidos.clear();
  janela->BtnExcluir->click();  // answered Yes
  EXPECT_EQ(dialogos.textos(), (QStringList{pergunta, QStringLiteral("Erro ao Excluir o Registro!")}));
  EXPECT_FALSE(emEdicao());
  EXPECT_EQ(linhasNaGrade(), 2) << "the row the database kept is back in the grid";
  EXPECT_EQ(janela->DM_RPPSLegislacao->CDSRPPSLegis->ChangeCount(), 0);
  EXPECT_EQ(janela->DM_RPPSLegislacao->CDSRPPSLegis->FieldByName(QStringLiteral("NUM_INSTR_LEGAL"))->AsInteger(), 10)
      << "the row the user tried to delete is still the current one";
  dialogos.pedidos.clear();
  janela->BtnExcluir->click();  // a second try refuses the same row again
  EXPECT_EQ(dialogos.textos(), (QStringList{pergunta, QStringLiteral("Erro ao Excluir o Registro!")}));
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_INSTR_LEGAL FROM RPPS_LEGISLACAO ORDER BY 1")),
            (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_INSTR_LEGAL FROM RPPS_LEGISLACAO ORDER BY 1")),
            (QStringList{QStringLiteral("10"), QStringLiteral("20")}));

  dialogos.pedidos.clear();
  // Row 1 is 20, since row 0 was checked to be 10; deleting it succeeds, and the question is its
  // only message.
  clica(janela->DBGrid1, 1, 0);
  janela->BtnExcluir->click();
  EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_INSTR_LEGAL FROM RPPS_LEGISLACAO")), QStringList{QStringLiteral("10")});
  EXPECT_EQ(linhasNaGrade(), 1);
}

// Enter and Down move the focus forward and Up moves it back; in the combo Down only moves on, and
// in the multi-line Ementa, Enter adds no line.
TEST_F(Legislacao, EnterEBaixoAvancamCimaVolta) {
  janela->BtnIncluir->click();
  ASSERT_TRUE(janela->NumInstr->hasFocus());
  QTest::keyClick(janela->NumInstr, Qt::Key_Return);
  EXPECT_TRUE(janela->ComboFuncao->hasFocus());
  QTest::keyClick(janela->ComboFuncao, Qt::Key_Down);
  EXPECT_TRUE(janela->ComboTipo->hasFocus());
  EXPECT_EQ(janela->ComboFuncao->currentIndex(), -1) << "the key moved the focus and chose nothing";
  QTest::keyClick(janela->ComboTipo, Qt::Key_Up);
  EXPECT_TRUE(janela->ComboFuncao->hasFocus());
  digita(janela->Ementa, QStringLiteral("Linha"));
  // Enter in Ementa moves on to NumRevog; the unchanged text below shows that no line break was
  // typed.
  QTest::keyClick(janela->Ementa, Qt::Key_Return);
  EXPECT_TRUE(janela->NumRevog->hasFocus());
  EXPECT_EQ(janela->Ementa->toPlainText(), QStringLiteral("Linha"));
  EXPECT_TRUE(emEdicao()) << "Enter pressed no button";
}

// The header is walked in visual order, skipping hidden sections, so both lists hold what the user
// sees, not the model's column order.
TEST_F(LegislacaoComUmaLinha, GradeMostraAsColunasNaOrdemComDatasFuncaoETipoCentralizados) {
  QHeaderView *titulos = janela->DBGrid1->horizontalHeader();
  const QAbstractItemModel *m = janela->DBGrid1->model();
  QStringList vistos;
  QList<Qt::Alignment> alinhamentos;
  for (int v = 0; v < titulos->count(); ++v) {
    // logicalIndex maps a visual position to its model column, so a moved column is read where it
    // is shown.
    const int c = titulos->logicalIndex(v);
    if (titulos->isSectionHidden(c)) continue;
    vistos << m->headerData(c, Qt::Horizontal).toString();
    // Only the horizontal part of the alignment is kept, so a vertical flag from the model does
    // not change the comparison.
    alinhamentos << (m->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask);
  }
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("Nº Instrum. Legal"), QStringLiteral("Data Public."),
                                 QStringLiteral("Função"), QStringLiteral("Ementa"), QStringLiteral("Tipo Instr."),
                                 QStringLiteral("Nº Legisl. Revog."), QStringLiteral("Data Legisl. Revog.")}));
  // The number stays where numbers go; the texts to the left.
  const Qt::Alignment centro = Qt::AlignHCenter, esquerda = Qt::AlignLeft, direita = Qt::AlignRight;
  EXPECT_EQ(alinhamentos, (QList<Qt::Alignment>{direita, centro, centro, esquerda, centro, esquerda, centro}));
}

// The database refuses the commit itself (a check that runs when the
// transaction commits).
class LegislacaoCommitRecusado : public Legislacao {
 protected:
  // Three rows, plus a trigger that raises E_PROTEGIDA at commit whenever row 20 is gone, so
  // deleting 20 gets through the DELETE and fails only at commit.
  LegislacaoCommitRecusado()
      : Legislacao({QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
                                   "VALUES (10, '2020-01-02', '2', 'Primeira', 'D')"),
                    QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
                                   "VALUES (20, '2020-01-02', '2', 'Protegida', 'D')"),
                    QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
                                   "VALUES (30, '2020-01-02', '2', 'Terceira', 'D')"),
                    QStringLiteral("CREATE EXCEPTION E_PROTEGIDA 'A lei 20 não pode sair'"),
                    QStringLiteral("CREATE TRIGGER TRG_PROTEGIDA ON TRANSACTION COMMIT AS BEGIN "
                                   "IF (NOT EXISTS (SELECT 1 FROM RPPS_LEGISLACAO WHERE NUM_INSTR_LEGAL = 20)) "
                                   "THEN EXCEPTION E_PROTEGIDA; END")}) {}
};

// After a delete whose commit fails, the row is back and still current, and no delete remains
// pending; the next edit of row 10 saves only that change, and 20 survives.
TEST_F(LegislacaoCommitRecusado, ExclusaoCujoCommitFalhaVoltaENaoFicaPendente) {
  // Row 1 is 20, the protected row, as the current-row check below confirms.
  clica(janela->DBGrid1, 1, 0);
  janela->BtnExcluir->click();  // answered Yes
  EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Deseja realmente Excluir o Registro?"),
                                            QStringLiteral("Erro ao Excluir o Registro!")}));
  auto *cds = janela->DM_RPPSLegislacao->CDSRPPSLegis;
  EXPECT_EQ(cds->ChangeCount(), 0) << "no delete left for the next save to apply";
  EXPECT_EQ(linhasNaGrade(), 3);
  EXPECT_EQ(cds->FieldByName(QStringLiteral("NUM_INSTR_LEGAL"))->AsInteger(), 20);

  // The next save stores its own row and deletes nothing.
  duploClique(janela->DBGrid1, 0);
  // The double click opened grid row 0, number 10, for editing, as the saved list below shows.
  ASSERT_TRUE(emEdicao());
  janela->Ementa->selectAll();
  digita(janela->Ementa, QStringLiteral("Primeira alterada"));
  dialogos.pedidos.clear();
  janela->BtnConfirma->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_INSTR_LEGAL || ' ' || EMENTA FROM RPPS_LEGISLACAO ORDER BY 1")),
            (QStringList{QStringLiteral("10 Primeira alterada"), QStringLiteral("20 Protegida"),
                         QStringLiteral("30 Terceira")}));
}
