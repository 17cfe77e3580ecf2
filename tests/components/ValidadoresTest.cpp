/*
 * Checks the two document-number validators, first through tables of inputs and then attached to a
 * line edit in a test window. Each table row is passed to IsValid, and the row's text and reason
 * are reported when the result differs. The property test shows that the stored validity follows
 * whatever number was last set. The focus tests type into the edit and leave it through the window
 * helper while counting beeps.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "components/TEvCheckCNPJ.h"
#include "components/TEvCheckCPF.h"
#include "tests/components/JanelaTeste.h"

using vorda::test::ContaBipes;
using vorda::test::JanelaTeste;

namespace {

// One table row: the text to check, the result IsValid should give, and a reason printed with the
// text when that expectation fails.
struct CasoDocumento {
  const char *numero;
  bool valido;
  const char *porque;
};

TEST(CheckCPF, CheckDigitsTable) {
  // The rows show that dots, blanks, slashes and mask underscores are ignored when counting
  // digits, while a comma or a letter makes the number invalid. Empty or mask-only text is
  // accepted, so an untouched field passes.
  const CasoDocumento casos[] = {
      {"529.982.247-25", true, "masked"},
      {"52998224725", true, "bare digits"},
      {"529 982 247/25", true, "blanks and slash"},
      {"", true, "empty counts as valid"},
      {"   .   .   -  ", true, "untouched mask"},
      {"___.___.___-__", true, "mask blanks"},
      {"111.111.111-11", false, "equal digits though the check digits fit"},
      {"000.000.000-00", false, "zeros"},
      {"529.982.247-24", false, "wrong second check digit"},
      {"529.982.247-15", false, "wrong first check digit"},
      {"529.982.247-2", false, "10 digits"},
      {"529.982.247-250", false, "12 digits"},
      {"529.982.247-2A", false, "a letter"},
      {"529,982,247-25", false, "a comma"},
      {"123.456.789-09", true, "first check digit from a remainder of 10"},
  };
  // One validator serves every row, so the table relies on IsValid keeping no state between calls.
  TEvCheckCPF cpf;
  for (const auto &c : casos)
    EXPECT_EQ(cpf.IsValid(QString::fromUtf8(c.numero)), c.valido) << c.numero << " (" << c.porque << ")";
}

TEST(CheckCNPJ, CheckDigitsTable) {
  const CasoDocumento casos[] = {
      {"11.222.333/0001-81", true, "masked"},
      {"11222333000181", true, "bare digits"},
      {"", true, "empty counts as valid"},
      {"  .   .   /    -  ", true, "untouched mask"},
      {"11.111.111/1111-11", false, "equal digits"},
      {"11.222.333/0001-80", false, "wrong second check digit"},
      {"11.222.333/0001-71", false, "wrong first check digit"},
      {"11.222.333/0001-8", false, "13 digits"},
      {"11.222.333/0001-811", false, "15 digits"},
      {"11.222.333/0001-8X", false, "a letter"},
      {"529.982.247-25", false, "a CPF"},
  };
  TEvCheckCNPJ cnpj;
  for (const auto &c : casos)
    EXPECT_EQ(cnpj.IsValid(QString::fromUtf8(c.numero)), c.valido) << c.numero << " (" << c.porque << ")";
}

TEST(CheckCPF, NumberPropertyKeepsItsValidity) {
  TEvCheckCPF cpf;
  // A new validator reports invalid before any number is set, unlike IsValid on empty text.
  EXPECT_FALSE(cpf.Valid());
  cpf.setCPF(QStringLiteral("529.982.247-25"));
  EXPECT_TRUE(cpf.Valid());
  cpf.setValid(false);  // recomputed, not taken
  EXPECT_TRUE(cpf.Valid());
  cpf.setCPF(QStringLiteral("529.982.247-26"));
  EXPECT_FALSE(cpf.Valid());
}

TEST(CheckCPF, AttachedEditIsLeftOnlyWithAValidNumber) {
  JanelaTeste janela;
  auto *edit = janela.adiciona(new QLineEdit);
  TEvCheckCPF cpf;
  cpf.setAssociate(edit);
  int saidas = 0;
  QObject::connect(edit, &QLineEdit::editingFinished, [&] { ++saidas; });
  janela.mostra();
  ContaBipes bipes;

  // A wrong check digit blocks leaving the edit. Focus stays, one beep sounds, the whole text is
  // selected for retyping, and editingFinished is not emitted.
  janela.foca(edit);
  QTest::keyClicks(edit, QStringLiteral("529.982.247-24"));
  janela.sai();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(bipes.bipes, 1);
  EXPECT_EQ(edit->selectedText(), edit->text());
  EXPECT_EQ(saidas, 0);  // the edit's own exit handling did not run

  // Once OnError is set, it takes the place of the beep: the next failed exit calls it with the
  // edit as sender and the beep count stays at 1.
  int erros = 0;
  cpf.OnError = [&](QObject *sender) {
    EXPECT_EQ(sender, edit);
    ++erros;
  };
  janela.sai();
  EXPECT_EQ(erros, 1);
  EXPECT_EQ(bipes.bipes, 1);

  // The previous text is still selected, so the typed keys replace it and the edit holds only the
  // valid number; focus then moves on.
  QTest::keyClicks(edit, QStringLiteral("529.982.247-25"));
  janela.sai();
  EXPECT_TRUE(janela.proximo->hasFocus());
  EXPECT_EQ(saidas, 1);
}

TEST(CheckCNPJ, DetachedOrDestroyedEditIsLeftAlone) {
  JanelaTeste janela;
  auto *edit = janela.adiciona(new QLineEdit);
  janela.mostra();
  ContaBipes bipes;
  {
    // Destroying the validator while it is attached must detach it, or leaving the edit with only
    // 3 digits would be blocked.
    TEvCheckCNPJ cnpj;
    cnpj.setAssociate(edit);
  }  // destroyed while attached
  janela.foca(edit);
  QTest::keyClicks(edit, QStringLiteral("123"));
  janela.sai();
  EXPECT_TRUE(janela.proximo->hasFocus());

  TEvCheckCNPJ cnpj;
  cnpj.setAssociate(edit);
  // Deleting the edit clears the validator's Associate, so the validator no longer points at the
  // deleted widget.
  delete edit;
  EXPECT_EQ(cnpj.Associate(), nullptr);
  EXPECT_EQ(bipes.bipes, 0);
}

}  // namespace
