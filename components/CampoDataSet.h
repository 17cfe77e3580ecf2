#pragma once
// The field of a dataset as a data-aware edit sees it. It creates the
// platform's data link on the edit's "ValorCampo" property, so the edit is
// refreshed whenever the field's data change and is asked for its value
// before every post; the edit itself writes on leaving, after its own checks
// (the link's own write on focus-out is switched off for that reason).
//
// Editing follows an automatic edit: typing into a dataset in browse state
// puts it into edit.
#include <QPointer>
#include <QString>

#include "components/CampoEdit.h"

class QWidget;

namespace vorda::data {
class DataLink;
class DataSet;
class Field;
}  // namespace vorda::data

namespace vorda::comp {

class CampoDataSet : public CampoEdit {
 public:
  // `edit` must have the QVariant property "ValorCampo" (read: the value to
  // write, raising vorda::data::Abort when the edit refuses it; write: show
  // the field). Both the edit and `dataSet` must outlive this object.
  CampoDataSet(QWidget *edit, vorda::data::DataSet &dataSet, const QString &dataField);
  ~CampoDataSet() override;

  QVariant Valor() const override;
  void DefineValor(const QVariant &valor) override;
  bool Edita() override;
  bool PodeEditar() const override;
  bool EmEdicao() const override;
  bool SomenteLeitura() const override;
  void Reinicia() override;
  bool TemCampo() const override { return Field() != nullptr; }

  vorda::data::Field *Field() const;
  const QString &DataField() const { return dataField_; }

 private:
  QPointer<vorda::data::DataSet> dataSet_;
  QString dataField_;
  QPointer<vorda::data::DataLink> link_;
};

}  // namespace vorda::comp
