// The bound memo: its limit holds what is typed or pasted, never what is
// stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "components/MemoTextoLigado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::comp::MemoTextoLigado;
using vorda::test::Cola;
using vorda::test::Desfaz;
using vorda::test::JanelaTeste;
using vorda::test::Tecla;

namespace {

// A description typed with at most 20 characters; the stored one is longer.
const QString kLonga = QStringLiteral("REFORMA DA PRAÇA DA MATRIZ");

// A 20-character memo bound to DESCRICAO in two stored records: kLonga, 26 characters and so over
// the limit, then "PONTE". The memo opens on the first record.
struct ComMemo {
  ComMemo() {
    cds->FieldDefs().Add(QStringLiteral("DESCRICAO"), FieldType::Memo, 0);
    cds->CreateDataSet();
    cds->AppendRecord({kLonga});
    cds->AppendRecord({QStringLiteral("PONTE")});
    cds->MergeChangeLog();
    cds->First();
    memo = janela.adiciona(new MemoTextoLigado(20));
    new DataLink(memo, *cds, QStringLiteral("DESCRICAO"));
    janela.mostra();
  }
  QString campo() const { return cds->FieldByName(QStringLiteral("DESCRICAO"))->AsString(); }

  std::unique_ptr<ClientDataSet> cds = std::make_unique<ClientDataSet>();
  JanelaTeste janela;
  MemoTextoLigado *memo = nullptr;
};

TEST(MemoTexto, ValorGuardadoMaisLongoApareceInteiro) {
  ComMemo f;
  EXPECT_EQ(f.memo->toPlainText(), kLonga);
  // After loading, the cursor sits at the start, so the beginning of a long text is what shows.
  EXPECT_EQ(f.memo->textCursor().position(), 0) << "the start of the text shows";
  f.cds->Next();
  EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("PONTE"));
  f.cds->First();
  EXPECT_EQ(f.memo->toPlainText(), kLonga);
}

TEST(MemoTexto, DigitarOuColarSoAteOLimite) {
  struct Caso {
    const char *nome;
    bool longa;  // the stored text over the limit, or "PONTE"
    std::function<void(QWidget *)> teclas;
    QString texto;
  };
  const Caso casos[] = {
      {"over the limit, untouched", true, [](QWidget *) {}, kLonga},
      {"over the limit, a letter replaced through a selection", true,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         // Replacing Z with X keeps the length at 26; a text over the limit may change but not
         // grow.
         QTest::keyClicks(e, QStringLiteral("X"));
       },
       QStringLiteral("REFORMA DA PRAÇA DA MATRIX")},
      {"over the limit, a deleted letter may be typed back, no further", true,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         // Backspace takes 26 down to 25. Z brings it back to the stored 26, and W would pass
         // that, so it is dropped and the text ends equal to kLonga.
         QTest::keyClicks(e, QStringLiteral("ZW"));
       },
       kLonga},
      {"typing stops at the limit", false,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         // "PONTE" is 5 characters, so only 15 of the typed ones fit: " SOBRE O RIO AZ".
         QTest::keyClicks(e, QStringLiteral(" SOBRE O RIO AZUL"));
       },
       QStringLiteral("PONTE SOBRE O RIO AZ")},
      {"a paste in the middle keeps what fits of it", false,
       [](QWidget *e) {
         // 19 characters are offered and 15 fit before "PONTE": "NOVA DO RIO GRA".
         QApplication::clipboard()->setText(QStringLiteral("NOVA DO RIO GRANDE "));
         Tecla(e, Qt::Key_Home);
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
       },
       QStringLiteral("NOVA DO RIO GRAPONTE")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComMemo f;
    // The cases that start within the limit use the second record, "PONTE".
    if (!c.longa) f.cds->Next();
    f.cds->Edit();
    f.janela.foca(f.memo);
    c.teclas(f.memo);
    EXPECT_EQ(f.memo->toPlainText(), c.texto);
    // Leaving writes the shown text into the field; Post then makes it what campo() reads.
    f.janela.sai();
    f.cds->Post();
    EXPECT_EQ(f.campo(), c.texto);
  }
}

