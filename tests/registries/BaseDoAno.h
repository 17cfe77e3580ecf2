#pragma once
// A year database in a temporary program folder, with the shared data
// module connected to it and a recorder answering the message boxes.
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

  ProgramaFixture programa;
  DialogRecorder dialogos;
  std::unique_ptr<Tdm> dados;
};

}  // namespace vorda::test
