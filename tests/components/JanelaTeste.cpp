/*
 * Implements the test window and the keyboard helpers declared in the header. The window keeps a
 * trailing line edit named "proximo" as the place the focus goes when a control is left. foca and
 * sai both pump the event queue, so the focus-in and focus-out handlers have run before the test
 * checks anything. The free functions press keys, paste through the clipboard, undo and redo on a
 * widget, then check the text it ends with.
 */
#include "tests/components/JanelaTeste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "components/EditTextoLigado.h"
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

void ConfereTexto(const QLineEdit *edit, const QString &texto) {
  (void)QTest::qWaitFor([&] { return edit->text() == texto; }, 2000);
  // The extra 50 ms lets later changes arrive, so a text that matches only for a moment and then
  // changes still fails.
  QTest::qWait(50);
  EXPECT_EQ(edit->text(), texto);
  // Only a bound text edit has Texto(); for it, the value it would save must equal what it shows.
  if (const auto *ligado = qobject_cast<const vorda::comp::EditTextoLigado *>(edit))
    EXPECT_EQ(ligado->Texto(), texto) << "what it would save";
}

void DesfazDuasRefazDuas(TecladoX &teclado, const QLineEdit *edit, const std::array<QString, 4> &mostrados) {
  // One modifier set per step: two undos, then two redos.
  const Qt::KeyboardModifiers teclas[] = {Qt::ControlModifier, Qt::ControlModifier,
                                          Qt::ControlModifier | Qt::ShiftModifier,
                                          Qt::ControlModifier | Qt::ShiftModifier};
  for (size_t i = 0; i < mostrados.size(); ++i) {
    SCOPED_TRACE(i < 2 ? "Ctrl+Z" : "Ctrl+Shift+Z");
    teclado.atalho(teclas[i], Qt::Key_Z);
    ConfereTexto(edit, mostrados[i]);
  }
}

}  // namespace vorda::test
