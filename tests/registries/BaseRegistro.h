#pragma once
// What the registry tests share: the year database with the given rows (its
// data module and dialog recorder, see BaseDoAno), plus a second connection
// that reads the database (or changes it, as another user would), a rollback
// of whatever transaction a test leaves open, and typing as a user does.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "platform/db/Connection.h"
#include "tests/support/BaseDoAno.h"

class QWidget;

namespace vorda::test {

class BaseRegistro : public ::testing::Test, public BaseDoAno {
 protected:
  explicit BaseRegistro(const QStringList &linhas = {});
  ~BaseRegistro() override;

  // The rows of `sql` read by the other connection, each as its values
  // joined by "|" (NULL as "NULL", dates as yyyy-MM-dd).
  QStringList linhas(const QString &sql);
  // Runs `sql` on the other connection and commits.
  void outroUsuario(const QString &sql);

  // Gives `w` the focus and types `texto`.
  static void digita(QWidget *w, const QString &texto);

  vorda::db::Connection outra;
};

}  // namespace vorda::test
