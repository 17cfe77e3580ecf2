/*
 * Shows a dialog modally over one of five stacked dimmed backdrops. MostraModalComFundo takes the
 * first free level, records it in that level's global, hands it the window and runs its loop.
 * Showing the backdrop starts a one-shot timer whose handler fits and runs the hosted window, then
 * ends the backdrop with that window's result. Deleting the backdrop clears its global, which
 * frees the level.
 */
#include "core/UFundo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "components/CabeNaTela.h"
#include "platform/ui/Dialogos.h"

TFundoBase *FrmFundo = nullptr;
TFundoBase *FrmFundo2 = nullptr;
TFundoBase *FrmFundo3 = nullptr;
TFundoBase *FrmFundo4 = nullptr;
TFundoBase *FrmFundo5 = nullptr;

TFundoBase::TFundoBase(int intervalo, TFundoBase **global) : QDialog(nullptr), global_(global) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(83, 83, 83));  // 5460819
  setPalette(p);
  setWindowOpacity(200.0 / 255.0);
  // The work area; the whole screen when the system gives none.
  if (const QScreen *tela = QGuiApplication::primaryScreen()) {
    QRect area = tela->availableGeometry();
    if (area.isEmpty()) area = tela->geometry();
    // Covers from the origin to the work area's far corner: an area whose right edge is at 1919
    // gives a width of 1920.
    setGeometry(0, 0, area.right() + 1, area.bottom() + 1);
  }
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(intervalo);
  connect(Timer1, &QTimer::timeout, this, &TFundoBase::Timer1Timer);
}

TFundoBase::~TFundoBase() {
  // Clears the global only while it still names this backdrop.
  if (global_ && *global_ == this) *global_ = nullptr;
}

void TFundoBase::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Starting the timer here lets the backdrop paint before the nested modal loop runs.
  Timer1->start();
}

void TFundoBase::Timer1Timer() {
  Timer1->stop();
  try {
    if (!X) {
      done(vorda::ui::mrCancel);
      return;
    }
    // Sized for its grids and the screen, centred on it.
    vorda::comp::CabeNaTela(X);
    const int resultado = X->exec();
    // The close box and a window closed without a result both count as cancel.
    done(resultado != 0 ? resultado : vorda::ui::mrCancel);
  } catch (...) {
    // The backdrop's own loop is ended before the error propagates.
    done(vorda::ui::mrCancel);
    throw;
  }
}

TFrmFundo::TFrmFundo() : TFundoBase(100, &FrmFundo) { setObjectName(QStringLiteral("FrmFundo")); }
TFrmFundo2::TFrmFundo2() : TFundoBase(100, &FrmFundo2) { setObjectName(QStringLiteral("FrmFundo2")); }
TFrmFundo3::TFrmFundo3() : TFundoBase(100, &FrmFundo3) { setObjectName(QStringLiteral("FrmFundo3")); }
TFrmFundo4::TFrmFundo4() : TFundoBase(50, &FrmFundo4) { setObjectName(QStringLiteral("FrmFundo4")); }
TFrmFundo5::TFrmFundo5() : TFundoBase(50, &FrmFundo5) { setObjectName(QStringLiteral("FrmFundo5")); }

int MostraModalComFundo(QDialog *janela) {
  TFundoBase *fundo = nullptr;
  TFundoBase **global = nullptr;
  if (!FrmFundo) {
    global = &FrmFundo;
    fundo = new TFrmFundo;
  } else if (!FrmFundo2) {
    global = &FrmFundo2;
    fundo = new TFrmFundo2;
  } else if (!FrmFundo3) {
    global = &FrmFundo3;
    fundo = new TFrmFundo3;
  } else if (!FrmFundo4) {
    global = &FrmFundo4;
    fundo = new TFrmFundo4;
  } else if (!FrmFundo5) {
    global = &FrmFundo5;
    fundo = new TFrmFundo5;
  } else {
    return 0;
  }
  *global = fundo;
  fundo->X = janela;
  // The level is freed whatever happens while it is shown.
  struct Libera {
    TFundoBase *f;
    // Runs when exec returns or throws; the backdrop's destructor then frees its global.
    ~Libera() { delete f; }
  } libera{fundo};
  return fundo->exec();
}
