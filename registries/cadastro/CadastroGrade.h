#pragma once
namespace vorda::comp {
class TPLUVDBGrid;
}

// The stripes of the registry and lookup grids: odd records on $E6EFEF, even
// ones on $EFF7F7, the selected or focused cell (the current row, where whole
// rows are selected) on $9CDEF7.
void PintaGradeCadastro(vorda::comp::TPLUVDBGrid *grade);

// The registry grids and the lookup dialog's grid: the stripes above, black
// text, centred titles, whole rows or single cells selected.
void PreparaGradeCadastro(vorda::comp::TPLUVDBGrid *grade, bool linhaInteira);
