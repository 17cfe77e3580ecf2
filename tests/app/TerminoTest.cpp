// A terminate request from outside ends the program: the real executable
// runs over a fresh year database and gets the signal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "tests/support/Printers.h"
#include "tests/support/ProgramaFixture.h"

namespace {

// A copy of `executavel` in the fixture's program folder: the program reads
// Pluv.ini beside itself.
QString copiaPrograma(const vorda::test::ProgramaFixture &fx, const QString &executavel) {
  const QString programa = fx.programa() + QFileInfo(executavel).fileName();
  if (!QFile::copy(executavel, programa)) return QString();
  QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner);
  return programa;
}

TEST(Termino, SinalDeTerminoEncerraOPrograma) {
  struct Caso {
    int sinal;
    bool semServidor;  // the database server is out of reach: the start-up's connection box is open
  };
  for (const Caso &c : {Caso{SIGTERM, false}, Caso{SIGINT, false}, Caso{SIGTERM, true}}) {
    const int sinal = c.sinal;
    SCOPED_TRACE(sinal);
    SCOPED_TRACE(c.semServidor ? "server out of reach" : "");
    vorda::test::ProgramaFixture fx;
    // Nothing listens on port 1.
    if (c.semServidor)
      fx.gravaPluvIni(QStringLiteral("[PLUV]\r\nano=2022\r\nAno=2022\r\nSO_Servidor=LINUX\r\nServidor=127.0.0.1/1\r\n"
                                     "Caminho_Base_Dados=%1\r\n")
                          .arg(fx.dados()));
    const QString programa = copiaPrograma(fx, QStringLiteral(VORDA_PROGRAMA));
    ASSERT_FALSE(programa.isEmpty());
    QProcess p;
    p.setProgram(programa);
    p.setArguments({QStringLiteral("PLUV"), QStringLiteral("TESTE")});
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    ASSERT_TRUE(p.waitForStarted(10000));
    // Started, connected (or showing that it could not) and in its event loop.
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

// Told to end with a child window open and the focus inside it, the program
// ends as "Sair" would: exit code 0, and nothing on the standard error of
// objects deleted the wrong way or of a damaged heap, though the focused
// control goes with its window after the main window's own members.
TEST(Termino, SinalComUmaJanelaFilhaAbertaEncerraSemFalha) {
  for (const char *janela : {"gerar", "rpps"}) {
    SCOPED_TRACE(janela);
    vorda::test::ProgramaFixture fx(
        QStringLiteral("2022"), true,
        {QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2022', 'PREFEITURA DE TESTE')")});
    const QString programa = copiaPrograma(fx, QStringLiteral(VORDA_JANELA_ABERTA));
    ASSERT_FALSE(programa.isEmpty());
    QProcess p;
    p.setProgram(programa);
    p.setArguments({QString::fromLatin1(janela)});
    p.start();
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray saida;
    while (!saida.contains('\n') && p.waitForReadyRead(60000)) saida += p.readAllStandardOutput();
    EXPECT_EQ(saida, QByteArray("ABERTA\n"));
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(8000)) << "the program ignored the request";
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
    }
    const QString erros = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << erros.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << erros.toStdString();
    for (const char *aviso : {"deleted", "malloc", "free()", "corrupted"})
      EXPECT_FALSE(erros.contains(QLatin1String(aviso))) << erros.toStdString();
  }
}

QByteArray conteudo(const QString &caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

// The program told to end while a generation run is under way ends within
// five seconds of the signal whatever the run is doing: no end-of-run box
// waits for an answer, and a run that does not come back to its checks is
// cut short. Every court file is whole, or the earlier delivery's as it was.
TEST(Termino, SinalDuranteUmaGeracaoEncerraEmCincoSegundosSemArquivoPelaMetade) {
  struct Caso {
    const char *modo;
    bool saidaNormal;  // the run stops at its next check and the program ends as "Sair" would
  };
  const Caso casos[] = {{"entre-arquivos", true}, {"preso", false}};
  const QByteArray anterior = "\"CB\",\"ENTREGA ANTERIOR\"\r\n";
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.modo);
    vorda::test::ProgramaFixture fx(
        QStringLiteral("2022"), true,
        {QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE) VALUES ('2022', 'PREFEITURA DE TESTE', 'Teste', "
                        "'Ana')"),
         QStringLiteral(
             "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA DE TESTE', 1, 123)")});
    const QString programa = copiaPrograma(fx, QStringLiteral(VORDA_GERACAO_INTERROMPIDA));
    ASSERT_FALSE(programa.isEmpty());
    const QString pasta = fx.programa() + QStringLiteral("saida/PAAAA/");
    ASSERT_TRUE(QDir().mkpath(pasta));
    // The month's bank-accounts file of an earlier delivery, which the run rebuilds.
    {
      QFile f(pasta + QStringLiteral("CB202201.BAS"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(anterior);
    }

    QProcess p;
    p.setProgram(programa);
    p.setArguments({QString::fromLatin1(c.modo), fx.programa() + QStringLiteral("saida")});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    ASSERT_TRUE(p.waitForStarted(10000));
    QByteArray saidaPadrao;
    while (!saidaPadrao.contains("SINAL\n") && p.waitForReadyRead(60000)) saidaPadrao += p.readAllStandardOutput();
    const bool sinal = saidaPadrao.contains("SINAL\n");
    const bool terminou = sinal && p.waitForFinished(5000);
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
    }
    ASSERT_TRUE(sinal) << "the run never reached the bank-accounts file";
    EXPECT_TRUE(terminou) << "still running five seconds after the signal";
    if (c.saidaNormal) {
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(p.exitCode(), 0);
    } else {
      EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "ended by the signal's own action";
    }

    for (const QFileInfo &a : QDir(pasta).entryInfoList(QDir::Files)) {
      // A temporary file is a court file in the making, never one under its own name.
      if (a.suffix() == QLatin1String("tmp")) continue;
      const QByteArray bytes = conteudo(a.filePath());
      EXPECT_FALSE(bytes.contains("PARCIAL")) << a.fileName().toStdString();
      EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << a.fileName().toStdString();
      EXPECT_NE(a.suffix(), QLatin1String("ant")) << "an earlier file left aside";
    }
    if (c.saidaNormal)
      EXPECT_EQ(QDir(pasta).entryList({QStringLiteral("*.tmp")}), QStringList()) << "the stopped run cleans up";
    else EXPECT_EQ(conteudo(pasta + QStringLiteral("CB202201.BAS")), anterior) << "the file being written";
  }
}

}  // namespace
