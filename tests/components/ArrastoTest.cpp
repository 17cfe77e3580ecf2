// A selection dragged off a memo onto an edit or a memo through the
// platform's own drag: the source deletes what it sent once the target
// answers that it moved. The offscreen platform ends every drag at once, so
// the tests run themselves again under X on a virtual display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <vector>

#include "components/CampoLocal.h"
#include "components/EditTextoLigado.h"
#include "components/MemoTextoLigado.h"
#include "components/TEvDBDateEdit.h"
#include "components/TEvDBNumEdit.h"
#include "components/TEvDBTimeEdit.h"
#include "components/TEvEditBtn.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/ValidadorCampo.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"
#include "tests/support/MouseX.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"

using vorda::comp::EditTextoLigado;
using vorda::comp::MemoTextoLigado;
using vorda::test::ConfereTexto;
using vorda::test::DesfazDuasRefazDuas;
using vorda::test::JanelaTeste;
using vorda::test::MouseX;
using vorda::test::TecladoX;

namespace {

// Selects `palavra` of the memo's text and drags it, with the server's own
// pointer, from its middle onto `ponto` of `destino`, where it lets go.
void ArrastaPalavra(MemoTextoLigado *memo, const QString &palavra, QWidget *destino, QPoint ponto) {
  const int inicio = int(memo->toPlainText().indexOf(palavra));
  ASSERT_GE(inicio, 0) << palavra.toStdString();
  QTextCursor selecao(memo->document());
  selecao.setPosition(inicio);
  selecao.setPosition(inicio + int(palavra.size()), QTextCursor::KeepAnchor);
  memo->setTextCursor(selecao);
  QTextCursor meio(memo->document());
  meio.setPosition(inicio + int(palavra.size()) / 2);
  MouseX mouse;
  mouse.arrasta(memo->viewport()->mapToGlobal(memo->cursorRect(meio).center()), destino->mapToGlobal(ponto));
  // The whole gesture is queued: it has ended once the button is up.
  QTest::qWait(200);
  (void)QTest::qWaitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, 5000);
  QTest::qWait(100);
}

// Where on `edit` a drop puts the caret at `posicao` of its text: kFim past
// its end, kCursor at its caret.
constexpr int kFim = -1;
constexpr int kCursor = -2;
QPoint Ponto(QLineEdit *edit, int posicao) {
  const int y = edit->height() / 2;
  if (posicao == kFim) return {edit->width() - 6 - edit->textMargins().right(), y};
  if (posicao != kCursor) edit->setCursorPosition(posicao);
  return {edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), y};
}

// A word dragged off a description onto a field with room for less of it:
// the edit, a single line, takes all or nothing, and the description keeps
// the whole word; a memo takes what fits.
TEST(Arrasto, SoltarQueNaoCabeInteiroDeixaAOrigemInteira) {
  if (!vorda::test::SoNoX()) return;
  {
    SCOPED_TRACE("from the memo onto the edit");
    JanelaTeste janela;
    auto *memo = janela.adiciona(new MemoTextoLigado);
    auto *edit = janela.adiciona(new EditTextoLigado(10));
    memo->setTexto(QStringLiteral("APLICAÇÃO FINANCEIRA"));
    edit->setTexto(QStringLiteral("CONTA"));
    janela.mostra();
    ArrastaPalavra(memo, QStringLiteral("APLICAÇÃO"), edit, Ponto(edit, kFim));
    EXPECT_EQ(edit->text(), QStringLiteral("CONTA"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("APLICAÇÃO FINANCEIRA"));
  }
  {
    SCOPED_TRACE("from a memo onto a memo");
    JanelaTeste janela;
    auto *origem = janela.adiciona(new MemoTextoLigado);
    auto *memo = janela.adiciona(new MemoTextoLigado(10));
    origem->setTexto(QStringLiteral("REFORMA DA PRAÇA"));
    memo->setTexto(QStringLiteral("OBRA"));
    janela.mostra();
    ArrastaPalavra(origem, QStringLiteral("REFORMA"), memo->viewport(),
                   QPoint(memo->viewport()->width() - 4, memo->cursorRect().center().y()));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("OBRAREFORM"));
    EXPECT_EQ(origem->toPlainText(), QStringLiteral("REFORMA DA PRAÇA"));
  }
}

