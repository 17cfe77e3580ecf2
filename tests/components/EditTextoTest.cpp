// The bound text edit: its limit holds what is typed, never what is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>

#include "components/EditTextoLigado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "registries/cadastro/ValidadorCampo.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::comp::EditTextoLigado;
using vorda::test::Cola;
using vorda::test::ColaPeloMenu;
using vorda::test::Desfaz;
using vorda::test::JanelaTeste;
using vorda::test::Tecla;

namespace {

// 18 characters: longer than the edit's typing limit of 14, within the column's 25.
const QString kLongo = QStringLiteral("33.444.555/0001-66");

// A firm's CNPJ in a column of 25, typed with at most 14 characters: one
// stored longer than that, one as long, one empty. The edit is narrower
// than the longer text.
struct ComEdit {
  // The dataset is created, filled and placed on its first record before the DataLink binds the
  // edit, so the edit first shows kLongo.
  ComEdit() {
    cds->FieldDefs().Add(QStringLiteral("CNPJ"), FieldType::String, 25);
    cds->CreateDataSet();
    cds->AppendRecord({kLongo});
    cds->AppendRecord({QStringLiteral("12345678000195")});
    cds->AppendRecord({QVariant()});
    cds->MergeChangeLog();
    cds->First();
    edit = janela.adiciona(new EditTextoLigado(14));
    edit->setFixedWidth(60);
    new DataLink(edit, *cds, QStringLiteral("CNPJ"));
    janela.mostra();
  }
  QString campo() const { return cds->FieldByName(QStringLiteral("CNPJ"))->AsString(); }

  // Members are destroyed in reverse order of declaration, so the window and its edit go before
  // the dataset they are linked to.
  std::unique_ptr<ClientDataSet> cds = std::make_unique<ClientDataSet>();
  JanelaTeste janela;
  EditTextoLigado *edit = nullptr;
};

// A stored value longer than the limit shows whole, with the caret at 0 so its start is visible in
// the 60-pixel edit. Moving between records refreshes the text, and the null record shows empty.
TEST(EditTexto, ValorGuardadoMaisLongoApareceInteiroPeloComeco) {
  ComEdit f;
  EXPECT_EQ(f.edit->text(), kLongo);
  EXPECT_EQ(f.edit->cursorPosition(), 0) << "the start of the text shows";
  f.cds->Next();
  EXPECT_EQ(f.edit->text(), QStringLiteral("12345678000195"));
  EXPECT_EQ(f.edit->cursorPosition(), 0);
  f.cds->Next();
  EXPECT_EQ(f.edit->text(), QString());
  f.cds->First();
  EXPECT_EQ(f.edit->text(), kLongo);
}

TEST(EditTexto, DigitarNoValorLongoSoEncurtaOuTroca) {
  struct Caso {
    const char *nome;
    std::function<void(QWidget *)> teclas;
    QString texto;
    int cursor;
  };
  // The limit of 14 stops growth but never cuts the stored 18 characters. Replacing the last digit
  // keeps 18. After a Backspace, "78" puts back only the 7. Deleting two characters at index 3
  // leaves 16 with the caret at 3. After six deletions leave 12, "123" fits only 2, reaching 14
  // with the caret at 2. Ctrl+A followed by 17 digits keeps the first 14.
  const Caso casos[] = {
      {"untouched", [](QWidget *) {}, kLongo, 18},
      {"the last digit replaced through a selection",
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         QTest::keyClicks(e, QStringLiteral("7"));
       },
       QStringLiteral("33.444.555/0001-67"), 18},
      {"over the limit, a deleted digit may be typed back, no further",
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         QTest::keyClicks(e, QStringLiteral("78"));
       },
       QStringLiteral("33.444.555/0001-67"), 18},
      {"deleting in the middle keeps the caret there",
       [](QWidget *e) {
         Tecla(e, Qt::Key_Home);
         Tecla(e, Qt::Key_Right, 3);
         Tecla(e, Qt::Key_Delete, 2);
       },
       QStringLiteral("33.4.555/0001-66"), 3},
      {"shortened below the limit, typing fills it up to the limit",
       [](QWidget *e) {
         Tecla(e, Qt::Key_Home);
         Tecla(e, Qt::Key_Delete, 6);
         QTest::keyClicks(e, QStringLiteral("123"));
       },
       QStringLiteral("12.555/0001-66"), 2},
      {"all replaced: the limit holds",
       [](QWidget *e) {
         Tecla(e, Qt::Key_A, 1, Qt::ControlModifier);
         QTest::keyClicks(e, QStringLiteral("12345678000195999"));
       },
       QStringLiteral("12345678000195"), 14},
  };
  // Each round has a fresh fixture, with the dataset in edit mode before typing and posted after
  // leaving. The field must end equal to what the edit showed.
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComEdit f;
    f.cds->Edit();
    f.janela.foca(f.edit);
    c.teclas(f.edit);
    EXPECT_EQ(f.edit->text(), c.texto);
    EXPECT_EQ(f.edit->cursorPosition(), c.cursor);
    f.janela.sai();
    f.cds->Post();
    EXPECT_EQ(f.campo(), c.texto);
  }
}

