#pragma once
// The one base of every single-line edit of the program.
//
// Text beyond Windows-1252 is refused as it is typed, pasted or dropped (see
// ValidadorCp1252).
//
// A line holds no break: a text of several lines pasted (Ctrl+V,
// Shift+Insert, the context menu's Paste, a middle click) or dropped goes in
// with its lines joined, at the caret or where it is let go.
//
// A text dragged in from elsewhere that does not arrive whole, because the
// edit's mask, filter, validator or length took only part of it, or none,
// stays whole where it came from: the drop is answered as a copy, or refused
// when nothing arrived (and, where the drag allows no copy, what did arrive
// is taken back). A text moved within the edit is the toolkit's.
#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

class EditLinha : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditLinha(QWidget *parent = nullptr);
  explicit EditLinha(const QString &texto, QWidget *parent = nullptr);

 protected:
  // The paste: of the clipboard by Ctrl+V, Shift+Insert and the context
  // menu, of the system's selection by the middle button. The text's lines
  // joined go in through Insere; a text that is empty once joined pastes
  // nothing.
  virtual void Cola(QClipboard::Mode modo);
  // Puts `texto`, one line, in place of the selection, as this edit takes
  // it: here as the validator's fixup leaves it. An edit with a limit or a
  // filter of its own puts what passes.
  virtual void Insere(const QString &texto);
  // A paste or a drop is about to change the text; a data-aware edit puts
  // its record into edit here. False: the text stays as it is.
  virtual bool PodeModificar() { return true; }
  // `texto` as the validator's fixup leaves it (an upper-case edit's
  // validator upper-cases there): what the user pastes or drops goes in so,
  // since a validator that changed the text as it validates would have the
  // line edit set it again and drop its undo history.
  QString Ajustado(QString texto) const;

  void keyPressEvent(QKeyEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  // The standard menu, its Paste going to Cola().
  void contextMenuEvent(QContextMenuEvent *e) override;
  void dropEvent(QDropEvent *e) override;

 private:
  // Whether `texto`, put in at `inicio` of a text that was `antes`, sits
  // there whole. A masked text keeps its length: what sits where it went in
  // is compared.
  bool ChegouInteiro(const QString &antes, int inicio, const QString &texto) const;
};