// One stored value, typed with at most 10 characters.
struct ComValor {
  explicit ComValor(const QString &guardado) {
    cds->FieldDefs().Add(QStringLiteral("DESCRICAO"), FieldType::Memo, 0);
    cds->CreateDataSet();
    cds->AppendRecord({guardado});
    cds->MergeChangeLog();
    memo = janela.adiciona(new MemoTextoLigado(10));
    new DataLink(memo, *cds, QStringLiteral("DESCRICAO"));
    janela.mostra();
  }
  QString campo() const { return cds->FieldByName(QStringLiteral("DESCRICAO"))->AsString(); }
  // The characters the memo shows, a line break as LF.
  QString mostrado() const {
    // toRawText is used because toPlainText turns a no-break space into a plain space. The
    // document's paragraph and line separators are mapped to LF here by hand.
    QString texto = memo->document()->toRawText();
    texto.replace(QChar::ParagraphSeparator, u'\n');
    texto.replace(QChar::LineSeparator, u'\n');
    return texto;
  }

  std::unique_ptr<ClientDataSet> cds = std::make_unique<ClientDataSet>();
  JanelaTeste janela;
  MemoTextoLigado *memo = nullptr;
};

// Descriptions as the suite's other programs leave them: over the limit with
// a CR LF line break or a no-break space, and one within it holding both.
const QString kComQuebra = QStringLiteral("AAAA\r\nBBBBB");
// kComQuebra has 11 characters, with CR LF counted as two, and kComEspaco has 11, so both are over
// the limit of 10; kDentro has 7.
const QString kComEspaco = QStringLiteral("AAAA\u00A0BBBBBB");
const QString kDentro = QStringLiteral("AB\r\nC\u00A0D");
// A lone CR and a lone LF, as another program may write them.
const QString kSoltas = QStringLiteral("A\rB\nC");

TEST(MemoTexto, GuardaQuebrasEEspacosEDesfazQualquerMudanca) {
  struct Caso {
    const char *nome;
    QString guardado;
    std::function<void(QWidget *)> teclas;
    QString gravado;
  };
  const Caso casos[] = {
      {"over the limit, a paste after a line break takes no stored character", kComQuebra,
       [](QWidget *e) {
         Tecla(e, Qt::Key_Right, 2);
         Cola(e, QStringLiteral("XY"));
       },
       kComQuebra},
      {"over the limit, a paste before a no-break space takes no stored character", kComEspaco,
       [](QWidget *e) { Cola(e, QStringLiteral("XY")); }, kComEspaco},
      {"a letter replaced keeps the CR LF", kComQuebra,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         QTest::keyClicks(e, QStringLiteral("X"));
       },
       QStringLiteral("AAAA\r\nBBBBX")},
      {"a letter replaced keeps the no-break space", kComEspaco,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         QTest::keyClicks(e, QStringLiteral("Z"));
       },
       QStringLiteral("AAAA\u00A0BBBBBZ")},
      {"over the limit, a deletion undone", kComQuebra,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Backspace);
         Desfaz(e);
       },
       kComQuebra},
      {"over the limit, a deleted letter typed back", kComEspaco,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Backspace);
         QTest::keyClicks(e, QStringLiteral("ZW"));
       },
       QStringLiteral("AAAA\u00A0BBBBBZ")},
      {"a new line is written CR LF and takes two characters", kDentro,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Return);
         // 7 characters plus CR LF make 9, so only X fits and YZ is dropped.
         QTest::keyClicks(e, QStringLiteral("XYZ"));
       },
       QStringLiteral("AB\r\nC\u00A0D\r\nX")},
      {"a paste cut at the limit, undone", kDentro,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         // Of the 5 pasted digits only 3 fit (7+3=10), and the undo removes the whole cut paste.
         Cola(e, QStringLiteral("12345"));
         Desfaz(e);
       },
       kDentro},
      {"a selection replaced by a pasted text of three lines", kDentro,
       [](QWidget *e) {
         Tecla(e, Qt::Key_A, 1, Qt::ControlModifier);
         // UM and CR LF make 4, DOIS makes 8, the next CR LF 10; TRES does not fit at all.
         Cola(e, QStringLiteral("UM\nDOIS\nTRES"));
       },
       QStringLiteral("UM\r\nDOIS\r\n")},
      {"a letter deleted between a lone CR and a lone LF leaves two line breaks", kSoltas,
       [](QWidget *e) {
         Tecla(e, Qt::Key_Right, 2);
         // B is deleted between the two lone breaks; the saved text then holds a CR LF followed by
         // a LF.
         Tecla(e, Qt::Key_Delete);
       },
       QStringLiteral("A\r\n\nC")},
      {"all deleted and undone gives the lone CR and LF back", kSoltas,
       [](QWidget *e) {
         Tecla(e, Qt::Key_A, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Delete);
         Desfaz(e);
       },
       kSoltas},
      {"a line break deleted, undone, redone and undone again", kSoltas,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End, 1, Qt::ControlModifier);
         Tecla(e, Qt::Key_Left);
         Tecla(e, Qt::Key_Backspace);
         Desfaz(e);
         Tecla(e, Qt::Key_Z, 1, Qt::ControlModifier | Qt::ShiftModifier);
         QTest::keyClicks(e, QStringLiteral("X"));
         Desfaz(e);
         Desfaz(e);
       },
       kSoltas},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComValor f(c.guardado);
    f.cds->Edit();
    f.janela.foca(f.memo);
    c.teclas(f.memo);
    const QString mostrado = f.mostrado();
    f.janela.sai();
    f.cds->Post();
    // The saved text must match the expected characters exactly, CR LF included.
    EXPECT_EQ(f.campo(), c.gravado);
    // Every line break as a reader splits the saved text: CR LF, CR or LF.
    const QString linhas =
        QString(c.gravado).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The memo shows the saved text with each CR LF, lone CR or lone LF as one LF, both before
    // leaving and after the Post.
    EXPECT_EQ(mostrado, linhas);
    EXPECT_EQ(f.mostrado(), linhas) << "after the save";
  }
}

