#pragma once
#include <QFlags>
#include <QString>
#include <QStringList>

class QWidget;

namespace vorda::ui {

// Modal results, numbered as the rest of the program counts them.
enum ResultadoModal : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10,
  mrClose = 11
};

enum class Icone { Nenhum, Aviso, Erro, Informacao, Pergunta };

// Buttons of a message dialog, in the order they are shown.
enum class Botao : unsigned {
  Yes = 1u << 0,
  No = 1u << 1,
  Ok = 1u << 2,
  Cancel = 1u << 3,
  Abort = 1u << 4,
  Retry = 1u << 5,
  Ignore = 1u << 6,
  All = 1u << 7,
  NoToAll = 1u << 8,
  YesToAll = 1u << 9,
  Help = 1u << 10,
  Close = 1u << 11
};
Q_DECLARE_FLAGS(Botoes, Botao)

// The modal result a button answers.
int resultadoDe(Botao b);
// The buttons of a set, in dialog order.
QList<Botao> botoesEmOrdem(Botoes botoes);

// Everything a message dialog shows.
struct PedidoDialogo {
  QString titulo;
  QString texto;
  Icone icone = Icone::Nenhum;
  Botoes botoes = Botao::Ok;
  int padrao = mrNone;      // modal result of the button that takes the focus
  QStringList legendas;     // captions replacing the buttons' own, in order
  QWidget *dono = nullptr;  // owner window; none for a box owned by no window
};

// The one way the program shows a message dialog. The program installs the
// Qt implementation; tests install a recorder that answers as scripted, so no
// test ever waits for a person.
class Dialogos {
 public:
  virtual ~Dialogos() = default;
  virtual int mostra(const PedidoDialogo &pedido) = 0;

  static Dialogos &atual();
  // Installs `d` (not owned) and returns the previous one; null restores the
  // Qt implementation.
  static Dialogos *instala(Dialogos *d);
};

// Short form: a box with a text, a title, an icon and buttons.
int caixa(const QString &texto, const QString &titulo, Icone icone, Botoes botoes = Botao::Ok, QWidget *dono = nullptr);

}  // namespace vorda::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(vorda::ui::Botoes)
