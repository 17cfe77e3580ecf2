/*
 * Builds a program folder and a data folder under a new temporary folder and writes Pluv.ini
 * pointing at the data folder. Unless told not to, it also creates the year's database from the
 * schema scripts and runs the given inserts into it.
 */
#include "tests/support/ProgramaFixture.h"

#include <QDir>
#include <QFile>

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "tests/support/DbFixture.h"

namespace vorda::test {

ProgramaFixture::ProgramaFixture(const QString &ano, bool criaBase, const QStringList &inserts)
    : dir_(novaPastaTemporaria()), ano_(ano) {
  programa_ = dir_->path() + QStringLiteral("/programa/");
  dados_ = dir_->path() + QStringLiteral("/dados/");
  QDir().mkpath(programa_);
  QDir().mkpath(dados_ + QStringLiteral("ARQ") + ano);
  gravaPluvIni(QStringLiteral("[PLUV]\r\nano=%1\r\nServidor=\r\nCaminho_Base_Dados=%2\r\n").arg(ano, dados_));
  if (!criaBase) return;
  vorda::db::ConnectParams p;
  p.database = base();
  vorda::db::createFromScripts(p, {pastaDb() + QStringLiteral("/schema")});
  vorda::db::Connection c;
  c.params() = p;
  // Each insert is committed on its own, in the order given.
  for (const QString &sql : inserts) vorda::db::executeAndCommit(c, sql);
}

QString ProgramaFixture::base() const {
  // With the default year: <temp>/dados/ARQ2022/PLUV2022.FDB.
  return dados_ + QStringLiteral("ARQ") + ano_ + QStringLiteral("/PLUV") + ano_ + QStringLiteral(".FDB");
}

void ProgramaFixture::gravaPluvIni(const QString &conteudo) {
  QFile f(programa_ + QStringLiteral("Pluv.ini"));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(conteudo.toLatin1());
}

}  // namespace vorda::test
