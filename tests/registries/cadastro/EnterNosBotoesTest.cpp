// The keyboard user's Enter: on a registry window's button reached by Tab it
// presses that button (save, cancel, the link grid's OK), while in an edit
// of the panel it still only moves the focus to the next control. A key held
// down presses once and answers no box that opened while it was down; a key
// struck again answers it, wherever the release of the stroke before went.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>

#include "components/TPLUVDBGrid.h"
#include "platform/ui/Widgets.h"
#include "registries/LocalizaUnidade.h"
#include "registries/UGestores.h"
#include "registries/cadastro/UPesquisar.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/rpps/URPPSComite.h"
#include "registries/rpps/URPPSConselho.h"
#include "registries/rpps/URPPSInvestimento.h"
#include "registries/rpps/URPPSLegislacao.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Interacao.h"
#include "tests/support/Printers.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/SobX.h"
#include "tests/support/TeclaSegura.h"
#include "tests/support/TecladoX.h"

using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;
using vorda::test::mostra;
using vorda::test::Repeticao;
using vorda::test::SeguraTecla;
using vorda::test::TecladoX;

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

// Clicks into `campo`, selects all of it and types `texto` over it.
void Reescreve(QWidget *campo, const QString &texto) {
  QTest::mouseClick(campo, Qt::LeftButton);
  QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(campo, texto);
}

Janela Investimentos() {
  auto *j = new TFrmRPPSInvestimento;
  return {std::unique_ptr<QDialog>(j),
          [j] {
            QTest::mouseClick(j->BtnAlterar, Qt::LeftButton);
            Reescreve(j->Descricao, u"IMA-B 5"_s);
          },
          [j] { return !j->BtnIncluir->isEnabled(); }, u"ComboAloca"_s};
}

Janela Gestores() {
  auto *j = new TfrmGestores;
  return {std::unique_ptr<QDialog>(j),
          [j] {
            vorda::test::duploClique(j->GridLista, 0);
            QTest::mouseClick(j->BitAlterar, Qt::LeftButton);
            Reescreve(j->ControleNomeado(u"EdNome"_s), u"ANA MARIA"_s);
          },
          [j] { return j->BitOk->isEnabled(); }, u"EdCPF"_s};
}

Janela Legislacao() {
  auto *j = new TFrmRPPSLegislacao;
  return {std::unique_ptr<QDialog>(j),
          [j] {
            QTest::mouseClick(j->BtnAlterar, Qt::LeftButton);
            Reescreve(j->Ementa, u"Reestrutura o RPPS"_s);
          },
          [j] { return !j->BtnIncluir->isEnabled(); },
          {}};
}

class EnterNosBotoes : public BaseRegistro {
 protected:
  EnterNosBotoes() : BaseRegistro(kLinhas) {}
};

// Two rows in each table a repeated "Sim" would empty.
class TeclaSegurada : public BaseRegistro {
 protected:
  TeclaSegurada()
      : BaseRegistro(kLinhas + QStringList{
                                   u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE) VALUES (5, 1)"_s,
                                   u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE) VALUES (7, 1)"_s,
                                   u"INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE) VALUES (6, 1)"_s,
                                   u"INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE) VALUES (8, 1)"_s,
                                   u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
                                   "VALUES (10, '2020-01-02', '2', 'Cria', 'D')"_s,
                                   u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO) "
                                   "VALUES (11, '2021-01-02', '2', 'Extingue', 'D')"_s,
                                   u"INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, "
                                   "DATA_REF, DESCR_INVEST, ALOCACAO, VALOR_APLIC) VALUES (2, 1, '000101', "
                                   "'11.222.333/0001-81', '2022-03-31', 'IRF-M', '101', 20)"_s,
                               }) {}
};

// The program's own message boxes instead of the recorder: the keys must
// reach their buttons.
struct CaixasDeVerdade {
  CaixasDeVerdade() : antes(vorda::ui::Dialogos::instala(nullptr)) {}
  ~CaixasDeVerdade() { vorda::ui::Dialogos::instala(antes); }
  vorda::ui::Dialogos *antes;
};

const QString kPergunta = u"Deseja realmente Excluir o Registro?"_s;

// The same rows, on X: the keys come from the server, as a keyboard's.
class TeclaNoX : public TeclaSegurada {};

// A modal window as the test names it: a box by its text, a dialog by its
// class.
QString Descricao(QWidget *modal) {
  if (auto *caixa = qobject_cast<QMessageBox *>(modal)) return caixa->text();
  return QString::fromLatin1(modal->metaObject()->className());
}

