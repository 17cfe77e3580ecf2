// Creates a year database from the schema folder and, optionally, the demo rows:
//   vorda_criabase <database file> <schema folder> [rows folder ...]
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/db/Schema.h"

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "uso: vorda_criabase <arquivo.FDB> <pasta do esquema> [pasta de dados ...]\n");
    return 2;
  }
  vorda::db::ConnectParams p;
  p.database = args[1];
  try {
    vorda::db::createFromScripts(p, args.mid(2));
  } catch (const vorda::db::DbError &e) {
    std::fprintf(stderr, "%s\n", e.mensagem().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
