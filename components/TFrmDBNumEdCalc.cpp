/*
 * Builds the calculator window in fixed pixel positions and wires every button and key to the
 * Calculadora state FCalc, refreshing the display label after each. Abre binds the window to the
 * edit it serves. OK hands FCalc's display to that edit through a guarded pointer. Losing
 * activation closes the window when the edit asks for that.
 */
#include "components/TFrmDBNumEdCalc.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "components/TEvDBNumEdit.h"

using vorda::comp::Calculadora;

TFrmDBNumEdCalc::TFrmDBNumEdCalc(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Calculadora"));
  Dispoe();
  for (QPushButton *b : {Btn0, Btn1, Btn2, Btn3, Btn4, Btn5, Btn6, Btn7, Btn8, Btn9})
    connect(b, &QPushButton::clicked, this, [this, b] {
      FCalc.Tecla(b->text().at(0));
      Atualiza();
    });
  // The separator sends '.' whatever its caption shows.
  connect(BtnSep, &QPushButton::clicked, this, [this] {
    FCalc.Tecla(u'.');
    Atualiza();
  });
  const std::pair<QPushButton *, QChar> operadores[] = {{BtnAdd, Calculadora::Mais},
                                                        {BtnSub, Calculadora::Menos},
                                                        {BtnMult, Calculadora::Vezes},
                                                        {BtnDiv, Calculadora::Dividido}};
  for (const auto &[botao, op] : operadores)
    connect(botao, &QPushButton::clicked, this, [this, op = op] {
      FCalc.Operador(op);
      Atualiza();
    });
  connect(BtnRes, &QPushButton::clicked, this, [this] {
    FCalc.Igual();
    Atualiza();
  });
  connect(BtnCE, &QPushButton::clicked, this, [this] {
    FCalc.CE();
    Atualiza();
  });
  connect(BtnC, &QPushButton::clicked, this, [this] {
    FCalc.C();
    Atualiza();
  });
  connect(BtnSgn, &QPushButton::clicked, this, [this] {
    FCalc.TrocaSinal();
    Atualiza();
  });
  connect(BtnPerc, &QPushButton::clicked, this, [this] {
    FCalc.Porcento();
    Atualiza();
  });
  connect(BtnOK, &QPushButton::clicked, this, &TFrmDBNumEdCalc::BtnOKClick);
  connect(BtnCancel, &QPushButton::clicked, this, &TFrmDBNumEdCalc::BtnCancelClick);
}

// Buttons take no focus, so the keyboard stays with the dialog and every key reaches keyPressEvent
// instead of pressing a focused button.
QPushButton *TFrmDBNumEdCalc::Botao(const QString &legenda, int esquerda, int topo, const QColor &cor) {
  auto *b = new QPushButton(legenda, PanBack);
  b->setGeometry(esquerda, topo, 27, 19);
  b->setFocusPolicy(Qt::NoFocus);
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, cor);
  b->setPalette(p);
  return b;
}

