#include "platform/ui/TeclasPresas.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>

namespace vorda::ui {

namespace {

// The slot of `tecla` among the keys followed, or -1.
int slotDe(int tecla) {
  switch (tecla) {
    case Qt::Key_Return: return 0;
    case Qt::Key_Enter: return 1;
    case Qt::Key_Space: return 2;
    default: return -1;
  }
}

// A press that comes while the key is down, no release seen, is a repeat
// unless this long has passed since the previous press: a release lost to
// another program blocks at most one fresh press. The longest delay before a
// held key starts repeating that desktops offer is 2 s.
constexpr ulong kRepeticaoMs = 2500;

}  // namespace

TeclasPresas &TeclasPresas::instancia() {
  static TeclasPresas t;
  return t;
}

bool TeclasPresas::descarta(QObject *receptor, QEvent *evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::ApplicationStateChange) {
    if (static_cast<QApplicationStateChangeEvent *>(evento)->applicationState() != Qt::ApplicationActive) esquece();
    return false;
  }
  if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
  // The window system's event reaches the window first and is then handed
  // to the widget with the focus: it is judged there, once.
  if (!evento->spontaneous() || !receptor->isWidgetType()) return false;
  const auto *tecla = static_cast<QKeyEvent *>(evento);
  const int slot = slotDe(tecla->key());
  if (slot < 0) return false;
  Tecla &t = teclas_[slot];
  const ulong quando = tecla->timestamp();
  if (tipo == QEvent::KeyRelease) {
    t.baixa = false;
    t.soltaEm = quando;
    return false;
  }
  // Times are 0 where nobody stamped the event; they tell nothing then.
  const bool mesmoInstanteDaSoltura = quando != 0 && quando == t.soltaEm;
  const bool aindaBaixa = t.baixa && (quando == 0 || quando - t.pressionadaEm < kRepeticaoMs);
  t.repete = tecla->isAutoRepeat() || mesmoInstanteDaSoltura || aindaBaixa;
  t.baixa = true;
  t.pressionadaEm = quando;
  auto *widget = static_cast<QWidget *>(receptor);
  if (!t.repete) {
    t.janela = widget->window();
    return false;
  }
  return qobject_cast<QAbstractButton *>(widget) || widget->window() != t.janela;
}

bool TeclasPresas::repeticao(const QKeyEvent &tecla) const {
  if (tecla.isAutoRepeat()) return true;
  const int slot = slotDe(tecla.key());
  return slot >= 0 && teclas_[slot].baixa && teclas_[slot].repete;
}

void TeclasPresas::esquece() {
  for (Tecla &t : teclas_) t = Tecla{};
}

}  // namespace vorda::ui
