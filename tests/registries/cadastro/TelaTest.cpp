// The screen record's dispatcher, on plain controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "components/CampoLocal.h"
#include "components/TEvDBNumEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/CadastroTela.h"
#include "tests/support/Printers.h"

// Each call hands ExecutaComandoTela a type word, an action word, a QVariant for the answer, an
// argument and a control; reads must land in the QVariant, and actions must change the control.
TEST(ComandoTela, LeiturasEAcoesPorTipo) {
  TDBEdit edit;
  edit.setText(QStringLiteral("  12 A  "));
  TMaskEdit data;
  data.setInputMask(QStringLiteral("99/99/9999;_"));
  TCadastroCombo combo;
  combo.AdicionaItem(QStringLiteral("L - Lei "), QStringLiteral("L"));
  QPlainTextEdit memo;
  memo.setPlainText(QStringLiteral("  linha  "));
  TRzBitBtn botao(QStringLiteral("Ok"));
  int cliques = 0;
  QObject::connect(&botao, &QPushButton::clicked, [&cliques] { ++cliques; });
  QTabWidget paginas;
  paginas.addTab(new QWidget, QStringLiteral("a"));
  paginas.addTab(new QWidget, QStringLiteral("b"));

  // le seeds the answer with "intocado", so a call that answers nothing shows up as that word
  // coming back unchanged.
  auto le = [](const char *tipo, const char *acao, QObject *c) {
    QVariant r = QStringLiteral("intocado");
    ExecutaComandoTela(QString::fromLatin1(tipo), QString::fromLatin1(acao), r, {}, c);
    return r;
  };
  // An edit's text comes back trimmed, "  12 A  " giving "12 A", while the memo read below keeps
  // its spaces.
  EXPECT_EQ(le("EDIT", "PEGA_TEXTO", &edit).toString(), QStringLiteral("12 A"));
  EXPECT_EQ(le("EDIT", "DATE_PEGA_TEXTO", &data).toString(), QString()) << "an untouched mask is empty";
  data.setText(QStringLiteral("15/03/2022"));
  // DATE_PEGA_TEXTO returns only the digits the mask holds, so "15/03/2022" reads as "15032022".
  EXPECT_EQ(le("EDIT", "DATE_PEGA_TEXTO", &data).toString(), QStringLiteral("15032022"));
  EXPECT_EQ(le("COMBO", "PEGA_TEXTO", &combo).toString(), QString()) << "no choice";
  QVariant r;
  // MUDA_INDEX takes the index as its argument; afterwards PEGA_VALUE gives the trimmed shown text
  // "L - Lei", while Valor() holds the stored "L".
  ExecutaComandoTela(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), r, 0, &combo);
  EXPECT_EQ(le("COMBO", "PEGA_VALUE", &combo).toString(), QStringLiteral("L - Lei"));
  EXPECT_EQ(combo.Valor(), QStringLiteral("L"));
  EXPECT_EQ(le("MEMO", "PEGA_TEXTO", &memo).toString(), QStringLiteral("  linha  "));

  botao.setEnabled(false);
  EXPECT_EQ(le("BOTAO", "PEGA_ENABLED", &botao).toBool(), false);
  // CLICK reaches the clicked handler even on a disabled button; the count of 1 proves it.
  ExecutaComandoTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), r, {}, &botao);
  EXPECT_EQ(cliques, 1) << "the handler runs while the button is disabled";
  ExecutaComandoTela(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), r, QStringLiteral("Cancelar"), &botao);
  EXPECT_EQ(botao.text(), QStringLiteral("Cancelar"));
  // MUDA_PG takes the page index as its argument: 1 selects the second tab, "b".
  ExecutaComandoTela(QStringLiteral("PG"), QStringLiteral("MUDA_PG"), r, 1, &paginas);
  EXPECT_EQ(paginas.currentIndex(), 1);

  // A null control, or a pair nobody answers, leaves the result alone.
  EXPECT_EQ(le("EDIT", "PEGA_TEXTO", nullptr).toString(), QStringLiteral("intocado"));
  // An action the type does not know is treated like a null control: the answer is not written.
  EXPECT_EQ(le("EDIT", "OUTRA", &edit).toString(), QStringLiteral("intocado"));
}

TEST(ComandoTela, ValorVazioNaoPassaPorPreenchido) {
  // A null amount shows "0,00"; a required check must still see it empty.
  TEvDBNumEdit numero;
  QVariant r;
  // The edit shows "0,00" for a null amount, yet PEGA_TEXTO answers an empty string; once 12.5 is
  // loaded, the answer is the shown text "12,50".
  ExecutaComandoTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), r, {}, &numero);
  EXPECT_EQ(numero.text(), QStringLiteral("0,00"));
  EXPECT_EQ(r.toString(), QString());
  numero.CampoProprio()->Carrega(12.5);
  ExecutaComandoTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), r, {}, &numero);
  EXPECT_EQ(r.toString(), QStringLiteral("12,50"));
}
