#pragma once
// The pension-regime records window: a child window of the main window with
// one item per court file of the pension-regime group. A double click, or
// Enter on the current item, opens the item's registry modally; an item
// whose registry is not part of the program yet says so. Closing it
// minimises it; the main window frees it.
#include <QPointer>
#include <QWidget>

class QTreeWidget;

class TFrmListaManual : public QWidget {
  Q_OBJECT
 public:
  explicit TFrmListaManual(QWidget *parent = nullptr);

  QTreeWidget *ListaManual;

  // Opens the selected item (see the class comment).
  void ListaManualDblClick();

 protected:
  void closeEvent(QCloseEvent *e) override;
  bool eventFilter(QObject *objeto, QEvent *evento) override;
};

// The window the main window's "RPPS" action opened last.
extern QPointer<TFrmListaManual> FrmListaManual;
