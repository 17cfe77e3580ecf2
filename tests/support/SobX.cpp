/*
 * Lets a test rerun itself on a fresh virtual X display. SobX starts Xvfb, launches this same
 * executable with a test filter on the X platform, waits for it and turns its exit into test
 * failures. SoNoX checks the current platform and either goes on or reruns the running test that
 * way.
 */
#include "tests/support/SobX.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>

namespace vorda::test {

bool NoX() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

void SobX(const QString &filtro, int largura, int altura) {
  // The server takes a free display and writes its number once it is ready.
  QProcess tela;
  tela.start(QStringLiteral("Xvfb"),
             {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
              QStringLiteral("%1x%2x24").arg(largura).arg(altura), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  ASSERT_TRUE(tela.waitForStarted(-1)) << tela.errorString().toStdString();
  QByteArray numero;
  while (!numero.contains('\n') && tela.waitForReadyRead(-1)) numero += tela.readAllStandardOutput();
  ASSERT_TRUE(numero.contains('\n')) << "the virtual display did not start";
  QProcess sob;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(numero.trimmed()));
  ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Without this, main would switch the child back to the offscreen platform.
  ambiente.remove(QStringLiteral("VORDA_TELA"));
  // The virtual display has no session bus.
  ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
  sob.setProcessEnvironment(ambiente);
  sob.setProcessChannelMode(QProcess::MergedChannels);
  sob.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtro});
  const bool terminou = sob.waitForFinished(-1);
  // The display is stopped before the asserts below, which return from the function on failure.
  tela.terminate();
  tela.waitForFinished(-1);
  ASSERT_TRUE(terminou) << sob.errorString().toStdString();
  EXPECT_EQ(sob.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sob.exitCode(), 0) << sob.readAll().toStdString();
}

bool SoNoX() {
  if (NoX()) return true;
  const ::testing::TestInfo *teste = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite name, a dot and the test name, such as "Suite.test", select just this test.
  SobX(QString::fromUtf8(teste->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(teste->name()));
  return false;
}

}  // namespace vorda::test
