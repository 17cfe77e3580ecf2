// The CTR group's share of the benchmark year: the single row of the
// persons responsible for the monthly accounts.
#include "bench/carga/Carga.h"
#include "platform/db/Statement.h"

namespace bench {

void PreencheCTR(vorda::db::Connection &c, const Tamanho &) {
  vorda::db::executeAndCommit(
      c,
      QStringLiteral(
          "INSERT INTO KORVI_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_NOME, CONT_CRC, "
          "EMP_CNPJ, "
          "EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA) VALUES (1, '204.816.359-98', 'PREFEITO DE CARGA', '01', "
          "'427.615.093-07', 'CONTADOR DE CARGA', '012345/O-8', '56.789.012/0001-34', 'CONTABILIDADE DE CARGA LTDA.', "
          "'645.198.327-64', 'ASSESSOR DE CARGA', '67.890.123/0001-45', 'INFORMÁTICA DE CARGA LTDA.')"));
}

}  // namespace bench
