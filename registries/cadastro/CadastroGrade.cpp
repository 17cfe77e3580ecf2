/*
 * Gives the registry and lookup grids their look. PreparaGradeCadastro applies the stripes of
 * PintaGradeCadastro, then black text, centred header titles and the selection mode, and finishes
 * with CabeNaLargura.
 */
#include "registries/cadastro/CadastroGrade.h"

#include <QHeaderView>
#include <QPalette>

#include "components/CabeNaLargura.h"
#include "components/TPLUVDBGrid.h"

void PintaGradeCadastro(vorda::comp::TPLUVDBGrid *grade) {
  grade->setCorImpar(CorBGR(0xE6EFEF));
  grade->setCorPar(CorBGR(0xEFF7F7));
  grade->setCorFoco(CorBGR(0x9CDEF7));
  // The row colour and the focus colour are the same value, so the current row and the focused
  // cell look alike.
  grade->setCorLinha(CorBGR(0x9CDEF7));
}

void PreparaGradeCadastro(vorda::comp::TPLUVDBGrid *grade, bool linhaInteira) {
  PintaGradeCadastro(grade);
  QPalette p = grade->palette();
  p.setColor(QPalette::Text, Qt::black);
  grade->setPalette(p);
  // linhaInteira true selects whole rows, as the registry window asks; false selects single cells.
  grade->setSelectionBehavior(linhaInteira ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  grade->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  vorda::comp::CabeNaLargura(grade);
}
