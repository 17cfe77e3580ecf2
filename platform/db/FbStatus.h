#pragma once
// Private to the database layer: the status object every engine call takes,
// turned into DbError when the call failed.
#include <firebird/Interface.h>

#include "platform/db/DbError.h"

namespace vorda::db {

class ClientLibrary;

class FbStatus {
 public:
  explicit FbStatus(ClientLibrary &library);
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
  Firebird::IStatus *status_;
  Firebird::CheckStatusWrapper wrapper_;
};

}  // namespace vorda::db
