/*
 * Runs a private database server process for one test. prepara checks the system's server files,
 * then builds a temporary folder holding a copied security database and a configuration naming a
 * free loopback port; it adds the suite's user with the engine's command-line tool. inicia
 * launches the server in its own mount namespace and polls the port until it accepts connections.
 * Each failed step leaves its reason in motivo_, and derruba kills the process so inicia can start
 * it again on the same port and folder.
 */
#include "tests/support/ServidorFirebird.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "tests/support/DbFixture.h"

namespace vorda::test {

namespace {
const QString kServidor = QStringLiteral("/usr/sbin/firebird");
const QString kSeguranca = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");
const QString kIsql = QStringLiteral("isql-fb");
// The configuration the server program reads (in the engine's own folder).
const QString kConfServidor = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/firebird.conf");

// Binds to port 0 on loopback so the kernel picks a port, reads back the chosen port and releases
// it; returns 0 when any call fails.
int portaLivre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t n = sizeof a;
  int porta = 0;
  if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
    porta = ntohs(a.sin_port);
  ::close(s);
  return porta;
}

// A completed TCP connect to the port counts as the server listening.
bool escuta(int porta) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(porta));
  const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

// pasta ends with '/', so the lock and temporary folders are the lock and tmp subfolders that
// prepara makes.
QProcessEnvironment ambiente(const QString &pasta) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FIREBIRD"), pasta);
  env.insert(QStringLiteral("FIREBIRD_LOCK"), pasta + QStringLiteral("lock"));
  env.insert(QStringLiteral("FIREBIRD_TMP"), pasta + QStringLiteral("tmp"));
  // The sanitizers of the test build are no business of the server's.
  env.remove(QStringLiteral("LD_PRELOAD"));
  return env;
}

// The server finds its character sets only in its own installation folder,
// so it runs from there; the configuration of the test is laid over the
// system's file inside a mount namespace of the server's own, which no
// other process sees.
QStringList comandoServidor(const QString &conf, int porta) {
  QStringList args;
  // Without root, -r maps the caller to root in a new user namespace, which the bind mount needs.
  if (::geteuid() != 0) args << QStringLiteral("-r");
  // The "sh" after the script fills $0, so the test's configuration, the canonical system
  // configuration path, the server program and the port become $1 to $4; exec makes the server
  // replace the shell.
  args << QStringLiteral("-m") << QStringLiteral("--propagation") << QStringLiteral("private") << QStringLiteral("sh")
       << QStringLiteral("-c") << QStringLiteral("mount --bind \"$1\" \"$2\" && exec \"$3\" -p \"$4\"")
       << QStringLiteral("sh") << conf << QFileInfo(kConfServidor).canonicalFilePath() << kServidor
       << QString::number(porta);
  return args;
}
}  // namespace

// When prepara fails, inicia is not tried and motivo_ keeps the first reason.
ServidorFirebird::ServidorFirebird() {
  if (prepara()) inicia();
}

ServidorFirebird::~ServidorFirebird() { derruba(); }

QString ServidorFirebird::prefixo() const { return QStringLiteral("127.0.0.1/%1:").arg(porta_); }

