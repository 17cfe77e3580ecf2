// Shared main of the test executables: a QApplication on the offscreen
// platform, so that widget tests can build windows.
#include <gtest/gtest.h>

#include "platform/ui/Aplicacao.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vorda::ui::Aplicacao app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
