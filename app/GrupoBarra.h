#pragma once
#include <QFrame>
#include <QList>
#include <QString>

class QAction;
class QToolButton;
class QVBoxLayout;

// One group of the side bar: a caption that opens and closes it and the
// buttons of its actions.
class TGrupo : public QWidget {
  Q_OBJECT
 public:
  TGrupo(const QString &legenda, QWidget *parent);
  QToolButton *adicionaAcao(QAction *acao);
  bool aberto() const { return aberto_; }
  void defineAberto(bool aberto);
  QString legenda() const;
  QToolButton *cabecalho() const { return cabecalho_; }

 signals:
  void abriu(TGrupo *grupo);

 private:
  QToolButton *cabecalho_;
  QWidget *corpo_;
  QVBoxLayout *botoes_;
  bool aberto_ = true;
};

// The side bar: groups top to bottom; opening one group closes the others
// (all may be closed).
class TGrupoBarra : public QFrame {
  Q_OBJECT
 public:
  explicit TGrupoBarra(QWidget *parent = nullptr);
  TGrupo *adicionaGrupo(const QString &nome, const QString &legenda);
  const QList<TGrupo *> &grupos() const { return grupos_; }

 private:
  QVBoxLayout *layout_;
  QList<TGrupo *> grupos_;
};
