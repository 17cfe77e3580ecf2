/*
 * Tests the gradient component's painted output and its colour table: a left-to-right fill maps
 * each pixel column to one table entry, equal end colours paint a single colour, and the table is
 * rebuilt only when a colour really changes, as counted by Construcoes.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "components/TEvGradient.h"
#include "tests/support/Printers.h"

namespace {

TEST(Gradiente, LeftToRightUsesTheEntryOfEachColumn) {
  TEvGradient g;
  g.resize(100, 29);
  g.setBeginColor(Qt::black);
  g.setEndColor(Qt::white);  // entry i is grey i
  g.setDirection(TEvFillDirection::fdLeftToRight);
  const QImage img = g.grab().toImage();
  for (int x : {0, 1, 50, 99}) {
    // The entry for column x across 100 pixels is 253/100 times x plus 1, rounded: x 0 gives 1, x
    // 1 gives 4, x 50 gives 127.5 rounded to 128, x 99 gives 251.
    const int entrada = int(std::nearbyint(253.0 / 100 * x + 1));
    EXPECT_EQ(img.pixelColor(x, 10), QColor(entrada, entrada, entrada)) << x;
    // Top and bottom rows match, so the colour varies only across.
    EXPECT_EQ(img.pixelColor(x, 0), img.pixelColor(x, 28)) << x;
  }
}

TEST(Gradiente, EqualColoursPaintAUniformArea) {
  TEvGradient g;
  g.resize(40, 40);
  g.setBeginColor(QColor(10, 120, 200));
  g.setEndColor(QColor(10, 120, 200));
  const QImage img = g.grab().toImage();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(10, 120, 200));
  EXPECT_EQ(img.pixelColor(39, 39), QColor(10, 120, 200));
}

TEST(Gradiente, TableIsBuiltPerColourChangeOnly) {
  TEvGradient g;
  const int antes = g.Construcoes();
  // A direction change alone rebuilds nothing, even after a paint.
  g.setDirection(TEvFillDirection::fdBottomToTop);
  (void)g.grab();
  EXPECT_EQ(g.Construcoes(), antes);
  g.setEndColor(Qt::red);
  EXPECT_EQ(g.Construcoes(), antes + 1);
  // The same colour set again leaves the count unchanged.
  g.setEndColor(Qt::red);
  EXPECT_EQ(g.Construcoes(), antes + 1);
  // Entry 0 is the begin colour and entry 255 the end colour.
  EXPECT_EQ(g.Entrada(0), g.BeginColor());
  EXPECT_EQ(g.Entrada(255), QColor(Qt::red));
}

}  // namespace
