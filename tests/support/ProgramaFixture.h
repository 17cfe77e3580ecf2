#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vorda::test {

// A temporary program folder with its Pluv.ini in local mode and, when asked,
// the year's database created from db/schema (plus the given inserts) at
// <folder>/dados/ARQ<year>/PLUV<year>.FDB.
class ProgramaFixture {
 public:
  explicit ProgramaFixture(const QString &ano = QStringLiteral("2022"), bool criaBase = true,
                           const QStringList &inserts = {});
  const QString &programa() const { return programa_; }  // ends with "/"
  const QString &dados() const { return dados_; }        // Caminho_Base_Dados, ends with "/"
  QString base() const;                                  // the database file
  void gravaPluvIni(const QString &conteudo);

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString programa_, dados_, ano_;
};

}  // namespace vorda::test
