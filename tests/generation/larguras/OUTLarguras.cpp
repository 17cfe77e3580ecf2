// The per-diem and transfer files' layouts pinned field by field.
#include <gtest/gtest.h>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One per-diem paid in March and one Union transfer received in March, with
// the text columns given.
QStringList fixture(const Texto &t) {
  // The per-diem hangs on commitment 123 (PKEMP 10) and its payment sub 2 with order 67. The
  // transfer is receipt 57 on the revenue with code '1721.01.02.03.04.05', into account C1.
  return ComPrefeitura({
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM) VALUES (10, 1, 123, '2022-03-02', 1000)"),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (10, 1, '2022-03-05', 500)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VADEM, DTPAG) VALUES (10, 2, 1, 500, '2022-03-07')"),
      QStringLiteral("INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 2, '67')"),
      QStringLiteral("INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, "
                     "DT_CHEGADA, CPF, QTD, VLR_UNI, VLR_TOTAL) VALUES (10, 1, %1, '2022-03-01', %2, %3, %4, "
                     "'2022-03-10', '2022-03-12', '12345678901', 2, 150, 300)")
          .arg(t(10), t(255), t(40), t(2)),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES ('01', '02', '01', %1)").arg(t(100)),
      QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO) "
                     "VALUES (301, 1, '01', '02', '01', %1)")
          .arg(t(3)),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) "
                     "VALUES (301, 1, 'N', '1721.01.02.03.04.05', 1000)"),
      QStringLiteral(
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C1', 1, '001', '1234-5', '12345-6')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (57, 301, 'C1', '2022-03-15', '2022-03-14', %1, 2500.5)")
          .arg(t(400)),
  });
}

TEST(OUTLarguras, CadaCampoNaSuaLargura) {
  // For the per-diem, the commitment number 123 is padded to "00000123", the sub number to "002",
  // and the quantity 2 is written as 2.0. For the transfer, the key ends with the entry 57 in six
  // digits followed by 202203. The revenue code loses its dots and gains a trailing 0 to reach 15
  // digits. The bank's codes lose their dashes and are zero-padded on the left ("0001", "012345",
  // "0000123456"). The receipt date 20220314 appears twice.
  ConfereLarguras(
      fixture,
      {
          {805,
           {R"("805","123",202200,"01","02","12345678901",{10},20220301,202203,{255},{40},{2},20220310,20220312,)"
            R"(2.0,150.00,300.00,20220302,"00000123","002","67")"}},
          {807,
           {R"("807","123","FED000057202203",202203,"172101020304050",{2},1,{60},{255},"0001","012345",)"
            R"("0000123456",20220315,20220314,20220314,1000.00,2500.50)"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

}  // namespace
