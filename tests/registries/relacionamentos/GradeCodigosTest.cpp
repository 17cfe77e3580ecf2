// The four court-code link grids, driven as a user does: the rows each
// lists, the columns that take typing, the colours of the code cells, a code
// typed and saved, a save refused because another user changed the same
// code meanwhile, a cleared unit code stored as NULL, and F2 on the bank
// accounts.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/ui/Widgets.h"
#include "registries/LocalizaUnidade.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Power 03 has only an extra-budget record, so the powers' grid leaves it
// out. The second row of every grid has no code; the council's bank account
// has two of its three codes.
const QStringList kLinhas{
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'PODER EXECUTIVO', '01')"),
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('02', 'PODER LEGISLATIVO', NULL)"),
    QStringLiteral("INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('03', 'PODER SEM DOTAÇÃO', '03')"),
    QStringLiteral(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE DO PREFEITO', '02')"),
    QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('02', '01', 'CÂMARA MUNICIPAL', '  ')"),
    QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) "
                   "VALUES ('01', '02', '01', 'GABINETE', '0102001', '0001', 12, '1993-03-10')"),
    QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                   "VALUES ('02', '01', '01', 'CÂMARA', '0201001', NULL)"),
    QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
    QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 2, '02', '01', '01', 'N')"),
    QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, EXTRA) VALUES (3, 1, '03', 'S')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, PODER) VALUES (1, 'PREFEITURA', '01')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, PODER) VALUES (2, 'CÂMARA', '02')"),
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, DTLAN, SALDOINICIAL, BALCO, RECUR, "
                   "ORGAO_TCE, UNIDADE_TCE, COD_RELACIONAMENTO_TCE) VALUES ('000101', 1, '001', '1234-5', "
                   "'2022-01-01', 1500.5, '111110201', 'FPM', '02', '01', 1)"),
    QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, DTLAN, SALDOINICIAL, BALCO, RECUR, "
                   "ORGAO_TCE, UNIDADE_TCE, COD_RELACIONAMENTO_TCE) VALUES ('000201', 2, '001', '2345-6', "
                   "'2022-01-01', 0, '111110201', 'DUODÉCIMO', '01', NULL, 2)")};

const QColor kVerde = CorBGR(12639424), kVermelho = CorBGR(8421631);

class GradeCodigos : public BaseRegistro {
 protected:
  GradeCodigos() : BaseRegistro(kLinhas) {}

  void abre(TFrmGradeCodigos *nova) {
    janela.reset(nova);
    mostra(janela.get());
  }
  int coluna(const QString &titulo) const {
    auto *m = janela->dsGrade;
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->headerData(c, Qt::Horizontal).toString() == titulo) return c;
    ADD_FAILURE() << "no column " << titulo.toStdString();
    return -1;
  }
  QStringList coluna(const QString &titulo, int) const {
    QStringList r;
    auto *m = janela->dsGrade;
    for (int i = 0; i < m->rowCount(); ++i) r << m->data(m->index(i, coluna(titulo))).toString();
    return r;
  }
  QStringList editaveis() const {
    QStringList r;
    auto *m = janela->dsGrade;
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->flags(m->index(0, c)) & Qt::ItemIsEditable) r << m->headerData(c, Qt::Horizontal).toString();
    return r;
  }
  // Types into a cell as a user does: the cell is made current, the keys
  // start the editor, Enter ends it.
  void digitaNaCelula(int linha, const QString &titulo, const QString &texto) {
    auto *g = janela->Grade;
    g->setFocus();
    g->setCurrentIndex(janela->dsGrade->index(linha, coluna(titulo)));
    // Each key goes where the focus is: the first one opens the editor.
    for (const QChar ch : texto) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit *>(editor)) << "no editor opened";
    QTest::keyClick(editor, Qt::Key_Return);
  }

  std::unique_ptr<TFrmGradeCodigos> janela;
};

struct Caso {
  const char *nome;
  std::function<TFrmGradeCodigos *()> cria;
  QString colunaChave;
  QStringList chaves;     // the key column, row by row
  QStringList editaveis;  // titles of the columns that take typing
  QString colunaCodigo;   // a code column, typed into on the second row
  QString digitado;
  QString leitura;  // reads the saved code of the second row
  QString gravado;
  QString doOutro;  // another user's change to that same code
  QString falha;
};

}  // namespace