// Every kind of single-line edit: a dragged text that arrives whole leaves
// its place (its lines joined); one that the edit would take only part of,
// or none of, changes nothing and stays whole in the description it came
// from.
TEST(Arrasto, SoltarNumEditQueNaoTomaTudoDeixaAOrigemInteira) {
  if (!vorda::test::SoNoX()) return;
  const QString kDescricao = QStringLiteral("Reforma da praça 98765 ação 2023");
  const auto data = [](const QVariant &valor) {
    auto *e = new TEvDBDateEdit;
    e->CampoProprio()->Carrega(valor);
    return static_cast<QLineEdit *>(e);
  };
  const auto numero = [] {
    auto *e = new TEvDBNumEdit;
    e->CampoProprio()->Carrega(1500.0);
    return static_cast<QLineEdit *>(e);
  };
  const auto hora = [] {
    auto *e = new TEvDBTimeEdit;
    e->CampoProprio()->Carrega(QTime(8, 30));
    return static_cast<QLineEdit *>(e);
  };
  const auto inteiro = [] {
    auto *e = new EditTextoLigado(11);
    e->setValidator(new ValidadorCampo(false, ValidadorCampo::Tipo::Inteiro, e));
    e->setTexto(QStringLiteral("42"));
    return static_cast<QLineEdit *>(e);
  };
  const auto simples = [](int maximo) {
    auto *e = new TEdit(QStringLiteral("OBRA"));
    e->setMaxLength(maximo);
    return static_cast<QLineEdit *>(e);
  };
  const auto caminho = [] {
    auto *e = new TEvEditBtn;
    e->setText(QStringLiteral("/dados"));
    return static_cast<QLineEdit *>(e);
  };
  struct Caso {
    const char *nome;
    std::function<QLineEdit *()> cria;
    QString descricao, palavra;
    int posicao;
    QString texto, descricaoDepois;
  };
  const Caso casos[] = {
      {"digits past the end of a date: refused", [&] { return data(QDate(2023, 12, 31)); }, kDescricao,
       QStringLiteral("98765"), kFim, QStringLiteral("31/12/2023"), kDescricao},
      {"letters onto an empty date: refused", [&] { return data(QVariant()); }, kDescricao, QStringLiteral("ação"), 0,
       QStringLiteral("//"), kDescricao},
      {"digits onto an empty date, cut by its mask: refused", [&] { return data(QVariant()); }, kDescricao,
       QStringLiteral("98765"), 0, QStringLiteral("//"), kDescricao},
      {"a year onto the day of a date: refused", [&] { return data(QDate(2022, 12, 15)); }, kDescricao,
       QStringLiteral("2023"), 0, QStringLiteral("15/12/2022"), kDescricao},
      {"digits onto the month of a date: refused", [&] { return data(QDate(2022, 12, 15)); }, kDescricao,
       QStringLiteral("98765"), 3, QStringLiteral("15/12/2022"), kDescricao},
      {"a year onto the year of a date: moved", [&] { return data(QDate(2022, 12, 15)); }, QStringLiteral("Prazo 2023"),
       QStringLiteral("2023"), 6, QStringLiteral("15/12/2023"), QStringLiteral("Prazo ")},
      {"a date onto an empty date: moved", [&] { return data(QVariant()); }, QStringLiteral("Término em 12/05/2023."),
       QStringLiteral("12/05/2023"), 0, QStringLiteral("12/05/2023"), QStringLiteral("Término em .")},
      {"letters onto a number: refused", numero, kDescricao, QStringLiteral("ação"), kFim, QStringLiteral("1500,00"),
       kDescricao},
      {"letters onto a time: refused", hora, kDescricao, QStringLiteral("ação"), 0, QStringLiteral("08:30:00"),
       kDescricao},
      {"letters onto an integer: refused", inteiro, kDescricao, QStringLiteral("ação"), kFim, QStringLiteral("42"),
       kDescricao},
      {"a word onto a plain edit with room for part of it: refused", [&] { return simples(6); }, kDescricao,
       QStringLiteral("ação"), kFim, QStringLiteral("OBRA"), kDescricao},
      {"a word onto a plain edit with room for it: moved", [&] { return simples(20); }, kDescricao,
       QStringLiteral("ação"), kFim, QStringLiteral("OBRAação"), QStringLiteral("Reforma da praça 98765  2023")},
      {"two lines onto a path: joined and moved", caminho, QStringLiteral("Pasta:\n/folha\n/2023/"),
       QStringLiteral("/folha\n/2023/"), kFim, QStringLiteral("/dados/folha/2023/"), QStringLiteral("Pasta:\n")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    JanelaTeste janela;
    auto *memo = janela.adiciona(new MemoTextoLigado);
    QLineEdit *edit = janela.adiciona(c.cria());
    memo->setTexto(c.descricao);
    janela.mostra();
    janela.foca(memo);
    ArrastaPalavra(memo, c.palavra, edit, Ponto(edit, c.posicao));
    EXPECT_EQ(memo->toPlainText(), c.descricaoDepois);
    EXPECT_EQ(edit->text(), c.texto);
  }
}

// Typing, a drop, Ctrl+Z twice and Ctrl+Shift+Z twice, with the server's own
// keys and pointer: a drop that goes in is one step and the typing before it
// another; one that is refused leaves the undo history as it was.
TEST(Arrasto, SoltadoEhUmPassoDoDesfazer) {
  if (!vorda::test::SoNoX()) return;
  TecladoX teclado;
  const auto ligado = [](int maximo) {
    auto *e = new EditTextoLigado(maximo);
    e->setValidator(new ValidadorCampo(true, ValidadorCampo::Tipo::Texto, e));
    e->setTexto(QStringLiteral("CONTA"));
    return static_cast<QLineEdit *>(e);
  };
  const auto telefone = [] {
    auto *e = new TMaskEdit;
    e->setInputMask(QStringLiteral("(99)0000-0000;_"));
    return static_cast<QLineEdit *>(e);
  };
  struct Caso {
    const char *nome;
    std::function<QLineEdit *()> cria;
    // The keys pressed first: End or Home, then what is typed.
    std::vector<Qt::Key> teclas;
    QString descricao, palavra;
    // Shown at first, after the typing, after the drop (the typing's when
    // the drop is refused).
    QString antes, digitado, depois;
  };
  const Caso casos[] = {
      {"a word onto a plain edit: moved",
       [] { return static_cast<QLineEdit *>(new TEdit(QStringLiteral("OBRA"))); },
       {Qt::Key_End, Qt::Key_1, Qt::Key_2},
       QStringLiteral("Reforma da praça"),
       QStringLiteral("praça"),
       QStringLiteral("OBRA"),
       QStringLiteral("OBRA12"),
       QStringLiteral("OBRA12praça")},
      {"a word onto an upper-case edit: moved",
       [&] { return ligado(20); },
       {Qt::Key_End, Qt::Key_A, Qt::Key_B},
       QStringLiteral("Reforma da praça"),
       QStringLiteral("praça"),
       QStringLiteral("CONTA"),
       QStringLiteral("CONTAAB"),
       QStringLiteral("CONTAABPRAÇA")},
      {"a word onto an upper-case edit with room for part of it: refused",
       [&] { return ligado(10); },
       {Qt::Key_End, Qt::Key_A, Qt::Key_B},
       QStringLiteral("Reforma da praça"),
       QStringLiteral("Reforma"),
       QStringLiteral("CONTA"),
       QStringLiteral("CONTAAB"),
       QStringLiteral("CONTAAB")},
      {"digits onto a masked edit: moved",
       telefone,
       {Qt::Key_Home, Qt::Key_8},
       QStringLiteral("Fone 5)3214"),
       QStringLiteral("5)3214"),
       QStringLiteral("()-"),
       QStringLiteral("(8)-"),
       QStringLiteral("(85)3214-")},
      {"digits onto a masked edit, split by it: refused",
       telefone,
       {Qt::Key_Home, Qt::Key_8, Qt::Key_5},
       QStringLiteral("Fone 32145"),
       QStringLiteral("32145"),
       QStringLiteral("()-"),
       QStringLiteral("(85)-"),
       QStringLiteral("(85)-")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    JanelaTeste janela;
    auto *memo = janela.adiciona(new MemoTextoLigado);
    QLineEdit *edit = janela.adiciona(c.cria());
    memo->setTexto(c.descricao);
    janela.mostra();
    janela.foca(edit);
    for (Qt::Key tecla : c.teclas) teclado.bate(tecla);
    ConfereTexto(edit, c.digitado);
    ArrastaPalavra(memo, c.palavra, edit, Ponto(edit, kCursor));
    ConfereTexto(edit, c.depois);
    const bool entrou = c.depois != c.digitado;
    QString descricao = c.descricao;
    if (entrou) descricao.remove(c.palavra);
    EXPECT_EQ(memo->toPlainText(), descricao);
    janela.foca(edit);
    DesfazDuasRefazDuas(teclado, edit, {entrou ? c.digitado : c.antes, c.antes, c.digitado, c.depois});
  }
}

}  // namespace
