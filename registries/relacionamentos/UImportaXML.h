#pragma once
// "Importador de Dados": replaces a code list's content with the entries of
// a fixed-column text file (see ListaCodigos.h). The list file is rewritten
// whole through a temporary file, so a failed import leaves it as it was.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TFrmImportaXML : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmImportaXML(QWidget *parent = nullptr);

  QString PathTXT, PathXML;

  QLineEdit *CaminhoTXT;
  QProgressBar *Total;
  QPushButton *BtnOk, *BtnVoltar, *BtnProcurar, *BtnAjuda;
  QPlainTextEdit *MemoAjuda;

  // The import; the dialog closes with OK when it succeeded.
  void BtnOkClick();

 protected:
  void showEvent(QShowEvent *e) override;
};
