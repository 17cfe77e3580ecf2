#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TEdit;

// "Importação dos Arquivos de Folha": loads the nine payroll files of one
// month (AP to AF + year + month + ".CPF") into SIM951 to SIM959, one row per
// line, every field as the text read.
//
// Each file goes in one transaction: the month test, the deletion of the
// month's rows (when the box is ticked), one insert per line as it is read,
// the commit. A file that cannot be read whole is rolled back (the month's
// old rows come back), marked, reported, and ends the import; the files
// committed before it stay.
class TfrmImportaFolha : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmImportaFolha(QWidget *parent = nullptr);

  void FormShow();
  void BtnAbrirClick();
  void BitImportarClick();
  void BitSairClick();

  // The exercise year of the file names, read on show from Pluv.ini.
  QString Mexer;
  // The folder of the files, taken from the edit when the import starts.
  QString Caminho;

  TEdit *EdCaminho;
  QPushButton *BtnAbrir, *BitImportar, *BitSair;
  QComboBox *Combomes;
  QCheckBox *CheckApaga;
  QProgressBar *Progresso;
  std::array<QLabel *, 9> V{}, X{}, LabX{};

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  // Imports one file; false when the import must stop.
  bool importaArquivo(int indice, const QString &mes);
  void habilita(bool sim);
  void avanca();
  // The control that had the focus when the run started.
  QPointer<QWidget> focoDaExecucao_;
};
