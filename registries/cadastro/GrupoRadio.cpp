/*
 * Adds radio buttons one per stored value, each with its value's index in `valores_` as its id, so
 * the checked id maps straight back to the value.
 */
#include "registries/cadastro/GrupoRadio.h"

#include <QHBoxLayout>
#include <QRadioButton>

TGrupoRadio::TGrupoRadio(const QString &titulo, QWidget *parent)
    : TRzDBRadioGroup(titulo, parent), grupo_(new QButtonGroup(this)) {
  new QHBoxLayout(this);
  connect(grupo_, &QButtonGroup::idClicked, this, &TGrupoRadio::valorEscolhido);
}

void TGrupoRadio::AdicionaItem(const QString &legenda, const QString &valor) {
  auto *b = new QRadioButton(legenda, this);
  grupo_->addButton(b, static_cast<int>(valores_.size()));
  valores_ << valor;
  layout()->addWidget(b);
}

QString TGrupoRadio::Valor() const {
  const int id = grupo_->checkedId();
  return id < 0 ? QString() : valores_.value(id);
}

void TGrupoRadio::setValor(const QString &valor) {
  // The value is trimmed before the lookup. With values "O" and "E", "O " checks the first button,
  // and an empty value checks none.
  const int id = valor.isEmpty() ? -1 : static_cast<int>(valores_.indexOf(valor.trimmed()));
  if (id >= 0) {
    grupo_->button(id)->setChecked(true);
    return;
  }
  // No button for it: none is checked.
  grupo_->setExclusive(false);
  for (QAbstractButton *b : grupo_->buttons()) b->setChecked(false);
  grupo_->setExclusive(true);
}
