#pragma once
#include <QString>

namespace Firebird {
class ITransaction;
}

namespace vorda::db {

class Connection;

// A transaction on one connection. Read committed by default, as the suite's
// connection is set up. Rolls back in its destructor unless committed.
class Transaction {
 public:
  enum class Mode { ReadWrite, ReadOnly };
  enum class Isolation { ReadCommitted, Snapshot };

  explicit Transaction(Connection &connection, Mode mode = Mode::ReadWrite,
                       Isolation isolation = Isolation::ReadCommitted);
  ~Transaction();
  Transaction(const Transaction &) = delete;
  Transaction &operator=(const Transaction &) = delete;

  void commit();
  void rollback();
  // Forgets the handle without calling the engine (its attachment is gone).
  void forget() { handle_ = nullptr; }
  bool active() const { return handle_ != nullptr; }

  Connection &connection() { return connection_; }
  Firebird::ITransaction *handle() { return handle_; }

 private:
  Connection &connection_;
  Firebird::ITransaction *handle_ = nullptr;
};

}  // namespace vorda::db