// Closes what a key left open, as Escape would.
void Fecha(QWidget *modal) {
  if (auto *dialogo = qobject_cast<QDialog *>(modal)) dialogo->reject();
  else modal->close();
}

// What a tap of Enter opened, and whether a tap `intervaloMs` after it
// answered that.
struct Resposta {
  QString aberta;  // empty: nothing modal opened
  bool respondida = false;
};

// Taps Enter where the X focus is, and taps it again `intervaloMs` after
// the first tap once that opened a modal window: a quick tap, whose release
// reaches the server before the new window has the focus, and a user who
// then reads and answers. Whatever the second tap leaves open is closed.
Resposta BateEResponde(TecladoX &teclado, int intervaloMs = 800) {
  auto r = std::make_shared<Resposta>();
  auto fim = std::make_shared<bool>(false);
  QTimer vigia;
  QElapsedTimer relogio;
  relogio.start();
  QObject::connect(&vigia, &QTimer::timeout, [r, fim, &vigia, relogio, intervaloMs, &teclado] {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow()) {
      if (relogio.elapsed() > 5000) {
        vigia.stop();
        *fim = true;
      }
      return;
    }
    // From the modal window's own loop.
    vigia.stop();
    r->aberta = Descricao(modal);
    const QPointer<QWidget> janela = modal;
    QTest::qWait(int(std::max<qint64>(0, intervaloMs - relogio.elapsed())));
    teclado.bate(Qt::Key_Return);
    r->respondida = QTest::qWaitFor([janela] { return !janela || !janela->isVisible(); }, 2000);
    if (janela && janela->isVisible()) Fecha(janela);
    *fim = true;
  });
  vigia.start(5);
  teclado.bate(Qt::Key_Return);
  if (!QTest::qWaitFor([fim] { return *fim; }, 15000)) ADD_FAILURE() << "the taps never ended";
  return *r;
}

template <class T>
std::unique_ptr<QDialog> Abre() {
  return std::make_unique<T>();
}

// A window of type T shown, then readied by `prepara`.
template <class T, class Prepara>
std::function<std::unique_ptr<QDialog>()> Mostrada(Prepara prepara) {
  return [prepara] {
    auto j = std::make_unique<T>();
    mostra(j.get());
    prepara(j.get());
    return std::unique_ptr<QDialog>(std::move(j));
  };
}

// The modal window that opens within 2 s, noted and closed from its own
// loop; empty when none opened.
QString FechaAQueAbrir() {
  QString aberta;
  bool fim = false;
  QTimer vigia;
  QElapsedTimer relogio;
  relogio.start();
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget *modal = QApplication::activeModalWidget()) {
      aberta = Descricao(modal);
      Fecha(modal);
    } else if (relogio.elapsed() < 2000) {
      return;
    }
    vigia.stop();
    fim = true;
  });
  vigia.start(20);
  if (!QTest::qWaitFor([&fim] { return fim; }, 5000)) ADD_FAILURE() << "what opened never closed";
  return aberta;
}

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
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Janela j = c.janela();
    mostra(j.dialogo.get());
    j.edita();
    ASSERT_TRUE(j.emEdicao());
    QWidget *editado = QApplication::focusWidget();
    dialogos.pedidos.clear();
    auto *botao = j.dialogo->findChild<QAbstractButton *>(QString::fromLatin1(c.botao));
    ASSERT_EQ(vorda::test::enterAteUmBotao(), botao) << "Enter moves on to the save button";
    EXPECT_TRUE(vorda::test::focoDeTeclado(botao));
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_TRUE(j.emEdicao()) << "nothing pressed yet";

    QTest::mouseClick(editado, Qt::LeftButton);
    ASSERT_TRUE(TabAte(botao));
    EXPECT_TRUE(vorda::test::focoDeTeclado(botao)) << "as by Tab";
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

