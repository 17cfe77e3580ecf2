#include "tests/components/JanelaTeste.h"

#include <QApplication>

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

}  // namespace vorda::test
