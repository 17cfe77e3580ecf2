#pragma once
// Acting as a user on widgets: showing a window and clicking cells of a grid.
#include <QAbstractItemView>
#include <QTest>
#include <QWidget>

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

}  // namespace vorda::test
