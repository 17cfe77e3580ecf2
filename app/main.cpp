#include <QGuiApplication>
#include <QScreen>

#include "app/Inicio.h"
#include "app/PrincipalVORDA.h"
#include "app/Termino.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/PedidosDeTermino.h"

int main(int argc, char **argv) {
  // Before any thread is made: terminate requests are read by the event loop.
  vorda::ui::PedidosDeTermino::BloqueiaNoProcesso();
  vorda::ui::Aplicacao app(argc, argv);
  ConfiguraAplicacao();
  int codigo = 0;
  auto janela = IniciaPrograma(&codigo);
  if (!janela) return codigo;
  vorda::ui::PedidosDeTermino pedidos([&janela](int) { EncerraAPedido(*janela); });
  // The whole work area from the start: without a window manager a
  // maximise request alone would leave the window at its own size.
  if (const QScreen *tela = QGuiApplication::primaryScreen()) janela->setGeometry(tela->availableGeometry());
  janela->showMaximized();
  return vorda::ui::Aplicacao::exec();
}
