#pragma once
// Drives a modal window the code under test opens: once a window of type T
// is the active modal widget, `acao` runs on it (from the window's own event
// loop). A window that never opens fails the test after a few seconds.
// AtendeModais answers any number of modal windows, none included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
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

// While it lives, runs `acao` once on every modal widget that becomes the
// active one (from the modal's own event loop); `acao` is expected to close
// it. Nothing has to open.
class AtendeModais {
 public:
  explicit AtendeModais(std::function<void(QWidget *)> acao) : acao_(std::move(acao)) {
    QObject::connect(&vigia_, &QTimer::timeout, [this] {
      QWidget *modal = QApplication::activeModalWidget();
      if (!modal || modal == atendido_) return;
      atendido_ = modal;
      acao_(modal);
    });
    vigia_.start(0);
  }
  AtendeModais(const AtendeModais &) = delete;
  AtendeModais &operator=(const AtendeModais &) = delete;

 private:
  std::function<void(QWidget *)> acao_;
  QPointer<QWidget> atendido_;
  QTimer vigia_;
};

}  // namespace vorda::test
