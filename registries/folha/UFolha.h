#pragma once
#include <QDialog>
#include <functional>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class TDM_Folha;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class ClientDataSet;
class DataSetModel;
}  // namespace vorda::data

// "Identificação dos Tipos da Folha de Pagamento": the relation of economic
// categories to payroll types and kinds, added from the panel and deleted
// from the grid.
class TFrmFolha : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmFolha(QWidget *parent = nullptr);
  ~TFrmFolha() override;

  TDM_Folha *DM_Folha;

  QLineEdit *edCATEC;
  QComboBox *cboTipo, *cboTipo_Folha;
  QPushButton *btnEntidade, *BitInserir, *BitExcluir, *BitBtn1;
  vorda::comp::TPLUVDBGrid *DBGrid1;

  // Picks a category (the lookup dialog by default); empty when cancelled.
  std::function<QString()> EscolheCategoria;

  void BitInserirClick();
  void BitExcluirClick();
  void btnEntidadeClick();
  void DBGrid1DblClick();

 private:
  vorda::data::DataSetModel *ds_;
};

// "Pesquisa Categoria Econômica": the economic categories whose code
// matches the typed mask (blank positions match any character) and whose
// name holds the typed text.
class TFrmPesCATEC : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmPesCATEC(QWidget *parent = nullptr);

  QLineEdit *mskCATEC, *edNome;
  QPushButton *BitPesquisar, *BitOk, *BitVoltar;
  vorda::comp::TPLUVDBGrid *gridpesquisa;
  vorda::data::ClientDataSet *cdsCATEC;

  void FormShow();
  void BitPesquisarClick();
  // The current row's category; empty when the list is empty.
  QString CategoriaAtual() const;

 protected:
  void showEvent(QShowEvent *event) override;
};

// The category edit's mask: "9.9.99.99.99", unfilled positions shown as "_".
void PreparaMascaraCategoria(QLineEdit *edit);
