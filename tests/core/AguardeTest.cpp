#include <gtest/gtest.h>

#include <QLabel>

#include "components/TEvGauge.h"
#include "core/aguarde.h"

TEST(Aguarde, BarraSoApareceComMaximoDefinido) {
  Tfrmaguarde janela;
  janela.pST->setText(QStringLiteral("Montando o balancete..."));
  janela.show();
  EXPECT_FALSE(janela.PROGRESS->isVisible()) << "resting maximum of 1: no gauge";
  // The maximum set after the window is shown still shows the gauge.
  janela.DefineMaximo(40);
  EXPECT_TRUE(janela.PROGRESS->isVisible());
  janela.PROGRESS->setProgress(50);
  EXPECT_EQ(janela.PROGRESS->Progress(), 40);
  EXPECT_EQ(janela.size(), QSize(386, 90));
}
