/*
 * Tests the gauge component's setters, its initialisation, the image it renders and when it
 * repaints. A table of cases applies one setter to a fresh default gauge and reads back one
 * getter, so every case starts from the defaults the expectations imply: minimum 0, maximum 100,
 * 20 boxes, box space 1, margin 1, progress 20. The render tests read pixels from the gauge's fill
 * image, and the paint test counts paint events through an event filter on a shown gauge.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>

#include "components/TEvGauge.h"
#include "tests/components/JanelaTeste.h"

using vorda::test::JanelaTeste;

namespace {

TEST(Gauge, SettersRefuseOutOfRangeValues) {
  // Each case names the attempt, applies one setter, reads one getter and expects a value. Refused
  // values leave the default: a maximum of 0 or -5 is not above the minimum 0, and box counts 1
  // and 101, spaces 0 and 11 and margin 10 are refused. Progress clamps into range, Add(30) takes
  // the default 20 to 50, and lowering the maximum to 10 pulls progress down to 10.
  struct {
    const char *nome;
    // std::function lets lambdas and member-function pointers such as &TEvGauge::MaxValue share
    // one table.
    std::function<void(TEvGauge &)> define;
    std::function<int(const TEvGauge &)> le;
    int esperado;
  } casos[] = {
      {"max igual ao min", [](TEvGauge &g) { g.setMaxValue(0); }, &TEvGauge::MaxValue, 100},
      {"max abaixo do min", [](TEvGauge &g) { g.setMaxValue(-5); }, &TEvGauge::MaxValue, 100},
      {"max aceito", [](TEvGauge &g) { g.setMaxValue(1); }, &TEvGauge::MaxValue, 1},
      {"min igual ao max", [](TEvGauge &g) { g.setMinValue(100); }, &TEvGauge::MinValue, 0},
      {"min aceito", [](TEvGauge &g) { g.setMinValue(-10); }, &TEvGauge::MinValue, -10},
      {"1 caixa", [](TEvGauge &g) { g.setBoxNumber(1); }, &TEvGauge::BoxNumber, 20},
      {"101 caixas", [](TEvGauge &g) { g.setBoxNumber(101); }, &TEvGauge::BoxNumber, 20},
      {"100 caixas", [](TEvGauge &g) { g.setBoxNumber(100); }, &TEvGauge::BoxNumber, 100},
      {"espaco 0", [](TEvGauge &g) { g.setBoxSpace(0); }, &TEvGauge::BoxSpace, 1},
      {"espaco 11", [](TEvGauge &g) { g.setBoxSpace(11); }, &TEvGauge::BoxSpace, 1},
      {"espaco 10", [](TEvGauge &g) { g.setBoxSpace(10); }, &TEvGauge::BoxSpace, 10},
      {"margem 10", [](TEvGauge &g) { g.setMargin(10); }, &TEvGauge::Margin, 1},
      {"margem 9", [](TEvGauge &g) { g.setMargin(9); }, &TEvGauge::Margin, 9},
      {"progresso acima", [](TEvGauge &g) { g.setProgress(150); }, &TEvGauge::Progress, 100},
      {"progresso abaixo", [](TEvGauge &g) { g.setProgress(-3); }, &TEvGauge::Progress, 0},
      {"soma", [](TEvGauge &g) { g.Add(30); }, &TEvGauge::Progress, 50},
      {"soma alem do maximo", [](TEvGauge &g) { g.Add(1000); }, &TEvGauge::Progress, 100},
      {"max abaixo do progresso", [](TEvGauge &g) { g.setMaxValue(10); }, &TEvGauge::Progress, 10},
  };
  for (const auto &c : casos) {
    // A fresh gauge per case, so every case runs from the defaults.
    TEvGauge g;
    c.define(g);
    EXPECT_EQ(c.le(g), c.esperado) << c.nome;
  }
}

TEST(Gauge, InitializeSetsMinThenMaxThenZero) {
  TEvGauge g;
  g.Initialize(0, 50);
  EXPECT_EQ(g.MinValue(), 0);
  EXPECT_EQ(g.MaxValue(), 50);
  EXPECT_EQ(g.Progress(), 0);
  g.Initialize(200, 300);  // 200 is refused against the old maximum of 50
  EXPECT_EQ(g.MinValue(), 0);
  // The maximum is still taken after the minimum is refused, so Initialize goes on to its later
  // steps.
  EXPECT_EQ(g.MaxValue(), 300);
}

TEST(Gauge, BoxesBarAndPercentFill) {
  TEvGauge g;  // 20 boxes; auto size gives boxes of 9 pixels, 1 apart
  g.setMaxValue(200);
  g.setProgress(25);  // 2.5 boxes round to 2
  QImage img = g.Preenchimento();
  const QColor caixa = g.BoxColor(), fundo = g.Color();
  // With 9-pixel boxes one pixel apart, x 4 lies in the first box, 14 in the second and 24 in the
  // third, which stays empty since only two are filled.
  EXPECT_EQ(img.pixelColor(4, 5), caixa);
  EXPECT_EQ(img.pixelColor(14, 5), caixa);
  EXPECT_EQ(img.pixelColor(24, 5), fundo);

  g.setMaxValue(1);
  g.setProgress(0);
  img = g.Preenchimento();
  // Progress 0 of 1 fills no box, so even the first box's area shows the background.
  EXPECT_EQ(img.pixelColor(1, 5), fundo);

  g.setGaugeStyle(TEvGaugeStyle::gsBar);
  g.setProgress(5);  // clamped to 1: full
  img = g.Preenchimento();
  // The last column lies in the filled part only when the bar is full.
  EXPECT_EQ(img.pixelColor(img.width() - 1, 1), caixa);
  g.setShowPercent(true);
  EXPECT_NE(g.Preenchimento(), img);  // "100%" written over the bar
}

TEST(Gauge, ProgressPaintsAtOnceOnlyWhenTheFillChanges) {
  JanelaTeste janela;
  auto *g = janela.adiciona(new TEvGauge);
  janela.mostra();
  // The boxes style is set explicitly, so the fill is counted in boxes.
  g->setGaugeStyle(TEvGaugeStyle::gsBoxes);
  int pinturas = 0;
  struct Conta : QObject {
    int *n;
    explicit Conta(int *contador) : n(contador) {}
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Paint) ++*n;
      return false;
    }
  } conta(&pinturas);
  g->installEventFilter(&conta);
  g->setProgress(50);  // 10 boxes instead of 4: painted before returning
  // The count is already 1 when the call returns, so the repaint happens inside setProgress.
  EXPECT_EQ(pinturas, 1);
  g->setProgress(51);  // still 10 boxes
  // 51 of 100 is 10.2 of 20 boxes, still 10, so no paint is caused.
  EXPECT_EQ(pinturas, 1);
}

}  // namespace
