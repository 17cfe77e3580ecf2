/*
 * Routes the current field's data-change callback to the edit's mostra function. Only the current
 * field holds that callback, and define clears it from the field being left, so a field no longer
 * shown never calls back into this object.
 */
#include "components/LigacaoCampo.h"

#include "components/CampoDataSet.h"
#include "components/CampoLocal.h"

namespace vorda::comp {

LigacaoCampo::LigacaoCampo(QWidget *edit, std::function<void()> mostra)
    : edit_(edit), mostra_(std::move(mostra)), local_(std::make_unique<CampoLocal>()) {
  campo_ = local_.get();
  campo_->AoMudarDados = [this] { mostra_(); };
}

LigacaoCampo::~LigacaoCampo() {
  if (campo_) campo_->AoMudarDados = nullptr;
}

void LigacaoCampo::define(CampoEdit *campo) {
  if (campo_) campo_->AoMudarDados = nullptr;
  campo_ = campo ? campo : local_.get();
  campo_->AoMudarDados = [this] { mostra_(); };
}

void LigacaoCampo::vincula(vorda::data::DataSet *dataSet, const QString &dataField) {
  // Going back to the in-memory field before the binding is destroyed keeps campo_ from pointing
  // at a destroyed field.
  define(nullptr);
  vinculo_.reset();
  if (!dataSet) return;
  vinculo_ = std::make_unique<CampoDataSet>(edit_, *dataSet, dataField);
  define(vinculo_.get());
}

}  // namespace vorda::comp
