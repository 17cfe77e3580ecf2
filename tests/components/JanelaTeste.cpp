#include "tests/components/JanelaTeste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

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

}  // namespace vorda::test
