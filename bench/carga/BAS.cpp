// The basic-data group's share of the benchmark year.
#include <algorithm>

#include "bench/carga/Carga.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

namespace bench {

// The year's data: entity 1 (town hall) owns every unit and account.
void PreencheBAS(vorda::db::Connection &c, const Tamanho &t) {
  const int unidades = t.unidades, contas = t.contas;
  const auto bloco = [&c](const QString &corpo) { Bloco(c, corpo); };
  // The client row for the year 2022, the year CriaPrograma writes into Pluv.ini; it goes in as a
  // statement of its own, before the entities.
  vorda::db::executeAndCommit(
      c, QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
                        "VALUES ('2022', 'PREFEITURA MUNICIPAL DE CARGA', 'Carga', 'Prefeito de Carga', '0201')"));
  // Entity 1, the town hall, with its full details: every DESORC, DESDIS, DESCON and EXTRA row the
  // blocks below write names EMPRESA 1, so it is written before them.
  vorda::db::executeAndCommit(
      c, QStringLiteral(
             "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_TCE, CGC, ENDERECO, BAIRRO, CEP, FONE, EMAIL_EMPRESA) "
             "VALUES (1, 'PREFEITURA MUNICIPAL DE CARGA', 1, '01', '12.345.678/0001-95', 'PRAÇA CENTRAL, 1', 'CENTRO', "
             "'12345-000', '(11) 3333-1000', 'carga@carga.gov.br')"));
  // Entity 2 has only its name and type; no row written in this function refers to it.
  vorda::db::executeAndCommit(c,
                              QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"));
  // Twenty units per organ; four budget records per unit; two managers per
  // unit, one of them an ordering officer starting in January.
  bloco(QStringLiteral(
            "DECLARE I INTEGER = 0; DECLARE O VARCHAR(3); DECLARE U VARCHAR(2); BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "O = LPAD(TRUNC(I / 20), 3, '0'); U = LPAD(MOD(I, 20), 2, '0'); "
            "IF (MOD(I, 20) = 0) THEN BEGIN "
            "  INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', :O, 'SECRETARIA MUNICIPAL ' || :O); "
            "  INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO) VALUES (:I, 1, '01', :O); END "
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) "
            "VALUES ('01', :O, :U, 'UNIDADE GESTORA NÚMERO ' || :I, 'U' || :I, LPAD(:I + 1, 4, '0'), MOD(:I, 900), "
            "DATEADD(:I DAY TO DATE '1990-01-01')); "
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I, 1, '01', :O, :U, 'N'); "
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I + 1, 1, '01', :O, :U, "
            "'N'); "
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I + 2, 1, '01', :O, :U, "
            "'N'); "
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4 * :I + 3, 1, '01', :O, :U, "
            "'N'); "
            "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, DT_FIM, "
            "CARGO) "
            "VALUES (2 * :I + 2, 'U' || :I, LPAD(:I, 11, '0'), 'ORDENADOR DA UNIDADE ' || :I, '1', 'N', 'E', "
            "'E' || :I, DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), NULL, '03'); "
            "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, DT_FIM, "
            "CARGO) "
            "VALUES (2 * :I + 3, 'U' || :I, LPAD(:I + 1, 11, '0'), 'RESPONSÁVEL DA UNIDADE ' || :I, '2', 'C', 'J', "
            "'P' || :I, DATE '2021-03-01', DATE '2024-12-31', '31'); "
            "I = I + 1; END END")
            .arg(unidades));
  // Bank accounts of January (every fifth of kind 2), and one extra-budget
  // account per ten bank accounts, with its expenditure and revenue records,
  // both numbered as the account (the extra-budget files tie a record to its
  // account by the record's own number).
  bloco(
      QStringLiteral(
          "DECLARE I INTEGER = 0; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, RECUR, "
          "COD_RELACIONAMENTO_TCE, PODERCC, ORGAOCC) VALUES (LPAD(:I, 12, '0'), 1, LPAD(MOD(:I, 300) + 1, 3, '0'), "
          "MOD(:I, 9000) || '-' || MOD(:I, 10), :I || '-' || MOD(:I, 7), "
          "DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), 100 + :I * 1.25, 'CC', "
          "IIF(MOD(:I, 5) = 0, '312110100', '111110201'), 'CONTA DE MOVIMENTO ' || :I, MOD(:I, 90), '01', "
          "LPAD(MOD(:I, %2), 3, '0')); "
          "IF (MOD(:I, 10) = 0) THEN BEGIN "
          "  INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO, SALDO_INICIAL) VALUES (1, 10000000 + :I, "
          "  '2188' || LPAD(:I, 5, '0'), IIF(MOD(:I, 70) = 0, '218810104', '2188' || LPAD(:I, 5, '0')), "
          "  'CONSIGNAÇÃO ' || :I, :I * 0.5); "
          "  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (10000000 + :I, 1, 'S', 10000000 + :I); "
          "  INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (10000000 + :I, 1, 'S', 10000000 + :I); "
          "END "
          "I = I + 1; END END")
          .arg(contas)
          .arg(std::max(1, unidades / 20)));
}

}  // namespace bench