TEST_F(GradeCodigos, CadaVarianteListaEditaPintaGravaERecusaOQueOutroMudou) {
  const Caso casos[] = {
      {"poderes",
       [] { return new TFSIMPoder; },
       QStringLiteral("OR"),
       {QStringLiteral("01"), QStringLiteral("02")},
       {QStringLiteral("OR  TCM")},
       QStringLiteral("OR  TCM"),
       QStringLiteral("02"),
       QStringLiteral("SELECT CODTCE FROM TABPODER WHERE PODER = '02'"),
       QStringLiteral("02"),
       QStringLiteral("UPDATE TABPODER SET CODTCE = '77' WHERE PODER = '02'"),
       QStringLiteral("Ocorreram erros e a operação foi cancelada")},
      {"orgaos",
       [] { return new TFSIMUOrcamentaria; },
       QStringLiteral("UO"),
       {QStringLiteral("02"), QStringLiteral("01")},
       {QStringLiteral("UO  TCM")},
       QStringLiteral("UO  TCM"),
       QStringLiteral("01"),
       QStringLiteral("SELECT CODTCE FROM TABORGAO WHERE PODER = '02'"),
       QStringLiteral("01"),
       QStringLiteral("UPDATE TABORGAO SET CODTCE = '77' WHERE PODER = '02'"),
       QStringLiteral("Ocorreram Erros! Operação Cancelada!")},
      {"unidades",
       [] { return new TFSIMUnidade; },
       QStringLiteral("OR"),
       {QStringLiteral("02"), QStringLiteral("01")},
       {QStringLiteral("UG TCM"), QStringLiteral(" Nº LEI"), QStringLiteral(" DATA LEI")},
       QStringLiteral("UG TCM"),
       QStringLiteral("0099"),
       QStringLiteral("SELECT CODTCE FROM TABUNIDADE WHERE PODER = '02'"),
       QStringLiteral("0099"),
       QStringLiteral("UPDATE TABUNIDADE SET CODTCE = '77' WHERE PODER = '02'"),
       QStringLiteral("Ocorreram erros! Operação cancelada!")},
      {"contas",
       [] { return new TFRMCCorrente; },
       QStringLiteral("CONTA"),
       {QStringLiteral("000101"), QStringLiteral("000201")},
       {QStringLiteral("OR"), QStringLiteral("UO"), QStringLiteral("COD. TCE")},
       QStringLiteral("UO"),
       QStringLiteral("01"),
       QStringLiteral("SELECT UNIDADE_TCE FROM DESCON WHERE CONTA = '000201'"),
       QStringLiteral("01"),
       QStringLiteral("UPDATE DESCON SET UNIDADE_TCE = '77' WHERE CONTA = '000201'"),
       QStringLiteral("Operação cancelada, ocorreram erros!")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    dialogos.pedidos.clear();
    abre(c.cria());
    EXPECT_EQ(coluna(c.colunaChave, 0), c.chaves);
    EXPECT_EQ(editaveis(), c.editaveis);
    if (std::string(c.nome) == "contas") {
      QStringList titulos;
      for (int col = 0; col < janela->dsGrade->columnCount(); ++col)
        titulos << janela->dsGrade->headerData(col, Qt::Horizontal).toString();
      EXPECT_EQ(titulos.join(QLatin1Char(',')),
                QStringLiteral("OR,UO,COD. TCE,BANCO,AGENCIA,CONTA,DTLAN,SALDOINICIAL,BALCO,DESCRICAO,EMP,ENTIDADE"));
    }
    const int cod = coluna(c.colunaCodigo);
    EXPECT_EQ(janela->CorCelula(0, cod, false), kVerde);
    EXPECT_EQ(janela->CorCelula(1, cod, false), kVermelho);
    // The other cells alternate by record number.
    const int outra = coluna(c.colunaChave);
    EXPECT_EQ(janela->CorCelula(0, outra, false), CorBGR(12966618));
    EXPECT_EQ(janela->CorCelula(1, outra, false), CorBGR(16251385));

    digitaNaCelula(1, c.colunaCodigo, c.digitado);
    janela->BtnOk->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});
    EXPECT_EQ(linhas(c.leitura), QStringList{c.gravado});
    EXPECT_EQ(janela->CorCelula(1, cod, false), kVerde);
    EXPECT_EQ(janela->Modulo()->Cds()->ChangeCount(), 0);

    // Another user changes the same code before this one's next save.
    dialogos.pedidos.clear();
    digitaNaCelula(1, c.colunaCodigo, QStringLiteral("05"));
    outroUsuario(c.doOutro);
    janela->BtnOk->click();
    EXPECT_EQ(dialogos.textos(), QStringList{c.falha});
    EXPECT_EQ(linhas(c.leitura), QStringList{QStringLiteral("77")});
    EXPECT_EQ(janela->Modulo()->Cds()->ChangeCount(), 1) << "the refused change stays pending";
    EXPECT_EQ(coluna(c.colunaCodigo, 0).value(1).trimmed(), QStringLiteral("05"));
    janela.reset();
  }
}

