/*
 * Table-driven tests of the time edit. Each case loads kAntes into the edit's own field, clears
 * it, types keys and tabs away. It then checks the shown text, the stored value, whether the focus
 * stayed and how many beeps sounded. A refused entry keeps the focus with its whole text selected,
 * beeps once and leaves the field at kAntes. Separate tests cover how the end-of-day value is
 * shown and an error handler that takes the place of the beep.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "components/CampoLocal.h"
#include "components/RegrasHora.h"
#include "components/TEvDBTimeEdit.h"
#include "tests/components/JanelaTeste.h"
#include "tests/support/Printers.h"

using vorda::comp::RegrasHora;
using vorda::test::ContaBipes;
using vorda::test::JanelaTeste;

namespace {

// One row of the table; nome also becomes the generated test name.
struct CasoHora {
  const char *nome;
  bool segundos;
  const char *teclas;    // typed into the cleared edit
  const char *mostrado;  // text after leaving; "" when refused
  QTime gravado;         // field value after leaving
};

// Loaded before every case, so a refused entry is recognised by the field still holding this time.
const QTime kAntes(9, 30);

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const CasoHora &c, std::ostream *os) { *os << c.nome; }

const CasoHora kHoras[] = {
    {"so a hora", true, "7", "07:00:00", QTime(7, 0)},
    {"so a hora sem segundos", false, "7", "07:00", QTime(7, 0)},
    {"ponto vira dois pontos", true, "7.5", "07:05:00", QTime(7, 5)},
    {"fim do dia", true, "24:00", "24:00:00", QTime(23, 59, 59, 999)},
    {"fim do dia sem segundos", false, "24:00", "24:00", QTime(23, 59, 59, 999)},
    {"ultimo segundo", true, "23:59:59", "23:59:59", QTime(23, 59, 59)},
    {"em branco grava zero", true, "", "00:00:00", QTime(0, 0)},
    {"24:01 recusado", true, "24:01", "", kAntes},
    {"25:00 recusado", true, "25:00", "", kAntes},
    {"12:60 recusado", true, "12:60", "", kAntes},
    {"segundos 60 recusados", true, "12:00:60", "", kAntes},
};

class DigitacaoHora : public ::testing::TestWithParam<CasoHora> {};

TEST_P(DigitacaoHora, CompletesOrRefusesOnExit) {
  const CasoHora &c = GetParam();
  JanelaTeste janela;
  auto *edit = janela.adiciona(new TEvDBTimeEdit);
  edit->setShowSeconds(c.segundos);
  edit->CampoProprio()->Carrega(kAntes);
  janela.mostra();
  ContaBipes bipes;

  janela.foca(edit);
  // Delete empties the edit so the typed keys start from nothing, as the teclas comment states.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromUtf8(c.teclas));
  janela.sai();

  // An empty expected text marks a refused case; this tests its first character.
  const bool recusado = !*c.mostrado;
  // Accepted input lets the focus move on to the trailing edit; refused input keeps it here.
  EXPECT_EQ(edit->hasFocus(), recusado);
  EXPECT_EQ(bipes.bipes, recusado ? 1 : 0);
  // On refusal the whole text stays selected, so the next keys typed would replace it.
  if (!recusado) EXPECT_EQ(edit->text(), QString::fromUtf8(c.mostrado));
  else EXPECT_EQ(edit->selectedText(), edit->displayText());
  EXPECT_EQ(edit->CampoProprio()->Valor().toTime(), c.gravado);
}

// Generated test names may not hold spaces or colons, so "24:01 recusado" becomes
// "24_01_recusado".
INSTANTIATE_TEST_SUITE_P(Tabela, DigitacaoHora, ::testing::ValuesIn(kHoras), [](const auto &info) {
  QString n = QString::fromUtf8(info.param.nome);
  n.replace(u' ', u'_').replace(u':', u'_');
  return n.toStdString();
});

TEST(HoraEdit, EndOfDayStoredIsShownAgainAs24) {
  // Only 23:59:59.999 reads back as 24:00:00; one millisecond past the second, as on the next
  // line, shows the plain 23:59:59.
  EXPECT_EQ(RegrasHora::Exibe(QTime(23, 59, 59, 999), true), QStringLiteral("24:00:00"));
  EXPECT_EQ(RegrasHora::Exibe(QTime(23, 59, 59, 1), true), QStringLiteral("23:59:59"));
  TEvDBTimeEdit edit;
  edit.CampoProprio()->Carrega(QTime(23, 59, 59, 999));
  EXPECT_EQ(edit.text(), QStringLiteral("24:00:00"));
  EXPECT_EQ(edit.TimeValue(), QTime(23, 59, 59, 999));
  // A null value shows midnight.
  edit.CampoProprio()->Carrega(QVariant());
  EXPECT_EQ(edit.text(), QStringLiteral("00:00:00"));
}

TEST(HoraEdit, ErrorEventReplacesTheBeep) {
  JanelaTeste janela;
  auto *edit = janela.adiciona(new TEvDBTimeEdit);
  janela.mostra();
  ContaBipes bipes;
  int erros = 0;
  // Once a handler is set, a refused entry calls it instead of beeping, and the focus still stays.
  edit->OnTimeError = [&](QObject *) { ++erros; };
  janela.foca(edit);
  // An hour of 30 is past 24, so leaving refuses it.
  QTest::keyClicks(edit, QStringLiteral("30"));
  janela.sai();
  EXPECT_EQ(erros, 1);
  EXPECT_EQ(bipes.bipes, 0);
  EXPECT_TRUE(edit->hasFocus());
}

}  // namespace
