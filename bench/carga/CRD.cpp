// The CRD group's share of the benchmark year: two changes per dotation,
// ten per decree, of every kind the credit files read, dated through the
// year. They move the dotations the LCO group's share creates (keys from
// 1900000000), whose number it takes from the same size.
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

void PreencheCRD(vorda::db::Connection &c, const Tamanho &t) {
  const int movimentos = std::max(1, t.dotacoes * 2), dotacoes = std::max(1, t.dotacoes / 5);
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE D DATE; BEGIN "
               "WHILE (I < 5) DO BEGIN "
               "UPDATE OR INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('90' || :I, "
               "LPAD(:I + 1, 2, '0'), 'FONTE DE CARGA ' || :I, IIF(:I = 0, 1, 2)) MATCHING (FONGRUPO); "
               "I = I + 1; END "
               "I = 0; "
               "WHILE (I < %1) DO BEGIN "
               "D = DATEADD(MOD(:I / 10, 12) MONTH TO DATEADD(MOD(:I / 10, 28) DAY TO DATE '2022-01-01')); "
               "IF (MOD(:I, 10) = 0) THEN "
               "  INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (1900000000 + :I / 10, :I / 10, "
               "  DATE '2021-12-01'); "
               "K = MOD(:I, 10); "
               "INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES ("
               "1900000000 + MOD(:I, %2), 1900000000 + :I / 10, :D, "
               "DECODE(:K, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 7, 8, 8, 9), "
               "DECODE(:K, 0, -100 - :I, 6, -50 - :I, 8, -20 - :I, 10 + :I)); "
               "I = I + 1; END END")
               .arg(movimentos)
               .arg(dotacoes));
}

}  // namespace bench
