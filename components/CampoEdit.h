#pragma once
// What a data-aware edit needs from the field it shows. The data layer's
// field link implements it; CampoLocal keeps the value in memory for an edit
// that is bound to no dataset.
#include <QVariant>
#include <functional>

namespace vorda::comp {

class CampoEdit {
 public:
  virtual ~CampoEdit() = default;

  // The field's value; null when the field is null. Dates are QDate, times
  // QTime, numbers double.
  virtual QVariant Valor() const = 0;
  // Writes the field (a null value clears it). Call only after Edita().
  virtual void DefineValor(const QVariant &valor) = 0;
  // Puts the record into edit; false when it cannot be modified.
  virtual bool Edita() = 0;
  // The record is being edited, or the source edits automatically: the
  // calendar and the calculator may open.
  virtual bool PodeEditar() const = 0;
  // The record is in edit or insert state.
  virtual bool EmEdicao() const = 0;
  virtual bool SomenteLeitura() const = 0;
  // A field is bound (the dataset is open and has it).
  virtual bool TemCampo() const { return true; }
  // Drops the pending text: the link reports a data change, so the edit
  // shows the stored value again.
  virtual void Reinicia() = 0;

  // Set by the edit; the link calls it whenever the field's data change.
  std::function<void()> AoMudarDados;
};

}  // namespace vorda::comp