// One stored value in a column of 40, typed with at most 10 characters.
// With `maiusculas`, the registries' upper-case validator.
struct ComValor {
  // A column of 40 with a typing limit of 10, so a stored value can exceed what typing allows.
  // With maiusculas, the validator is installed before the DataLink binds the edit.
  explicit ComValor(const QString &guardado, bool maiusculas = false) {
    cds->FieldDefs().Add(QStringLiteral("NOME"), FieldType::String, 40);
    cds->CreateDataSet();
    cds->AppendRecord({guardado});
    cds->MergeChangeLog();
    edit = janela.adiciona(new EditTextoLigado(10));
    if (maiusculas) edit->setValidator(new ValidadorCampo(true, ValidadorCampo::Tipo::Texto, edit));
    new DataLink(edit, *cds, QStringLiteral("NOME"));
    janela.mostra();
  }
  QString campo() const { return cds->FieldByName(QStringLiteral("NOME"))->AsString(); }

  std::unique_ptr<ClientDataSet> cds = std::make_unique<ClientDataSet>();
  JanelaTeste janela;
  EditTextoLigado *edit = nullptr;
};

// Values as the suite's other programs may leave them: over the limit, with
// a line break, with a no-break space.
const QString kQuinze = QStringLiteral("ABCDEFGHIJKLMNO");
// 12 characters with a CR LF. The edit shows the two break characters as two blanks, as "ABCD
// EFGHIJ" in the rows below.
const QString kComQuebra = QStringLiteral("ABCD\r\nEFGHIJ");
const QString kComEspaco = QStringLiteral("AB\u00A0CD");

TEST(EditTexto, GravaOQueMostraEDesfazQualquerMudanca) {
  struct Caso {
    const char *nome;
    QString guardado;
    std::function<void(QWidget *)> teclas;
    QString gravado;
    // What the edit shows, where not `gravado`: a stored line break shows
    // as a blank.
    QString mostrado = {};
    bool maiusculas = false;
  };
  // Over the limit, typing back is capped at the length the text had before the deletion. kQuinze
  // less two characters has 13, so "XYZ" restores only X and Y, back to 15. "ABCDEFGHIJK" (11)
  // less one takes only the Z. Undo restores the stored text exactly.
  const Caso casos[] = {
      {"over the limit, a deletion undone", kQuinze,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         Desfaz(e);
       },
       kQuinze},
      {"over the limit, a deleted letter typed back", kQuinze,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         QTest::keyClicks(e, QStringLiteral("Z"));
       },
       QStringLiteral("ABCDEFGHIJKLMNZ")},
      {"one over the limit, a deleted letter typed back", QStringLiteral("ABCDEFGHIJK"),
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         QTest::keyClicks(e, QStringLiteral("ZW"));
       },
       QStringLiteral("ABCDEFGHIJZ")},
      {"over the limit, typing back stops at the length shown", kQuinze,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace, 2);
         QTest::keyClicks(e, QStringLiteral("XYZ"));
       },
       QStringLiteral("ABCDEFGHIJKLMXY")},
      {"brought within the limit, the deletion undone", kQuinze,
       [](QWidget *e) {
         Tecla(e, Qt::Key_Home);
         Tecla(e, Qt::Key_Delete, 6);
         Desfaz(e);
       },
       kQuinze},
      {"a pasted line break is dropped", QStringLiteral("AB"),
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Cola(e, QStringLiteral("CD\nEF"));
       },
       QStringLiteral("ABCDEF")},
      {"a pasted CR LF is dropped, the rest kept up to the limit", kComEspaco,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         // The CR LF is dropped. Of the 9 characters left, only 5 fit after the 5-character "AB
         // CD", reaching the limit of 10; the no-break space is kept.
         Cola(e, QStringLiteral("12\r\n3456789"));
       },
       QStringLiteral("AB\u00A0CD12345")},
      {"a selection replaced by a paste of two lines", kComEspaco,
       [](QWidget *e) {
         Tecla(e, Qt::Key_A, 1, Qt::ControlModifier);
         Cola(e, QStringLiteral("X\r\nY"));
       },
       QStringLiteral("XY")},
      {"a changed text saves its stored line break as the blank it shows", kComQuebra,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         // Once the text has changed, the shown blanks are saved in place of the CR LF, and the
         // last J becomes X.
         QTest::keyClicks(e, QStringLiteral("X"));
       },
       QStringLiteral("ABCD  EFGHIX")},
      {"a change undone saves the stored line break unchanged", kComQuebra,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         // Undone back to the unchanged text, the stored CR LF is saved as it was, while the edit
         // still shows two blanks.
         Desfaz(e);
       },
       kComQuebra, QStringLiteral("ABCD  EFGHIJ")},
      {"the context menu's paste drops the line breaks", QStringLiteral("AB"),
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         ColaPeloMenu(static_cast<QLineEdit *>(e), QStringLiteral("CD\r\nEF"));
       },
       QStringLiteral("ABCDEF")},
      {"an upper-case edit: typing undone",
       QStringLiteral("AB"),
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         QTest::keyClicks(e, QStringLiteral("xyz"));
         Desfaz(e);
       },
       QStringLiteral("AB"),
       {},
       true},
      {"an upper-case edit: a paste undone",
       QStringLiteral("AB"),
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Cola(e, QStringLiteral("yz"));
         Desfaz(e);
       },
       QStringLiteral("AB"),
       {},
       true},
      {"the line edit's redo leaves a NUL: the blank it shows is saved", QString(),
       [](QWidget *e) {
         QTest::keyClicks(e, QStringLiteral("fb"));
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         Cola(e, QStringLiteral(" "));
         Desfaz(e);
         // Ctrl+Shift+Z is the redo key.
         Tecla(e, Qt::Key_Z, 1, Qt::ControlModifier | Qt::ShiftModifier);
         Tecla(e, Qt::Key_Delete);
         Desfaz(e);
       },
       QStringLiteral("f f")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComValor f(c.guardado, c.maiusculas);
    f.cds->Edit();
    f.janela.foca(f.edit);
    c.teclas(f.edit);
    // Read while the edit still has the focus, before leaving and posting.
    const QString mostrado = f.edit->displayText();
    f.janela.sai();
    f.cds->Post();
    EXPECT_EQ(f.campo(), c.gravado);
    // A null mostrado, the default {}, means the edit must show exactly what is saved.
    EXPECT_EQ(mostrado, c.mostrado.isNull() ? c.gravado : c.mostrado);
  }
}

