#include "platform/ui/Colagem.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace vorda::ui {

QString SemQuebras(QString texto) {
  texto.remove(u'\r');
  texto.remove(u'\n');
  return texto;
}

void MenuComColagem(QLineEdit *edit, const QContextMenuEvent *e, std::function<void()> cola) {
  QMenu *menu = edit->createStandardContextMenu();
  // The menu's Paste is the action wired to QLineEdit::paste: found by that
  // connection, made by signature in some versions of the toolkit and by
  // function in others, never by its text, which is translated.
  for (QAction *acao : menu->actions()) {
    const bool porFuncao = QObject::disconnect(acao, &QAction::triggered, edit, &QLineEdit::paste);
    const bool porAssinatura = QObject::disconnect(acao, SIGNAL(triggered()), edit, SLOT(paste()));
    if (!porFuncao && !porAssinatura) continue;
    QObject::connect(acao, &QAction::triggered, edit, std::move(cola));
    break;
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

}  // namespace vorda::ui
