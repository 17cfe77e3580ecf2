#pragma once
#include <exception>

// Installs the application-wide handler that turns every exception escaping
// an event handler into a Portuguese message box. Safe to call often.
void AtivaTratamentoExcecao();

// Shows the message for one exception (the handler itself).
void AppException(std::exception_ptr e);
