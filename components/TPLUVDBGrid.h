#pragma once
// The read-only striped grid of the registration lists and lookups: the
// current row, odd and even records and the focused cell in colours of their
// own, a title click that sorts (a window may replace the handler), and the
// sorted column's title with its arrow.
//
// It derives from the platform's TPLUVDBGrid class, which carries the class
// name the edit-mode walkers look for.
//
// Sorting: when the model has a property "IndexFieldNames" (the dataset
// model), a title click sets it to the column's field name; any other model
// is sorted with QAbstractItemModel::sort. A column's field name is its
// header data in Qt::UserRole, or its title when that is not set. Over a
// client dataset the titles show the dataset's own order: its named index
// (coloured title, descending when the name holds "Dec") or its one-field
// IndexFieldNames; DefineOrdem serves any other model.
//
// The check column: one string field of a dataset model (CampoCK, by name)
// is shown as check boxes or radio buttons, "S" marked and anything else not.
// With CampoCKEditar on, a click on that column (on any column with
// AutoCheck), or Tab, Enter, Page Up/Down or the up and down arrows, acts on
// the current record: in check-box mode it toggles "S" and "N"; in radio
// mode (also a fresh grid's, where neither mode was set) it first cancels
// every pending change of the client dataset, so an earlier unsaved mark is
// undone while a saved one stays, then writes "S". The radio mode needs a
// client dataset: any other raises DataSetError.
//
// Editing, where a window allows it: a click on the cell that is already
// current (SelectedClicked) opens its editor once the double-click interval
// has passed without a second click; a key typed before that starts the edit
// at once and is its first character (Qt's own wait would drop it).
#include <QColor>
#include <QFont>
#include <QPersistentModelIndex>
#include <QTimer>
#include <functional>

#include "platform/ui/Widgets.h"

namespace vorda::comp {

class TPLUVDBGrid : public ::TPLUVDBGrid {
  Q_OBJECT
 public:
  // The column whose title shows the sort arrow; -1 for none. A column
  // sorted through a named index (a window's own handler) also gets the
  // light-green title.
  struct Ordem {
    int coluna = -1;
    bool descendente = false;
    bool indiceNomeado = false;
  };

  explicit TPLUVDBGrid(QWidget *parent = nullptr);
  using ::TPLUVDBGrid::edit;

  QColor CorImpar() const { return corImpar_; }
  void setCorImpar(const QColor &c) { corImpar_ = c; }
  QColor CorPar() const { return corPar_; }
  void setCorPar(const QColor &c) { corPar_ = c; }
  QColor CorFoco() const { return corFoco_; }
  void setCorFoco(const QColor &c) { corFoco_ = c; }
  QColor CorLinha() const { return corLinha_; }
  void setCorLinha(const QColor &c) { corLinha_ = c; }

  QColor GradientStartColor() const { return gradientStart_; }
  void setGradientStartColor(const QColor &c);
  QColor GradientEndColor() const { return gradientEnd_; }
  void setGradientEndColor(const QColor &c);
  // What the title font leaves unset (its size, unless given) comes from
  // the grid's font, for measuring and painting alike.
  QFont TitleFont() const;
  void setTitleFont(const QFont &f);
  QColor TitleFontColor() const { return titleFontColor_; }
  void setTitleFontColor(const QColor &c);
  // Title clicks fire OnTitleClick only while this is on (off by default).
  bool TitleClick() const { return titleClick_; }
  void setTitleClick(bool liga) { titleClick_ = liga; }

  // The title of the column sorted through a named index.
  static QColor CorTituloOrdenado();

  // Fired for a title click (column index); preset to OrdenaPorTitulo.
  // Assigning another handler replaces the built-in sort.
  std::function<void(int coluna)> OnTitleClick;
  // Fired after the default drawing of a data cell.
  std::function<void(QPainter *painter, const QRect &celula, const QModelIndex &indice, bool focada)> OnDrawColumnCell;
  // Fired for a click on a data cell (column index), and for the keys that
  // act as one, before the check field changes.
  std::function<void(int coluna)> OnCellClick;

  QString CampoCK() const { return campoCK_; }
  void setCampoCK(const QString &campo) { campoCK_ = campo; }
  bool CheckBox() const { return checkBox_; }
  void setCheckBox(bool liga);
  bool RadioButton() const { return radioButton_; }
  void setRadioButton(bool liga);
  bool AutoCheck() const { return autoCheck_; }
  void setAutoCheck(bool liga) { autoCheck_ = liga; }
  bool CampoCKEditar() const { return editarCK_; }
  void setCampoCKEditar(bool liga) { editarCK_ = liga; }
  // Whether `coluna` shows the check field.
  bool ColunaDaMarca(int coluna) const;
  // The TdmBPL image for a value of the check field in the grid's mode.
  int ImagemDaMarca(const QString &valor) const;
  // A click on column `coluna` of the current row: OnCellClick, then the
  // check field as the class comment says.
  void CellClick(int coluna);

  // The built-in sort: ascending on the clicked column (a second click
  // changes nothing).
  void OrdenaPorTitulo(int coluna);
  // Shows `ordem` in the titles of a model that is not a dataset model.
  void DefineOrdem(const Ordem &ordem);
  Ordem OrdemAtual() const;

  // The field name of a column (see the class comment).
  QString NomeDoCampo(int coluna) const;
  // Background of a data row: the current row, or odd / even record.
  QColor CorDaLinha(int linha) const;
  bool CelulaFocada(const QModelIndex &indice) const;

 protected:
  void currentChanged(const QModelIndex &atual, const QModelIndex &anterior) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  // Tab leaves the grid before keyPressEvent would see it.
  bool event(QEvent *e) override;
  bool edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento) override;

 private:
  void MarcaPelaTecla(int tecla);

  // Widens the sorted column until its caption and arrow fit.
  void AlargaOrdenada();

  QColor corImpar_, corPar_, corFoco_, corLinha_;
  QColor gradientStart_, gradientEnd_;
  QFont titleFont_;
  QColor titleFontColor_;
  bool titleClick_ = false;
  Ordem ordem_;
  QString campoCK_;
  bool checkBox_ = false, radioButton_ = false, autoCheck_ = false, editarCK_ = false;
  // The click on the current cell waiting to open its editor.
  QTimer edicaoAdiada_;
  QPersistentModelIndex celulaAdiada_;
  EditTrigger ultimoGatilho_ = NoEditTriggers;
};

}  // namespace vorda::comp
