#pragma once
// Drives a modal window the code under test opens: once a window of type T
// is the active modal widget, `acao` runs on it (from the window's own event
// loop). A window that never opens fails the test after a few seconds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

namespace vorda::test {

namespace detalhe {
template <class T>
struct EsperaModal {
  std::function<void(T *)> acao;
  QElapsedTimer relogio;
  int limiteMs;
};

template <class T>
void tentaModal(const std::shared_ptr<EsperaModal<T>> &e) {
  if (T *janela = qobject_cast<T *>(QApplication::activeModalWidget())) {
    e->acao(janela);
    return;
  }
  if (e->relogio.elapsed() > e->limiteMs) {
    ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " opened";
    if (QWidget *outra = QApplication::activeModalWidget()) outra->close();
    return;
  }
  QTimer::singleShot(10, [e] { tentaModal<T>(e); });
}
}  // namespace detalhe

template <class T>
void QuandoModal(std::function<void(T *)> acao, int limiteMs = 5000) {
  auto e = std::make_shared<detalhe::EsperaModal<T>>();
  e->acao = std::move(acao);
  e->limiteMs = limiteMs;
  e->relogio.start();
  QTimer::singleShot(0, [e] { detalhe::tentaModal<T>(e); });
}

}  // namespace vorda::test
