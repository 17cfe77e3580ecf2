#pragma once
// Acting as a user on widgets: showing a window, clicking cells of a grid,
// turning the mouse wheel, pressing Enter from field to field, pasting
// through an edit's context menu, striking real keys on X and following the
// focus they move.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOption>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <string>
#include <vector>

#include "tests/support/TecladoX.h"

namespace vorda::test {

// Shows `janela` and waits until it is active.
inline void mostra(QWidget *janela) {
  janela->show();
  janela->activateWindow();
  (void)QTest::qWaitForWindowActive(janela);
}

// What a user's double click sends at `ponto` of the grid: a click, then the
// double click.
inline void duploClique(QAbstractItemView *grade, const QPoint &ponto) {
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto);
  QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, ponto);
}

// The middle of a cell of the grid.
inline QPoint centro(const QAbstractItemView *grade, int linha, int coluna) {
  return grade->visualRect(grade->model()->index(linha, coluna)).center();
}

inline void duploClique(QAbstractItemView *grade, int linha, int coluna = 0) {
  duploClique(grade, centro(grade, linha, coluna));
}

inline void clica(QAbstractItemView *grade, int linha, int coluna) {
  QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centro(grade, linha, coluna));
}

// Turns the mouse wheel over the middle of `w` by `passos` notches (up when
// positive), as the window system delivers it: to the window, which hands it
// to the widget under the pointer and gives the focus to one that takes it
// by the wheel.
inline void rodaRoda(QWidget *w, int passos) {
  QWidget *janela = w->window();
  const QPoint ponto = w->mapTo(janela, w->rect().center());
  QWheelEvent roda(ponto, janela->mapToGlobal(ponto), QPoint(), QPoint(0, 120 * passos), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&roda);
  qApp->notify(janela->windowHandle(), &roda);
}

// Presses Enter where the focus is until a button has it (40 presses at the
// most); that button, or null.
inline QAbstractButton *enterAteUmBotao() {
  for (int i = 0; i < 40 && !qobject_cast<QAbstractButton *>(QApplication::focusWidget()); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  return qobject_cast<QAbstractButton *>(QApplication::focusWidget());
}

// Whether the style is told that `w` has the keyboard's focus, as after a
// Tab: its focus frame shows.
inline bool focoDeTeclado(const QWidget *w) {
  QStyleOption opcao;
  opcao.initFrom(w);
  return opcao.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

// `texto` put on the clipboard, then a right click on the edit and a click
// on "Paste" of the context menu that pops up.
inline void ColaPeloMenu(QLineEdit *w, const QString &texto) {
  QApplication::clipboard()->setText(texto);
  // Through the window, as the system delivers a click: the press pops the
  // menu up.
  QWindow *janela = w->window()->windowHandle();
  const QPoint ponto = w->mapTo(w->window(), QPoint(w->width() / 2, w->height() / 2));
  QTest::mousePress(janela, Qt::RightButton, {}, ponto);
  QTest::mouseRelease(janela, Qt::RightButton, {}, ponto);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu popped up";
  // The toolkit's own translation of its menu's "Paste".
  const QString colar = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction *acao : menu->actions()) {
    if (acao->text().section(u'\t', 0, 0) != colar) continue;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
    return;
  }
  ADD_FAILURE() << "the context menu has no " << colar.toStdString();
  menu->close();
}

// The focused widget, as a failure message names it: its class, its name
// and a button's text.
inline std::string nomeDoFoco() {
  const QWidget *w = QApplication::focusWidget();
  if (!w) return "(nada)";
  QString texto = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName();
  if (const auto *b = qobject_cast<const QAbstractButton *>(w)) texto += QLatin1Char(' ') + b->text();
  return texto.toStdString();
}

// Strikes each of `teclas` on X, as a person types: the next once the one
// before has been taken.
inline void digita(TecladoX &teclado, const std::vector<Qt::Key> &teclas, int pausaMs = 120) {
  for (const Qt::Key tecla : teclas) {
    teclado.bate(tecla);
    QTest::qWait(pausaMs);
  }
}

// Strikes `tecla` (Tab or Shift+Tab) and waits for the focus to move, a
// second at the most; where it is then.
inline QWidget *passa(TecladoX &teclado, Qt::Key tecla) {
  QWidget *antes = QApplication::focusWidget();
  teclado.bate(tecla);
  (void)QTest::qWaitFor([antes] { return QApplication::focusWidget() != antes; }, 1000);
  return QApplication::focusWidget();
}

// Tab (or Shift+Tab) until `alvo` has the focus, 40 strokes at the most;
// whether it got there.
inline bool tabAte(TecladoX &teclado, const QWidget *alvo, Qt::Key tecla = Qt::Key_Tab) {
  for (int i = 0; i < 40 && QApplication::focusWidget() != alvo; ++i) passa(teclado, tecla);
  return QApplication::focusWidget() == alvo;
}

}  // namespace vorda::test
