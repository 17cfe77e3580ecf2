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
#include <QColor>
#include <QFont>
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
  QFont TitleFont() const { return titleFont_; }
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
  // Fired for a click on a data cell (column index).
  std::function<void(int coluna)> OnCellClick;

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

 private:
  // Widens the sorted column until its caption and arrow fit.
  void AlargaOrdenada();

  QColor corImpar_, corPar_, corFoco_, corLinha_;
  QColor gradientStart_, gradientEnd_;
  QFont titleFont_;
  QColor titleFontColor_;
  bool titleClick_ = false;
  Ordem ordem_;
};

}  // namespace vorda::comp