// An empty clipboard (whoever copied has closed) offers no format at all.
TEST(MemoTexto, ColarOuSoltarSemNadaNaoFazNada) {
  // Runs for both limits, 0 and 20.
  for (int maximo : {0, 20}) {
    SCOPED_TRACE(maximo);
    JanelaTeste janela;
    auto *memo = janela.adiciona(new MemoTextoLigado(maximo));
    janela.mostra();
    janela.foca(memo);
    QTest::keyClicks(memo, QStringLiteral("OBRA"));
    // The clipboard takes ownership of this QMimeData, which offers no format.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // Shift+Insert is the other paste shortcut, so both paths are covered.
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    QMimeData vazio;
    const QPoint ponto(4, 4);
    // A drag enter comes before the drop, as in a real drag, so the viewport sees the same event
    // order.
    QDragEnterEvent entra(ponto, Qt::CopyAction, &vazio, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &entra);
    QDropEvent solta(ponto, Qt::CopyAction, &vazio, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &solta);
    // None of the empty pastes or the drop changed the text.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("OBRA"));
  }
}

// Dragged from elsewhere as a move, the source deletes what it sent once the
// drop answers "moved": a text that does not go in whole must not be.
TEST(MemoTexto, SoltarQueNaoCabeInteiroNaoTiraDaOrigem) {
  struct Caso {
    const char *nome;
    QString arrastado;
    Qt::DropActions acoes;
    QString texto;
    bool aceito;
    Qt::DropAction acao;
  };
  const Qt::DropActions ambas = Qt::CopyAction | Qt::MoveAction;
  const Caso casos[] = {
      {"whole: moved", QStringLiteral(" NOVA"), ambas, QStringLiteral("PONTE NOVA"), true, Qt::MoveAction},
      {"cut to the limit: copied", QStringLiteral(" SOBRE O RIO AZUL"), ambas, QStringLiteral("PONTE SOBRE O RIO AZ"),
       true, Qt::CopyAction},
      {"cut to the limit, no copy allowed: refused", QStringLiteral(" SOBRE O RIO AZUL"), Qt::MoveAction,
       QStringLiteral("PONTE"), false, Qt::MoveAction},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComMemo f;
    // The drop cases start from "PONTE".
    f.cds->Next();
    f.cds->Edit();
    QMimeData dados;
    dados.setText(c.arrastado);
    // Let go past the end of the text.
    const QPoint ponto(f.memo->viewport()->width() - 4, 4);
    // Shift proposes the move a drag of a selection proposes.
    QDragEnterEvent entra(ponto, c.acoes, &dados, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(f.memo->viewport(), &entra);
    QDropEvent solta(ponto, c.acoes, &dados, Qt::LeftButton, Qt::ShiftModifier);
    // Checks that the drop really proposes a move before it is sent, so each case tests the move
    // path.
    ASSERT_EQ(solta.dropAction(), Qt::MoveAction);
    QApplication::sendEvent(f.memo->viewport(), &solta);
    EXPECT_EQ(f.memo->toPlainText(), c.texto);
    EXPECT_EQ(solta.isAccepted(), c.aceito);
    // The drop action matters only when the drop was accepted.
    if (c.aceito) EXPECT_EQ(solta.dropAction(), c.acao);
  }
}

}  // namespace
