#pragma once
#include <QObject>

class QWidget;

namespace vorda::ui {

// A connection that ends when this object goes. An object keeps one as a
// member, declared after every member its handler touches, for a signal of
// an object that outlives it (the application, its clipboard, a module that
// lives for the whole run): a window's members go before its children, and a
// child that goes then (the control holding the focus, say) makes the
// application signal; the connection has ended by then, so the handler
// never runs on members that are gone.
class Ligacao {
 public:
  Ligacao() = default;
  explicit Ligacao(QMetaObject::Connection conexao) : conexao_(std::move(conexao)) {}
  ~Ligacao() { QObject::disconnect(conexao_); }
  Ligacao(const Ligacao &) = delete;
  Ligacao &operator=(const Ligacao &) = delete;

  Ligacao &operator=(QMetaObject::Connection conexao) {
    QObject::disconnect(conexao_);
    conexao_ = std::move(conexao);
    return *this;
  }

 private:
  QMetaObject::Connection conexao_;
};

// Called first in the destructor of a window whose controls run its
// handlers when they lose the focus (the end of an edit): the focus leaves
// the window while its members still stand. Without it the toolkit takes
// the focus away only as the window closes, after the members are gone, and
// the edit's handler runs on what is left of the window.
void SoltaFoco(QWidget *janela);

}  // namespace vorda::ui
