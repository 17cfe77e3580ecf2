#pragma once
#include <QApplication>
#include <exception>
#include <functional>

namespace vorda::ui {

// The application object. Every event goes through notify(), so an exception
// that escapes an event handler (also inside a modal loop) ends here and is
// handed to the installed handler; the program then goes on. There, too, the
// repeats of a held Enter or Space are kept from buttons and from boxes that
// opened since the key went down (TeclasPresas), Enter presses the button
// that has the focus, in every window (EnterNoBotao), and the focus shows
// and Tab goes through tab widgets' pages as a keyboard user expects
// (Navegacao).
class Aplicacao : public QApplication {
 public:
  Aplicacao(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;

  using Tratador = std::function<void(std::exception_ptr)>;
  static void defineTratador(Tratador t);
  static bool temTratador();
  // Hands an exception to the handler (or rethrows when there is none).
  static void trata(std::exception_ptr e);

  // The program is ending on a request from outside (see PedidosDeTermino):
  // from then on no message box is shown, for nobody would answer it. Set
  // from any thread; never cleared.
  static void marcaEncerrando();
  static bool encerrando();

  // Qt's own texts (standard buttons, print preview and print dialog, file
  // dialogs) in Brazilian Portuguese, from Qt's installed translations;
  // false when they are not installed (the texts stay in English).
  static bool carregaTraducoes();
};

}  // namespace vorda::ui
