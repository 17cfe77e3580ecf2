#include "app/Inicio.h"

#include "app/IconePrograma.h"
#include "app/PrincipalVORDA.h"
#include "app/Termino.h"
#include "components/CabeNaTela.h"
#include "core/BaseDados.h"
#include "core/uAppException.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/PedidosDeTermino.h"

void ConfiguraAplicacao() {
  vorda::ui::Aplicacao::setApplicationName(QString::fromLatin1(kTituloAplicacao));
  vorda::ui::Aplicacao::setWindowIcon(IconePrograma());
  vorda::ui::Aplicacao::carregaTraducoes();
}

std::unique_ptr<TFrmPrincipalVORDA> IniciaPrograma(int *codigoSaida) {
  *codigoSaida = 0;
  AtivaTratamentoExcecao();
  auto janela = std::make_unique<TFrmPrincipalVORDA>();
  try {
    // The first dataset of the program opens the connection; here it is
    // opened on purpose, before the window is shown.
    dm->Conexao.open();
  } catch (const BaseNaoEncontrada &) {
    // The user has been told; nothing more is shown.
    *codigoSaida = 1;
    return nullptr;
  } catch (...) {
    vorda::ui::Aplicacao::trata(std::current_exception());
  }
  return janela;
}

int RodaPrograma(int &argc, char **argv, const std::function<void(TFrmPrincipalVORDA &)> &aoMostrar) {
  // Before any thread is made: terminate requests are read by the event loop.
  vorda::ui::PedidosDeTermino::BloqueiaNoProcesso();
  vorda::ui::Aplicacao app(argc, argv);
  ConfiguraAplicacao();
  std::unique_ptr<TFrmPrincipalVORDA> janela;
  // Read from here on: a box of the start-up (a database out of reach) must
  // not keep the program from ending either.
  vorda::ui::PedidosDeTermino pedidos([&janela](int) { EncerraAPedido(janela.get()); });
  int codigo = 0;
  janela = IniciaPrograma(&codigo);
  if (!janela) return codigo;
  if (vorda::ui::Aplicacao::encerrando()) return 0;  // told to end during the start-up
  // Maximised, its design state; restored, it keeps its own size inside
  // the work area, its frame included.
  vorda::comp::CabeNaTela(janela.get());
  janela->showMaximized();
  if (aoMostrar) aoMostrar(*janela);
  return vorda::ui::Aplicacao::exec();
}
