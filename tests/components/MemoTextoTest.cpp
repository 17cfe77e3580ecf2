// The bound memo: its limit holds what is typed or pasted, never what is
// stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>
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
using vorda::test::JanelaTeste;

namespace {

// A description typed with at most 20 characters; the stored one is longer.
const QString kLonga = QStringLiteral("REFORMA DA PRAÇA DA MATRIZ");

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

void Tecla(QWidget *w, Qt::Key tecla, int vezes = 1, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  for (int i = 0; i < vezes; ++i) QTest::keyClick(w, tecla, mod);
}

TEST(MemoTexto, ValorGuardadoMaisLongoApareceInteiro) {
  ComMemo f;
  EXPECT_EQ(f.memo->toPlainText(), kLonga);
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
         QTest::keyClicks(e, QStringLiteral("X"));
       },
       QStringLiteral("REFORMA DA PRAÇA DA MATRIX")},
      {"over the limit, a deleted letter is not typed back", true,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         QTest::keyClicks(e, QStringLiteral("Z"));
       },
       kLonga.chopped(1)},
      {"typing stops at the limit", false,
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         QTest::keyClicks(e, QStringLiteral(" SOBRE O RIO AZUL"));
       },
       QStringLiteral("PONTE SOBRE O RIO AZ")},
      {"a paste in the middle keeps what fits of it", false,
       [](QWidget *e) {
         QApplication::clipboard()->setText(QStringLiteral("NOVA DO RIO GRANDE "));
         Tecla(e, Qt::Key_Home);
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
       },
       QStringLiteral("NOVA DO RIO GRAPONTE")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ComMemo f;
    if (!c.longa) f.cds->Next();
    f.cds->Edit();
    f.janela.foca(f.memo);
    c.teclas(f.memo);
    EXPECT_EQ(f.memo->toPlainText(), c.texto);
    f.janela.sai();
    f.cds->Post();
    EXPECT_EQ(f.campo(), c.texto);
  }
}

}  // namespace
