#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QCoreApplication;
class QEvent;
class QKeyEvent;
class QObject;

namespace vorda::ui {

// Enter (also the keypad's) and Space while the user holds them down.
//
// The window system repeats a held key either as presses with no release
// between them or as release-and-press pairs stamped with the same time, and
// the repeat flag cannot be trusted: on X11 it often reads false, always once
// a modal box has taken the focus, and it reads true on the next fresh press
// when the held key came up in another program's window. A button, a box's button, a question's
// default "Sim" or a lookup's OK must act only on a key pressed down after
// they had the focus; so a repeat is dropped when it would reach a button, or
// a window other than the one where the key went down (a box or dialog that
// opened since). In that window's other controls it goes on: a held Enter
// still moves from field to field. Releases always pass, so a button that
// Space pushed down clicks when that key comes up, once.
//
// A quick tap's release often reaches the window system before a box its
// press opened has the focus: it goes to the window underneath, which the
// box blocks, and the toolkit drops it unseen. So the releases are also
// taken from the window system's own events, before the toolkit sees them
// (on X11), and a key released there is up, whichever window had it.
class TeclasPresas {
 public:
  // The program's one record of these keys, kept by Aplicacao::notify.
  static TeclasPresas &instancia();

  // Watches the window system's key releases on the platforms that let the
  // program see them (X11); elsewhere every release reaches notify().
  static void observaSistema(QCoreApplication &app);

  // Looks at every event before its delivery; true when it is a repeat to
  // drop. Only the window system's key events count (and the tests' that
  // stand in for them): a key event the code sends on is never judged again.
  bool descarta(QObject *receptor, QEvent *evento);

  // A press of a key followed here that the toolkit flags as a repeat though
  // descarta judged it fresh (the window system released the key since): a
  // copy of the event without the flag, to deliver in its place, so that a
  // button also takes Space. Null for any other event.
  std::unique_ptr<QKeyEvent> semRepeticaoFalsa(const QObject *receptor, const QEvent *evento) const;

  // Whether `tecla`, a press being delivered, repeats a key held down: its
  // repeat flag, or how descarta judged the last press of that key.
  bool repeticao(const QKeyEvent &tecla) const;

  // A release of the key of native code `codigo` (the key events' native
  // scan code) at `quando` (their timestamp), as the window system sent it.
  void notaSoltura(quint32 codigo, ulong quando);

  // Takes every key for up: after the program lost the activation, their
  // releases may never reach it, and a key still taken for held would block
  // a fresh press.
  void esquece();

 private:
  struct Tecla {
    bool baixa = false;        // pressed, no release since
    ulong pressionadaEm = 0;   // time of the last press
    ulong soltaEm = 0;         // time of the last release
    quint32 codigo = 0;        // native code of the last press
    bool repete = false;       // the last press repeated a held key
    QPointer<QWidget> janela;  // window where the key went down
  };
  Tecla teclas_[3];  // Return, keypad Enter, Space

  // The last releases of each native key code the window system sent. Its
  // events are read ahead of the toolkit's delivery, so a few are kept.
  struct Solturas {
    std::array<quint32, 8> quando{};
    int proxima = 0;
    int quantas = 0;
  };
  std::array<Solturas, 256> solturas_{};
  // Whether the window system released the key `codigo` at a time from `de`
  // (included) to `ate` (excluded).
  bool soltaEntre(quint32 codigo, ulong de, ulong ate) const;
};

}  // namespace vorda::ui
