#pragma once

class QEvent;
class QObject;

namespace vorda::ui {

// Enter (Return or the keypad's) presses the push or tool button that has
// the focus, in every window, as Space does; without it a button that is not
// a dialog's default would ignore the key. A key held down presses once (see
// TeclasPresas). Check boxes and radio buttons keep their own keys.
//
// Called by Aplicacao::notify for every event; true when `evento` was such an
// Enter, which is then taken.
bool EnterNoBotao(QObject *receptor, QEvent *evento);

}  // namespace vorda::ui
