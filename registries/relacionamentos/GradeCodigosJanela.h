#pragma once
// The window of the court-code link grids: a bold heading and an instruction
// above one editable grid (only the variant's code columns take typing), the
// save button and "&Voltar" (closes with cancel, dropping what was not
// saved), a help button; optionally the check box that lists only the rows
// without a code, and the description line below the grid.
//
// Cell colours: rows alternate by record number, the focused cell has its
// own colour, and the code cells are green when the row's codes are filled
// and red when not. Windows that check codes against a list repaint by
// overriding CorCelula. F2 in the grid runs TeclaF2 (nothing by default):
// it never starts an edit. Tab and Shift+Tab in a cell's editor walk the
// row's editable cells and then leave the grid (TabNaCelula).
#include <QDialog>

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"
#include "registries/relacionamentos/GradeCodigosDM.h"

class QAbstractItemDelegate;
class QCheckBox;
class QEvent;
class QLabel;
class QHBoxLayout;
class QPushButton;
class TRzBitBtn;
namespace vorda::comp {
class TPLUVDBGrid;
}

// Tab and Shift+Tab in the editor of a grid's cell, for the grid's delegate
// to call from its event filter: what was typed is written, then the next
// (previous) editable cell of the same row, in the order the columns show,
// is edited; past the row's last (before its first) one the focus goes on to
// the next (previous) control, as from the grid itself, so the editor never
// keeps Tab. True when `evento` was such a key, taken here.
bool TabNaCelula(QAbstractItemDelegate *delegate, QObject *editor, QEvent *evento);

// An editable grid's model: the fields that are not read-only take what the
// user types (the row is put in edit mode; moving to another row posts it).
// A value the field refuses is reported by the application-wide handler.
class ModeloEditavel : public vorda::data::DataSetModel {
  Q_OBJECT
 public:
  ModeloEditavel(vorda::data::DataSet *dataSet, QObject *parent);
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
};

// The link grid's model: editable, and the code columns' titles are bold,
// underlined and white.
class ModeloGradeCodigos : public ModeloEditavel {
  Q_OBJECT
 public:
  ModeloGradeCodigos(TDM_GradeCodigos *modulo, QObject *parent);
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  TDM_GradeCodigos *modulo_;
};

class TFrmGradeCodigos : public QDialog {
  Q_OBJECT
 public:
  // Creates its own data module for `variante`.
  explicit TFrmGradeCodigos(vorda::cad::VarianteGrade variante, QWidget *parent = nullptr);
  ~TFrmGradeCodigos() override;

  TDM_GradeCodigos *Modulo() const { return modulo_; }

  // The background of a data cell (row and column of the grid).
  virtual QColor CorCelula(int linha, int coluna, bool focada) const;

  QLabel *lblCabecalho, *lblInstrucao;
  vorda::comp::TPLUVDBGrid *Grade;
  ModeloGradeCodigos *dsGrade;
  QCheckBox *CheckVazios = nullptr;
  QLabel *pnDescricao = nullptr;
  TRzBitBtn *BtnOk, *BtnVoltar;
  QPushButton *BtnAjuda;

  void BtnOkClick();
  void CheckVaziosClick();

 protected:
  // The save; true when saved.
  virtual bool Salvar();
  virtual void TeclaF2() {}
  // Reloads the grid with the check box's filter.
  void Recarrega();
  // The description line shows `texto`.
  virtual void AtualizaDescricao() {}
  // The grid column of a field; -1 when it is not shown.
  int Coluna(const QString &campo) const { return dsGrade->columnOf(campo); }
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  TDM_GradeCodigos *modulo_;
};
