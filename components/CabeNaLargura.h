#pragma once
// Keeps a grid's columns inside its visible width: whenever the columns
// (sized by the data or by the program) or the grid's width change, the
// widest column gives up what the others take beyond the width, down to the
// width of its own title, and its texts are cut with an ellipsis. The user
// may still widen a column by hand (a scroll bar then appears).
class QTableView;

namespace vorda::comp {

void CabeNaLargura(QTableView *grade);

}  // namespace vorda::comp
