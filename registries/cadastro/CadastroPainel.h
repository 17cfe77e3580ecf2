#pragma once
// The edit panel of a registry window, built from its description: each
// control under its caption (beside it in a group of columns), bound to its
// field, in tab order, with its lookup button (tag 55, enabled in edit mode
// only) and its label beside it; the controls of a group in its box or on its
// tab page.
//
// Keys: in every control of the panel, Enter and Down move the focus to the
// next control in tab order, Up to the previous one; the panel takes these
// keys, so an Enter neither presses a default button nor breaks a memo line.
// With Alt an arrow stays the control's: Alt+Down opens a drop-down's list.
//
// Exit checks: leaving a control that has one (its own code check, or a
// confirm check that also runs on its exit) runs them at once, before the
// control the user went to takes the focus; a window switch (a lookup dialog
// opening) or a pop-up does not. A click on a button is the exception: the
// press takes the focus before the button acts, and a lookup or message
// opened then would swallow the release, so the check waits for the button,
// whose action settles it first (ConcluiSaida), or runs once the button is
// released without acting. A press (or wheel turn) on any other control
// whose check took the focus back, through its lookup or message, is dropped:
// the dialog took the user's click, and a drop-down must not open its list
// or change its choice afterwards. An unknown code opens the lookup its check
// names.
// Lookups copy the chosen row into the module's fields. Both work only while
// the module edits a record, and never re-enter while a lookup or message
// they opened is up.
#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include "registries/cadastro/CadastroDescricao.h"

namespace vorda::cad {
// The object name of the panel's tab pages (the groups of the kind Aba).
inline const QString kPaginasDoPainel = QStringLiteral("PaginasPainel");
}  // namespace vorda::cad

class TTela;
class TDM_Cadastro;
class QAbstractButton;
class QGridLayout;

namespace vorda::data {
class DataSet;
}

class TCadastroPainel : public QWidget {
  Q_OBJECT
 public:
  TCadastroPainel(TDM_Cadastro &modulo, QWidget *parent = nullptr);

  // A control, lookup button, label, box or tab page of the panel by name;
  // null when absent.
  QWidget *Controle(const QString &nome) const { return porNome_.value(nome); }
  // Puts every named widget of the panel into the module's screen record.
  void Registra(TTela &tela) const;
  // Follows the window's mode where the edit-mode walk does not reach (the
  // time edits); an exit check still due is dropped with the record.
  void DefineEdicao(bool edicao);

  // The exit handler of the controls with exit checks; `destino` is the
  // control the user went to (null: none, a button). True when the checks
  // passed without a message, a lookup or a cleared field.
  bool ControleExit(const QString &controle, const QWidget *destino = nullptr);
  // What an action of the window (a save) runs first: the exit check still
  // due, of the control the click took the focus from or of the checked
  // control that still has the focus (a click that moved no focus). True
  // when the action may go on: nothing was due, or it passed without a
  // message, a lookup or a cleared field. Otherwise the user sees what the
  // check did, the focus on its control, and acts again, as after Tab.
  bool ConcluiSaida();
  // The click handler of a lookup button: the lookup, then the focus back on
  // its edit when that is enabled.
  void PesquisaClick(const QString &botao);

  // Moves the focus from `de` to the next (or previous) control that takes
  // the Tab key in the same window.
  static void MoveFoco(QWidget *de, bool avanca);

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  QWidget *CriaControle(const vorda::cad::Controle &c, vorda::data::DataSet &dataSet);
  QWidget *CriaGrupo(const vorda::cad::Grupo &g, QGridLayout *&grade);
  // The checked control of the panel named by `w`'s name; empty for any other.
  QString ComSaida(const QWidget *w) const;
  // The check left for the button pressed from `controle` (see above).
  void AdiaSaida(const QString &controle, QAbstractButton *botao);

  TDM_Cadastro &modulo_;
  QHash<QString, QWidget *> porNome_;
  // Controls whose exit runs a check.
  QSet<QString> comSaida_;
  // The control whose exit check waits for the button the user pressed.
  QString pendente_;
  bool verificando_ = false;
};
