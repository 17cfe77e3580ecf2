#pragma once
#include <QFrame>
#include <QList>
#include <QString>

class QAction;
class QToolButton;
class QVBoxLayout;

// One group of the side bar: a caption that opens and closes it and the
// buttons of its actions. The caption and the buttons take the focus by Tab
// only, never by a click; Enter or Space presses them.
class TGrupo : public QWidget {
  Q_OBJECT
 public:
  // `teclas` filters the key events of the caption and of every button.
  TGrupo(const QString &legenda, QWidget *parent, QObject *teclas);
  QToolButton *adicionaAcao(QAction *acao);
  bool aberto() const { return aberto_; }
  void defineAberto(bool aberto);
  QString legenda() const;
  QToolButton *cabecalho() const { return cabecalho_; }
  // The caption, then the buttons while the group is open, that can take
  // the focus now.
  QList<QToolButton *> focaveis() const;

 signals:
  void abriu(TGrupo *grupo);

 private:
  QToolButton *cabecalho_;
  QWidget *corpo_;
  QVBoxLayout *botoes_;
  QList<QToolButton *> acoes_;
  QObject *teclas_;
  bool aberto_ = true;
};

// The side bar: groups top to bottom; opening one group closes the others
// (all may be closed). The arrow keys move the focus between its captions
// and buttons, top to bottom, and stop at its ends.
class TGrupoBarra : public QFrame {
  Q_OBJECT
 public:
  explicit TGrupoBarra(QWidget *parent = nullptr);
  TGrupo *adicionaGrupo(const QString &nome, const QString &legenda);
  const QList<TGrupo *> &grupos() const { return grupos_; }
  // Every caption and button that can take the focus now, top to bottom.
  QList<QToolButton *> focaveis() const;

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  QVBoxLayout *layout_;
  QList<TGrupo *> grupos_;
};