TEST(EditTexto, TextoSoltadoPerdeAsQuebrasECabeNoLimite) {
  ComValor f(QStringLiteral("AB"));
  f.cds->Edit();
  f.janela.foca(f.edit);
  QMimeData dados;
  // Twelve characters with its breaks, eight joined: room enough.
  dados.setText(QStringLiteral("CD\r\nEF\nGHIJ"));
  // Dragged in from another program and let go past the end of the text.
  const QPoint ponto(f.edit->width() - 4, f.edit->height() / 2);
  // A drag enter comes before the drop, as in a real drag.
  QDragEnterEvent entra(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.edit, &entra);
  QDropEvent solta(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.edit, &solta);
  const QString mostrado = f.edit->displayText();
  f.janela.sai();
  f.cds->Post();
  // After the CR LF and the LF are dropped, the 8 characters fill the 10-character limit exactly
  // after "AB".
  EXPECT_EQ(f.campo(), QStringLiteral("ABCDEFGHIJ"));
  EXPECT_EQ(mostrado, QStringLiteral("ABCDEFGHIJ"));
}

// Dragged from elsewhere as a move, the source deletes what it sent once the
// drop answers "moved": a text that would not go in whole is refused, and
// the edit keeps its text.
TEST(EditTexto, SoltarQueNaoCabeInteiroNaoTiraDaOrigem) {
  struct Caso {
    const char *nome;
    QString arrastado;
    Qt::DropActions acoes;
    QString texto;
    bool aceito;
    Qt::DropAction acao;
  };
  const Qt::DropActions ambas = Qt::CopyAction | Qt::MoveAction;
  // "CDEF" joins "AB" within the limit of 10 and the move is accepted. Twelve characters would
  // pass the limit, so the drop is refused whole, with or without copy allowed, and "AB" stays.
  const Caso casos[] = {
      {"whole: moved", QStringLiteral("CDEF"), ambas, QStringLiteral("ABCDEF"), true, Qt::MoveAction},
      {"past the limit: refused", QStringLiteral("CDEFGHIJKLMN"), ambas, QStringLiteral("AB"), false, Qt::MoveAction},
      {"past the limit, no copy allowed: refused", QStringLiteral("CDEFGHIJKLMN"), Qt::MoveAction, QStringLiteral("AB"),
       false, Qt::MoveAction},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComValor f(QStringLiteral("AB"));
    f.cds->Edit();
    QMimeData dados;
    dados.setText(c.arrastado);
    const QPoint ponto(f.edit->width() - 4, f.edit->height() / 2);
    // Shift proposes the move a drag of a selection proposes.
    QDragEnterEvent entra(ponto, c.acoes, &dados, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(f.edit, &entra);
    QDropEvent solta(ponto, c.acoes, &dados, Qt::LeftButton, Qt::ShiftModifier);
    // Shift must make the event propose a move before the edit sees it; otherwise the cases would
    // not test a move.
    ASSERT_EQ(solta.dropAction(), Qt::MoveAction);
    QApplication::sendEvent(f.edit, &solta);
    EXPECT_EQ(f.edit->text(), c.texto);
    EXPECT_EQ(solta.isAccepted(), c.aceito);
    // The action is checked only on an accepted drop; a refused drop must leave the source's text
    // in place.
    if (c.aceito) EXPECT_EQ(solta.dropAction(), c.acao);
  }
}

}  // namespace
