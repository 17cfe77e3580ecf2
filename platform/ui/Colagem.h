#pragma once
// What a single-line edit does with a pasted text: a line holds no break, so
// the pasted lines are joined; and the paste of its context menu goes
// through the edit's own paste, never straight to QLineEdit::paste.
#include <QString>
#include <functional>

class QContextMenuEvent;
class QLineEdit;

namespace vorda::ui {

// The text without its carriage returns and line feeds: its lines joined.
QString SemQuebras(QString texto);

// Pops up the edit's standard context menu, whose "Paste" runs `cola`.
void MenuComColagem(QLineEdit *edit, const QContextMenuEvent *e, std::function<void()> cola);

}  // namespace vorda::ui