void TFrmDBNumEdCalc::Dispoe() {
  setFixedSize(123, 166);
  QFont fonte(QStringLiteral("MS Sans Serif"));
  fonte.setPixelSize(11);
  setFont(fonte);
  PanBack = new QWidget(this);
  PanBack->setGeometry(0, 0, 123, 166);
  PanDisplay = new QLabel(QStringLiteral("0"), PanBack);
  PanDisplay->setGeometry(2, 2, 119, 20);
  PanDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  PanDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanDisplay->setMargin(3);
  PanDisplay->setAutoFillBackground(true);
  PanDisplay->setBackgroundRole(QPalette::Base);

  // Columns are 31 pixels apart (27-pixel buttons with 4-pixel gaps), and rows are 22 apart, from
  // 26 to 114.
  const int col[] = {2, 33, 64, 95};
  const QColor texto = palette().color(QPalette::WindowText);
  const QColor vermelho(255, 0, 0), preto(0, 0, 0), marrom(128, 0, 0);
  BtnCE = Botao(QStringLiteral("CE"), col[0], 26, vermelho);
  BtnC = Botao(QStringLiteral("C"), col[1], 26, vermelho);
  BtnSgn = Botao(QStringLiteral("\u00B1"), col[2], 26, preto);
  BtnPerc = Botao(QStringLiteral("%"), col[3], 26, preto);
  Btn7 = Botao(QStringLiteral("7"), col[0], 48, texto);
  Btn8 = Botao(QStringLiteral("8"), col[1], 48, texto);
  Btn9 = Botao(QStringLiteral("9"), col[2], 48, texto);
  BtnMult = Botao(QString(Calculadora::Vezes), col[3], 48, preto);
  Btn4 = Botao(QStringLiteral("4"), col[0], 70, texto);
  Btn5 = Botao(QStringLiteral("5"), col[1], 70, texto);
  Btn6 = Botao(QStringLiteral("6"), col[2], 70, texto);
  BtnDiv = Botao(QString(Calculadora::Dividido), col[3], 70, preto);
  Btn1 = Botao(QStringLiteral("1"), col[0], 92, texto);
  Btn2 = Botao(QStringLiteral("2"), col[1], 92, texto);
  Btn3 = Botao(QStringLiteral("3"), col[2], 92, texto);
  BtnSub = Botao(QStringLiteral("-"), col[3], 92, preto);
  Btn0 = Botao(QStringLiteral("0"), col[0], 114, texto);
  BtnSep = Botao(QStringLiteral(","), col[1], 114, preto);
  BtnRes = Botao(QStringLiteral("="), col[2], 114, marrom);
  BtnAdd = Botao(QStringLiteral("+"), col[3], 114, preto);
  Bevel1 = new QFrame(PanBack);
  Bevel1->setGeometry(2, 139, 120, 1);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Raised);
  BtnCancel = new QPushButton(QStringLiteral("&Cancelar"), PanBack);
  BtnCancel->setGeometry(2, 145, 58, 19);
  BtnOK = new QPushButton(QStringLiteral("&OK"), PanBack);
  BtnOK->setGeometry(64, 145, 58, 19);
  for (QPushButton *b : {BtnCancel, BtnOK}) b->setFocusPolicy(Qt::NoFocus);
  PanBack->installEventFilter(this);
  PanDisplay->installEventFilter(this);
}

// The owner's destruction hook is registered only when the owner changes, so reopening for the
// same edit does not register it again. With no owner, the calculator starts from 0.
void TFrmDBNumEdCalc::Abre(TEvDBNumEdit *dono) {
  if (FOnwerEdt != dono) {
    FOnwerEdt = dono;
    flutuante_.FechaComDono(dono);
  }
  FCalc.Abre(dono ? dono->Value() : 0.0);
  Atualiza();
}

QString TFrmDBNumEdCalc::Visor() const { return FCalc.Visor(); }

void TFrmDBNumEdCalc::Atualiza() { PanDisplay->setText(FCalc.Visor()); }

// Whether to write, and what, are taken before close(); the edit is written after it, through the
// QPointer, so a destroyed edit gets nothing.
void TFrmDBNumEdCalc::BtnOKClick() {
  const bool grava = FCalc.PodeGravar();
  const QString visor = FCalc.Visor();
  close();
  if (grava && FOnwerEdt) FOnwerEdt->RecebeDaCalculadora(visor);
}

// Enter and Return become CR, Escape ESC and Backspace BS; other keys send their first typed
// character, and keys that type nothing go to QDialog. When FCalc answers Ok, the key acts as the
// OK button and the display is left as it was, the window being closed.
void TFrmDBNumEdCalc::keyPressEvent(QKeyEvent *e) {
  QChar c;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: c = QChar(13); break;
    case Qt::Key_Escape: c = QChar(27); break;
    case Qt::Key_Backspace: c = QChar(8); break;
    default:
      if (!e->text().isEmpty()) c = e->text().at(0);
  }
  if (c.isNull()) {
    QDialog::keyPressEvent(e);
    return;
  }
  e->accept();
  if (FCalc.Tecla(c) == Calculadora::Acao::Ok) {
    BtnOKClick();
    return;
  }
  Atualiza();
}

// Deactivation closes the window only while it is shown and its edit, still alive, has
// AutoHideCalculator set.
void TFrmDBNumEdCalc::changeEvent(QEvent *e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && FOnwerEdt &&
      FOnwerEdt->AutoHideCalculator())
    close();
}

bool TFrmDBNumEdCalc::eventFilter(QObject *objeto, QEvent *evento) {
  // Dragging by the background or the display moves the window.
  flutuante_.Arrasta(evento);
  // The event is never consumed, so the panel and the label still receive it.
  return QDialog::eventFilter(objeto, evento);
}
