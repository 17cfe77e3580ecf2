// The budget files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// The budget law, one revenue and one expenditure record of the town hall,
// and the programme of one dotation.
QStringList fixture(const Texto &t) {
  return ComPrefeitura({
      QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, PERCE) "
                     "VALUES (%1, '2021-12-10', '2021-12-15', 10)")
          .arg(t(10)),
      QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('11112222.33334444.5', %1)").arg(t(200)),
      QStringLiteral("INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) "
                     "VALUES (1, '11112222.33334444.5', '1', '1500000000', %1, %2, 500)")
          .arg(t(3), t(3)),
      QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.00', %1)").arg(t(200)),
      // The project's key is the link to its name: a key of its own in the
      // first run.
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (%1, %2)")
          .arg(t.longo() ? t(4) : QStringLiteral("'2001'"), t(400)),
      QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
                     "PROJATIV, ACAO, CATEC, ESFERA, FONINDUSO, FONRO, DOTAC) "
                     "VALUES (1, 1, '01', %1, '01', %2, %3, %4, %5, %6, '3.3.90.39.00', 10, '1', '1500000000', "
                     "1000)")
          .arg(t(3), t(3), t(4), t(5), t(4), t(5)),
      QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', %1)").arg(t(200)),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (1, 1, '0002')"),
  });
}

// Function, subfunction, programme, project kind and number, action.
std::vector<std::string> Projeto(const char *codigo, const char *projeto, const char *resto) {
  return {std::string("\"") + codigo + R"(","123",202200,"01",{c2},{c2},{c3},{c4},{1},)" + projeto + ",{c4}," + resto};
}

TEST(ORCLarguras, CadaCampoNaSuaLargura) {
  ConfereLarguras(fixture,
                  {
                      // The law's number followed by "/" and its year.
                      {200, {R"("200","123",202200,{c10},1000.00,10.00,1100.00,20211210,20211210,20211215)"}},
                      {201, {R"("201","123",202200,{c2},{c2},"111122223333444","1","500000000",{120},500.00)"}},
                      {202, {R"("202","123",202200,"01",{c2},"33903900",{120},1000.00)"}},
                      {203, Projeto("203", "\"000\"", R"("F",{120},{255},1000.00)"),
                       Projeto("203", "\"ONC\"", R"("F",{120},{255},1000.00)")},
                      {204, Projeto("204", "\"000\"", R"("33903900","1","500000000",1000.00)"),
                       Projeto("204", "\"ONC\"", R"("33903900","1","500000000",1000.00)")},
                      {205, {R"("205","123",202200,"0002",{120})"}},
                  },
                  [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), O, 0); });
}

}  // namespace
