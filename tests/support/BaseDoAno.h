#pragma once
// A year database (2022, from db/schema plus the given inserts) in a
// temporary program folder, with a recorder answering the message boxes and
// the shared data module connected to the database. The recorder is in place
// before the data module is made; the data module goes, and the program folder
// is forgotten, before the recorder and the folder do.
#include <memory>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ProgramaFixture.h"

namespace vorda::test {

class BaseDoAno {
 public:
  explicit BaseDoAno(const QStringList &inserts = {}) : programa(QStringLiteral("2022"), true, inserts) {
    DefineDiretorioPrograma(programa.programa());
    dados = std::make_unique<Tdm>();
  }
  ~BaseDoAno() {
    dados.reset();
    DefineDiretorioPrograma(QString());
  }
  BaseDoAno(const BaseDoAno &) = delete;
  BaseDoAno &operator=(const BaseDoAno &) = delete;

  ProgramaFixture programa;
  DialogRecorder dialogos;
  std::unique_ptr<Tdm> dados;
};

}  // namespace vorda::test
