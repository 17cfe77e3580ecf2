/*
 * Starts the program: main passes argc and argv to RodaPrograma and returns its exit code.
 */
#include "app/Inicio.h"

int main(int argc, char **argv) { return RodaPrograma(argc, argv); }
