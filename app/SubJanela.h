#pragma once
#include <QMdiSubWindow>
#include <QPointer>

// A child window of the main window's document area. It keeps the keyboard's
// place: the control that had the focus when the user left the window (by
// Ctrl+Tab, a click elsewhere, a minimise) has it again, shown, when the
// window is active again, whether it comes back by Ctrl+Tab, a click on its
// frame or title, a restore from minimised, or is maximised or restored
// while the user works in it. Its first control has it when none had.
//
// Only the user's moves and the program's own focus changes count as the
// place: what the toolkit hands on by itself (the next control when the
// focused one is hidden or disabled, a stale control while the window's
// state changes) does not. A control disabled under the focus stays the
// place; the next control takes the focus while it is off.
//
// Tab after its last control (Shift+Tab before its first) goes on to the
// main window's controls, where the toolkit would keep it going round
// inside. Its frame is no Tab stop of its own: from the main window's
// controls Tab goes straight to its first control, and Shift+Tab to the side
// bar, never into the child through its back; the frame never keeps the
// focus while the window is shown.
class SubJanela : public QMdiSubWindow {
  Q_OBJECT
 public:
  SubJanela();

  // The child window `w` lies in; null when it lies in none.
  static SubJanela *De(QWidget *w);

  // The main window's control the keyboard opened it from, if any.
  QPointer<QWidget> origem;

  // The main window tells it of every change of focus: `controle` (null
  // when the focus went nowhere) took it.
  void anota(QWidget *controle);
  // Where the keyboard goes in this window: its place, or the next control
  // after it that takes the focus now, or the first one; null while the
  // window is minimised or hidden.
  QWidget *lugarDoFoco() const;
  // While the window is active and shown, gives the focus to its place
  // unless a control of it that takes keys has it already; with `forca`,
  // the place wins over that control too.
  void devolveFoco(bool forca = false);

 protected:
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  bool aceita(const QWidget *w) const;

  QPointer<QWidget> foco_;
  // While the window's state changes, or the toolkit hands the focus on by
  // itself, nothing is noted.
  int mudandoEstado_ = 0;
  int passandoAdiante_ = 0;
};
