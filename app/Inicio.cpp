#include "app/Inicio.h"

#include "app/IconePrograma.h"
#include "app/PrincipalVORDA.h"
#include "core/BaseDados.h"
#include "core/uAppException.h"
#include "platform/ui/Aplicacao.h"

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
