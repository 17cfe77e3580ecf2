#pragma once
#include <QDialog>
#include <functional>

class QPushButton;
class TEdit;

// The window that keeps the path of the program opening generated files
// ([KORVI] BLOCO_NOTAS of KORVIPARAM.ini in the year's data folder).
class TfrmCaminhoNotas : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCaminhoNotas(QWidget *parent = nullptr);

  // Picks a program file, starting at `atual`; empty when the user gives up.
  // Preset to an open-file dialog.
  std::function<QString(const QString &atual)> EscolhePrograma;

  void FormShow();
  void btnProcurarClick();
  void btnSalvarClick();

  TEdit *edCaminho;
  QPushButton *btnProcurar, *btnSalvar, *btnAjuda;

 protected:
  void showEvent(QShowEvent *event) override;
};
