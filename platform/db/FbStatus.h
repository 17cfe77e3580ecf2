#pragma once
// Private to the database layer: the status object every engine call takes,
// turned into DbError when the call failed.
#include <firebird/Interface.h>

#include "platform/db/DbError.h"

namespace vorda::db {

class ClientLibrary;
class Connection;

class FbStatus {
 public:
  // With a connection, an error that says the connection is gone marks it
  // lost, so that the next transaction begins on a new attachment.
  explicit FbStatus(ClientLibrary &library, Connection *connection = nullptr);
  ~FbStatus();
  FbStatus(const FbStatus &) = delete;
  FbStatus &operator=(const FbStatus &) = delete;

  Firebird::CheckStatusWrapper *operator&() { return &wrapper_; }
  bool failed() const;
  // Throws DbError with the engine's codes and text when the last call failed.
  void check();
  DbError error();

 private:
  ClientLibrary &library_;
  Connection *connection_;
  Firebird::IStatus *status_;
  Firebird::CheckStatusWrapper wrapper_;
};

}  // namespace vorda::db
