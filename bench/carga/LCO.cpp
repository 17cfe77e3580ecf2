// The LCO group's share of the benchmark year: one process per fifty
// commitments (three bidders, five items won and one lost, homologated
// through the year), commissions of three members, one contract per twenty
// commitments with two commitments each, and the dotations the items use.
// Keys start at 1900000000 so no other group's rows collide; the dotations
// are also the ones the CRD group moves.
#include <algorithm>

#include "bench/carga/Carga.h"
#include "platform/db/Statement.h"

namespace bench {

// The blocks run in a fixed order because each reads keys the earlier ones wrote. First come the
// modalities and the homologating manager, then the dotations, then the commissions, the suppliers
// and the stock items 'C0' to 'C199'. The processes that name all of these follow, and last come
// the contracts with their commitments. Each block commits on its own, so a failure part-way
// leaves the earlier blocks' rows in place.
void PreencheLCO(vorda::db::Connection &c, const Tamanho &t) {
  const int processos = std::max(1, t.empenhos / 50), comissoes = std::max(1, processos / 20);
  const int fornecedores = std::max(10, t.empenhos / 100), contratos = std::max(1, t.empenhos / 20);
  const int dotacoes = std::max(1, t.dotacoes / 5), unidades = std::max(1, t.unidades);
  // Captures the connection by reference for this call's lifetime, so each block below is written
  // as its SQL body alone.
  const auto bloco = [&c](const QString &corpo) { Bloco(c, corpo); };
  // Only entities with no court municipality code are given 123, so an entity that already has one
  // keeps it.
  vorda::db::executeAndCommit(c, QStringLiteral("UPDATE TABEMPRESA SET CODMUNTCE = 123 WHERE CODMUNTCE IS NULL"));
  // The two modalities and their 2022 years use UPDATE OR INSERT ... MATCHING, so a database that
  // already has them keeps one row each. Processes alternate between them: even numbers use
  // 1900000001 ('PP') and odd numbers use 1900000002 ('CV'). The homologating manager is a plain
  // INSERT.
  bloco(
      QStringLiteral("BEGIN "
                     "UPDATE OR INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (1900000001, 'PP') MATCHING (CODMOD); "
                     "UPDATE OR INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (1900000002, 'CV') "
                     "MATCHING (CODMOD); "
                     "UPDATE OR INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (1900000001, 2022, 1) MATCHING "
                     "(CODMOD, ANOMOD, EMPRESA); "
                     "UPDATE OR INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (1900000002, 2022, 1) MATCHING "
                     "(CODMOD, ANOMOD, EMPRESA); "
                     "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) "
                     "VALUES (1900000000, '030110', '11122233396', 'HOMOLOGADOR DE CARGA', '1'); END"));
  // Dotations with their full classification, spread over the units.
  bloco(
      QStringLiteral(
          "DECLARE I INTEGER = 0; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('9' || LPAD(MOD(:I, 100), 3, '0'), "
          "'AÇÃO DE CARGA ' || MOD(:I, 100)) MATCHING (PROJATIV); "
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
          "ACAO, "
          "CATEC, FONGRUPO, FONRO, CODLO, DOTAC, CREDITO) VALUES (1900000000 + :I, 1, '01', LPAD(MOD(:I, 25), 3, '0'), "
          "'01', 'N', LPAD(MOD(:I, 28), 2, '0'), LPAD(MOD(:I, 999), 3, '0'), LPAD(MOD(:I, 50), 4, '0'), "
          "'9' || LPAD(MOD(:I, 100), 3, '0'), LPAD(MOD(:I, 9999), 4, '0'), '3.3.90.' || LPAD(MOD(:I, 99), 2, '0'), "
          "'90' || MOD(:I, 5), MOD(:I, 5) || '1000' || MOD(:I, 10), 'U' || MOD(:I, %2), IIF(MOD(:I, 7) = 0, 0, 1000 + "
          ":I), "
          "IIF(MOD(:I, 13) = 0, 'EX', NULL)); "
          "I = I + 1; END END")
          .arg(dotacoes)
          .arg(unidades));
  // Commissions and suppliers.
  bloco(
      QStringLiteral(
          "DECLARE I INTEGER = 0; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "INSERT INTO COMISSAO (CODCOMISS, DATA, PORTARIA, TIPO, DT_INI_PI, DT_FIM_PI) VALUES (1900000000 + :I, "
          "DATE '2022-01-03', 'PORTARIA ' || :I || '/2022', IIF(MOD(:I, 2) = 0, 'P', 'E'), DATE '2022-01-03', "
          "DATE '2022-12-31'); "
          "INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (1900000000 + :I, "
          "LPAD(3 * :I, 11, '0'), 'PRESIDENTE DA COMISSÃO ' || :I, 'RUA DA COMISSÃO, ' || :I, '1133330000', "
          "'Presidente'); "
          "INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (1900000000 + :I, "
          "LPAD(3 * :I + 1, 11, '0'), 'MEMBRO DA COMISSÃO ' || :I, 'RUA DA COMISSÃO, ' || :I, '1133330001', 'Membro'); "
          "INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (1900000000 + :I, "
          "LPAD(3 * :I + 2, 11, '0'), 'SUPLENTE DA COMISSÃO ' || :I, 'RUA DA COMISSÃO, ' || :I, NULL, 'S'); "
          "I = I + 1; END "
          "I = 0; "
          "WHILE (I < %2) DO BEGIN "
          "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA, ENDER, TELEF, CEP, CEPCI, UF) VALUES "
          "(1900000000 + :I, 'FORNECEDOR DE CARGA NÚMERO ' || :I, IIF(MOD(:I, 3) = 0, LPAD(:I, 11, '0'), LPAD(:I, 14, "
          "'0')), "
          "IIF(MOD(:I, 3) = 0, '2', '1'), IIF(MOD(:I, 3) = 0, '2', '1'), 'AVENIDA DOS FORNECEDORES, ' || :I, "
          "'11' || LPAD(:I, 8, '0'), '12345-000', 'CIDADE DE CARGA', 'SP'); "
          "I = I + 1; END "
          "I = 0; "
          "WHILE (I < 200) DO BEGIN "
          "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('C' || :I, 'ITEM DE ESTOQUE DE CARGA NÚMERO ' || :I, "
          "'UN'); "
          "I = I + 1; END END")
          .arg(comissoes)
          .arg(fornecedores));
  // Processes, homologated month after month; three bidders each; five items
  // won and one lost.
  bloco(QStringLiteral(
            "DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE F INTEGER; DECLARE D DATE; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "D = DATEADD(MOD(:I, 12) MONTH TO DATEADD(MOD(:I, 28) DAY TO DATE '2022-01-01')); "
            "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, DISCR7, VALOR, "
            "DATAE, "
            "HORABE, DTENV, DTPUB, TIPOPUBL, NOMPUBL, DTADJ, DTHOM) VALUES (1900000000 + :I, 2022, :I, 1, "
            "IIF(MOD(:I, 2) = 0, 1900000001, 1900000002), 2022, IIF(MOD(:I, 2) = 0, 'PP01', 'CCO2'), 'N', "
            "'OBJETO DO PROCESSO DE CARGA NÚMERO ' || :I, 'Menor Preco Global', 1000 + :I, :D, TIME '09:30', :D, :D, "
            "'Diário Oficial do Município', 'DIÁRIO OFICIAL DE CARGA', :D, :D); "
            "INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (1900000000 + :I, 1900000000 + MOD(:I, %2)); "
            "J = 0; "
            "WHILE (J < 3) DO BEGIN "
            "F = 1900000000 + MOD(:I * 3 + :J, %3); "
            "INSERT INTO PROLIC (NUMLIC, CODIF, NOME) VALUES (1900000000 + :I, :F, 'FORNECEDOR DE CARGA ' || :F); "
            "J = J + 1; END "
            "J = 1; "
            "WHILE (J <= 5) DO BEGIN "
            "INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) VALUES (1900000000 + "
            ":I, :J, "
            "1900000000 + MOD(:I * 3, %3), 'C' || MOD(:I + :J, 200), 1900000000 + MOD(:I + :J, %4), 10 * :J, 2.5 + :J, "
            "10 * :J * (2.5 + :J), 1); "
            "J = J + 1; END "
            "INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) VALUES (1900000000 + "
            ":I, 1, "
            "1900000000 + MOD(:I * 3 + 1, %3), 'C' || MOD(:I + 1, 200), 1900000000 + MOD(:I + 1, %4), 10, 4, 40, 0); "
            "I = I + 1; END END")
            .arg(processos)
            .arg(comissoes)
            .arg(fornecedores)
            .arg(dotacoes));
  // Contracts published month after month, two commitments each.
  bloco(
      QStringLiteral(
          "DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "D = DATEADD(MOD(:I, 12) MONTH TO DATEADD(MOD(:I, 28) DAY TO DATE '2022-01-01')); "
          "IF (MOD(:I, 25) = 0) THEN "
          "  INSERT INTO CADOBRA (SEQUENCIAL, DATAINI, DATACON) VALUES (1900000000 + :I, :D, "
          "  DATEADD(6 MONTH TO :D)); "
          "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, CONTRATONUM, TIPOCO, OBJETO, VALCON, DTASSI, DTPUBL, VIGENI, "
          "VIGENF, NUMOBRA) VALUES ('K' || :I, 1, 1900000000 + MOD(:I, %2), :I || '/2022', IIF(MOD(:I, 25) = 0, 'O1', "
          "'S1'), "
          "'OBJETO DO CONTRATO DE CARGA NÚMERO ' || :I, 5000 + :I, :D, :D, :D, DATEADD(1 YEAR TO :D), "
          "IIF(MOD(:I, 25) = 0, 1900000000 + :I, NULL)); "
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODIF, VADEM, CONTRATO) VALUES (1900000000 + 2 * "
          ":I, "
          "1900000000 + MOD(:I, %3), 2 * :I, :D, 1900000000 + MOD(:I, %2), 2500, 'K' || :I); "
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODIF, VADEM, CONTRATO) VALUES (1900000000 + 2 * "
          ":I + 1, 1900000000 + MOD(:I + 1, %3), 2 * :I + 1, :D, 1900000000 + MOD(:I, %2), 2500, 'K' || :I); "
          "I = I + 1; END END")
          .arg(contratos)
          .arg(fornecedores)
          .arg(dotacoes));
}

}  // namespace bench
