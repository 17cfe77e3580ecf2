// The RPP group's share of the benchmark year: the town hall's pension
// regime registered for January, in proportion to the units (legislation,
// committees, councils and their members, allocation policies, instalment
// agreements) and to the bank accounts (investments).
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

// Runs three blocks in order. The legislation comes first, because the committees, councils and
// committee members cite act numbers MOD(I, leis), which exist only once acts 0 to leis - 1 are
// in. Then, for each organ, come a committee, a council, their members, an allocation policy and
// an instalment agreement. The investments come last.
void PreencheRPP(vorda::db::Connection &c, const Tamanho &t) {
  // Acts never fall below ten and organs never below one: the default 2000 units give 200 acts and
  // 40 organs, while 50 units give 10 acts and 1 organ. Organ I's members are numbered 7 * I + J
  // for J from 0 to 6, with the committee taking only J below 5, so organ 3 has council members 21
  // to 27 and committee members 21 to 25.
  const int leis = std::max(10, t.unidades / 10), orgaos = std::max(1, t.unidades / 50);
  // One investment per hundred bank accounts, at least one: 20000 accounts give 200.
  const int investimentos = std::max(1, t.contas / 100);
  // Half the acts published in January, a tenth of the others revoked then.
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; BEGIN "
               "WHILE (I < %1) DO BEGIN "
               "INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO, NUM_LEGIS_REVOG, "
               "DATA_LEGIS_REVOG) "
               "VALUES (:I, IIF(MOD(:I, 2) = 0, DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), DATE '2019-05-10'), "
               "MOD(:I, 3) + 1, 'ALTERA A LEI DO REGIME PRÓPRIO DE PREVIDÊNCIA, ARTIGO ' || :I, 'L', "
               "IIF(MOD(:I, 10) = 1, (:I + 1) || '/2022', NULL), IIF(MOD(:I, 10) = 1, DATE '2022-01-20', NULL)); "
               "I = I + 1; END END")
               .arg(leis));
  // Committees and councils with five and seven members each.
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, DATA_REF) "
          "VALUES (:I, 1, DATE '2020-06-15', LPAD(:I, 11, '0'), MOD(:I, %2), DATE '2022-01-01'); "
          "INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
          "TIPO_CONSELHO, "
          "DATA_REF) VALUES (:I, 1, DATE '2019-05-02', LPAD(:I, 11, '0'), MOD(:I, %2), IIF(MOD(:I, 2) = 0, 'F', 'A'), "
          "DATE '2022-01-01'); "
          "J = 0; WHILE (J < 7) DO BEGIN "
          "  IF (J < 5) THEN INSERT INTO RPPS_COMITE_MEMBROS (COD_MEMBRO, COD_COMITE, CPF, NOME, ENDERECO, EMAIL, "
          "TELEFONE, "
          "  DATA_ADMISSAO, NUM_INSTR_LEGAL, DATA_REF) VALUES (7 * :I + :J, :I, LPAD(7 * :I + :J, 11, '0'), "
          "  'MEMBRO DO COMITÊ ' || :J, 'RUA DO COMITÊ, ' || :I, 'membro-' || :J || '@rpps.gov.br', '1133330000', "
          "  DATE '2020-06-15', MOD(:I, %2), DATE '2022-01-10'); "
          "  INSERT INTO RPPS_CONSELHO_MEMBROS (COD_MEMBROS, COD_CONSELHO, CPF, TIPO_REPRES, NOME, ENDERECO, EMAIL, "
          "  TELEFONE, DATA_ADMISSAO, DATA_REF) VALUES (7 * :I + :J, :I, LPAD(7 * :I + :J, 11, '0'), MOD(:J, 4) + 1, "
          "  'CONSELHEIRO ' || :J, 'RUA DO CONSELHO, ' || :I, 'conselheiro@rpps.gov.br', '1133330001', "
          "  DATE '2019-05-02', DATE '2022-01-10'); "
          "  J = J + 1; END "
          "INSERT INTO RPPS_ALOCACAO_RECURSOS (ENTIDADE, DATA_APROV, PERC_TES_NAC, PERC_TIT_TN, PERC_RENDA_FIXA, "
          "PERC_ACOES, PERC_OUTROS_INVESTIMENTOS, DATA_REF) VALUES (1, DATEADD(-:I DAY TO DATE '2021-12-31'), "
          "20, 30, 25, 15, 10, DATE '2022-01-05'); "
          "INSERT INTO RPPS_PARCELAMENTO (NUMERO_LEI, ENTIDADE, DATA_PUBL, NUMERO_TERMO, DATA_TERMO, COMPET_PARC, "
          "VALOR_PARCELA, DATA_REF) VALUES (:I || '/2021', 1, DATE '2021-09-14', :I || '/21', DATE '2021-10-01', "
          "'COMPETÊNCIAS DE 01/2020 A 12/2020', 1000 + :I, DATE '2022-01-15'); "
          "I = I + 1; END END")
          .arg(orgaos)
          .arg(leis));
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, "
          "ALOCACAO, "
          "VALOR_APLIC, VALOR_RESGATE, VALOR_RENDIMENTO, SALDO_ATUAL) VALUES (:I, 1, LPAD(MOD(:I * 97, %2), 12, '0'), "
          "LPAD(:I, 14, '0'), DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), 'FUNDO DE RENDA FIXA ' || :I, '7IB', "
          "1000 + :I, MOD(:I, 300), 12.5 + MOD(:I, 40), 5000 + :I * 2); "
          "I = I + 1; END END")
          .arg(investimentos)
          .arg(std::max(1, t.contas)));
}

}  // namespace bench
