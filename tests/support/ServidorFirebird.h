#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vorda::test {

// A database server of its own for one test: the system's server program,
// started on a free loopback port with a configuration, a security database
// (holding the suite's user) and a lock folder in a temporary folder. The
// system's own server configuration is never read or touched. Where the
// server cannot start, motivo() says why and the test skips.
class ServidorFirebird {
 public:
  ServidorFirebird();
  ~ServidorFirebird();

  bool ativo() const { return motivo_.isEmpty(); }
  const QString &motivo() const { return motivo_; }
  int porta() const { return porta_; }
  // "127.0.0.1/<port>:": put before a database path to reach it through this server.
  QString prefixo() const;

  // Ends the server at once (SIGKILL), as a crash or a power cut would.
  void derruba();
  // Starts it again on the same port; false (with motivo()) when it does not listen.
  bool inicia();

 private:
  bool prepara();
  std::unique_ptr<QTemporaryDir> dir_;
  QString pasta_;
  QString motivo_;
  int porta_ = 0;
  std::unique_ptr<QProcess> processo_;
};

}  // namespace vorda::test
