// The responsible-persons file's layout pinned field by field.
#include <gtest/gtest.h>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// The second .arg fills %10 to %12 after the first fills %1 to %9, so the column order must follow
// the placeholders.
QStringList fixture(const Texto &t) {
  return ComPrefeitura({
      QStringLiteral("INSERT INTO KORVI_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_NOME, "
                     "CONT_CRC, EMP_CNPJ, EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA) "
                     "VALUES (1, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12)")
          .arg(t(18), t(40), t(2), t(18), t(40), t(18), t(18), t(60), t(18))
          .arg(t(40), t(18), t(60)),
  });
}

TEST(CTRLarguras, CadaCampoNaSuaLargura) {
  // Unlike the other files, the 999 row has only the file code before the responsible persons'
  // fields.
  ConfereLarguras(fixture, {{999, {R"("999",{d11},{40},{2},{d11},{c11},{40},{d25},{60},{d11},{40},{d25},{60})"}}},
                  [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), M, 3); });
}

}  // namespace
