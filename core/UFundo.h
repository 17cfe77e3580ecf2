#pragma once
#include <QDialog>
#include <QPointer>

class QTimer;

// A dimmed backdrop covering the work area. Its timer shows the hosted window
// modally once the backdrop is painted, and the backdrop's result is the
// hosted window's.
class TFundoBase : public QDialog {
  Q_OBJECT
 public:
  TFundoBase(int intervalo, TFundoBase **global);
  ~TFundoBase() override;

  QPointer<QDialog> X;  // the window shown over the backdrop
  QTimer *Timer1;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void Timer1Timer();
  TFundoBase **global_;
};

class TFrmFundo : public TFundoBase {
  Q_OBJECT
 public:
  TFrmFundo();
};
class TFrmFundo2 : public TFundoBase {
  Q_OBJECT
 public:
  TFrmFundo2();
};
class TFrmFundo3 : public TFundoBase {
  Q_OBJECT
 public:
  TFrmFundo3();
};
class TFrmFundo4 : public TFundoBase {
  Q_OBJECT
 public:
  TFrmFundo4();
};
class TFrmFundo5 : public TFundoBase {
  Q_OBJECT
 public:
  TFrmFundo5();
};

// One global per level; null while the level is free.
extern TFundoBase *FrmFundo, *FrmFundo2, *FrmFundo3, *FrmFundo4, *FrmFundo5;

// Shows `janela` modally over the first free backdrop and returns its modal
// result (1 OK, 2 cancel, also for the close box); 0 when all five levels are
// in use, without showing anything. The caller still owns the window.
int MostraModalComFundo(QDialog *janela);
