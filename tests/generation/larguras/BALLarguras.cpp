// The balance files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One budget revenue with a March receipt, one extra-budget revenue and one
// remaining payable paid in March, and accounts of the court's chart with a
// key longer than its field (bank, revenue and expenditure entries). The
// dotation's classification is a key of the entries: it is never NULL.
QStringList fixture(const Texto &t) {
  // The organ key is t(3) only when `t.longo()` is true and the literal '99' otherwise. The
  // revenue and expenditure dotations still take their organ and unit from t(3) in both runs.
  return ComPrefeitura({
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '02', '01', 'GABINETE', 'U1', '0012')"),
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', %1, 'GABINETE')")
          .arg(t.longo() ? t(3) : QStringLiteral("'99'")),
      QStringLiteral("INSERT INTO RECTAB (CODRE) VALUES ('11112222.33334444.5')"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, ORGAOREC, UNIDADEREC, CODLOREC, FONGRUPO, "
                     "FONCODIGO, FONRO, TOTOR) "
                     "VALUES (1, 1, 'N', '11112222.33334444.5', %1, %2, 'U1', '1', 1, '1500123400', 1000)")
          .arg(t(3), t(3)),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (1, 1, 250.50, '2022-03-02')"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, BALCO_TCE) "
                     "VALUES (20, 1, 'S', '11112222.33334444.5', '218810104', '218810104')"),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, PODERCC, ORGAOCC, BALCO_TCE) "
                     "VALUES ('100', 1, '001', %1, %2, '01', %3, '1111102061234567')")
          .arg(t(8), t(15), t(3)),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (2, 20, '100', 50.50, "
                     "'2022-03-10')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, EXTRA, BALCO, BALCO_TCE) "
                     "VALUES (30, 1, %1, 'S', '321100000', '321200000')")
          .arg(t(3)),
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO) VALUES (1, 30, '321100000')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'FORNECEDOR')"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, ANO_RESTO) "
                     "VALUES (40, 30, 7, '2022-02-01', 500, 1, 2020)"),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, CONTA, VALOR, DTLAN, CHEQN) "
                     "VALUES (1, 40, '100', 120, '2022-03-15', 'CH 1')"),
      QStringLiteral("INSERT INTO TABCATEC (CATEC) VALUES ('3.3.90.39.00')"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV) VALUES ('2001')"),
      QStringLiteral("INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES (1)"),
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('1', 1)"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, CODLO, FUNCAO, SUBFUNCAO, "
                     "PROGRAMA, PROJATIV, ACAO, CATEC, FONGRUPO, FONCODIGO, FONRO, DOTAC) VALUES (50, 1, '01', '02', "
                     "'01', 'N', 'U1', '04', '122', '0002', '2001', '0001', '3.3.90.39.00', '1', 1, '1500000000', "
                     "1000)"),
      QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('1111102061234567', 'D')"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('1111102061234567', 1, '1', 100, 50, 20, 130)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FONRO, CONTA, UG, IE) "
                     "VALUES ('2022-01-10', '1111102061234567', 50, 0, '1540000000', '100', '1', '01')"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_REC) "
                     "VALUES ('2022-03-05', '6212000001234567', 0, 40, 1)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_DES) "
                     "VALUES ('2022-03-15', '5221100001234567', 70, 0, 50)"),
  });
}

// Keys and sources longer than their fields are cut in the expected rows. For example, revenue
// '11112222.33334444.5' appears as "111122223333444", with the dots dropped and the result cut to
// 15 characters. Account '1111102061234567' appears as "111110206123456", and source '1500123400'
// appears as "500123400".
TEST(BALLarguras, CadaCampoNaSuaLargura) {
  // Without the managing units' file the unit's code (field 4) is empty.
  std::string zeros;
  // Eight ",0.00" fields, 40 characters. The 302 row uses this run after its first 1000.00 amount.
  for (int i = 0; i < 8; ++i) zeros += ",0.00";
  std::string zeros13;
  // Thirteen ",0.00" fields. In row 302 they follow the second 1000.00 and come before four more
  // zero amounts, so that row carries 27 amounts after its "C".
  for (int i = 0; i < 13; ++i) zeros13 += ",0.00";
  // Each entry maps a file code to its expected rows. Brace tokens such as {c2}, {c6} and {c10}
  // are resolved by ConfereLarguras, and the lambda makes the file choice before generation runs.
  ConfereLarguras(
      fixture,
      {
          {301,
           {R"("301","123",202200,{c2},{c2},"111122223333444","1","500123400",202201,"C",1000.00,0.00,0.00,)"
            R"(250.50,250.50)"}},
          {302,
           {R"("302","123",202200,"02","01","04","122","0002","2","001","0001","33903900","1","500000000",)"
            R"(202203,"C",1000.00)" +
            zeros + ",1000.00" + zeros13 + ",0.00,0.00,0.00,0.00"}},
          {303, {R"("303","123",202200,"01",{c2},100070000,202201,"C",0.00,0.00,50.50,50.50)"}},
          {304, {R"("304","123",202200,"01",{c2},100002020,202201,"C",0.00,0.00,120.00,120.00)"}},
          {305,
           {R"("305","123",202200,,"111110206123456","N","1","540000000",202201,N,0,"D",100.00,50.00,20.00,)"
            R"("D",130.00,0.00,0.00,0.00,0.00)"}},
          {306,
           {R"("306","123",202200,,"111110206123456","0010",{c6},{c10},202201,"D",100.00,50.00,0.00,"D",)"
            R"(130.00)"}},
          {307,
           {R"("307","123",202200,,"621200000123456","111122223333444","1","500123400",202203,"D",0.00,0.00,)"
            R"(40.00,"C",40.00,"1234")"}},
          {308,
           {R"("308","123",202200,,"522110000123456","01","02","04","122","0002","2","001","0001","33903900",)"
            R"("1","500000000",202203,"D",0.00,70.00,0.00,"D",70.00,"0","0000")"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), M, 3); });
}

}  // namespace
