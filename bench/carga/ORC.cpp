// The ORC group's share of the benchmark year: the budget law, the revenue
// estimate and the dotations with their classification, in proportion to
// the dotations asked for.
#include <algorithm>

#include "bench/carga/Carga.h"
#include "platform/db/Statement.h"

namespace bench {

// The year's budget, all of entity 1: one dotation per row of DESORC (keys
// from 20000000 on, clear of the basic data's organ rows), spread over the
// organs of the basic data; one revenue estimate row per two dotations.
void PreencheORC(vorda::db::Connection &c, const Tamanho &t) {
  const int dotacoes = t.dotacoes, orgaos = std::max(1, t.unidades / 20);
  const int receitas = std::max(1, dotacoes / 2), nomes = std::max(1, dotacoes / 10);
  vorda::db::executeAndCommit(
      c, QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, PERCE) VALUES ('1.234', '2021-12-15', "
                        "'2021-12-20', 15)"));
  Bloco(c, QStringLiteral("DECLARE I INTEGER = 0; BEGIN "
                          "WHILE (I < 200) DO BEGIN "
                          "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.' || LPAD(:I, 3, '0') || '.00', "
                          "'ELEMENTO DE DESPESA NÚMERO ' || :I); "
                          "INSERT INTO TABPROJATIV (PROJATIV, NOME, INDICADOR) VALUES (IIF(MOD(:I, 3) = 0, '1', '2') "
                          "|| LPAD(:I, 3, '0'), "
                          "'MANUTENÇÃO DA AÇÃO NÚMERO ' || :I, IIF(MOD(:I, 2) = 0, NULL, 'INDICADOR ' || :I)); "
                          "IF (I < 50) THEN INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES (LPAD(:I, 4, '0'), "
                          "'PROGRAMA DE GOVERNO NÚMERO ' || :I); "
                          "I = I + 1; END END"));
  Bloco(c,
        QStringLiteral(
            "DECLARE I INTEGER = 0; DECLARE P INTEGER; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "P = MOD(:I, 200); "
            "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, "
            "ESFERA, "
            "FONINDUSO, FONRO, DOTAC) VALUES (20000000 + :I, 1, '01', LPAD(MOD(:I, %2), 3, '0'), LPAD(MOD(:I, 28), 2, "
            "'0'), "
            "LPAD(MOD(:I, 999), 3, '0'), LPAD(MOD(:I, 50), 4, '0'), IIF(MOD(:P, 3) = 0, '1', '2') || LPAD(:P, 3, '0'), "
            "IIF(MOD(:P, 3) = 0, '1', '2') || LPAD(:P, 3, '0'), '3.3.90.' || LPAD(MOD(:I, 200), 3, '0') || '.00', "
            "IIF(MOD(:I, 4) = 0, 20, 10), '1', '1' || LPAD(MOD(:I, 30), 3, '0') || '000000', 1000 + :I * 3.75); "
            "I = I + 1; END END")
            .arg(dotacoes)
            .arg(orgaos));
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2.' || LPAD(:I, 5, '0'), 'RECEITA ORÇADA NÚMERO ' || :I); "
          "I = I + 1; END END")
          .arg(nomes));
  Bloco(c,
        QStringLiteral("DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < %1) DO BEGIN "
                       "INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) VALUES (1, "
                       "'1.1.1.2.' || LPAD(MOD(:I, %2), 5, '0'), '1', '1' || LPAD(MOD(:I, 30), 3, '0') || '000000', "
                       "LPAD(MOD(:I, %3), 3, '0'), '01', 500 + :I * 2.5); "
                       "I = I + 1; END END")
            .arg(receitas)
            .arg(nomes)
            .arg(orgaos));
  // The programmes of the budget expenditure records.
  vorda::db::executeAndCommit(
      c, QStringLiteral("UPDATE DESDIS SET PROGRAMA = LPAD(MOD(FICHA, 50), 4, '0') WHERE EXTRA = 'N'"));
}

}  // namespace bench
