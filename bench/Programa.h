#pragma once
// What the benchmarks that run the program's own code share: message boxes
// that answer at once, and a throw-away program folder whose Pluv.ini points
// at the year 2022's database, made from the scripts of the folders asked for.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/ui/Dialogos.h"

namespace bench {

// Message boxes answer "OK" at once.
class SemDialogos : public vorda::ui::Dialogos {
 public:
  int mostra(const vorda::ui::PedidoDialogo &) override { return vorda::ui::mrOk; }
};

struct Programa {
  QString pasta;  // the program folder with its Pluv.ini, ends with "/"
  QString dados;  // Caminho_Base_Dados, ends with "/"
  vorda::db::ConnectParams banco;
};

// programa/ and dados/ARQ2022/PLUV2022.FDB inside `dir`, the database made
// from the scripts of `scripts` (folders, in order). Throws when Pluv.ini
// cannot be written; a database fault throws its DbError.
inline Programa CriaPrograma(const QTemporaryDir &dir, const QStringList &scripts) {
  Programa p;
  p.pasta = dir.filePath(QStringLiteral("programa/"));
  p.dados = dir.filePath(QStringLiteral("dados/"));
  QDir().mkpath(p.pasta);
  QDir().mkpath(p.dados + QStringLiteral("ARQ2022"));
  QFile ini(p.pasta + QStringLiteral("Pluv.ini"));
  if (!ini.open(QIODevice::WriteOnly)) throw std::runtime_error("no Pluv.ini");
  ini.write(QStringLiteral("[PLUV]\r\nano=2022\r\nServidor=\r\nCaminho_Base_Dados=%1\r\n").arg(p.dados).toLatin1());
  ini.close();
  p.banco.database = p.dados + QStringLiteral("ARQ2022/PLUV2022.FDB");
  vorda::db::createFromScripts(p.banco, scripts);
  return p;
}

}  // namespace bench
