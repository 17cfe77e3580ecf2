/*
 * Starts an engine transaction on a connection, reopening the connection first if it was lost, and
 * ends it through commit(), rollback(), forget() or the destructor. Each of these paths returns at
 * once when handle_ is already null; otherwise it clears handle_ and then runs the end listeners
 * with whether the transaction committed.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/FbStatus.h"

using namespace Firebird;

namespace vorda::db {

Transaction::Transaction(Connection &connection, Mode mode, Isolation isolation) : connection_(connection) {
  connection.reabreSePerdida();
  IAttachment *att = connection.attachment();
  ClientLibrary &lib = connection.library();
  FbStatus st(lib, &connection);
  IXpbBuilder *tpb = lib.util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
  st.check();
  // Read-only or read-write; then read committed with record versions, or snapshot (concurrency);
  // then wait or no-wait on lock conflicts, as the connection's parameters say.
  tpb->insertTag(&st, mode == Mode::ReadOnly ? isc_tpb_read : isc_tpb_write);
  if (isolation == Isolation::ReadCommitted) {
    tpb->insertTag(&st, isc_tpb_read_committed);
    tpb->insertTag(&st, isc_tpb_rec_version);
  } else {
    tpb->insertTag(&st, isc_tpb_concurrency);
  }
  tpb->insertTag(&st, connection.params().waitOnLocks ? isc_tpb_wait : isc_tpb_nowait);
  handle_ = att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
  // The builder is disposed before the status check, so a failed start does not keep it.
  tpb->dispose();
  st.check();
}

Transaction::~Transaction() {
  if (!handle_) return;
  // A failing rollback is swallowed here so that the destructor does not throw, and the handle is
  // dropped.
  try {
    rollback();
  } catch (...) {
    handle_ = nullptr;
  }
}

void Transaction::onEnd(std::function<void(bool)> listener) { endListeners_.push_back(std::move(listener)); }

void Transaction::ended(bool committed) {
  // The listeners are moved out first, so each one runs once; a listener added from inside a
  // listener is kept for a later end rather than run now.
  auto listeners = std::move(endListeners_);
  endListeners_.clear();
  for (auto &l : listeners) l(committed);
}

void Transaction::forget() {
  if (!handle_) return;
  ITransaction *h = handle_;
  handle_ = nullptr;
  h->release();
  ended(false);
}

void Transaction::commit() {
  if (!handle_) return;
  FbStatus st(connection_.library(), &connection_);
  handle_->commit(&st);
  if (st.failed()) {
    DbError e = st.error();
    // A failed commit leaves the transaction open: end it, and say why.
    FbStatus st2(connection_.library());
    handle_->rollback(&st2);
    if (st2.failed()) handle_->release();
    handle_ = nullptr;
    ended(false);
    throw e;
  }
  handle_ = nullptr;
  ended(true);
}

void Transaction::rollback() {
  if (!handle_) return;
  FbStatus st(connection_.library(), &connection_);
  ITransaction *h = handle_;
  // handle_ is cleared before the engine call, so even a rollback that throws leaves the
  // transaction inactive.
  handle_ = nullptr;
  h->rollback(&st);
  if (st.failed()) {
    DbError e = st.error();
    h->release();
    ended(false);
    // The server discards the work of an attachment it lost: the rollback
    // has happened there, and the lost connection shows at the next call.
    if (e.conexaoPerdida()) return;
    throw e;
  }
  ended(false);
}

}  // namespace vorda::db
