#pragma once
// Widget-test helpers: a shown, active window holding the widgets under test
// and an ordinary edit after them to move the focus to, and a counter that
// replaces the system beep.
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include "components/Sinal.h"
#include "tests/support/Interacao.h"
#include "tests/support/TecladoX.h"

namespace vorda::test {

class ContaBipes {
 public:
  ContaBipes() {
    antes_ = vorda::comp::Sinal::Instala([this] { ++bipes; });
  }
  ~ContaBipes() { vorda::comp::Sinal::Instala(antes_); }
  int bipes = 0;

 private:
  vorda::comp::Sinal::Tocador antes_;
};

class JanelaTeste : public QWidget {
 public:
  JanelaTeste();
  // Adds `w` above the trailing edit; the window takes ownership.
  template <class W>
  W *adiciona(W *w) {
    layout_->insertWidget(layout_->count() - 1, w);
    return w;
  }
  // Shows the window and waits until it is active.
  void mostra();
  // Gives `w` the focus as a Tab would.
  void foca(QWidget *w);
  // Leaves the focused control for the trailing edit, as a Tab would.
  void sai();

  QLineEdit *proximo = nullptr;

 private:
  QVBoxLayout *layout_ = nullptr;
};

// Keys as a user presses them on the focused `w`: `tecla` `vezes` times;
// Ctrl+V of `texto` put on the clipboard; Ctrl+Z.
void Tecla(QWidget *w, Qt::Key tecla, int vezes = 1, Qt::KeyboardModifiers mod = Qt::NoModifier);
void Cola(QWidget *w, const QString &texto);
void Desfaz(QWidget *w);

// Waits until `edit` shows `texto` (2 s at the most) and a moment more for
// anything else to come, then checks what it shows and, for a bound text
// edit, that it would save what it shows.
void ConfereTexto(const QLineEdit *edit, const QString &texto);
// With the server's own keys: Ctrl+Z, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Shift+Z,
// `edit` showing `mostrados` in turn (see ConfereTexto).
void DesfazDuasRefazDuas(TecladoX &teclado, const QLineEdit *edit, const std::array<QString, 4> &mostrados);

}  // namespace vorda::test
