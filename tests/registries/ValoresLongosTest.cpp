// Values stored longer than the registry declares their fields (the columns
// are wider, as in many users' databases): each window shows them whole, and
// saving a change of another field (or of the end of a memo) leaves them
// whole in the database; what the user types is still limited to the
// declared size.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "components/TPLUVDBGrid.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "registries/UGestores.h"
#include "registries/UOrgaoSIM.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;

namespace {

// Declared 40, 10 and 8 in the managers' registry; 80 and 40 in the bodies'
// registry; 60 the unit's name in the lookups and grids, 20 its court code;
// 200 the instrument's summary.
const QString kNome = u"MARIA JOSÉ DA CONCEIÇÃO ÁVILA – ŒUVRE € SÃO JOÃO DO PIAUÍ 1º"_s;  // 60
const QString kNomeacao = u"PORTARIA Nº 123/2022"_s;                                      // 20
const QString kCodlo = u"0102001001"_s;                                                   // 10
const QString kUnidade =
    u"SECRETARIA MUNICIPAL DE EDUCAÇÃO, CULTURA, ESPORTE E JUVENTUDE – FUNDO MUNICIPAL DE EDUCAÇÃO BÁSICA."_s;  // 100
const QString kEndereco = u"RUA DOM PEDRO II, Nº 1500 – SALA 3, EDIFÍCIO SÃO JOSÉ; "_s.repeated(5).left(255);
const QString kBairro = u"CONJUNTO HABITACIONAL PREFEITO JOSÉ FRANCISCO DE ASSUNÇÃO II"_s;  // 60
const QString kCodTce = u"UG-0102001-ÓRGÃO-EXEC-001"_s;                                     // 25
const QString kEmenta = u"Dispõe sobre o regime próprio – alíquotas, € e œ; "_s.repeated(5).left(230);

QString literal(const QString &texto) { return u"'"_s + texto + u"'"_s; }

// The unit's court code and the instrument's summary in columns wider than
// the program's own schema makes them, as a user's database may have them.
const QStringList kLinhas{
    u"ALTER TABLE TABUNIDADE ALTER COLUMN CODTCE TYPE VARCHAR(30)"_s,
    u"ALTER TABLE RPPS_LEGISLACAO ALTER COLUMN EMENTA TYPE VARCHAR(300)"_s,
    u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) VALUES (10, '2020-01-02', '2', "_s +
        literal(kEmenta) + u", 'D')"_s,
    u"INSERT INTO TABPODER (PODER, NOME, CODTCE) VALUES ('01', 'EXECUTIVO', '01')"_s,
    u"INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE) VALUES ('01', '02', 'GABINETE', '02')"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) VALUES ('01', '02', '01', "_s +
        literal(kUnidade) + u", "_s + literal(kCodlo) + u", "_s + literal(kCodTce) + u")"_s,
    u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO) VALUES ('01', '02', '02', 'SEM CÓDIGO', '0102002')"_s,
    u"INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"_s,
    u"INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, NOMEACAO) VALUES (1, "_s + literal(kCodlo) +
        u", '111', "_s + literal(kNome) + u", '1', "_s + literal(kNomeacao) + u")"_s,
    u"INSERT INTO TABEMPRESA (EMPRESA, NOME, PODER, ENDERECO, BAIRRO) VALUES (1, 'PREFEITURA', '01', "_s +
        literal(kEndereco) + u", "_s + literal(kBairro) + u")"_s,
};

class ValoresLongos : public BaseRegistro {
 protected:
  ValoresLongos() : BaseRegistro(kLinhas) {}

  template <class Janela>
  Janela *abre(Janela *nova) {
    janela.reset(nova);
    mostra(nova);
    return nova;
  }
  // The manager opened from the list and put in edit mode.
  TfrmGestores *alteraGestor() {
    auto *j = abre(new TfrmGestores);
    j->PG->setCurrentIndex(1);
    vorda::test::duploClique(j->GridLista, 0);
    QTest::mouseClick(j->BitAlterar, Qt::LeftButton);
    return j;
  }
  // The entity chosen in the list and put in edit mode.
  TfrmOrgaoSIM *alteraOrgao() {
    auto *j = abre(new TfrmOrgaoSIM);
    j->PagMan->setCurrentIndex(1);
    vorda::test::clica(j->GridLista, 0, 0);
    QTest::mouseClick(j->BtnAlterar, Qt::LeftButton);
    return j;
  }
  TFSIMUnidade *grade() { return abre(new TFSIMUnidade); }
  // The column of `titulo` in the link grid.
  static int coluna(TFrmGradeCodigos *j, const QString &titulo) {
    for (int c = 0; c < j->dsGrade->columnCount(); ++c)
      if (j->dsGrade->headerData(c, Qt::Horizontal).toString() == titulo) return c;
    ADD_FAILURE() << "no column " << titulo.toStdString();
    return 0;
  }
  static QString celula(TFrmGradeCodigos *j, int linha, const QString &titulo) {
    return j->dsGrade->data(j->dsGrade->index(linha, coluna(j, titulo))).toString();
  }
  // The editor a double click opens on a cell of the link grid.
  static QLineEdit *editaCelula(TFrmGradeCodigos *j, int linha, const QString &titulo) {
    j->Grade->setFocus();
    vorda::test::duploClique(j->Grade, linha, coluna(j, titulo));
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
  }
  // Types `texto` key by key (accented letters too) into whatever has the
  // focus, as the keyboard would.
  static void tecla(const QString &texto) {
    for (const QChar ch : texto)
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
  // Everything in `e` replaced by typing `texto`.
  static void substitui(QLineEdit *e, const QString &texto) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    tecla(texto);
  }

