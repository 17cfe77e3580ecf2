#pragma once
// A real click of the left mouse button on the X display this process runs
// on (see SobX), through the server's XTest extension: the pointer moves
// there and the server delivers the press and the release as a mouse's.
#include <QPoint>

class QWidget;

namespace vorda::test {

// Clicks `w` at `ponto` (its own coordinates; its centre when not given).
void cliqueX(QWidget *w, QPoint ponto = QPoint(-1, -1));

}  // namespace vorda::test
