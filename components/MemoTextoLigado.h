#pragma once
// The data-aware memo, with the text edit's rule: its limit holds what is
// typed or pasted, never what is shown. A value set through Texto (as the
// data link shows the field) appears whole even when longer, and goes back
// unchanged unless the user changes it. While the text is over the limit it
// may be shortened, or a selection replaced by as many characters; until it
// goes below the limit it may also grow back to the length of the value
// shown, never beyond, so a deleted character can be typed back. Once below,
// the limit holds again. A typed or pasted text that would pass the
// limit keeps only its first characters that fit; a change never takes away
// a character that was there before it, and Ctrl+Z undoes any change.
//
// The value keeps the field's characters, not the widget's: a line break of
// the value shown goes back as it came (the suite's other programs write CR
// LF), one the user adds goes as CR LF, and a no-break space stays one. The
// limit counts characters as the field keeps them, so a new line break takes
// two.
//
// Bound on its user property "Texto".
#include <QString>
#include <QStringList>
#include <vector>

#include "components/LimiteDigitacao.h"
#include "platform/ui/Widgets.h"

namespace vorda::comp {

class MemoTextoLigado : public TDBMemo {
  Q_OBJECT
  Q_PROPERTY(QString Texto READ Texto WRITE setTexto NOTIFY textoAlterado USER true)
 public:
  // `maximo` 0: no typing limit.
  explicit MemoTextoLigado(int maximo = 0, QWidget *parent = nullptr);

  int Maximo() const { return limite_.Maximo(); }
  // The text as the field keeps it (see above).
  QString Texto() const { return pecas_.join(QString()); }
  // Shows `texto` whole, the start of it in view; not a change of the user's.
  void setTexto(const QString &texto);

 signals:
  // The text changed otherwise than through setTexto.
  void textoAlterado();

 protected:
  void keyPressEvent(QKeyEvent *e) override;
  void inputMethodEvent(QInputMethodEvent *e) override;
  // Paste and drop.
  void insertFromMimeData(const QMimeData *source) override;
  void dropEvent(QDropEvent *e) override;

 private:
  // Brings pecas_ in step with the document after a change.
  void Acompanha();
  // How many of the field's characters the user may insert in place of the
  // selection.
  qsizetype Espaco() const;

  LimiteDigitacao limite_;
  bool mostrando_ = false;
  // The document's characters as of the last change (a line break as one
  // separator character), and for each of them what the field keeps.
  QString documento_;
  QStringList pecas_;
  // For each step of the document's undo history, its characters and
  // pieces then, so that an undo or a redo gives the stored line breaks
  // back as they were.
  struct Estado {
    QString documento;
    QStringList pecas;
  };
  std::vector<Estado> estados_{Estado{}};
  // The last paste or drop went in cut to the limit.
  bool cortado_ = false;
};

}  // namespace vorda::comp