  std::unique_ptr<QWidget> janela;
};

}  // namespace

TEST_F(ValoresLongos, MostradosInteirosEGravadosInteirosQuandoOutroCampoMuda) {
  struct Caso {
    const char *nome;
    std::function<void()> alteraOutroCampo;  // shows the values, changes another field and saves
    QString leitura;
    QString gravado;
  };
  const Caso casos[] = {
      {"managers",
       [this] {
         TfrmGestores *j = alteraGestor();
         EXPECT_EQ(j->EdNome->text(), kNome);
         EXPECT_EQ(j->EdUnidGestora->text(), kCodlo);
         EXPECT_EQ(j->EdUnidade->text(), kUnidade);
         EXPECT_EQ(j->EdNomeacao->text(), kNomeacao);
         // Leaving the unit's edit looks its code up again.
         digita(j->EdNumExp, u"77/2022"_s);
         EXPECT_EQ(j->EdUnidade->text(), kUnidade);
         QTest::mouseClick(j->BitOk, Qt::LeftButton);
         EXPECT_FALSE(j->BitOk->isEnabled()) << "saved";
       },
       u"SELECT NOME, CODLO, NOMEACAO, NUMEXP FROM KORVI_GEST"_s,
       kNome + u"|"_s + kCodlo + u"|"_s + kNomeacao + u"|77/2022"_s},
      {"bodies",
       [this] {
         TfrmOrgaoSIM *j = alteraOrgao();
         EXPECT_EQ(j->edEndereco->text(), kEndereco);
         EXPECT_EQ(j->edBairro->text(), kBairro);
         digita(j->edEmail, u"pm@municipio.br"_s);
         QTest::mouseClick(j->BtnOk, Qt::LeftButton);
         EXPECT_FALSE(j->BtnOk->isEnabled()) << "saved";
       },
       u"SELECT ENDERECO, BAIRRO, EMAIL_EMPRESA FROM TABEMPRESA"_s,
       kEndereco + u"|"_s + kBairro + u"|pm@municipio.br"_s},
      {"units' link grid",
       [this] {
         TFSIMUnidade *j = grade();
         EXPECT_EQ(celula(j, 0, u"NOME"_s), kUnidade);
         EXPECT_EQ(celula(j, 0, u"UG TCM"_s), kCodTce);
         // The code shortened by one character: the editor opens with all of it.
         QLineEdit *editor = editaCelula(j, 0, u"UG TCM"_s);
         ASSERT_TRUE(editor) << "no editor opened";
         EXPECT_EQ(editor->text(), kCodTce);
         QTest::keyClick(editor, Qt::Key_End);
         QTest::keyClick(editor, Qt::Key_Backspace);
         QTest::keyClick(editor, Qt::Key_Return);
         QTest::mouseClick(j->BtnOk, Qt::LeftButton);
         EXPECT_EQ(dialogos.textos(), QStringList{u"Alteração Salva Com Sucesso!"_s});
       },
       u"SELECT CODTCE, NOME FROM TABUNIDADE WHERE UNIDADE = '01'"_s, kCodTce.chopped(1) + u"|"_s + kUnidade},
      {"legislation's memo",
       [this] {
         auto *j = abre(new TFrmRPPSLegislacao);
         vorda::test::clica(j->DBGrid1, 0, 0);
         QTest::mouseClick(j->BtnAlterar, Qt::LeftButton);
         EXPECT_EQ(j->Ementa->toPlainText(), kEmenta);
         j->Ementa->setFocus();
         QTest::keyClick(j->Ementa, Qt::Key_End, Qt::ControlModifier);
         QTest::keyClick(j->Ementa, Qt::Key_Period);
         QTest::mouseClick(j->BtnConfirma, Qt::LeftButton);
         EXPECT_EQ(dialogos.textos(), QStringList{u"Registro Gravado com Sucesso!"_s});
       },
       u"SELECT EMENTA FROM RPPS_LEGISLACAO"_s, kEmenta + u"."_s},
  };
  ASSERT_EQ(kEndereco.size(), 255);
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    dialogos.pedidos.clear();
    c.alteraOutroCampo();
    EXPECT_EQ(linhas(c.leitura), QStringList{c.gravado});
    janela.reset();
  }
}

TEST_F(ValoresLongos, ODigitadoSegueLimitadoAoTamanhoDeclarado) {
  const QString longo = u"ÁÉÍÓÚ–Œ€ÇÃ"_s.repeated(30);
  struct Caso {
    const char *nome;
    std::function<QLineEdit *()> edit;  // opens its window and gives the edit
    int tamanho;
  };
  const Caso casos[] = {
      {"manager's name", [this] { return alteraGestor()->EdNome; }, 40},
      {"manager's appointment", [this] { return alteraGestor()->EdNomeacao; }, 10},
      {"body's address", [this] { return alteraOrgao()->edEndereco; }, 80},
      {"body's district", [this] { return alteraOrgao()->edBairro; }, 40},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    QLineEdit *e = c.edit();
    substitui(e, longo);
    EXPECT_EQ(e->text(), longo.left(c.tamanho));
    janela.reset();
  }

  // A grid cell without a code: 20 characters, though its column takes 30.
  TFSIMUnidade *j = grade();
  j->Grade->setFocus();
  j->Grade->setCurrentIndex(j->dsGrade->index(1, coluna(j, u"UG TCM"_s)));
  tecla(longo.left(30));
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_TRUE(editor) << "no editor opened";
  EXPECT_EQ(editor->text(), longo.left(20));
}
