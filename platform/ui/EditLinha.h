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
// A text dragged in from elsewhere goes in whole, as dropped, or not at all:
// when the edit's mask, filter, validator or length would take only part of
// it, the drop is refused before anything changes, so the edit keeps its
// text and its undo history, and the source keeps the text. A text moved
// within the edit is the toolkit's.
//
// A paste and a drop are each one undo step of their own, apart from the
// typing before and after them, as the toolkit's own paste is.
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
  // joined go in through Insere, as one undo step; a text that is empty once
  // joined pastes nothing.
  virtual void Cola(QClipboard::Mode modo);
  // Puts `texto`, one line, in place of the selection, as this edit takes
  // it: here as the validator's fixup leaves it. An edit with a limit or a
  // filter of its own puts what passes.
  virtual void Insere(const QString &texto);
  // Whether `texto`, one line, would go in whole through Insere with the
  // caret first put at `posicao` (as setCursorPosition puts it, nothing
  // selected). The edit is left as it is. Here the toolkit's own insertion
  // is tried on a copy of the edit (its text, mask, length and validator);
  // an edit whose Insere takes less, or otherwise, says so itself.
  virtual bool EntraInteiro(const QString &texto, int posicao) const;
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
  // Insere as one undo step of its own: the line edit merges an insertion
  // into the typing before it unless its caret moved in between.
  void InsereNumPasso(const QString &texto);
  // Closes the undo step in progress, the text, caret and selection kept.
  void Separa();
};
