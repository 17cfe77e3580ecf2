#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

#include "platform/ui/Dialogos.h"

namespace vorda::db {
class DbError;
}

// Installs the application-wide handler that turns every exception escaping
// an event handler into a Portuguese message box. Safe to call often.
void AtivaTratamentoExcecao();

// The handler: shows the message for one exception and lets the program go
// on; a lost connection is reopened. Never raises.
void AppException(std::exception_ptr e);

// The fixed text of a database error's code (first code of the error that
// the table knows); the general message when none is known.
void TrataErroIB(const vorda::db::DbError &erro);

// The message for a failed post; always answers that it handled the error.
bool TrataErroBanco(const QString &texto);

// A line feed and the text from `posicao` (0-based) up to and including the
// next double quote (to the end when there is none).
QString CopiaAteAspas(int posicao, const QString &texto);

// One message box the handler shows: title, icon and text, and whether the
// connection must be reopened afterwards.
struct MensagemErro {
  QString titulo;
  vorda::ui::Icone icone = vorda::ui::Icone::Informacao;
  QString texto;
  bool reconecta = false;
  bool mostra = true;
};

// The box for the message of a dataset error (field not found, required
// value, closed or empty dataset, ...). Pure.
MensagemErro MensagemErroDataSet(const QString &mensagem);
// The box for any other failure, by its message (structure errors, lost
// connection, the general message). Pure.
MensagemErro MensagemErroGeral(const QString &mensagem);

// What ends the program after a deadlock; replaced by tests.
extern std::function<void()> TerminaAplicacao;

// Raised where text does not convert to a date or number.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const QString &mensagem) : std::runtime_error(mensagem.toStdString()) {}
};
