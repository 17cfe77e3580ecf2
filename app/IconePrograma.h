#pragma once
// The program's own icon: the teal "V" of the title bar on black, drawn for
// every size a window frame, a minimised child or a task bar asks for.
#include <QIcon>

QIcon IconePrograma();
