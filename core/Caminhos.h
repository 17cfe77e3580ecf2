#pragma once
#include <QString>

// The program folder: where the executable, Pluv.ini and the side files live.
// Always ends with "/". Tests point it at a folder of their own.
QString DiretorioPrograma();
void DefineDiretorioPrograma(const QString &pasta);

// Path of a file in the program folder, its name matched without regard to
// case (the suite's files are spelled in several ways).
QString ArquivoNoPrograma(const QString &nome);
