/*
 * Checks the focus-colouring component against a test window. A fixture builds three edits and a
 * button, then starts the colourer on the shown window with a fixed colour, no font change and tag
 * 99 skipped, and records the edits' inherited base colour. Each test moves the focus with the
 * window's helper and reads back the base palette colour, the static record of the coloured
 * control and the palette attribute. Cases cover restoring the previous control, skipped tags and
 * non-edit widgets, drop-down lists and their popups, a control's own palette, the veto handler, a
 * control destroyed while coloured, and colouring turned off.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "components/TEvFocusColor.h"
#include "platform/ui/Widgets.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using vorda::test::JanelaTeste;

namespace {

// The window is shown before the colourer is created, so the colourer starts with every widget
// already in place; grade gets tag 99, the tag the colourer is then told to skip.
struct ComFoco {
  ComFoco() {
    a = janela.adiciona(new QLineEdit);
    b = janela.adiciona(new QLineEdit);
    botao = janela.adiciona(new QPushButton(QStringLiteral("OK")));
    grade = janela.adiciona(new QLineEdit);
    DefineTag(grade, 99);
    janela.mostra();
    cores = new TEvFocusColor(&janela);
    cores->setColor(verde);
    cores->setChangeFont(false);
    cores->setSkipTag(99);
    // Read after the colourer is set up but before any focus move, so it holds the edits' plain
    // inherited base colour that the tests compare against.
    branco = a->palette().color(QPalette::Base);
  }
  static QColor fundo(QWidget *w) { return w->palette().color(QPalette::Base); }

  JanelaTeste janela;
  QLineEdit *a, *b, *grade;
  QPushButton *botao;
  TEvFocusColor *cores;
  // The focus colour, built through the BGR conversion helper; the tests only compare colours
  // against it.
  const QColor verde = CorBGR(12639424);
  QColor branco;
};

TEST(FocusColor, OneControlColouredAtATimeAndThePreviousRestored) {
  ComFoco f;
  // Without this guard every later check of verde against branco could pass with no colour change
  // at all.
  ASSERT_NE(f.branco, f.verde);
  f.janela.foca(f.a);
  EXPECT_EQ(ComFoco::fundo(f.a), f.verde);
  // Colorido is queried through the class, not the fixture's instance.
  EXPECT_EQ(TEvFocusColor::Colorido(), f.a);

  f.janela.foca(f.b);
  EXPECT_EQ(ComFoco::fundo(f.a), f.branco);
  EXPECT_FALSE(f.a->testAttribute(Qt::WA_SetPalette));  // inherits again, as before
  EXPECT_EQ(ComFoco::fundo(f.b), f.verde);

  f.janela.foca(f.botao);  // a button is not coloured
  EXPECT_EQ(ComFoco::fundo(f.b), f.branco);
  // Moving to a control that is not coloured clears the record as well as restoring b.
  EXPECT_EQ(TEvFocusColor::Colorido(), nullptr);

  f.janela.foca(f.grade);  // tag 99 is skipped
  // grade is an edit like a and b, so only its tag keeps it plain.
  EXPECT_EQ(ComFoco::fundo(f.grade), f.branco);
}

// A focused drop-down list takes the colour flat, as the edits do; it gets
// its own look back when the focus moves on.
TEST(FocusColor, DropDownListFlatInTheColour) {
  ComFoco f;
  auto *lista = f.janela.adiciona(new QComboBox);
  f.janela.mostra();
  // Collects the distinct colours down a vertical line six pixels from the left, leaving four
  // pixels at top and bottom, so a flat fill yields a one-element set.
  const auto meio = [lista] {
    const QImage imagem = lista->grab().toImage();
    QSet<QRgb> cores;
    for (int y = 4; y < imagem.height() - 4; ++y) cores.insert(imagem.pixel(6, y));
    return cores;
  };
  // Taken after the second mostra, so the combo is laid out and painted in its unfocused look.
  const QSet<QRgb> antes = meio();
  f.janela.foca(lista);
  EXPECT_EQ(meio(), QSet<QRgb>{f.verde.rgb()});
  f.janela.foca(f.a);
  EXPECT_EQ(meio(), antes);
  // The look comes back without a style left set on the combo.
  EXPECT_FALSE(lista->testAttribute(Qt::WA_SetStyle));
}

// Only the field takes the colour: the list it drops down keeps the list's
// own, editable or not.
TEST(FocusColor, TheListOfAFocusedDropDownKeepsItsColour) {
  // Each pass builds a fresh fixture, so the non-editable run leaves nothing behind for the
  // editable one.
  for (const bool editavel : {false, true}) {
    ComFoco f;
    auto *combo = f.janela.adiciona(new QComboBox);
    combo->setEditable(editavel);
    combo->addItems({QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro")});
    f.janela.mostra();
    // The popup viewport's colour before any focus, the reference for every later check on the
    // list.
    const QColor lista = ComFoco::fundo(combo->view()->viewport());
    f.janela.foca(combo);
    EXPECT_EQ(ComFoco::fundo(combo), f.verde) << editavel;
    EXPECT_EQ(ComFoco::fundo(combo->view()->viewport()), lista) << editavel;
    // Opened, the list takes the focus: neither it nor the field changes.
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
    // Lets the popup show before its visibility is asserted.
    QApplication::processEvents();
    ASSERT_TRUE(combo->view()->isVisible()) << editavel;
    EXPECT_EQ(ComFoco::fundo(combo->view()->viewport()), lista) << editavel;
    EXPECT_EQ(ComFoco::fundo(combo), f.verde) << editavel;
    // The record still points at the combo while its own popup holds the focus.
    EXPECT_EQ(TEvFocusColor::Colorido(), combo) << editavel;
    // The popup is closed before the focus moves on, so the last checks follow an ordinary focus
    // change.
    combo->hidePopup();
    f.janela.foca(f.a);
    EXPECT_EQ(ComFoco::fundo(combo->view()->viewport()), lista) << editavel;
    EXPECT_FALSE(combo->view()->testAttribute(Qt::WA_SetPalette)) << "inherits again, as before";
  }
}

TEST(FocusColor, OwnPaletteComesBackAndTheHandlerMayVeto) {
  ComFoco f;
  // b gets its own yellow base, set explicitly, before it ever takes the focus.
  QPalette propria = f.b->palette();
  propria.setColor(QPalette::Base, Qt::yellow);
  f.b->setPalette(propria);
  f.janela.foca(f.b);
  EXPECT_EQ(ComFoco::fundo(f.b), f.verde);
  f.janela.foca(f.a);
  // The restore puts back b's own palette, not the inherited one.
  EXPECT_EQ(ComFoco::fundo(f.b), QColor(Qt::yellow));

  // The handler receives the control about to be coloured and refuses it by clearing permite; here
  // only b is refused.
  f.cores->OnChangeControl = [&](QObject *, QWidget *controle, bool &permite) { permite = controle != f.b; };
  f.janela.foca(f.b);
  EXPECT_EQ(ComFoco::fundo(f.b), QColor(Qt::yellow));
  // a still loses its colour although the veto stops b from being coloured.
  EXPECT_EQ(ComFoco::fundo(f.a), f.branco);
}

// An edit that tells when its destruction starts, and a filter that counts
// palette and font changes reaching it from then on.
struct EditQueMorre : QLineEdit {
  // Points at a flag owned by the test; the destructor body sets it.
  bool *morrendo;
  explicit EditQueMorre(bool *flag) : morrendo(flag) {}
  ~EditQueMorre() override { *morrendo = true; }
};
struct ContaToques : QObject {
  const bool *morrendo;
  int toques = 0;
  explicit ContaToques(const bool *flag) : morrendo(flag) {}
  bool eventFilter(QObject *, QEvent *e) override {
    // Counts only while the flag is set, that is from the start of the edit's destructor;
    // returning false lets every event through.
    if (*morrendo && (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)) ++toques;
    return false;
  }
};

TEST(FocusColor, DestroyedControlIsNeverTouched) {
  ComFoco f;
  bool morrendo = false;
  auto *c = f.janela.adiciona(new EditQueMorre(&morrendo));
  ContaToques espiao(&morrendo);
  c->installEventFilter(&espiao);
  // Font change on, so a font restore on the dying edit would be counted as well as a palette one.
  f.cores->setChangeFont(true);
  f.janela.foca(c);
  ASSERT_EQ(TEvFocusColor::Colorido(), c);
  delete c;  // the focus leaves it while it is being destroyed
  EXPECT_TRUE(morrendo);
  // Zero shows the colourer restored neither palette nor font on the edit during its destruction.
  EXPECT_EQ(espiao.toques, 0);
  EXPECT_EQ(TEvFocusColor::Colorido(), nullptr);
  // The colourer keeps working after the deletion.
  f.janela.foca(f.b);
  EXPECT_EQ(TEvFocusColor::Colorido(), f.b);
  EXPECT_EQ(ComFoco::fundo(f.b), f.verde);
}

TEST(FocusColor, NothingColouredWithBothChangesOffButThePreviousRestored) {
  ComFoco f;
  f.janela.foca(f.a);
  f.cores->setChangeColor(false);  // re-applied at once: a goes back
  EXPECT_EQ(ComFoco::fundo(f.a), f.branco);
  f.janela.foca(f.b);
  // Both branches give branco here, so b is checked to stay uncoloured.
  EXPECT_EQ(ComFoco::fundo(f.b), f.verde == f.branco ? f.verde : f.branco);
  EXPECT_EQ(TEvFocusColor::Colorido(), nullptr);
}

}  // namespace
