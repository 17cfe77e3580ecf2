#include "tests/components/JanelaTeste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "tests/support/Interacao.h"

namespace vorda::test {

JanelaTeste::JanelaTeste() {
  layout_ = new QVBoxLayout(this);
  proximo = new QLineEdit(this);
  proximo->setObjectName(QStringLiteral("proximo"));
  layout_->addWidget(proximo);
  resize(240, 200);
}

void JanelaTeste::mostra() { vorda::test::mostra(this); }

void JanelaTeste::foca(QWidget *w) {
  w->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void JanelaTeste::sai() {
  proximo->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void Tecla(QWidget *w, Qt::Key tecla, int vezes, Qt::KeyboardModifiers mod) {
  for (int i = 0; i < vezes; ++i) QTest::keyClick(w, tecla, mod);
}

void Cola(QWidget *w, const QString &texto) {
  QApplication::clipboard()->setText(texto);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

void Desfaz(QWidget *w) { QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); }

void ColaPeloMenu(QLineEdit *w, const QString &texto) {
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

}  // namespace vorda::test
