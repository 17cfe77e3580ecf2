#pragma once
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vorda::data {
class DataSet;
}

namespace vorda::comp {

class CampoDataSet;
class CampoEdit;
class CampoLocal;

// The field a data-aware edit shows: one given by the caller, a dataset
// field it is bound to, or its own in-memory field. Calls `mostra` whenever
// the field's data change.
class LigacaoCampo {
 public:
  LigacaoCampo(QWidget *edit, std::function<void()> mostra);
  ~LigacaoCampo();
  LigacaoCampo(const LigacaoCampo &) = delete;
  LigacaoCampo &operator=(const LigacaoCampo &) = delete;

  CampoEdit *campo() const { return campo_; }
  CampoLocal *local() const { return local_.get(); }
  // Binds `campo` (not owned); null goes back to the in-memory field.
  void define(CampoEdit *campo);
  // Binds `dataField` of `dataSet`; null goes back to the in-memory field.
  void vincula(vorda::data::DataSet *dataSet, const QString &dataField);

 private:
  QWidget *edit_;
  std::function<void()> mostra_;
  std::unique_ptr<CampoLocal> local_;
  std::unique_ptr<CampoDataSet> vinculo_;
  CampoEdit *campo_ = nullptr;
};

}  // namespace vorda::comp
