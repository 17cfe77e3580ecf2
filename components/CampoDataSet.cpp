/*
 * Adapts a dataset field to CampoEdit: the field is looked up by name on each call and only while
 * the dataset is active, so every query copes with a missing field, while the data link created on
 * the edit does the refreshing and reading.
 */
#include "components/CampoDataSet.h"

#include <QWidget>

#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace vorda::comp {

using vorda::data::DataSetState;

CampoDataSet::CampoDataSet(QWidget *edit, vorda::data::DataSet &dataSet, const QString &dataField)
    : dataSet_(&dataSet), dataField_(dataField) {
  link_ = new vorda::data::DataLink(edit, dataSet, dataField, QByteArrayLiteral("ValorCampo"));
  // The edit writes on its own exit, once its checks have passed.
  link_->setWritesOnFocusOut(false);
}

// If the link is already gone, the QPointer holds null and nothing is deleted.
CampoDataSet::~CampoDataSet() { delete link_.data(); }

vorda::data::Field *CampoDataSet::Field() const {
  if (!dataSet_ || !dataSet_->Active()) return nullptr;
  return dataSet_->FindField(dataField_);
}

QVariant CampoDataSet::Valor() const {
  const vorda::data::Field *f = Field();
  return f ? f->Value() : QVariant();
}

void CampoDataSet::DefineValor(const QVariant &valor) {
  if (vorda::data::Field *f = Field()) f->setValue(valor);
}

bool CampoDataSet::EmEdicao() const {
  return dataSet_ && (dataSet_->State() == DataSetState::Edit || dataSet_->State() == DataSetState::Insert);
}

bool CampoDataSet::SomenteLeitura() const {
  const vorda::data::Field *f = Field();
  return !f || dataSet_->ReadOnly() || f->ReadOnly();
}

bool CampoDataSet::PodeEditar() const { return !SomenteLeitura(); }

bool CampoDataSet::Edita() {
  // Edit is asked for only outside edit and insert; the answer is the state reached, so a dataset
  // that stays in browse gives false.
  if (SomenteLeitura()) return false;
  if (!EmEdicao()) dataSet_->Edit();
  return EmEdicao();
}

void CampoDataSet::Reinicia() {
  if (link_) link_->refresh();
  else if (AoMudarDados) AoMudarDados();
}

}  // namespace vorda::comp
