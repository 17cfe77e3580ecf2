#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "platform/db/DbError.h"
#include <memory>

namespace Firebird {
class IMaster;
class IAttachment;
class ITransaction;
class IUtil;
}  // namespace Firebird

namespace vorda::db {

class Transaction;

// What an attachment needs. The defaults are those of the accounting suite.
struct ConnectParams {
  QString database;  // "path" (embedded engine) or "host:path" (server)
  QString user = QStringLiteral("JQMPLUV8");
  QString password = QStringLiteral("wlur");
  QString role = QStringLiteral("RoleName");
  QString clientLibrary;  // empty or "fbclient.dll": libfbclient.so.2
  int dialect = 3;
  bool waitOnLocks = true;
};

// The Firebird client library, loaded once per name. It stays loaded for the
// whole run and shuts the engine down at exit.
class ClientLibrary {
 public:
  static ClientLibrary &load(const QString &name);
  Firebird::IMaster *master() const { return master_; }
  Firebird::IUtil *util() const;

  // Maps the configuration's library name to the file this system loads.
  static QString fileNameFor(const QString &configured);

 private:
  explicit ClientLibrary(Firebird::IMaster *master) : master_(master) {}
  Firebird::IMaster *master_;
};

// One attachment to a database. Opens lazily: the first statement or
// transaction calls open(), which runs the before-connect hook first (the
// hook may change the parameters or throw to refuse the connection).
class Connection : public QObject {
  Q_OBJECT
 public:
  explicit Connection(QObject *parent = nullptr);
  ~Connection() override;

  ConnectParams &params() { return params_; }
  const ConnectParams &params() const { return params_; }

  void setBeforeConnect(std::function<void(Connection &)> hook) { beforeConnect_ = std::move(hook); }

  void open();
  void close();
  bool connected() const { return attachment_ != nullptr; }

  // The transaction that Transacao drives: at most one, shared by every
  // dataset that saves. Null when none is open.
  Transaction *globalTransaction() const { return global_.get(); }
  Transaction &beginGlobal();
  void commitGlobal();
  void rollbackGlobal();
  // Drops the handle without talking to the engine (after a lost connection).
  void forgetGlobal();

  Firebird::IAttachment *attachment();
  ClientLibrary &library();

  // A call on this connection failed because the server or the network is
  // gone (see DbError::conexaoPerdida). The next transaction that begins
  // while no global transaction is held closes the dead attachment and
  // opens a new one (the before-connect hook runs again).
  void marcaPerdida() { perdida_ = true; }
  bool perdida() const { return perdida_; }
  void reabreSePerdida();

  // Creates an empty database file with Windows-1252 as default character set.
  static void createDatabase(const ConnectParams &params, int pageSize = 8192);

 signals:
  void opened();
  void closed();

 private:
  ConnectParams params_;
  std::function<void(Connection &)> beforeConnect_;
  Firebird::IAttachment *attachment_ = nullptr;
  ClientLibrary *library_ = nullptr;
  std::unique_ptr<Transaction> global_;
  bool perdida_ = false;
};

}  // namespace vorda::db
