#pragma once
// The shape both read-only lookups share: a dataset over a fixed select on
// the shared connection, a striped whole-row grid, "&Ok" (the default
// button) and "&Voltar" (the escape button). Showing opens the list; the
// window closes it when it goes. A double click on the grid is "&Ok".
#include <QDialog>
#include <QString>

#include "platform/data/FieldDefs.h"

class QPushButton;
class QVBoxLayout;

namespace vorda::data {
class ClientDataSet;
}
namespace vorda::comp {
class TPLUVDBGrid;
}

class TFrmLocalizaBase : public QDialog {
  Q_OBJECT
 public:
  // One column of the list: the field, its type and size, its title in the
  // grid (empty: not shown).
  struct Coluna {
    QString campo;
    vorda::data::FieldType tipo;
    int tamanho;
    QString titulo;
  };

  TFrmLocalizaBase(const QString &legenda, const QString &sql, const QList<Coluna> &colunas, QWidget *parent);
  ~TFrmLocalizaBase() override;

  vorda::data::ClientDataSet *Lista;
  vorda::comp::TPLUVDBGrid *Grade;
  QPushButton *btnOk, *btnVoltar;

 protected:
  void showEvent(QShowEvent *event) override;
  // The current row's value of `campo`; null when the list is empty.
  QVariant ValorAtual(const QString &campo) const;
  QVBoxLayout *Layout() const { return layout_; }

 private:
  QVBoxLayout *layout_;
};
