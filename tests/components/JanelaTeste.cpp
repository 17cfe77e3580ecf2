#include "tests/components/JanelaTeste.h"

#include <QApplication>
#include <QTest>

namespace vorda::test {

JanelaTeste::JanelaTeste() {
  layout_ = new QVBoxLayout(this);
  proximo = new QLineEdit(this);
  proximo->setObjectName(QStringLiteral("proximo"));
  layout_->addWidget(proximo);
  resize(240, 200);
}

void JanelaTeste::mostra() {
  show();
  activateWindow();
  (void)QTest::qWaitForWindowActive(this);
}

void JanelaTeste::foca(QWidget *w) {
  w->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void JanelaTeste::sai() {
  proximo->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

}  // namespace vorda::test
