#pragma once
#include <functional>
#include <memory>

class TFrmPrincipalVORDA;

// Start-up up to the message loop: the main window (and with it `dm`), then
// the database connection. Returns null when the program must end; the exit
// code is then in `codigoSaida`. The caller shows the window.
std::unique_ptr<TFrmPrincipalVORDA> IniciaPrograma(int *codigoSaida);

// The whole program: terminate requests blocked before any thread exists,
// the application object, start-up, the main window shown and the message
// loop; the exit code. `aoMostrar`, when given, runs once the main window is
// shown, before the loop (a test driver starts its work there).
int RodaPrograma(int &argc, char **argv, const std::function<void(TFrmPrincipalVORDA &)> &aoMostrar = {});

// The application's title.
inline constexpr const char *kTituloAplicacao = "VORDA [2022]";

// The application object's name and Qt's own texts in Brazilian Portuguese.
// No display name is set: it would be appended to every window title.
void ConfiguraAplicacao();
