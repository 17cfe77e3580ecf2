#pragma once
// What the data-aware edits (date, time, number) share: the field they show
// (see LigacaoCampo), the "changed by the user" state of the text, the
// ValorCampo value the data link reads and writes, writing on leaving, and
// Esc bringing the stored value back. `Base` is the edit class below, an
// EditComBotao. The signals and the ValorCampo property stay in each edit.
#include <QFocusEvent>
#include <QLineEdit>
#include <QString>
#include <QVariant>

#include "components/CampoEdit.h"
#include "components/LigacaoCampo.h"
#include "platform/data/DataSetError.h"

namespace vorda::data {
class DataSet;
}

namespace vorda::comp {

class CampoLocal;

template <class Base>
class EditLigado : public Base {
 public:
  // The field shown; the edit's own in-memory field until one is bound.
  CampoEdit *Field() const { return ligacao_.campo(); }
  // The in-memory field used while no other is bound.
  CampoLocal *CampoProprio() const { return ligacao_.local(); }
  // Binds the edit to `dataField` of `dataSet` (see CampoDataSet); null
  // goes back to the in-memory field.
  void Vincula(vorda::data::DataSet *dataSet, const QString &dataField) {
    ligacao_.vincula(dataSet, dataField);
    MostraCampo();
  }

  // For the data link: reading gives the value to write (see GravaCampo) and
  // raises vorda::data::Abort when the edit refuses it, so a post stops;
  // writing shows the field again.
  QVariant ValorCampo() {
    QVariant valor;
    if (!ValorParaGravar(valor)) throw vorda::data::Abort();
    return valor;
  }
  void setValorCampo(const QVariant &) { MostraCampo(); }

  // Writes the text into the field (done on leaving); false when the edit
  // refused the text (its error has happened) or the field cannot be edited.
  bool GravaCampo() {
    QVariant valor;
    if (!ValorParaGravar(valor)) return false;
    if (!ligacao_.campo()->Edita()) return false;
    ligacao_.campo()->DefineValor(valor);
    modificado_ = false;
    return true;
  }

 protected:
  explicit EditLigado(const QString &recursoGlifo, QWidget *parent = nullptr)
      : Base(recursoGlifo, parent), ligacao_(this, [this] { MostraCampo(); }) {}

  // Connects the text changes to the edit's signals: `editado` only for the
  // user's changes, `mudou` for every change. Call from the constructor.
  template <class Edit, class EditMudou>
  void LigaAvisos(void (Edit::*editado)(), void (EditMudou::*mudou)()) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this, editado, mudou] {
      if (!carregando_) {
        modificado_ = true;
        emit(static_cast<Edit *>(this)->*editado)();
      }
      emit(static_cast<EditMudou *>(this)->*mudou)();
    });
  }

  // Puts the field's value into the text (mask included); called by
  // MostraCampo, whose text changes do not count as the user's.
  virtual void MostraTexto() = 0;
  // The value the text would write; false after the edit's error when it
  // refuses the text.
  virtual bool ValorParaGravar(QVariant &valor) = 0;

  // Shows the field's value again and follows its read-only state.
  void MostraCampo() {
    carregando_ = true;
    MostraTexto();
    carregando_ = false;
    modificado_ = false;
    this->setReadOnly(ligacao_.campo()->SomenteLeitura());
    if (this->hasFocus() && !ligacao_.campo()->EmEdicao()) this->selectAll();
    this->update();
  }
  // Enters the focused state (showing the field for editing) unless already
  // in it, so a later arrival of the focus does not reload the field.
  void EntraEmFoco() {
    if (this->focado_) return;
    this->focado_ = true;
    MostraCampo();
  }
  // The end of a checked exit: writes the text when the user changed it,
  // then leaves the focused state. False when the write was refused.
  bool GravaESai() {
    if (modificado_ && !GravaCampo()) return false;
    this->focado_ = false;
    MostraCampo();
    return true;
  }
  // A key, a paste or a drop that changes the text first puts the record
  // into edit.
  bool PodeModificar() override { return ligacao_.campo()->Edita(); }
  // Esc: drops the typed text, showing the stored value all selected.
  void Restaura() {
    ligacao_.campo()->Reinicia();
    this->selectAll();
  }

  void focusInEvent(QFocusEvent *e) override {
    EntraEmFoco();
    Base::focusInEvent(e);
    this->selectAll();
    this->update();
  }

  LigacaoCampo ligacao_;
  bool carregando_ = false;
  bool modificado_ = false;
};

}  // namespace vorda::comp
