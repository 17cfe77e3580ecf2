#pragma once
// "Pesquisa": the editor of one of the court's code lists (VarLISTA
// "EXTRA_ORC" or "FONTE_RECURSO", kept in the table-definition folder) and
// the picker the link grids take a code from. The list is searched by
// description, grows by "Inserir" and "Salvar", is replaced from its text
// twin by "Importar" and written out to it by "Gerar TXT" (shown with
// Ctrl+F10). Closing the window saves a row still being edited.
//
// The list file is written through a temporary file: a failed save leaves
// the old list whole. A list file that is not a list in the XML form is
// refused with a message and never overwritten: the window then only shows.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TRzBitBtn;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class ClientDataSet;
}

class TFrmPesquisaTCE : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmPesquisaTCE(QWidget *parent = nullptr);
  ~TFrmPesquisaTCE() override;

  QString VarLISTA;
  QString PathXML, PathTXT;

  QLabel *PNome, *LblStatus, *LabelExtra;
  QLineEdit *edDescricao;
  vorda::comp::TPLUVDBGrid *Grade;
  vorda::data::ClientDataSet *CdsDados;
  TRzBitBtn *BtnPesquisa, *BtnSelecionar, *BtnVoltar, *BtnInserir, *BtnSalvar, *BtnImportar, *BtnGerarTXT;

  // The code of the current row (trimmed); empty when the list is empty.
  QString CodigoEscolhido() const;

  void BtnPesquisaClick();
  void BtnInserirClick();
  // True when nothing is left unsaved.
  bool BtnSalvarClick();
  void BtnImportarClick();
  void BtnGerarTXTClick();
  void GradeDblClick();

 protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  void CarregaLista();
  bool EmEdicao() const;
  bool somenteLeitura_ = false;
  bool naoGravado_ = false;
};
