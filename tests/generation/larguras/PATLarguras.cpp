// The asset files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One building of the town hall incorporated and depreciated in March, in
// a unit whose manager is registered.
QStringList fixture(const Texto &t) {
  // The literal keys tie the rows together: the sector points at unit 1, the manager's CODLO
  // '0102001' is the unit's '01', '02' and '001' joined, and both PT_MOVBEM rows belong to asset
  // 100. Every other column value is drawn from t.
  return ComPrefeitura({
      QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
                     "VALUES (1, '01', '02', '001')"),
      QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (1, 1)"),
      QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NOMEACAO) "
                     "VALUES (1, '0102001', '204.816.359-98', 'Helena Duarte Prado', '1', %1, %2, %3)")
          .arg(t(1), t(1), t.ou("'PORT 123456789012'")),
      QStringLiteral("INSERT INTO CADRUA (CODIGO, DESCRICAO) VALUES (1, %1)").arg(t(80)),
      QStringLiteral("INSERT INTO CADBAIRRO (CODIGO, DESCRICAO) VALUES (1, %1)").arg(t(80)),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, CEPCI) VALUES (1, 'CARTÓRIO', %1)").arg(t(60)),
      QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_SET_ATU_PAT, DISCR_PAT, CODIGO_TIP_PAT, "
                     "DTLAN_PAT, NEMPG_PAT, VALRES_PAT, PERCENQTD_PAT, CODIGO_RUA_PAT, NUMERO_RUA_PAT, "
                     "CODIGO_BAIRRO_PAT, CIDADE_PAT, UF_PAT, LATITUDE_PAT, LONGITUDE_PAT, NREGIS_PAT, CODIGO_CAR_PAT, "
                     "AREATOT_PAT) VALUES (100, 1, 1, %1, 3, '2022-03-10', 123456789, 1000, 25, 1, %2, 1, %3, %4, "
                     "%5, %6, %7, 1, %8)")
          .arg(t(600), t(10), t(60), t(2), t(20), t(20), t(30), t(20)),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (1, 100, '2022-03-10', 'A', 'N', 50000, %1)").arg(t(255)),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (2, 100, '2022-03-15', 'R', 'S', -500, %1)").arg(t(255)),
  });
}

// Asset 100, written as a quoted 20-digit field padded with zeros on the left.
const std::string kBem = R"("00000000000000000100")";

// The manager's CPF, ingress, bond and appointment (its digits).
std::string Gestor(bool longo) {
  // The CPF loses its punctuation, so '204.816.359-98' becomes 20481635998. The appointment keeps
  // only digits cut to ten: the long run's 'PORT 123456789012' reads 1234567890, while the short
  // run leaves ten blanks.
  return std::string(R"("20481635998",{1},{1},)") + (longo ? R"("1234567890")" : R"("          ")");
}

// Street and number, then district, city, state and zip code, each after
// its label.
std::string Endereco(bool longo) {
  if (!longo) return R"(" BA  CD/UF / CEP ")";
  // The pieces add up to 249 characters (80+10+4+80+7+60+1+2+5), below the 255 the substr cuts at.
  const std::string endereco =
      Limpo(80) + Limpo(10) + " BA " + Limpo(80) + " CD/UF " + Limpo(60) + "/" + Limpo(2) + " CEP ";
  return '"' + endereco.substr(0, 255) + '"';
}

// Built from the incorporation: 20220310 and 50000.00 come from the first movement, 1000.00 from
// VALRES_PAT and "25" from PERCENQTD_PAT.
std::vector<std::string> Bp980(bool longo) {
  return {R"("980","123",)" + kBem + R"(,202203,20220310,{510},3,1,202200,"01","02",)" + Gestor(longo) +
          R"(,50000.00,1000.00,50000.00,"25",)" + Endereco(longo) + R"(,{150/80},{6},{6},{20},"  ",{30},{10})"};
}

std::vector<std::string> Bo981(bool longo) {
  return {R"("981","123",)" + kBem + R"(,20220310,202203,202200,"01","02",)" + Gestor(longo)};
}

// Built from the second movement, dated 20220315 with -500.00, followed by the asset's residual
// value, incorporated value and percentage.
std::vector<std::string> Rb982(bool longo) {
  return {R"("982","123",)" + kBem + R"(,20220315,202203,202200,"01","02",)" + Gestor(longo) +
          R"(,1,-500.00,{255},1000.00,50000.00,"25")"};
}

std::vector<std::string> Rp984(bool longo) {
  return {R"("984","123",)" + kBem + R"(,20220315,1,202203,202200,"01","02",)" + Gestor(longo) + ",-500.00,{255}"};
}

// Each entry pairs a record type with its expected lines for the short and the long run; 983 gives
// one line only, built inline.
TEST(PATLarguras, CadaCampoNaSuaLargura) {
  ConfereLarguras(fixture,
                  {
                      {980, Bp980(false), Bp980(true)},
                      {981, Bo981(false), Bo981(true)},
                      {982, Rb982(false), Rb982(true)},
                      {983, {R"("983","123",)" + kBem + R"(,202200,"01","02",20220310,"12345678",202203)"}},
                      {984, Rp984(false), Rp984(true)},
                  },
                  [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

}  // namespace
