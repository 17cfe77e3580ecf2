#pragma once
// The generic modal lookup: the caller gives a title and a select, the dialog
// lists the rows with a type-ahead filter on one column and returns the row
// the user confirms.
//
// Filter: on the column of the cell last chosen (the first column at
// first). A text column keeps the rows that contain the typed text (case
// does not matter); an integer or floating-point column the rows equal to the
// typed number; any other column is not filtered (only sorted by a title
// click). The filter is a predicate over the rows already loaded: the typed
// text never reaches SQL.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <optional>

#include "registries/cadastro/CadastroDescricao.h"

class QLabel;
class QLineEdit;
class TRzBitBtn;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class ClientDataSet;
class DataSetModel;
}  // namespace vorda::data

class TFrmPesquisar : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmPesquisar(QWidget *dono = nullptr);
  ~TFrmPesquisar() override;

  // Shows a lookup modally. The chosen row (columns by upper-case alias;
  // empty when the select gave no row), or nothing when cancelled.
  static std::optional<vorda::cad::LinhaConsulta> Escolhe(QWidget *dono, const QString &titulo, const QString &sql);

  // Set by the caller before showing.
  QString VarPesqSQL;
  QLabel *LabTitulo;
  // The filter's column and its kind: "S" text, "I" number, empty otherwise.
  QString VarCampoFiltro;
  QString VarTipoCampo;

  QLineEdit *EdtFiltro;
  vorda::comp::TPLUVDBGrid *DBGrid1;
  QLabel *LabCampo;
  TRzBitBtn *RzBitBtn1;  // "Confirmar"
  TRzBitBtn *RzBitBtn2;  // "Cancelar"
  vorda::data::ClientDataSet *CdsPesquisa;
  vorda::data::DataSetModel *DsPesquisa;

  // The current row, columns by upper-case alias.
  vorda::cad::LinhaConsulta LinhaAtual() const;

  void FormShow();
  void EdtFiltroChange();
  void DBGrid1DblClick();
  // The filter column becomes the column `coluna` of the grid.
  void EscolheColuna(int coluna);

 protected:
  void showEvent(QShowEvent *e) override;
  bool eventFilter(QObject *objeto, QEvent *evento) override;
};

// The dialog while it is in use.
extern QPointer<TFrmPesquisar> FrmPesquisar;
