#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/Connection.h"

namespace vorda::test {

// A throw-away database created from db/schema in a temporary folder.
// `inserts` run after the schema, each in its own committed transaction.
class DbFixture {
 public:
  explicit DbFixture(const QStringList &inserts = {}, bool withDemo = false);
  ~DbFixture();

  const QString &path() const { return path_; }
  const QString &folder() const { return folder_; }
  vorda::db::ConnectParams params() const;
  // A connection of its own to the fixture database (opened on first use).
  vorda::db::Connection &connection();
  void exec(const QString &sql);
  // First column of the first row, or an invalid value when there is none.
  QVariant scalar(const QString &sql);

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString folder_;
  QString path_;
  std::unique_ptr<vorda::db::Connection> connection_;
};

// A temporary folder under the build's test area.
std::unique_ptr<QTemporaryDir> novaPastaTemporaria();
QString pastaDb();

}  // namespace vorda::test
