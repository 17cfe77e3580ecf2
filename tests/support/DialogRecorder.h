#pragma once
#include <QList>
#include <QStringList>

#include "platform/ui/Dialogos.h"

namespace vorda::test {

// Records every message dialog and answers from a script; without a scripted
// answer it presses the default button, else the first one.
class DialogRecorder : public vorda::ui::Dialogos {
 public:
  DialogRecorder() { previous_ = vorda::ui::Dialogos::instala(this); }
  ~DialogRecorder() override { vorda::ui::Dialogos::instala(previous_); }

  int mostra(const vorda::ui::PedidoDialogo &pedido) override;

  void responde(int resultado) { respostas.append(resultado); }
  // The texts of the dialogs recorded so far, in order.
  QStringList textos() const;

  QList<vorda::ui::PedidoDialogo> pedidos;
  QList<int> respostas;

 private:
  vorda::ui::Dialogos *previous_ = nullptr;
};

}  // namespace vorda::test
