#pragma once
// The edit panel of a registry window, built from its description: each
// control under its caption, bound to its field, in tab order, with its
// lookup button (tag 55, enabled in edit mode only) and its label beside it.
//
// Keys: in every control of the panel, Enter and Down move the focus to the
// next control in tab order, Up to the previous one; the panel takes these
// keys, so an Enter neither presses a default button nor breaks a memo line.
//
// Exit checks: leaving a control that has one for another control of the
// same window emits `saiu` once the focus change has finished (queued);
// a window switch (a lookup dialog opening) or a pop-up does not.
#include <QHash>
#include <QString>
#include <QWidget>

#include "registries/CadastroDescricao.h"

class TTela;

namespace vorda::data {
class DataSet;
}

class TCadastroPainel : public QWidget {
  Q_OBJECT
 public:
  TCadastroPainel(const vorda::cad::DescricaoCadastro &descricao, vorda::data::DataSet &dataSet,
                  QWidget *parent = nullptr);

  // A control, lookup button or label of the panel by name; null when absent.
  QWidget *Controle(const QString &nome) const { return porNome_.value(nome); }
  // Puts every named widget of the panel (controls, lookup buttons, labels)
  // into a module's screen record.
  void Registra(TTela &tela) const;

  // Moves the focus from `de` to the next (or previous) control that takes
  // the Tab key in the same window.
  static void MoveFoco(QWidget *de, bool avanca);

 signals:
  void saiu(const QString &controle);
  void pesquisaPedida(const QString &botao);

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  QWidget *CriaControle(const vorda::cad::Controle &c, vorda::data::DataSet &dataSet);

  const vorda::cad::DescricaoCadastro descricao_;
  QHash<QString, QWidget *> porNome_;
};