TEST_F(TeclaSegurada, TeclaSeguradaNoExcluirNaoRespondeAPergunta) {
  struct Caso {
    const char *nome;
    std::function<std::unique_ptr<QDialog>()> janela;
    QString contagem;
  };
  const Caso casos[] = {
      {"comitê", Abre<TFrmRPPSComite>, u"SELECT COUNT(*) FROM RPPS_COMITE"_s},
      {"legislação", Abre<TFrmRPPSLegislacao>, u"SELECT COUNT(*) FROM RPPS_LEGISLACAO"_s},
      {"conselho", Abre<TFrmRPPSConselho>, u"SELECT COUNT(*) FROM RPPS_CONSELHO"_s},
      {"investimentos", Abre<TFrmRPPSInvestimento>, u"SELECT COUNT(*) FROM RPPS_INVESTIMENTO"_s},
  };
  CaixasDeVerdade caixas;
  for (const Caso &c : casos)
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space})
      for (const Repeticao modo : {Repeticao::SoPressoes, Repeticao::SolturaEPressao}) {
        SCOPED_TRACE(testing::Message() << c.nome << ", " << (tecla == Qt::Key_Space ? "espaço" : "Enter")
                                        << (modo == Repeticao::SoPressoes ? ", só pressões" : ", com solturas"));
        auto janela = c.janela();
        mostra(janela.get());
        ASSERT_TRUE(TabAte(janela->findChild<QWidget *>(u"BtnExcluir"_s)));
        // The question comes once and waits for a key pressed after it.
        EXPECT_EQ(SeguraTecla(tecla, modo), QStringList{kPergunta});
        EXPECT_EQ(linhas(c.contagem), QStringList{u"2"_s});
        EXPECT_TRUE(janela->isVisible());
      }
}

TEST_F(TeclaSegurada, TeclaSeguradaNoOkOuConfirmarGravaUmaVez) {
  struct Caso {
    const char *nome;
    std::function<Janela()> janela;
    const char *botao;
    QStringList abertas;  // the boxes still open when the key comes up
    QString leitura;
    QStringList gravado;
  };
  const Caso casos[] = {
      {"gestores, Ok", Gestores, "BitOk", {}, kGestor, {u"ANA MARIA"_s}},
      {"legislação, Confirmar",
       Legislacao,
       "BtnConfirma",
       {u"Registro Gravado com Sucesso!"_s},
       u"SELECT NUM_INSTR_LEGAL, EMENTA FROM RPPS_LEGISLACAO ORDER BY 1"_s,
       {u"10|Reestrutura o RPPS"_s, u"11|Extingue"_s}},
      {"investimentos, Confirmar",
       Investimentos,
       "BtnConfirma",
       {u"Registro Gravado com Sucesso!"_s},
       u"SELECT DESCR_INVEST FROM RPPS_INVESTIMENTO ORDER BY COD_INVEST"_s,
       {u"IMA-B 5"_s, u"IRF-M"_s}},
  };
  CaixasDeVerdade caixas;
  for (const Caso &c : casos)
    for (const Repeticao modo : {Repeticao::SoPressoes, Repeticao::SolturaEPressao}) {
      SCOPED_TRACE(testing::Message() << c.nome
                                      << (modo == Repeticao::SoPressoes ? ", só pressões" : ", com solturas"));
      Janela j = c.janela();
      mostra(j.dialogo.get());
      j.edita();
      ASSERT_TRUE(j.emEdicao());
      ASSERT_TRUE(TabAte(j.dialogo->findChild<QWidget *>(QString::fromLatin1(c.botao))));
      EXPECT_EQ(SeguraTecla(Qt::Key_Return, modo), c.abertas);
      EXPECT_EQ(linhas(c.leitura), c.gravado);
      EXPECT_FALSE(j.emEdicao());
      EXPECT_TRUE(j.dialogo->isVisible());
    }
}

// A key struck once on "Excluir" asks once, and the question takes the next
// stroke of that key: its "Sim" deletes one row.
TEST_F(TeclaSegurada, TeclaBatidaNoExcluirPerguntaEANovaBatidaExclui) {
  CaixasDeVerdade caixas;
  TFrmRPPSComite janela;
  const QStringList restantes[] = {{u"1"_s}, {u"0"_s}};
  int i = 0;
  for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(tecla == Qt::Key_Space ? "espaço" : "Enter");
    // The window has the focus again once the question closed.
    mostra(&janela);
    ASSERT_TRUE(TabAte(janela.BtnExcluir));
    QStringList perguntas;
    vorda::test::QuandoModal<QMessageBox>([&perguntas, tecla](QMessageBox *box) {
      perguntas << box->text();
      if (!QTest::qWaitFor([box] { return box->isActiveWindow(); }) ||
          !box->isAncestorOf(QApplication::focusWidget())) {
        ADD_FAILURE() << "the question never took the focus";
        box->reject();
        return;
      }
      // Enter asks on the way down: it comes up in the question.
      if (tecla == Qt::Key_Return) QTest::keyRelease(QApplication::focusWidget(), tecla);
      QTest::keyClick(QApplication::focusWidget(), tecla);
      // A box the key left open would wait for ever.
      if (box->isVisible()) {
        ADD_FAILURE() << "the new stroke left the question open";
        box->reject();
      }
    });
    // Space asks on the way up.
    QTest::keyPress(janela.BtnExcluir, tecla);
    if (tecla == Qt::Key_Space) QTest::keyRelease(janela.BtnExcluir, tecla);
    EXPECT_EQ(perguntas, QStringList{kPergunta});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM RPPS_COMITE"_s), restantes[i++]);
  }
}