bool ServidorFirebird::prepara() {
  if (!QFileInfo::exists(kServidor)) {
    motivo_ =
        QStringLiteral("no database server program at ") + kServidor + QStringLiteral(" (scripts/deps installs it)");
    return false;
  }
  if (!QFileInfo::exists(kConfServidor)) {
    motivo_ = QStringLiteral("no server configuration at ") + kConfServidor;
    return false;
  }
  if (!QFileInfo(kSeguranca).isReadable()) {
    motivo_ = QStringLiteral("the security database template ") + kSeguranca + QStringLiteral(" cannot be read");
    return false;
  }
  // A new empty folder, so the copy below never meets an existing file.
  dir_ = novaPastaTemporaria();
  pasta_ = dir_->path() + QLatin1Char('/');
  QDir().mkpath(pasta_ + QStringLiteral("lock"));
  QDir().mkpath(pasta_ + QStringLiteral("tmp"));
  const QString seguranca = pasta_ + QStringLiteral("security3.fdb");
  if (!QFile::copy(kSeguranca, seguranca)) {
    motivo_ = QStringLiteral("cannot copy the security database");
    return false;
  }
  // Owner read and write, so the engine's tool can add the user to the copy.
  QFile::setPermissions(seguranca, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  porta_ = portaLivre();
  if (porta_ == 0) {
    motivo_ = QStringLiteral("no free loopback port");
    return false;
  }
  QFile conf(pasta_ + QStringLiteral("firebird.conf"));
  if (!conf.open(QIODevice::WriteOnly)) {
    motivo_ = QStringLiteral("cannot write the server configuration");
    return false;
  }
  conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n"
                            "ServerMode = Super\n")
                 .arg(porta_)
                 .arg(seguranca)
                 .toLocal8Bit());
  conf.close();
  // The suite's user, created in the copy by the engine's own tool, which
  // reads the configuration above.
  QProcess isql;
  isql.setProcessEnvironment(ambiente(pasta_));
  isql.start(kIsql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), seguranca});
  if (!isql.waitForStarted(10000)) {
    motivo_ = QStringLiteral("the engine's tool ") + kIsql + QStringLiteral(" does not start");
    return false;
  }
  isql.write("CREATE USER JQMPLUV8 PASSWORD 'wlur';\nCOMMIT;\n");
  isql.closeWriteChannel();
  // Thirty seconds for the tool; a nonzero exit puts its error output into motivo_.
  if (!isql.waitForFinished(30000) || isql.exitCode() != 0) {
    motivo_ = QStringLiteral("cannot create the user in the security database: ") +
              QString::fromLocal8Bit(isql.readAllStandardError());
    return false;
  }
  return true;
}

bool ServidorFirebird::inicia() {
  // No folder means prepara stopped before making it, so there is nothing to run.
  if (!dir_) return false;
  processo_ = std::make_unique<QProcess>();
  QProcessEnvironment env = ambiente(pasta_);
  // Dropping FIREBIRD lets the server use its installation folder, as comandoServidor requires.
  env.remove(QStringLiteral("FIREBIRD"));
  processo_->setProcessEnvironment(env);
  processo_->setStandardOutputFile(QProcess::nullDevice());
  // Appending keeps the output of earlier runs of inicia in the same log.
  processo_->setStandardErrorFile(pasta_ + QStringLiteral("servidor.log"), QIODevice::Append);
  processo_->start(QStringLiteral("unshare"), comandoServidor(pasta_ + QStringLiteral("firebird.conf"), porta_));
  if (!processo_->waitForStarted(10000)) {
    motivo_ = QStringLiteral("the database server does not start");
    return false;
  }
  // Up to fifteen seconds in 50 ms steps, about 300 tries, until the port answers or the process
  // ends.
  const QDeadlineTimer limite(15000);
  while (!limite.hasExpired()) {
    if (escuta(porta_)) {
      motivo_.clear();
      return true;
    }
    if (processo_->state() == QProcess::NotRunning) {
      QFile log(pasta_ + QStringLiteral("servidor.log"));
      log.open(QIODevice::ReadOnly);
      // The log holds whatever the server wrote to its error output before it ended.
      motivo_ = QStringLiteral("the database server ended at once: ") + QString::fromLocal8Bit(log.readAll()).trimmed();
      derruba();
      return false;
    }
    QThread::msleep(50);
  }
  motivo_ = QStringLiteral("the database server does not listen on port %1").arg(porta_);
  derruba();
  return false;
}

// Does nothing without a process, so the destructor can run it again after a test has already
// called it.
void ServidorFirebird::derruba() {
  if (!processo_) return;
  if (processo_->state() != QProcess::NotRunning) {
    processo_->kill();
    processo_->waitForFinished(10000);
  }
  processo_.reset();
}

}  // namespace vorda::test
