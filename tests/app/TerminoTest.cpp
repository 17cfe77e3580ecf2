// A terminate request from outside ends the program: the real executable
// runs over a fresh year database and gets the signal.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "tests/support/ProgramaFixture.h"

namespace {

TEST(Termino, SinalDeTerminoEncerraOPrograma) {
  for (int sinal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sinal);
    vorda::test::ProgramaFixture fx;
    // The program reads Pluv.ini beside itself: a copy of it in the folder.
    const QString programa = fx.programa() + QStringLiteral("VORDA2022");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORDA_PROGRAMA), programa));
    QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
    QProcess p;
    p.setProgram(programa);
    p.setArguments({QStringLiteral("PLUV"), QStringLiteral("TESTE")});
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    ASSERT_TRUE(p.waitForStarted(10000));
    // Started, connected and in its event loop.
    EXPECT_FALSE(p.waitForFinished(4000)) << "the program ended by itself";
    ASSERT_EQ(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), sinal);
    EXPECT_TRUE(p.waitForFinished(8000)) << "the program ignored the request";
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
  }
}

}  // namespace
