#pragma once
#include <QString>

// "KORVIPARAM.ini" in the data folder of the year (RetornaCaminho "D"),
// section [KORVI]: the module's settings kept beside the year's data.
QString ArquivoKorviParam();

// [KORVI] BLOCO_NOTAS: the full path of the program that opens a generated
// file; empty when none was chosen.
QString LeBlocoNotas();
// Throws std::runtime_error when the file cannot be written.
void GravaBlocoNotas(const QString &programa);

// [KORVI] CAMINHOFOLHA: the folder of the payroll files last imported.
QString LeCaminhoFolha();
// Throws std::runtime_error when the file cannot be written.
void GravaCaminhoFolha(const QString &pasta);

// [KORVI] CAMINHO: the root of the monthly export folders (read only).
QString LeCaminhoExportacao();
