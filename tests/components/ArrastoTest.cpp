// A selection dragged off a memo onto an edit or a memo through the
// platform's own drag: the source deletes what it sent once the target
// answers that it moved. The offscreen platform ends every drag at once, so
// the tests run themselves again under X on a virtual display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <functional>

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
#include "tests/support/SobX.h"

using vorda::comp::EditTextoLigado;
using vorda::comp::MemoTextoLigado;
using vorda::test::JanelaTeste;

namespace {

// Presses at `de` of `origem`, on its selection, and drags it to `para` of
// `destino`, where it lets go. The drag runs its own event loop from the
// move that starts it; the pointer goes on and lets go from inside that
// loop, through the window, as the system delivers it. It passes over its
// starting point first: the X drag ignores a first position that lies in the
// area the previous drag's target answered for, where the edit of the
// previous case may have stood.
void Arrasta(QWidget *origem, QPoint de, QWidget *destino, QPoint para) {
  QWindow *janela = destino->window()->windowHandle();
  const QPoint inicio = origem->mapTo(destino->window(), de);
  const QPoint alvo = destino->mapTo(destino->window(), para);
  QTest::mousePress(origem, Qt::LeftButton, {}, de);
  QTimer::singleShot(0, destino, [janela, inicio, alvo] {
    QTest::mouseMove(janela, inicio);
    QTest::mouseMove(janela, alvo);
    QTest::mouseRelease(janela, Qt::LeftButton, {}, alvo);
  });
  QTest::mouseMove(origem, de + QPoint(QApplication::startDragDistance() + 20, 0));
}

// Selects `palavra` of the memo's text and drags it from its middle onto
// `ponto` of `destino`.
void ArrastaPalavra(MemoTextoLigado *memo, const QString &palavra, QWidget *destino, QPoint ponto) {
  const int inicio = int(memo->toPlainText().indexOf(palavra));
  ASSERT_GE(inicio, 0) << palavra.toStdString();
  QTextCursor selecao(memo->document());
  selecao.setPosition(inicio);
  selecao.setPosition(inicio + int(palavra.size()), QTextCursor::KeepAnchor);
  memo->setTextCursor(selecao);
  QTextCursor meio(memo->document());
  meio.setPosition(inicio + int(palavra.size()) / 2);
  Arrasta(memo->viewport(), memo->cursorRect(meio).center(), destino, ponto);
}

// A word dragged off a description onto a field with room for less of it:
// what fits arrives, and the description keeps the whole word.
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
    ArrastaPalavra(memo, QStringLiteral("APLICAÇÃO"), edit, QPoint(edit->width() - 4, edit->height() / 2));
    EXPECT_EQ(edit->text(), QStringLiteral("CONTAAPLIC"));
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
// its place (its lines joined); one that arrives cut, or not at all, stays
// whole in the description it came from.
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
  enum class Onde { Inicio, Fim };
  struct Caso {
    const char *nome;
    std::function<QLineEdit *()> cria;
    QString descricao, palavra;
    Onde onde;
    QString texto, descricaoDepois;
  };
  const Caso casos[] = {
      {"digits past the end of a date: refused", [&] { return data(QDate(2023, 12, 31)); }, kDescricao,
       QStringLiteral("98765"), Onde::Fim, QStringLiteral("31/12/2023"), kDescricao},
      {"letters onto an empty date: refused", [&] { return data(QVariant()); }, kDescricao, QStringLiteral("ação"),
       Onde::Inicio, QStringLiteral("//"), kDescricao},
      {"digits onto an empty date, cut by its mask: copied", [&] { return data(QVariant()); }, kDescricao,
       QStringLiteral("98765"), Onde::Inicio, QStringLiteral("98/76/5"), kDescricao},
      {"a date onto an empty date: moved", [&] { return data(QVariant()); }, QStringLiteral("Término em 12/05/2023."),
       QStringLiteral("12/05/2023"), Onde::Inicio, QStringLiteral("12/05/2023"), QStringLiteral("Término em .")},
      {"letters onto a number: refused", numero, kDescricao, QStringLiteral("ação"), Onde::Fim,
       QStringLiteral("1500,00"), kDescricao},
      {"letters onto a time: refused", hora, kDescricao, QStringLiteral("ação"), Onde::Inicio,
       QStringLiteral("08:30:00"), kDescricao},
      {"letters onto an integer: refused", inteiro, kDescricao, QStringLiteral("ação"), Onde::Fim, QStringLiteral("42"),
       kDescricao},
      {"a word onto a plain edit with room for part of it: copied", [&] { return simples(6); }, kDescricao,
       QStringLiteral("ação"), Onde::Fim, QStringLiteral("OBRAaç"), kDescricao},
      {"a word onto a plain edit with room for it: moved", [&] { return simples(20); }, kDescricao,
       QStringLiteral("ação"), Onde::Fim, QStringLiteral("OBRAação"), QStringLiteral("Reforma da praça 98765  2023")},
      {"two lines onto a path: joined and moved", caminho, QStringLiteral("Pasta:\n/folha\n/2023/"),
       QStringLiteral("/folha\n/2023/"), Onde::Fim, QStringLiteral("/dados/folha/2023/"), QStringLiteral("Pasta:\n")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    JanelaTeste janela;
    auto *memo = janela.adiciona(new MemoTextoLigado);
    QLineEdit *edit = janela.adiciona(c.cria());
    memo->setTexto(c.descricao);
    janela.mostra();
    janela.foca(memo);
    const int x = c.onde == Onde::Inicio ? 6 : edit->width() - 6 - edit->textMargins().right();
    ArrastaPalavra(memo, c.palavra, edit, QPoint(x, edit->height() / 2));
    EXPECT_EQ(memo->toPlainText(), c.descricaoDepois);
    EXPECT_EQ(edit->text(), c.texto);
  }
}

}  // namespace
