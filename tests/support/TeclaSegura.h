#pragma once
// A key held down as an X11 display delivers it once a box has opened: a
// press every few tens of milliseconds to whatever has the focus at that
// moment (a box's buttons included), the repeat flag false, and either no
// release between the presses or a release stamped with the time of the
// press that follows it. Then the real release. The presses come from the
// event loop (QuandoModal's way), so a box or dialog that a press opens takes
// the next ones; the message boxes still open after the release are noted and
// closed with Escape, as a user would close them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

namespace vorda::test {

enum class Repeticao { SoPressoes, SolturaEPressao };

namespace detalhe {
struct TeclaSegura {
  Qt::Key tecla;
  Repeticao modo;
  int pressoes;
  int passo = 0;
  QStringList abertas;
  bool fim = false;
};

// The window system's clock, in milliseconds; it never runs back.
inline ulong &relogioDoSistema() {
  static ulong ms = 1000000;
  return ms;
}

inline void enviaTecla(QEvent::Type tipo, Qt::Key tecla) {
  QWidget *alvo = QApplication::focusWidget();
  if (!alvo) alvo = QApplication::activeWindow();
  if (!alvo) return;
  QKeyEvent e(tipo, tecla, tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
              tecla == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
  e.setTimestamp(relogioDoSistema());
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::instance()->notify(alvo, &e);
}

inline void passoTecla(const std::shared_ptr<TeclaSegura> &s) {
  const int passo = s->passo++;
  if (passo > s->pressoes) {
    // Released: the boxes left open are noted and closed.
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      s->abertas << box->text();
      QTimer::singleShot(0, [s] { passoTecla(s); });
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    s->fim = true;
    return;
  }
  // The next step is due first: this one may open a box and wait in it.
  QTimer::singleShot(passo == 0 || passo == s->pressoes ? 0 : 30, [s] { passoTecla(s); });
  if (passo == s->pressoes) {
    relogioDoSistema() += 40;
    enviaTecla(QEvent::KeyRelease, s->tecla);
    return;
  }
  // The key goes down well after anything before; its first repeat comes
  // after a longer wait than the next ones.
  relogioDoSistema() += passo == 0 ? 1000 : passo == 1 ? 600 : 40;
  if (passo > 0 && s->modo == Repeticao::SolturaEPressao) enviaTecla(QEvent::KeyRelease, s->tecla);
  enviaTecla(QEvent::KeyPress, s->tecla);
}
}  // namespace detalhe

// Holds `tecla` for `pressoes` presses and releases it; returns the texts of
// the message boxes open after the release.
inline QStringList SeguraTecla(Qt::Key tecla, Repeticao modo, int pressoes = 20) {
  auto s = std::make_shared<detalhe::TeclaSegura>(detalhe::TeclaSegura{tecla, modo, pressoes});
  QTimer::singleShot(0, [s] { detalhe::passoTecla(s); });
  if (!QTest::qWaitFor([s] { return s->fim; }, 60000)) ADD_FAILURE() << "the held key never ended";
  return s->abertas;
}

}  // namespace vorda::test
