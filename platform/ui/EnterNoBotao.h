#pragma once

class QEvent;
class QObject;

namespace vorda::ui {

// Enter (Return or the keypad's) presses the push or tool button that has
// the focus, in every window, as Space does; without it a button that is not
// a dialog's default would ignore the key. A key held down presses once (see
// TeclasPresas). Check boxes and radio buttons keep their own keys.
//
// Enter anywhere else (an edit, a grid, a list) presses no button but the
// one a window names as its default (setDefault, before it is shown): the
// toolkit would make a dialog's first push button, or the last one that had
// the focus, its default by itself. The toolkit's own dialogs (message
// boxes, file and print dialogs, whose buttons stand in a button box) keep
// their defaults.
//
// Called by Aplicacao::notify for every event; true when `evento` was such an
// Enter, which is then taken.
bool EnterNoBotao(QObject *receptor, QEvent *evento);

}  // namespace vorda::ui
