/*
 * Loads the Firebird client library once per file name and turns engine status vectors into
 * DbError, which can mark a connection as lost. It also manages a Connection's lazy attachment and
 * its single global transaction, and creates new database files. Every string sent to the engine
 * is converted to Windows-1252, matching the session character set. All libraries share one
 * registry and one isc_sqlcode pointer, and a handler registered at exit shuts every engine down.
 */
#include "platform/db/Connection.h"

#include <dlfcn.h>

#include <QHash>
#include <cstdlib>
#include <mutex>

#include "platform/db/FbStatus.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp1252.h"

using namespace Firebird;

namespace vorda::db {

namespace {
using GetMaster = IMaster *(*)();
using SqlCode = ISC_LONG (*)(const ISC_STATUS *);

// This comes from the first loaded library that exports it, and every FbStatus uses it to compute
// the SQL code.
SqlCode g_sqlcode = nullptr;
// A function-local static, so the map exists before its first use; entries are never removed.
QHash<QString, ClientLibrary *> &libraries() {
  static QHash<QString, ClientLibrary *> loaded;
  return loaded;
}

// The embedded engine keeps threads of its own: stop them before the
// process ends, or it may hang at exit.
void shutdownEngines() {
  for (ClientLibrary *lib : libraries()) {
    IMaster *m = lib->master();
    IStatus *st = m->getStatus();
    CheckStatusWrapper s(st);
    m->getDispatcher()->shutdown(&s, 0, fb_shutrsn_app_stopped);
    st->dispose();
  }
}

// The user, password, role and database path all go through this conversion, to match lc_ctype
// WIN1252.
QByteArray enc(const QString &s) { return text::paraCp1252(s); }
}  // namespace

// --- FbStatus --------------------------------------------------------------

FbStatus::FbStatus(ClientLibrary &library, Connection *connection)
    : library_(library), connection_(connection), status_(library.master()->getStatus()), wrapper_(status_) {}

FbStatus::~FbStatus() { status_->dispose(); }

bool FbStatus::failed() const { return (wrapper_.getState() & IStatus::STATE_ERRORS) != 0; }

void FbStatus::check() {
  if (failed()) throw error();
}

DbError FbStatus::error() {
  QList<qint64> codes;
  const intptr_t *v = wrapper_.getErrors();
  // Each entry is a kind followed by its value; a cstring also carries a length, so it takes three
  // slots. Only gds codes are kept, in order.
  for (int i = 0; v[i] != isc_arg_end;) {
    const intptr_t kind = v[i];
    if (kind == isc_arg_gds) codes << static_cast<qint64>(v[i + 1]);
    i += (kind == isc_arg_cstring) ? 3 : 2;
  }
  // The formatted message is cut to fit this buffer.
  char buffer[4096];
  library_.util()->formatStatus(buffer, sizeof buffer, &wrapper_);
  // The engine starts every line after the first with "-"; drop it.
  QStringList lines = text::deCp1252(QByteArray(buffer)).split(QLatin1Char('\n'));
  for (QString &line : lines)
    if (line.startsWith(QLatin1Char('-'))) line.remove(0, 1);
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  int sqlCode = 0;
  if (g_sqlcode) {
    std::vector<ISC_STATUS> vec;
    // Copies the vector up to and including its end marker for isc_sqlcode, stopping after 62
    // entries at most.
    for (int i = 0;; ++i) {
      vec.push_back(static_cast<ISC_STATUS>(v[i]));
      if (v[i] == isc_arg_end || i > 60) break;
    }
    sqlCode = static_cast<int>(g_sqlcode(vec.data()));
  }
  // The wrapper is reset so the same FbStatus can serve the next engine call.
  wrapper_.init();
  DbError e(lines.join(QLatin1Char('\n')), codes, sqlCode);
  // This happens only when the status was made with a connection.
  if (connection_ && e.conexaoPerdida()) connection_->marcaPerdida();
  return e;
}

// --- ClientLibrary ---------------------------------------------------------

QString ClientLibrary::fileNameFor(const QString &configured) {
  // A Windows configuration names a DLL ("gds32.dll", "fbclient.dll", or a
  // full Windows path ending in ".dll"): on this computer that is the
  // system's client library. A Linux path is loaded as given.
  const QString name = configured.trimmed();
  // Matched case-insensitively: "C:\Fb\FBCLIENT.DLL" maps to libfbclient.so.2, while
  // "/opt/fb/lib/libfbclient.so" is kept as given.
  if (name.isEmpty() || name.endsWith(QStringLiteral(".dll"), Qt::CaseInsensitive))
    return QStringLiteral("libfbclient.so.2");
  return name;
}

ClientLibrary &ClientLibrary::load(const QString &name) {
  // Protects the registry and g_sqlcode when threads load at the same time.
  static std::mutex guard;
  std::lock_guard lock(guard);
  const QString file = fileNameFor(name);
  // Cached by mapped file name, so "gds32.dll" and "fbclient.dll" share one instance.
  if (ClientLibrary *lib = libraries().value(file)) return *lib;
  void *handle = dlopen(file.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle)
    throw DbError(QStringLiteral("Não foi possível carregar a biblioteca do banco de dados: ") + file +
                  QStringLiteral("\n") + QString::fromLocal8Bit(dlerror()));
  auto getMaster = reinterpret_cast<GetMaster>(dlsym(handle, "fb_get_master_interface"));
  if (!getMaster) throw DbError(QStringLiteral("Biblioteca do banco de dados inválida: ") + file);
  if (!g_sqlcode) g_sqlcode = reinterpret_cast<SqlCode>(dlsym(handle, "isc_sqlcode"));
  // Never deleted; it lives for the rest of the process.
  auto *lib = new ClientLibrary(getMaster());
  // Registered on the first successful load only, so shutdownEngines runs once.
  if (libraries().isEmpty()) std::atexit(shutdownEngines);
  libraries().insert(file, lib);
  return *lib;
}

IUtil *ClientLibrary::util() const { return master_->getUtilInterface(); }

// --- Connection ------------------------------------------------------------

Connection::Connection(QObject *parent) : QObject(parent) {}

Connection::~Connection() {
  try {
    close();
  } catch (...) {}
}

ClientLibrary &Connection::library() {
  // The library is fixed from params at first use; changing clientLibrary later has no effect.
  if (!library_) library_ = &ClientLibrary::load(params_.clientLibrary);
  return *library_;
}

namespace {
IXpbBuilder *makeDpb(ClientLibrary &lib, FbStatus &st, const ConnectParams &p) {
  IXpbBuilder *dpb = lib.util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
  st.check();
  dpb->insertString(&st, isc_dpb_user_name, enc(p.user).constData());
  dpb->insertString(&st, isc_dpb_password, enc(p.password).constData());
  dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
  if (!p.role.isEmpty()) dpb->insertString(&st, isc_dpb_sql_role_name, enc(p.role).constData());
  dpb->insertInt(&st, isc_dpb_sql_dialect, p.dialect);
  st.check();
  return dpb;
}
}  // namespace

void Connection::open() {
  if (attachment_) return;
  // The hook runs before the parameters are read, so changes it makes take effect on this
  // attachment.
  if (beforeConnect_) beforeConnect_(*this);
  ClientLibrary &lib = library();
  FbStatus st(lib);
  IXpbBuilder *dpb = makeDpb(lib, st, params_);
  IAttachment *att = lib.master()->getDispatcher()->attachDatabase(&st, enc(params_.database).constData(),
                                                                   dpb->getBufferLength(&st), dpb->getBuffer(&st));
  // Disposed before the check, so the builder is released even when the attach failed.
  dpb->dispose();
  st.check();
  attachment_ = att;
  perdida_ = false;
  emit opened();
}

void Connection::close() {
  if (!attachment_) return;
  // The global transaction is ended before detaching. If the rollback fails, for example on a dead
  // link, forget drops the handle without asking the engine.
  if (global_) {
    if (global_->active()) {
      try {
        global_->rollback();
      } catch (...) {
        global_->forget();
      }
    }
    global_.reset();
  }
  FbStatus st(library());
  attachment_->detach(&st);
  if (st.failed()) {
    // A lost attachment cannot detach cleanly: release the handle anyway.
    st.error();
    attachment_->release();
  }
  attachment_ = nullptr;
  perdida_ = false;
  emit closed();
}

void Connection::reabreSePerdida() {
  // Not under a global transaction still held: its handle belongs to the
  // old attachment, and whoever holds it ends it first.
  if (perdida_ && !(global_ && global_->active())) close();
}

IAttachment *Connection::attachment() {
  open();
  return attachment_;
}

Transaction &Connection::beginGlobal() {
  // While a global transaction is active, beginGlobal returns that same transaction.
  if (!global_ || !global_->active()) global_ = std::make_unique<Transaction>(*this);
  return *global_;
}

void Connection::commitGlobal() {
  if (!global_) return;
  // Moved out first, so global_ is already null if the commit or rollback throws.
  auto tr = std::move(global_);
  tr->commit();
}

void Connection::rollbackGlobal() {
  if (!global_) return;
  auto tr = std::move(global_);
  tr->rollback();
}

void Connection::forgetGlobal() {
  if (global_) global_->forget();
  global_.reset();
}

void Connection::createDatabase(const ConnectParams &params, int pageSize) {
  ClientLibrary &lib = ClientLibrary::load(params.clientLibrary);
  FbStatus st(lib);
  // Uses the same user, role and dialect as open, adding a page size and the default character
  // set.
  IXpbBuilder *dpb = makeDpb(lib, st, params);
  dpb->insertInt(&st, isc_dpb_page_size, pageSize);
  dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
  st.check();
  IAttachment *att = lib.master()->getDispatcher()->createDatabase(&st, enc(params.database).constData(),
                                                                   dpb->getBufferLength(&st), dpb->getBuffer(&st));
  dpb->dispose();
  st.check();
  // The database is only created here; the caller opens a normal Connection afterwards, as
  // createFromScripts does.
  att->detach(&st);
  st.check();
}

}  // namespace vorda::db
