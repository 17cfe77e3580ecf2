#pragma once
// The four-function calculator of the number edits: a stay-on-top tool
// window "Calculadora" of 123 x 166. Keys and buttons go to its Calculadora
// state; OK writes the display into the edit that opened it (nothing while
// the display shows "E"). It closes when that edit is destroyed and never
// writes into a destroyed edit.
#include <QDialog>
#include <QPointer>

#include "components/Calculadora.h"
#include "components/JanelaFlutuante.h"

class QFrame;
class QLabel;
class QPushButton;
class TEvDBNumEdit;

class TFrmDBNumEdCalc : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmDBNumEdCalc(QWidget *parent = nullptr);

  // Resets, remembers `dono` and takes its Value.
  void Abre(TEvDBNumEdit *dono);
  TEvDBNumEdit *Dono() const { return FOnwerEdt; }
  QString Visor() const;

  void BtnOKClick();
  void BtnCancelClick() { close(); }

  QWidget *PanBack = nullptr;
  QLabel *PanDisplay = nullptr;
  QPushButton *BtnCE = nullptr, *BtnC = nullptr, *BtnSgn = nullptr, *BtnPerc = nullptr;
  QPushButton *Btn7 = nullptr, *Btn8 = nullptr, *Btn9 = nullptr, *BtnMult = nullptr;
  QPushButton *Btn4 = nullptr, *Btn5 = nullptr, *Btn6 = nullptr, *BtnDiv = nullptr;
  QPushButton *Btn1 = nullptr, *Btn2 = nullptr, *Btn3 = nullptr, *BtnSub = nullptr;
  QPushButton *Btn0 = nullptr, *BtnSep = nullptr, *BtnRes = nullptr, *BtnAdd = nullptr;
  QFrame *Bevel1 = nullptr;
  QPushButton *BtnCancel = nullptr, *BtnOK = nullptr;

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void changeEvent(QEvent *e) override;
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  void Dispoe();
  void Atualiza();
  QPushButton *Botao(const QString &legenda, int esquerda, int topo, const QColor &cor);

  vorda::comp::Calculadora FCalc;
  QPointer<TEvDBNumEdit> FOnwerEdt;
  vorda::comp::JanelaFlutuante flutuante_{this};
};
