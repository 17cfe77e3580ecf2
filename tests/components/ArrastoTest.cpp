// A selection dragged off a memo onto the bound edit or memo through the
// platform's own drag: the source deletes what it sent once the target
// answers that it moved. The offscreen platform ends every drag at once, so
// the test runs itself again under X on a virtual display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include "components/EditTextoLigado.h"
#include "components/MemoTextoLigado.h"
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
// loop, through the window, as the system delivers it.
void Arrasta(QWidget *origem, QPoint de, QWidget *destino, QPoint para) {
  QWindow *janela = destino->window()->windowHandle();
  const QPoint alvo = destino->mapTo(destino->window(), para);
  QTest::mousePress(origem, Qt::LeftButton, {}, de);
  QTimer::singleShot(0, destino, [janela, alvo] {
    QTest::mouseMove(janela, alvo);
    QTest::mouseRelease(janela, Qt::LeftButton, {}, alvo);
  });
  QTest::mouseMove(origem, de + QPoint(QApplication::startDragDistance() + 20, 0));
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
    QTextCursor palavra(memo->document());
    palavra.setPosition(9, QTextCursor::KeepAnchor);
    memo->setTextCursor(palavra);
    QTextCursor meio(memo->document());
    meio.setPosition(4);
    Arrasta(memo->viewport(), memo->cursorRect(meio).center(), edit, QPoint(edit->width() - 4, edit->height() / 2));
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
    QTextCursor palavra(origem->document());
    palavra.setPosition(7, QTextCursor::KeepAnchor);
    origem->setTextCursor(palavra);
    QTextCursor meio(origem->document());
    meio.setPosition(3);
    Arrasta(origem->viewport(), origem->cursorRect(meio).center(), memo->viewport(),
            QPoint(memo->viewport()->width() - 4, memo->cursorRect().center().y()));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("OBRAREFORM"));
    EXPECT_EQ(origem->toPlainText(), QStringLiteral("REFORMA DA PRAÇA"));
  }
}

}  // namespace
