#pragma once
#include <QString>
#include <functional>
#include <vector>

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
  // A rollback on a connection that was lost does not raise: the server
  // discarded the transaction with the attachment.
  void rollback();
  // Forgets the handle without calling the engine (its attachment is gone).
  void forget();
  bool active() const { return handle_ != nullptr; }

  // Called once when the transaction ends: true after a commit, false after
  // any rollback (explicit, a failed commit, the destructor's, forget()).
  // Listeners run after the engine call and must not throw.
  void onEnd(std::function<void(bool committed)> listener);

  Connection &connection() { return connection_; }
  Firebird::ITransaction *handle() { return handle_; }

 private:
  void ended(bool committed);

  Connection &connection_;
  Firebird::ITransaction *handle_ = nullptr;
  std::vector<std::function<void(bool)>> endListeners_;
};

}  // namespace vorda::db
