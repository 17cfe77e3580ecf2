/*
 * Pasting helpers for a line edit: SemQuebras flattens text to one line, and MenuComColagem
 * reroutes the standard menu's paste item.
 */
#include "components/Colagem.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace vorda::comp {

QString SemQuebras(QString texto) {
  texto.remove(u'\r');
  texto.remove(u'\n');
  return texto;
}

void MenuComColagem(QLineEdit *edit, const QContextMenuEvent *e, std::function<void()> cola) {
  QMenu *menu = edit->createStandardContextMenu();
  if (QAction *colar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
    // Every existing handler of the item is dropped so only `cola` runs; with `edit` as context
    // the connection ends with the edit.
    QObject::disconnect(colar, &QAction::triggered, nullptr, nullptr);
    QObject::connect(colar, &QAction::triggered, edit, std::move(cola));
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

}  // namespace vorda::comp
