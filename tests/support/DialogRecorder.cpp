/*
 * Records each dialog request, then answers with the next scripted answer in queue order, else the
 * request's default button, else the result of its first button in order, else mrNone.
 */
#include "tests/support/DialogRecorder.h"

namespace vorda::test {

int DialogRecorder::mostra(const vorda::ui::PedidoDialogo &pedido) {
  pedidos.append(pedido);
  if (!respostas.isEmpty()) return respostas.takeFirst();
  if (pedido.padrao != vorda::ui::mrNone) return pedido.padrao;
  const auto botoes = vorda::ui::botoesEmOrdem(pedido.botoes);
  return botoes.isEmpty() ? vorda::ui::mrNone : vorda::ui::resultadoDe(botoes.first());
}

QStringList DialogRecorder::textos() const {
  QStringList t;
  for (const auto &p : pedidos) t << p.texto;
  return t;
}

}  // namespace vorda::test
