#pragma once
#include <QList>
#include <QString>
#include <stdexcept>

namespace vorda::db {

// The one exception type of the database layer. It carries the engine's
// status codes (the 335544xxx numbers) in the order the engine lists them,
// the first being the main code, and the engine's message text.
class DbError : public std::runtime_error {
 public:
  explicit DbError(const QString &mensagem, QList<qint64> codigos = {}, int sqlCode = 0);

  const QString &mensagem() const { return mensagem_; }
  const QList<qint64> &codigos() const { return codigos_; }
  // The main code (the first of the list), 0 when the engine gave none.
  qint64 codigo() const { return codigos_.isEmpty() ? 0 : codigos_.first(); }
  bool temCodigo(qint64 codigo) const { return codigos_.contains(codigo); }
  int sqlCode() const { return sqlCode_; }
  // The attachment is gone (the server stopped or the network failed while
  // reading, writing or connecting): every later call on it fails until the
  // connection is closed and opened again.
  bool conexaoPerdida() const;

 private:
  QString mensagem_;
  QList<qint64> codigos_;
  int sqlCode_;
};

}  // namespace vorda::db
