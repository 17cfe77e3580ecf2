// The per-diem payments driven as a user would on a real database: the
// liquidation lookup, the reason cut to its column, and the saves the
// database or the registry refuse.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "components/TEvDBDateEdit.h"
#include "components/TEvDateEdit.h"
#include "components/TPLUVDBGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "registries/LocalizaLiquidacao.h"
#include "registries/UCadDiarias.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::QuandoModal;

namespace {

// Two liquidations of a per-diem commitment (element 14), the second with
// its per-diem already; one liquidation of another element.
const QStringList kLinhas{
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'JOAO PEDRO', '536.702.148-44', '01')"_s,
    u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'PAPELARIA', '11.222.333/0001-81', '05')"_s,
    u"INSERT INTO DESPES (PKEMP, CODIF, NEMPG, VADEM, ELEMENTO) VALUES (10, 1, 100, 300, '14')"_s,
    u"INSERT INTO DESPES (PKEMP, CODIF, NEMPG, VADEM, ELEMENTO) VALUES (11, 2, 101, 500, '30')"_s,
    u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '2022-03-10', 200)"_s,
    u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 2, '2022-03-20', 100)"_s,
    u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (11, 1, '2022-03-11', 500)"_s,
    u"INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, NOME) VALUES (10, 2, '001/2022', 'JOAO PEDRO')"_s,
};

class Diarias : public BaseRegistro {
 protected:
  Diarias() : BaseRegistro(kLinhas) {
    janela = std::make_unique<TFrmCadDiarias>();
    mostra(janela.get());
  }
  bool emEdicao() const { return janela->BitOk->isEnabled(); }
  void preenche(QLineEdit *e, const QString &texto) {
    e->clear();
    digita(e, texto);
  }
  std::unique_ptr<TFrmCadDiarias> janela;
};

}  // namespace

TEST_F(Diarias, PesquisaListaSoDiariasEPreencheOCPFEmDigitosMotivoCortado) {
  EXPECT_EQ(janela->pnMsg->text(), u".: 1 Registros encontrados."_s);
  EXPECT_EQ(janela->PaginasDados->currentIndex(), 0) << "the agent's tab in front";
  janela->BitInserir->click();
  ASSERT_TRUE(emEdicao());
  EXPECT_EQ(janela->PG->currentIndex(), 0);
  QList<int> linhasVistas;
  QuandoModal<TFrmPesquisaLiquidacao>([&linhasVistas](TFrmPesquisaLiquidacao *d) {
    linhasVistas << d->Lista->RecordCount();
    QTest::keyClicks(d->edNome, u"O'B"_s);
    d->BtnPesquisar->click();
    linhasVistas << d->Lista->RecordCount();
    // Longer than the name column: still a search.
    d->edNome->setText(QString(120, u'%'));
    d->BtnPesquisar->click();
    linhasVistas << d->Lista->RecordCount();
    d->edNome->clear();
    QTest::keyClicks(d->edEmpenho, u"100"_s);
    // The dates as the calendar or a typed date leaves them (an offscreen
    // dialog never takes the focus their mask needs).
    d->evDTINI->setDateText(u"01/03/2022"_s);
    d->BtnPesquisar->click();
    linhasVistas << d->Lista->RecordCount();  // a range with one date is ignored
    d->evDTFIM->setDateText(u"15/03/2022"_s);
    d->BtnPesquisar->click();
    linhasVistas << d->Lista->RecordCount();
    d->btnOk->click();
  });
  janela->BtnEntidade->click();
  EXPECT_EQ(linhasVistas, (QList<int>{2, 0, 2, 2, 1}));
  EXPECT_EQ(janela->EdPkemp->text(), u"10"_s);
  EXPECT_EQ(janela->DBEdit2->text(), u"1"_s);
  EXPECT_EQ(janela->EdNome->text(), u"JOAO PEDRO"_s);
  EXPECT_EQ(janela->EdCPF->text(), u"53670214844"_s);

  QString motivo;
  for (int i = 0; i < 30; ++i) motivo += u"viagem %1 "_s.arg(i % 10);  // 300 characters
  digita(janela->MemoMotivo, motivo);
  janela->BitOk->click();
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  EXPECT_FALSE(emEdicao());
  EXPECT_EQ(linhas(u"SELECT MOTIVO, CPF, NOME FROM KORVI_DIARIA WHERE PKEMP = 10 AND NUMSUB = 1"_s),
            QStringList{motivo.left(255) + u"|53670214844|JOAO PEDRO"_s});
  EXPECT_EQ(janela->pnMsg->text(), u".: 2 Registros encontrados."_s);
}

