// Characters the database's code page cannot hold never enter an edit, as
// they are typed or as they are pasted; everything else does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <functional>
#include <memory>

#include "components/TEvEditBtn.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/ValidadorCampo.h"
#include "tests/support/Printers.h"

namespace {

// Pairs a trace label with a factory, so each widget is built fresh in the loop and a failure
// names the edit that failed.
struct Edit {
  const char *nome;
  std::function<QWidget *()> cria;
};

// Anything that is not a QPlainTextEdit is cast to QLineEdit unchecked, so every factory must
// return one of the two.
QString texto(QWidget *w) {
  if (auto *m = qobject_cast<QPlainTextEdit *>(w)) return m->toPlainText();
  return static_cast<QLineEdit *>(w)->text();
}

void digita(QWidget *w, const QString &t) {
  // A key press with no key code but with text. The widget receives these characters as typed
  // input, so "Ação" arrives in one event.
  QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, t);
  QApplication::sendEvent(w, &e);
}

void cola(QWidget *w, const QString &t) {
  // Goes through the real clipboard, so each widget's own paste path does the filtering.
  QGuiApplication::clipboard()->setText(t);
  if (auto *m = qobject_cast<QPlainTextEdit *>(w)) m->paste();
  else static_cast<QLineEdit *>(w)->paste();
}

TEST(EditsCp1252, RecusamOQueOCp1252NaoGuarda) {
  const Edit edits[] = {
      {"TEdit", [] { return new TEdit; }},
      {"TDBEdit", [] { return new TDBEdit; }},
      {"TMaskEdit", [] { return new TMaskEdit; }},
      {"TMemo", [] { return new TMemo; }},
      {"TDBMemo", [] { return new TDBMemo; }},
      {"TEvEditBtn", [] { return new TEvEditBtn; }},
      {"TDBEdit of a registry",
       [] {
         auto *e = new TDBEdit;
         e->setValidator(new ValidadorCampo(true, false, e));
         return e;
       }},
  };
  for (const Edit &e : edits) {
    SCOPED_TRACE(e.nome);
    // unique_ptr deletes each widget at the end of its round.
    std::unique_ptr<QWidget> w(e.cria());
    w->show();
    w->setFocus();
    digita(w.get(), QStringLiteral("Ação"));
    digita(w.get(), QStringLiteral("😀"));
    digita(w.get(), QStringLiteral("Ω"));
    // U+2212 is outside the code page, so the whole paste is refused, including " x" and "y". The
    // next paste, " € ÿ", fits and goes in.
    cola(w.get(), QStringLiteral(" x\u2212y"));
    cola(w.get(), QStringLiteral(" € ÿ"));
    // The registry edit's ValidadorCampo upper-cases, giving "AÇÃO € Ÿ". Ÿ still fits the code
    // page.
    const bool maiusculas = QLatin1String(e.nome) == QLatin1String("TDBEdit of a registry");
    EXPECT_EQ(texto(w.get()), maiusculas ? QStringLiteral("AÇÃO € Ÿ") : QStringLiteral("Ação € ÿ"));
  }
}

}  // namespace
