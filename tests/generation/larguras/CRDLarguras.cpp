// The additional-credit files' layouts pinned field by field.
#include <gtest/gtest.h>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One dotation of the town hall and, under one decree, one movement for
// each file: a supplementary credit, an annulment, a reallocation taken and
// given, a movement between sources.
QStringList fixture(const Texto &t) {
  return ComPrefeitura({
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('1', '01', 'O', 1)"),
      QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (10, %1, '2021-12-10')").arg(t(10)),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
                     "PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, DOTAC) "
                     "VALUES (1, 1, '01', %1, '01', %2, %3, %4, %5, %6, %7, '1', '1001', 1000)")
          .arg(t(3), t(2), t(3), t(4), t(4), t(4), t(20)),
      QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1, 10, '2022-03-05', 2, 1500)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1, 10, '2022-03-06', 1, -250)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1, 10, '2022-03-07', 8, -100)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1, 10, '2022-03-08', 9, 100)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1, 10, '2022-03-09', 7, -90)"),
  });
}

// Fields 6 to 16: organ, unit (from a text column), function, subfunction,
// programme, project kind, project, action, category, source.
#define NULA R"("01",{c2},{c2},{c3},{c4},{1},{c3},{c4},{d8},"1","001")"
// The project column's first character is the kind, the next three the
// number.
#define LONGA R"("01",{c2},{c2},{c3},{c4},{1},"ONC",{c4},{d8},"1","001")"

TEST(CRDLarguras, CadaCampoNaSuaLargura) {
  ConfereLarguras(
      fixture,
      {
          {701,
           {R"("701","123",202200,20220305,1,)" NULA R"(,202203,"/21","10/22","S","E",0.00,1500.00,0.00,0.00)",
            R"("701","123",202200,20220308,1,)" NULA R"(,202203,"/21","10/22","S"," ",0.00,0.00,0.00,0.00)"},
           {R"("701","123",202200,20220305,1,)" LONGA R"(,202203,{10},"10/22","S","E",0.00,1500.00,0.00,0.00)",
            R"("701","123",202200,20220308,1,)" LONGA R"(,202203,{10},"10/22","S"," ",0.00,0.00,0.00,0.00)"}},
          {702,
           {R"("702","123",202200,20220306,1,)" NULA R"(,250.00,202203)"},
           {R"("702","123",202200,20220306,1,)" LONGA R"(,250.00,202203)"}},
          {703,
           {R"("703","123",202200,20220307,1,)" NULA R"(,202203,"/21","R",-100.00)"},
           {R"("703","123",202200,20220307,1,)" LONGA R"(,202203,{10},"R",-100.00)"}},
          {704,
           {R"("704","123",202200,20220308,1,)" NULA R"(,202203,100.00)"},
           {R"("704","123",202200,20220308,1,)" LONGA R"(,202203,100.00)"}},
          {705,
           {R"("705","123",202200,20220309,1,"1",)" NULA R"(,"0","1",90.00,202203)"},
           {R"("705","123",202200,20220309,1,"1",)" LONGA R"(,"0","1",90.00,202203)"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

#undef NULA
#undef LONGA

}  // namespace
