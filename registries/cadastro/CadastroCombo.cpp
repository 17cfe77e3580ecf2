/*
 * Keeps each item's value as item data, and the Valor property reads and writes that data. Every
 * index change, including one made by the program, emits valorEscolhido.
 */
#include "registries/cadastro/CadastroCombo.h"

TCadastroCombo::TCadastroCombo(QWidget *parent) : TRzDBComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::currentIndexChanged, this, &TCadastroCombo::valorEscolhido);
}

void TCadastroCombo::AdicionaItem(const QString &legenda, const QString &valor) {
  addItem(legenda, valor);
  setCurrentIndex(-1);
}

QString TCadastroCombo::Valor() const { return currentIndex() < 0 ? QString() : currentData().toString(); }

// Both an empty value and a value no item holds (findData gives -1) clear the choice.
void TCadastroCombo::setValor(const QString &valor) { setCurrentIndex(valor.isEmpty() ? -1 : findData(valor)); }
