/*
 * Checks TEvEditBtn, a line edit with a side button. Text of two lines pasted by Ctrl+V or by the
 * context menu is joined at the caret, and Enter reaches a dialog's default button without a beep.
 * The button calls OnBtnClick only while it is enabled, and the text margins keep typed text clear
 * of it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "components/TEvEditBtn.h"
#include "components/TEvEditBtnBtn.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using vorda::test::ContaBipes;

namespace {

TEST(EditBtn, PastedLinesAreJoinedAtTheCaret) {
  const std::pair<const char *, std::function<void(QLineEdit *, const QString &)>> colas[] = {
      {"Ctrl+V",
       [](QLineEdit *e, const QString &texto) {
         QApplication::clipboard()->setText(texto);
         QTest::keySequence(e, QKeySequence::Paste);
       }},
      {"the context menu's Paste", &vorda::test::ColaPeloMenu},
  };
  for (const auto &[nome, cola] : colas) {
    SCOPED_TRACE(nome);
    vorda::test::JanelaTeste janela;
    auto *edit = janela.adiciona(new TEvEditBtn);
    janela.mostra();
    janela.foca(edit);
    edit->setText(QStringLiteral("[]"));
    edit->setCursorPosition(1);
    // The CR LF is dropped, so the 16 characters "/dados/folha.txt" land between the brackets and
    // the caret ends after them, at 1 + 16 = 17.
    cola(edit, QStringLiteral("/dados\r\n/folha.txt"));
    EXPECT_EQ(edit->text(), QStringLiteral("[/dados/folha.txt]"));
    EXPECT_EQ(edit->cursorPosition(), 17);
  }
}

TEST(EditBtn, EnterReachesTheDefaultButtonWithoutBeeping) {
  QDialog janela;
  auto *layout = new QVBoxLayout(&janela);
  auto *edit = new TEvEditBtn;
  auto *ok = new QPushButton(QStringLiteral("OK"));
  ok->setDefault(true);
  layout->addWidget(edit);
  layout->addWidget(ok);
  int cliques = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++cliques; });
  janela.show();
  ContaBipes bipes;
  edit->setFocus();
  // Enter must pass to the dialog's default button, clicking it once and causing no beep.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(cliques, 1);
  EXPECT_EQ(bipes.bipes, 0);
}

TEST(EditBtn, ButtonFiresOnlyWhileEnabled) {
  TEvEditBtn edit;
  edit.resize(150, 24);
  int cliques = 0;
  edit.OnBtnClick = [&](QObject *sender) {
    EXPECT_EQ(sender, &edit);
    ++cliques;
  };
  edit.show();
  // Botao is the side button. Clicking it calls OnBtnClick with the edit itself as the sender.
  QTest::mouseClick(edit.Botao(), Qt::LeftButton);
  EXPECT_EQ(cliques, 1);
  edit.setEnabledBtn(false);
  EXPECT_FALSE(edit.Botao()->isEnabled());
  QTest::mouseClick(edit.Botao(), Qt::LeftButton);
  EXPECT_EQ(cliques, 1);
  // Typed text stops before the button.
  EXPECT_GE(edit.textMargins().right(), edit.Botao()->width());
}

}  // namespace
