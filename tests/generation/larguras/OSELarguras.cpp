// The public-works files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generation/Esperado.h"
#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One work registered for March and one commitment of it.
QStringList fixture(const Texto &t) {
  // The NULL run leaves every text column of the work empty. The commitment points at the work
  // through CODOBRA 7, which the lines show as "0007".
  return ComPrefeitura({
      QStringLiteral(
          "INSERT INTO KORVI_OBRA (CODIGO_OBR, DATA_INI_OBR, TIPO_OBR, DESCRICAO_OBR, TIPO_EXEC_OBR, DATA_TERMINO_OBR, "
          "VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, CPF_ENGENHEIRO_OBR, "
          "DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, FONE_EMP_OBR, "
          "ENDERECO_EMP_OBR, CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, ORGAO_OBR, DATA_PRESTACAO_OBR) VALUES (7, "
          "'2022-01-10', %1, %2, %3, '2022-12-20', 1000, %4, %5, %6, %7, '2022-01-05', %8, %9, %10, %11, %12, "
          "%13, %14, %15, %16, '2022-03-10')")
          .arg(t(10), t(600), t(1), t(25), t(15), t(40), t(11), t(25), t(60))
          .arg(t(25), t(11), t(225), t(8), t(30), t(2), t(20)),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODOBRA) VALUES (11, 1, 123456789, '2022-03-15', 7)"),
  });
}

// The organ and unit are the first four characters of the work's organ; the
// engineering firm's address has a column narrower than its field.
std::vector<std::string> Os901(const char *unidade) {
  // The address column is 225 characters long but its field is 255 wide. "{255/225}" expects 255
  // blanks in the NULL run and all 225 cleaned characters in the long run. The engineer's CPF
  // ({d11}) stays blank in both runs.
  return {std::string(R"("901","123",20220110,{1},"0007",202200,)") + unidade + ",{510}," + Brancos(9) +
          R"(,{1},20221220,1000.00,{25},{15},{40},{d11},20220105,{25},{60},{25},{11},{255/225},{8},{30},{2},)" +
          Brancos(20) + "," + Brancos(20) + "," + Brancos(12) + "," + Brancos(80) + "," + Brancos(8) + "," +
          Brancos(12)};
}

std::vector<std::string> Mo902(const char *unidade) {
  // The commitment number 123456789 appears as its first eight digits, "12345678". 20220315 is the
  // commitment's date, and the final month is quoted.
  return {std::string(R"("902","123",202200,)") + unidade + R"(,20220315,"12345678",20220110,{1},"0007",)" +
          Brancos(2) + ",0.00,0," + Brancos(11) + "," + Brancos(40) + "," + Brancos(11) + "," + Brancos(40) +
          ",A,{d11},{40}," + Brancos(20) + R"(,"202203")"};
}

TEST(OSELarguras, CadaCampoNaSuaLargura) {
  // The organ and unit are "00" twice when the work's organ is NULL. In the long run they are the
  // cleaned organ's first four characters "CONC", split into "CO" and "NC".
  ConfereLarguras(fixture,
                  {
                      {901, Os901(R"("00","00")"), Os901(R"("CO","NC")")},
                      {902, Mo902(R"("00","00")"), Mo902(R"("CO","NC")")},
                  },
                  [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

}  // namespace