// A tap opens a box, a lookup or a window, and a tap 0.8 s later answers it:
// the first tap's release went to the window the new one blocks, which never
// sees it, and the second is a fresh key all the same.
TEST_F(TeclaNoX, NovaBatidaRespondeOQueABatidaAnteriorAbriu) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    // Shows the window with the focus where the first tap goes.
    std::function<std::unique_ptr<QDialog>()> prepara;
    QString aberta;
  };
  const QString salva = u"Alteração Salva Com Sucesso!"_s;
  const auto focoNoOk = [](auto *j) { j->BtnOk->setFocus(Qt::TabFocusReason); };
  const Caso casos[] = {
      {"códigos para órgãos, OK", Mostrada<TFSIMPoder>(focoNoOk), salva},
      {"contas bancárias, OK", Mostrada<TFRMCCorrente>(focoNoOk), salva},
      {"gestores, unidade que não há", Mostrada<TfrmGestores>([](TfrmGestores *j) {
         QTest::mouseClick(j->BitInserir, Qt::LeftButton);
         BaseRegistro::digita(j->EdUnidGestora, u"9999"_s);
       }),
       u"Código Não Localizado..."_s},
      {"gestores, pesquisa de unidades", Mostrada<TfrmGestores>([](TfrmGestores *j) {
         QTest::mouseClick(j->BitInserir, Qt::LeftButton);
         j->BtnOK->setFocus(Qt::TabFocusReason);
       }),
       u"TFrmPesquisaUnidade"_s},
      {"legislação, Confirmar",
       [] {
         Janela j = Legislacao();
         mostra(j.dialogo.get());
         j.edita();
         j.dialogo->findChild<QWidget *>(u"BtnConfirma"_s)->setFocus(Qt::TabFocusReason);
         return std::move(j.dialogo);
       },
       u"Registro Gravado com Sucesso!"_s},
      {"comitê, entidade que não há", Mostrada<TFrmRPPSComite>([](TFrmRPPSComite *j) {
         QTest::mouseClick(j->BtnIncluir, Qt::LeftButton);
         BaseRegistro::digita(j->CodEnt, u"99"_s);
       }),
       u"TFrmPesquisar"_s},
  };
  CaixasDeVerdade caixas;
  TecladoX teclado;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    auto janela = c.prepara();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const Resposta r = BateEResponde(teclado);
    EXPECT_EQ(r.aberta, c.aberta);
    EXPECT_TRUE(r.respondida) << "the fresh tap was taken for a repeat";
    EXPECT_TRUE(janela->isVisible());
  }
}

