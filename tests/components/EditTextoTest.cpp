// The bound text edit: its limit holds what is typed, never what is stored.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "components/EditTextoLigado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using namespace vorda::data;
using vorda::comp::EditTextoLigado;
using vorda::test::JanelaTeste;

namespace {

const QString kLongo = QStringLiteral("33.444.555/0001-66");

// A firm's CNPJ in a column of 25, typed with at most 14 characters: one
// stored longer than that, one as long, one empty. The edit is narrower
// than the longer text.
struct ComEdit {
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

  std::unique_ptr<ClientDataSet> cds = std::make_unique<ClientDataSet>();
  JanelaTeste janela;
  EditTextoLigado *edit = nullptr;
};

void Tecla(QWidget *w, Qt::Key tecla, int vezes = 1, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  for (int i = 0; i < vezes; ++i) QTest::keyClick(w, tecla, mod);
}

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
  const Caso casos[] = {
      {"untouched", [](QWidget *) {}, kLongo, 18},
      {"the last digit replaced through a selection",
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Left, 1, Qt::ShiftModifier);
         QTest::keyClicks(e, QStringLiteral("7"));
       },
       QStringLiteral("33.444.555/0001-67"), 18},
      {"over the limit, a deleted digit is not typed back",
       [](QWidget *e) {
         Tecla(e, Qt::Key_End);
         Tecla(e, Qt::Key_Backspace);
         QTest::keyClicks(e, QStringLiteral("7"));
       },
       QStringLiteral("33.444.555/0001-6"), 17},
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

}  // namespace
