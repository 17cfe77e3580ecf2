#pragma once
// The colours of the registry grids and of the lookup dialog's grid: black
// text, odd records on $E6EFEF, even ones on $EFF7F7, the selected or focused
// cell (the current row, where whole rows are selected) on $9CDEF7.
namespace vorda::comp {
class TPLUVDBGrid;
}

void PreparaGradeCadastro(vorda::comp::TPLUVDBGrid *grade, bool linhaInteira);