// "&Alterar" on the list edits the per diem the list shows: turning the page
// either way, the window's opening on the list included, reads the list's
// current row into the detail.
TEST_F(Diarias, AlterarNaListaEditaALinhaAtual) {
  ASSERT_EQ(janela->PG->currentIndex(), 1) << "opens on the list";
  for (const char *passo : {"opened", "after an insert given up"}) {
    SCOPED_TRACE(passo);
    janela->BitAlterar->click();
    ASSERT_TRUE(emEdicao());
    EXPECT_EQ(janela->PG->currentIndex(), 0);
    EXPECT_EQ(janela->DbEdit1->text(), u"001/2022"_s);
    EXPECT_EQ(QApplication::focusWidget(), janela->DbEdit1);
    janela->BitCancelar->click();
    // The insert leaves the detail empty; back on the list it is read again.
    janela->BitInserir->click();
    janela->BitCancelar->click();
    janela->PG->setCurrentIndex(1);
  }

  // Another per diem listed after it; the user moves to it.
  outroUsuario(u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 3, '2022-03-25', 50)"_s);
  outroUsuario(u"INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, NOME) VALUES (10, 3, '003/2022', 'JOAO')"_s);
  preenche(janela->EdPesquisar, u"JOAO"_s);
  janela->BtnPesquisar->click();
  ASSERT_EQ(janela->pnMsg->text(), u".: 2 Registros encontrados."_s);
  janela->GridLista->setCurrentIndex(janela->dsLista->index(1, 0));
  janela->BitAlterar->click();
  ASSERT_TRUE(emEdicao());
  EXPECT_EQ(janela->DbEdit1->text(), u"003/2022"_s);
}

// Enter walks on from "Data da Chegada" over the tabs of the detail and
// the page they show, as from any control, up to the save button.
TEST_F(Diarias, EnterDaChegadaPassaPelasAbasAteOOk) {
  QTest::mouseClick(janela->BitAlterar, Qt::LeftButton);
  ASSERT_TRUE(emEdicao());
  QTest::mouseClick(janela->EdDtChegada, Qt::LeftButton);
  QStringList passos;
  for (int i = 0; i < 40 && !qobject_cast<QAbstractButton *>(QApplication::focusWidget()); ++i) {
    QWidget *w = QApplication::focusWidget();
    passos << (qobject_cast<QTabBar *>(w) ? u"QTabBar"_s : w->objectName());
    QTest::keyClick(w, Qt::Key_Return);
  }
  EXPECT_EQ(passos, (QStringList{u"EdDtChegada"_s, u"QTabBar"_s, u"EdMatricula"_s, u"EdNome"_s, u"EdCPF"_s}));
  EXPECT_EQ(QApplication::focusWidget(), janela->BitOk);
  EXPECT_EQ(dialogos.textos(), QStringList());
}

TEST_F(Diarias, SegundaDiariaDaMesmaLiquidacaoRecusada) {
  janela->BitInserir->click();
  preenche(janela->EdPkemp, u"10"_s);
  preenche(janela->DBEdit2, u"2"_s);
  preenche(janela->DbEdit1, u"002/2022"_s);  // leaves the instalment: the liquidation exists
  EXPECT_TRUE(dialogos.pedidos.isEmpty());
  janela->BitOk->click();
  ASSERT_EQ(dialogos.pedidos.size(), 1);
  EXPECT_TRUE(dialogos.pedidos[0].texto.startsWith(u"Atenção!!! \r\rViolação de Chave Primária! Registro já Existe"_s))
      << dialogos.pedidos[0].texto.toStdString();
  EXPECT_TRUE(emEdicao()) << "the user's values stay";
  EXPECT_EQ(janela->DbEdit1->text(), u"002/2022"_s);
  EXPECT_EQ(linhas(u"SELECT PORTARIA FROM KORVI_DIARIA WHERE PKEMP = 10"_s), QStringList{u"001/2022"_s});
  janela->BitCancelar->click();
  EXPECT_FALSE(emEdicao());
}

TEST_F(Diarias, SemLiquidacaoQueExistaNaoGrava) {
  const QString falta = u"Obrigatório informar os dados da liquidação!"_s;
  janela->BitInserir->click();
  janela->BitOk->click();
  EXPECT_EQ(dialogos.textos(), QStringList{falta});
  EXPECT_TRUE(emEdicao());

  // An instalment left blank says so; one that is not found opens the lookup.
  dialogos.pedidos.clear();
  preenche(janela->EdPkemp, u"99"_s);
  preenche(janela->DBEdit2, QString());
  preenche(janela->DbEdit1, u"X"_s);
  QApplication::processEvents();
  EXPECT_EQ(dialogos.textos(), QStringList{falta});
  int pesquisas = 0;
  QuandoModal<TFrmPesquisaLiquidacao>([&pesquisas](TFrmPesquisaLiquidacao *d) {
    ++pesquisas;
    d->btnVoltar->click();
  });
  preenche(janela->DBEdit2, u"1"_s);
  preenche(janela->DbEdit1, u"Y"_s);
  QApplication::processEvents();
  EXPECT_EQ(pesquisas, 1);

  dialogos.pedidos.clear();
  janela->BitOk->click();
  EXPECT_EQ(dialogos.textos(), QStringList{falta});
  EXPECT_EQ(linhas(u"SELECT PKEMP, NUMSUB FROM KORVI_DIARIA"_s), QStringList{u"10|2"_s});
}
