// A single line holds no line break: every kind of single-line edit takes a
// pasted text of several lines joined at the caret, whichever way it is
// pasted. A middle click pastes the system's selection, which only X has, so
// the test runs itself again under X on a virtual display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <vector>

#include "components/CampoLocal.h"
#include "components/EditTextoLigado.h"
#include "components/TEvDBDateEdit.h"
#include "components/TEvDBNumEdit.h"
#include "components/TEvDBTimeEdit.h"
#include "components/TEvEditBtn.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/ValidadorCampo.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"
#include "tests/support/MouseX.h"
#include "tests/support/SobX.h"
#include "tests/support/TecladoX.h"

using vorda::comp::EditTextoLigado;
using vorda::test::ConfereTexto;
using vorda::test::DesfazDuasRefazDuas;
using vorda::test::JanelaTeste;
using vorda::test::MouseX;
using vorda::test::Tecla;
using vorda::test::TecladoX;

namespace {

// Each kind of edit is tried with each way of pasting, the caret put after the `cursor`-th
// character, and the CR-LF in the pasted text is gone from the result: for the integer edit, "90"
// with the caret after the 9 takes "12\r\n345" as 12345 and shows "9123450".
TEST(Colagem, LinhasColadasSeJuntamNoCursor) {
  if (!vorda::test::SoNoX()) return;
  struct Jeito {
    const char *nome;
    // Puts `texto` where that way of pasting reads it, then pastes it into the edit.
    std::function<void(QLineEdit *, const QString &)> cola;
  };
  const Jeito jeitos[] = {
      {"Ctrl+V", &vorda::test::Cola},
      {"Shift+Insert",
       [](QLineEdit *e, const QString &texto) {
         // Shift+Insert pastes the clipboard, so the text is placed there before Tecla sends the
         // one Insert with Shift held.
         QApplication::clipboard()->setText(texto);
         Tecla(e, Qt::Key_Insert, 1, Qt::ShiftModifier);
       }},
      {"the context menu's Paste", &vorda::test::ColaPeloMenu},
      {"a middle click at the caret",
       [](QLineEdit *e, const QString &texto) {
         // The middle click pastes the X selection, not the clipboard, so the text goes to that
         // mode; the click lands on the caret's rectangle so the paste goes where the loop put the
         // caret.
         QApplication::clipboard()->setText(texto, QClipboard::Selection);
         QTest::mouseClick(e, Qt::MiddleButton, {}, e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
       }},
  };
  struct Tipo {
    const char *nome;
    std::function<QLineEdit *()> cria;
    // How many times Right is pressed after Home before the paste.
    int cursor;
    // `colado` is what is pasted, always with a CR-LF inside it; `texto` is what the edit must
    // then show.
    QString colado, texto;
  };
  const Tipo tipos[] = {
      {"date",
       [] {
         auto *e = new TEvDBDateEdit;
         // Loaded with no date, so the mask shows only its slashes and the pasted date fills it
         // from the start.
         e->CampoProprio()->Carrega(QVariant());
         return static_cast<QLineEdit *>(e);
       },
       0, QStringLiteral("12\r\n/05/2023"), QStringLiteral("12/05/2023")},
      {"number",
       [] {
         auto *e = new TEvDBNumEdit;
         // The expected text keeps the decimal comma but not the dot in "1.234".
         e->CampoProprio()->Carrega(0.0);
         return static_cast<QLineEdit *>(e);
       },
       0, QStringLiteral("1.234\r\n,56"), QStringLiteral("1234,56")},
      {"time",
       [] {
         auto *e = new TEvDBTimeEdit;
         e->CampoProprio()->Carrega(QTime(0, 0));
         return static_cast<QLineEdit *>(e);
       },
       0, QStringLiteral("08\r\n:30:15"), QStringLiteral("08:30:15")},
      {"integer",
       [] {
         auto *e = new EditTextoLigado(11);
         e->setValidator(new ValidadorCampo(false, ValidadorCampo::Tipo::Inteiro, e));
         e->setTexto(QStringLiteral("90"));
         return static_cast<QLineEdit *>(e);
       },
       1, QStringLiteral("12\r\n345"), QStringLiteral("9123450")},
      {"plain", [] { return static_cast<QLineEdit *>(new TEdit(QStringLiteral("[]"))); }, 1,
       QStringLiteral("Praça\r\nCentral"), QStringLiteral("[PraçaCentral]")},
      {"path",
       [] {
         auto *e = new TEvEditBtn;
         e->setText(QStringLiteral("[]"));
         return static_cast<QLineEdit *>(e);
       },
       1, QStringLiteral("/dados/março\r\n/FP202203.CPF"), QStringLiteral("[/dados/março/FP202203.CPF]")},
  };
  // A new JanelaTeste for each pair, so no text, focus or undo history passes from one case to the
  // next.
  for (const Tipo &t : tipos) {
    for (const Jeito &j : jeitos) {
      SCOPED_TRACE(std::string(t.nome) + ", " + j.nome);
      JanelaTeste janela;
      QLineEdit *edit = janela.adiciona(t.cria());
      janela.mostra();
      janela.foca(edit);
      // Home first, so the Right presses count from the start of the text whatever the edit shows
      // when focused.
      Tecla(edit, Qt::Key_Home);
      Tecla(edit, Qt::Key_Right, t.cursor);
      j.cola(edit, t.colado);
      EXPECT_EQ(edit->text(), t.texto);
    }
  }
}

// Typing, a paste, Ctrl+Z twice and Ctrl+Shift+Z twice, with the server's
// own keys and buttons: the paste is one step, the typing before it another,
// and each step shows what a bound edit would save.
TEST(Colagem, ColadoEhUmPassoDoDesfazer) {
  if (!vorda::test::SoNoX()) return;
  TecladoX teclado;
  MouseX mouse;
  // Here the ways of pasting go through TecladoX and MouseX, not Tecla or QTest, and the context
  // menu is not among them.
  struct Jeito {
    const char *nome;
    std::function<void(QLineEdit *, const QString &)> cola;
  };
  const Jeito jeitos[] = {
      {"Ctrl+V",
       [&](QLineEdit *, const QString &texto) {
         QApplication::clipboard()->setText(texto);
         teclado.atalho(Qt::ControlModifier, Qt::Key_V);
       }},
      {"Shift+Insert",
       [&](QLineEdit *, const QString &texto) {
         QApplication::clipboard()->setText(texto);
         teclado.atalho(Qt::ShiftModifier, Qt::Key_Insert);
       }},
      {"a middle click at the caret",
       [&](QLineEdit *e, const QString &texto) {
         QApplication::clipboard()->setText(texto, QClipboard::Selection);
         // The pointer is moved in global coordinates to the caret's centre, and the middle button
         // is then pressed and released there.
         mouse.move(e->mapToGlobal(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
         mouse.desce(Qt::MiddleButton, 30);
         mouse.sobe(Qt::MiddleButton, 30);
       }},
  };
  // A bound edit with room for 40 characters; `maiusculas` makes its validator upper-case the
  // text, as "silva" becoming "SILVA" in the upper-case case shows.
  const auto ligado = [](const QString &guardado, bool maiusculas) {
    auto *e = new EditTextoLigado(40);
    e->setValidator(new ValidadorCampo(maiusculas, ValidadorCampo::Tipo::Texto, e));
    e->setTexto(guardado);
    return e;
  };
  struct Tipo {
    const char *nome;
    std::function<QLineEdit *()> cria;
    // The keys pressed first: End or Home, then what is typed.
    std::vector<Qt::Key> teclas;
    QString colado;
    // Shown at first, after the typing, after the paste.
    QString antes, digitado, depois;
  };
  // With Home and then 1 on the empty date, "//" becomes "1//", and the pasted "5/12" follows the
  // 1 to give "15/12/".
  const Tipo tipos[] = {
      {"plain",
       [] { return static_cast<QLineEdit *>(new TEdit(QStringLiteral("Nome"))); },
       {Qt::Key_End, Qt::Key_Space, Qt::Key_X},
       QStringLiteral("Silva"),
       QStringLiteral("Nome"),
       QStringLiteral("Nome x"),
       QStringLiteral("Nome xSilva")},
      {"bound",
       [&] { return static_cast<QLineEdit *>(ligado(QStringLiteral("Fernando"), false)); },
       {Qt::Key_End, Qt::Key_Space, Qt::Key_X},
       QStringLiteral("Dias"),
       QStringLiteral("Fernando"),
       QStringLiteral("Fernando x"),
       QStringLiteral("Fernando xDias")},
      {"upper-case",
       [&] { return static_cast<QLineEdit *>(ligado(QStringLiteral("NOME"), true)); },
       {Qt::Key_End, Qt::Key_Space, Qt::Key_X},
       QStringLiteral("silva"),
       QStringLiteral("NOME"),
       QStringLiteral("NOME X"),
       QStringLiteral("NOME XSILVA")},
      {"a lookup's search box",
       [] { return static_cast<QLineEdit *>(new EditLinha(QStringLiteral("gest"))); },
       {Qt::Key_End, Qt::Key_O, Qt::Key_R},
       QStringLiteral(" municipal"),
       QStringLiteral("gest"),
       QStringLiteral("gestor"),
       QStringLiteral("gestor municipal")},
      {"date",
       [] {
         auto *e = new TEvDBDateEdit;
         e->CampoProprio()->Carrega(QVariant());
         return static_cast<QLineEdit *>(e);
       },
       {Qt::Key_Home, Qt::Key_1},
       QStringLiteral("5/12"),
       QStringLiteral("//"),
       QStringLiteral("1//"),
       QStringLiteral("15/12/")},
      {"time",
       [] {
         auto *e = new TEvDBTimeEdit;
         e->CampoProprio()->Carrega(QTime(0, 0));
         // Typing 1 at Home replaces the first digit, "00:00:00" becoming "10:00:00"; "2:30" then
         // goes in after it for "12:30:00".
         return static_cast<QLineEdit *>(e);
       },
       {Qt::Key_Home, Qt::Key_1},
       QStringLiteral("2:30"),
       QStringLiteral("00:00:00"),
       QStringLiteral("10:00:00"),
       QStringLiteral("12:30:00")},
      {"path",
       [] {
         auto *e = new TEvEditBtn;
         e->setText(QStringLiteral("/dados"));
         return static_cast<QLineEdit *>(e);
       },
       {Qt::Key_End, Qt::Key_Slash, Qt::Key_F},
       QStringLiteral("olha"),
       QStringLiteral("/dados"),
       QStringLiteral("/dados/f"),
       QStringLiteral("/dados/folha")},
  };
  for (const Tipo &t : tipos) {
    for (const Jeito &j : jeitos) {
      SCOPED_TRACE(std::string(t.nome) + ", " + j.nome);
      JanelaTeste janela;
      QLineEdit *edit = janela.adiciona(t.cria());
      janela.mostra();
      janela.foca(edit);
      for (Qt::Key tecla : t.teclas) teclado.bate(tecla);
      // Checked before the paste, so a typing that did not land is not taken for a wrong paste.
      ConfereTexto(edit, t.digitado);
      j.cola(edit, t.colado);
      ConfereTexto(edit, t.depois);
      // The first undo takes away only the paste, leaving the typed text, the second the typing;
      // the two redos bring them back in that order.
      DesfazDuasRefazDuas(teclado, edit, {t.digitado, t.antes, t.digitado, t.depois});
    }
  }
}

}  // namespace
