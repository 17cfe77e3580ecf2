#pragma once
// The window library's control classes the registration windows are built
// from. Each is a thin Qt subclass that only carries its class name, so the
// edit-mode walkers can tell them apart with QObject::inherits(). The class
// tree is flat on purpose: a data-aware edit is not a plain edit, a data-aware
// combo box is not a plain combo box. Beneath the names, every single-line
// edit is an EditLinha and every memo a MemoCp1252, which the walkers do not
// look for.
//
// The classes live in the global namespace so that their meta-object class
// name is exactly the name the walkers look for.
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <QToolButton>
#include <QValidator>

#include "platform/ui/EditLinha.h"

class QObject;
class QKeyEvent;
class QInputMethodEvent;
class QMimeData;

// The component's integer tag, kept as the dynamic property "tag" (0 when unset).
int Tag(const QObject *objeto);
void DefineTag(QObject *objeto, int tag);

// The input-method name grids use as a switch ("LIBERA"), kept as the dynamic
// property "ImeName" (empty when unset).
QString ImeName(const QObject *objeto);
void DefineImeName(QObject *objeto, const QString &nome);

// Puts the widget's window in keyboard mode, as Qt does only while it
// handles a real Tab: a focus that Enter or an arrow key then moves on shows
// its frame exactly as after Tab, so the user sees what the next Enter presses.
void ModoTeclado(QWidget *w);

// A colour given as a 32-bit 0x00BBGGRR number (14215660 is red 236, green 233,
// blue 216). Only the low 24 bits are read.
QColor CorBGR(int cor);

// Text the code page of the database and of the files (Windows-1252) cannot
// hold is refused as it is typed, pasted or dropped into an edit, with the
// default beep; text set by the program is shown as it is. `interno`, when
// given, checks what passes (the validator the edit had).
class ValidadorCp1252 : public QValidator {
  Q_OBJECT
 public:
  explicit ValidadorCp1252(QObject *parent, QValidator *interno = nullptr);
  State validate(QString &texto, int &posicao) const override;
  void fixup(QString &texto) const override;

 private:
  QValidator *interno_;
};
// Gives the edit a ValidadorCp1252 around the validator it has.
void AceitaSoCp1252(QLineEdit *edit);

// A multi-line edit with the same refusal.
class MemoCp1252 : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void inputMethodEvent(QInputMethodEvent *e) override;
  bool canInsertFromMimeData(const QMimeData *source) const override;
  void insertFromMimeData(const QMimeData *source) override;
};

class TEdit : public EditLinha {
  Q_OBJECT
 public:
  using EditLinha::EditLinha;
};

class TMaskEdit : public EditLinha {
  Q_OBJECT
 public:
  using EditLinha::EditLinha;
};

class TDBEdit : public EditLinha {
  Q_OBJECT
 public:
  using EditLinha::EditLinha;
};

class TMemo : public MemoCp1252 {
  Q_OBJECT
 public:
  using MemoCp1252::MemoCp1252;
};

class TDBMemo : public MemoCp1252 {
  Q_OBJECT
 public:
  using MemoCp1252::MemoCp1252;
};

class TCheckBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;
};

class TComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
};

class TRzDBComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
};

class TDBLookupComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
};

class TRzDBRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;
};

class TSpeedButton : public QToolButton {
  Q_OBJECT
 public:
  using QToolButton::QToolButton;
};

class TRzBitBtn : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
};

class TRzRapidFireButton : public QToolButton {
  Q_OBJECT
 public:
  using QToolButton::QToolButton;
};

// The data grid. Tab and Shift+Tab go on to the next and previous control,
// as from any control that only shows data; the arrows, Home, End and the
// page keys move its current cell. While it holds the focus a frame in the
// selection colour runs round its cells (a child named "MolduraDeFoco"),
// and it has a current cell.
class TDBGrid : public QTableView {
  Q_OBJECT
 public:
  explicit TDBGrid(QWidget *parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

 private:
  QWidget *molduraDeFoco_;
};

// Stand-in only: the striped sortable grid itself (painting, sorting, check
// column) is built in components/, which replaces this declaration.
class TPLUVDBGrid : public TDBGrid {
  Q_OBJECT
 public:
  using TDBGrid::TDBGrid;
};