TEST_F(GradeCodigos, NenhumaLinhaNovaNemAbaixoDaUltima) {
  abre(new TFSIMPoder);
  auto *g = janela->Grade;
  g->setFocus();
  g->setCurrentIndex(janela->dsGrade->index(1, 0));
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_THROW(janela->Modulo()->Cds()->Append(), vorda::data::Abort);
  EXPECT_EQ(janela->dsGrade->rowCount(), 2);
  janela->BtnOk->click();
  EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM TABPODER")), QStringList{QStringLiteral("3")});
}

TEST_F(GradeCodigos, CodigoDeUnidadeApagadoGravaNulo) {
  abre(new TFSIMUnidade);
  auto *g = janela->Grade;
  g->setFocus();
  const QModelIndex celula = janela->dsGrade->index(0, coluna(QStringLiteral("UG TCM")));
  g->setCurrentIndex(celula);
  g->edit(celula);
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClick(editor, Qt::Key_Return);
  // Moving on posts the row out of view.
  g->setCurrentIndex(janela->dsGrade->index(1, 0));
  g->scrollToBottom();
  janela->BtnOk->click();
  EXPECT_EQ(linhas(QStringLiteral("SELECT CODTCE FROM TABUNIDADE WHERE PODER = '01'")),
            QStringList{QStringLiteral("NULL")});
  EXPECT_EQ(janela->CorCelula(0, celula.column(), false), kVermelho);
}

TEST_F(GradeCodigos, F2NasContasPreencheOrgaoEUnidadeDaUnidadeEscolhida) {
  abre(new TFRMCCorrente);
  auto *g = janela->Grade;
  g->setFocus();
  g->setCurrentIndex(janela->dsGrade->index(1, 0));
  QuandoModal<TFrmPesquisaUnidade>([](TFrmPesquisaUnidade *p) {
    p->Grade->setCurrentIndex(p->Grade->model()->index(1, 0));  // 02 / 01, the council's unit
    p->btnOk->click();
  });
  QTest::keyClick(g, Qt::Key_F2);
  // The unit's accounting organ and unit.
  EXPECT_EQ(coluna(QStringLiteral("OR"), 0), (QStringList{QStringLiteral("02"), QStringLiteral("01")}));
  EXPECT_EQ(coluna(QStringLiteral("UO"), 0), (QStringList{QStringLiteral("01"), QStringLiteral("01")}));
  EXPECT_EQ(janela->CorCelula(1, coluna(QStringLiteral("COD. TCE")), false), kVerde);

  // A cancelled lookup changes nothing.
  QuandoModal<TFrmPesquisaUnidade>([](TFrmPesquisaUnidade *p) { p->btnVoltar->click(); });
  QTest::keyClick(g, Qt::Key_F2);
  janela->BtnOk->click();
  EXPECT_EQ(linhas(QStringLiteral("SELECT ORGAO_TCE, UNIDADE_TCE FROM DESCON ORDER BY CONTA")),
            (QStringList{QStringLiteral("02|01"), QStringLiteral("01|01")}));
}

// A click on the cell that is already current, then a key at once: the key
// starts the edit and is the cell's first character, whatever the time
// between them (a code column of text, and one of numbers).
TEST_F(GradeCodigos, TeclaLogoAposCliqueNaCelulaAtualComecaAEdicao) {
  struct CasoClique {
    const char *nome;
    std::function<TFrmGradeCodigos *()> cria;
    QString titulo;
    QString leitura;
  };
  const CasoClique casos[] = {
      {"unidades", [] { return new TFSIMUnidade; }, QStringLiteral("UG TCM"),
       QStringLiteral("SELECT CODTCE FROM TABUNIDADE WHERE PODER = '01'")},
      {"contas", [] { return new TFRMCCorrente; }, QStringLiteral("COD. TCE"),
       QStringLiteral("SELECT COD_RELACIONAMENTO_TCE FROM DESCON WHERE CONTA = '000101'")},
  };
  for (const CasoClique &c : casos) {
    SCOPED_TRACE(c.nome);
    dialogos.pedidos.clear();
    abre(c.cria());
    auto *g = janela->Grade;
    const int col = coluna(c.titulo);
    // The first click makes the cell current; the second clicks the current cell.
    vorda::test::clica(g, 0, col);
    ASSERT_EQ(g->currentIndex(), janela->dsGrade->index(0, col));
    vorda::test::clica(g, 0, col);
    QTest::keyClick(QApplication::focusWidget(), '7');
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor) << "the key opened no editor";
    EXPECT_EQ(editor->text(), QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    janela->BtnOk->click();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});
    EXPECT_EQ(linhas(c.leitura), QStringList{QStringLiteral("7")});
    janela.reset();
  }
}
