#pragma once
// Acting as a user on widgets: showing a window, clicking cells of a grid,
// turning the mouse wheel, pressing Enter from field to field.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QStyleOption>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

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

}  // namespace vorda::test
