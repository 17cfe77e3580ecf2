#pragma once
// Where the keyboard goes after an action of a registry window that may take
// the focus from under the user: a save or a cancel disables the control
// that had it, a save clears it so the edit being typed is written first.
// Made before the action, it settles the focus as it goes:
// - the control that had the focus still takes it: the focus stays there,
//   or comes back to it when the action left it nowhere (a refused save
//   leaves the user on "Ok"); a control the action chose itself (the field
//   a check refused) keeps it;
// - the control that had it is disabled or hidden now, or it is `muda`, a
//   button the action gives another meaning (a cancel button that reads
//   "Fechar" after it): the focus goes to `proximo`, the button that starts
//   the window's next change, wherever the toolkit moved it meanwhile.
// Whoever gets the focus shows it, as after a Tab.
#include <QPointer>
#include <QWidget>

class FocoDepois {
 public:
  FocoDepois(QWidget *janela, QWidget *proximo, const QWidget *muda = nullptr);
  ~FocoDepois();
  FocoDepois(const FocoDepois &) = delete;
  FocoDepois &operator=(const FocoDepois &) = delete;

 private:
  QPointer<QWidget> janela_, proximo_, antes_;
  bool mudou_;
};
