#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "platform/ui/Aplicacao.h"

int main(int argc, char **argv) {
  vorda::ui::Aplicacao app(argc, argv);
  vorda::ui::Aplicacao::setApplicationName(QString::fromLatin1(kTituloAplicacao));
  vorda::ui::Aplicacao::setApplicationDisplayName(QString::fromLatin1(kTituloAplicacao));
  int codigo = 0;
  auto janela = IniciaPrograma(&codigo);
  if (!janela) return codigo;
  janela->showMaximized();
  return vorda::ui::Aplicacao::exec();
}
