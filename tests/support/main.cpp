// Shared main of the test executables: a QApplication on the offscreen
// platform, so that widget tests can build windows.
//
// VORDA_TELA names a screen configuration of the offscreen platform (a JSON
// file beside this one): the tests then run on a screen of that size, as on
// a user's monitor.
#include <gtest/gtest.h>

#include "platform/ui/Aplicacao.h"

int main(int argc, char **argv) {
  if (const QByteArray tela = qgetenv("VORDA_TELA"); !tela.isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + tela);
  else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vorda::ui::Aplicacao app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
