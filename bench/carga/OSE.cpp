// The OSE group's share of the benchmark year: one work per managing unit,
// reported month after month, and one commitment in ten tied to a work.
// Keys start at 1900000000 (works) and 1950000000 (commitments); the
// commitments use the LCO group's dotations.
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

void PreencheOSE(vorda::db::Connection &c, const Tamanho &t) {
  const int obras = std::max(1, t.unidades), empenhos = std::max(1, t.empenhos / 10);
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "D = DATEADD(MOD(:I, 12) MONTH TO DATEADD(MOD(:I, 28) DAY TO DATE '2022-01-01')); "
          "INSERT INTO KORVI_OBRA (CODIGO_OBR, ORGAO_OBR, UNI_ORCAMENTARIA_OBR, DATA_INI_OBR, TIPO_OBR, DESCRICAO_OBR, "
          "TIPO_EXEC_OBR, DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, "
          "CPF_ENGENHEIRO_OBR, DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, "
          "FONE_EMP_OBR, ENDERECO_EMP_OBR, CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, DATA_PRESTACAO_OBR) VALUES "
          "(1900000000 + :I, '01' || LPAD(MOD(:I, 25), 2, '0'), MOD(:I, 20), :D, IIF(MOD(:I, 2) = 0, 'O', 'S'), "
          "'OBRA MUNICIPAL DE CARGA NÚMERO ' || :I, 'D', DATEADD(1 YEAR TO :D), 100000 + :I, 'ART ' || :I, "
          "'CREA ' || :I, 'ENGENHEIRO DE CARGA ' || :I, LPAD(:I, 3, '0') || '45678901', :D, '12.345.678/0001-95', "
          "'CONSTRUTORA DE CARGA LTDA', 'CREA 1', '1133330000', 'AVENIDA DAS OBRAS, ' || :I, '12345000', "
          "'CIDADE DE CARGA', 'SP', :D); "
          "I = I + 1; END "
          "I = 0; "
          "WHILE (I < %2) DO BEGIN "
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODOBRA) VALUES (1950000000 + :I, "
          "1900000000 + MOD(:I, %3), "
          ":I, DATEADD(MOD(:I, 12) MONTH TO DATEADD(MOD(:I, 28) DAY TO DATE '2022-01-01')), 1000, "
          "1900000000 + MOD(:I, %1)); "
          "I = I + 1; END END")
          .arg(obras)
          .arg(empenhos)
          .arg(std::max(1, t.dotacoes / 5)));
}

}  // namespace bench