// A key held down until another program took the focus, and let go there,
// is up: back in the program, the next tap of it is a fresh key. It answers
// the box the hold opened, or presses the button it was held on.
TEST_F(TeclaNoX, BatidaDepoisDeSoltarNoutroProgramaEhNova) {
  if (!vorda::test::SoNoX()) return;
  struct Caso {
    const char *nome;
    Qt::Key tecla;
    // Shows the window with the focus where the key goes down.
    std::function<std::unique_ptr<QDialog>()> prepara;
    QStringList vistas;  // the boxes the hold and the tap opened
    QString leitura;
    QStringList lido;  // what the database holds at the end
  };
  const QString salva = u"Alteração Salva Com Sucesso!"_s;
  const QString codigo = u"SELECT CODTCE FROM TABPODER"_s;
  const QString leis = u"SELECT COUNT(*) FROM RPPS_LEGISLACAO"_s;
  const auto focoNoOk = [](auto *j) { j->BtnOk->setFocus(Qt::TabFocusReason); };
  const auto focoNoExcluir = [](auto *j) { j->BtnExcluir->setFocus(Qt::TabFocusReason); };
  const Caso casos[] = {
      // The press saves and opens the box; the tap closes it.
      {"órgãos, OK, Enter", Qt::Key_Return, Mostrada<TFSIMPoder>(focoNoOk), {salva}, codigo, {u"01"_s}},
      // The button that Space held down lost it with the focus, and the
      // tap presses it; or, where the toolkit took a repeat's release for
      // the key's, the hold pressed it once and the tap closes the box.
      {"órgãos, OK, espaço", Qt::Key_Space, Mostrada<TFSIMPoder>(focoNoOk), {salva}, codigo, {u"01"_s}},
      // The press asks; the tap's "Sim" deletes one row.
      {"legislação, Excluir, Enter",
       Qt::Key_Return,
       Mostrada<TFrmRPPSLegislacao>(focoNoExcluir),
       {kPergunta},
       leis,
       {u"1"_s}},
  };
  CaixasDeVerdade caixas;
  TecladoX teclado;
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    auto janela = c.prepara();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    QStringList vistas;
    bool fim = false;
    // The key goes down once the window has the focus, and is held 1 s;
    // what follows runs from whichever loop runs then: a box's own, once the
    // press opened one.
    const auto temFoco = [] {
      QWidget *ativa = QApplication::activeWindow();
      QWidget *modal = QApplication::activeModalWidget();
      return ativa && (!modal || modal == ativa);
    };
    std::function<void()> segurada;
    QTimer::singleShot(300, [&] {
      if (!QTest::qWaitFor(temFoco, 5000)) ADD_FAILURE() << "the window never took the focus";
      teclado.desce(c.tecla);
      QTimer::singleShot(1000, segurada);
    });
    segurada = [&] {
      QTest::qWaitFor(temFoco, 3000);
      const QPointer<QWidget> ativa = QApplication::activeWindow();
      if (!ativa) {
        ADD_FAILURE() << "no window of the program had the focus";
        fim = true;
        return;
      }
      if (auto *modal = QApplication::activeModalWidget()) vistas << Descricao(modal);
      {
        vorda::test::OutroProgramaX outro;
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeWindow(); }, 3000));
        teclado.sobe(c.tecla);
        QTest::qWait(300);
        outro.devolveFoco(ativa->winId());
        EXPECT_TRUE(QTest::qWaitForWindowActive(ativa));
      }
      QTest::qWait(300);
      const QPointer<QWidget> modal = QApplication::activeModalWidget();
      teclado.bate(c.tecla);
      if (modal) {
        EXPECT_TRUE(QTest::qWaitFor([modal] { return !modal || !modal->isVisible(); }, 2000))
            << "the tap was taken for a repeat";
        if (modal && modal->isVisible()) Fecha(modal);
      } else {
        const QString aberta = FechaAQueAbrir();
        EXPECT_FALSE(aberta.isEmpty()) << "the tap was taken for a repeat";
        if (!aberta.isEmpty()) vistas << aberta;
      }
      fim = true;
    };
    ASSERT_TRUE(QTest::qWaitFor([&fim] { return fim; }, 20000));
    EXPECT_EQ(vistas, c.vistas);
    EXPECT_EQ(linhas(c.leitura), c.lido);
    EXPECT_TRUE(janela->isVisible());
  }
}

// Held down for 2 s with the server repeating it, Enter or Space on
// "Excluir" asks once and leaves the question for a key pressed after it.
TEST_F(TeclaNoX, TeclaSeguradaNoExcluirNaoRespondeAPergunta) {
  if (!vorda::test::SoNoX()) return;
  CaixasDeVerdade caixas;
  TecladoX teclado;
  for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(tecla == Qt::Key_Space ? "espaço" : "Enter");
    TFrmRPPSComite janela;
    mostra(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.BtnExcluir->setFocus(Qt::TabFocusReason);
    QStringList abertas;
    bool fim = false;
    teclado.desce(tecla);
    QTimer::singleShot(2000, [&] {
      teclado.sobe(tecla);
      // What is open once the key is up, seen from inside it.
      QTimer::singleShot(300, [&] {
        while (QWidget *modal = QApplication::activeModalWidget()) {
          abertas << Descricao(modal);
          Fecha(modal);
          QTest::qWait(50);
          if (abertas.size() > 5) break;
        }
        fim = true;
      });
    });
    ASSERT_TRUE(QTest::qWaitFor([&fim] { return fim; }, 10000));
    EXPECT_EQ(abertas, QStringList{kPergunta});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM RPPS_COMITE"_s), QStringList{u"2"_s});
  }
}
