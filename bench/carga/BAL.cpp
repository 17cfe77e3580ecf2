// The BAL group's share of the benchmark year: dotations with their
// movements, budget and extra-budget revenue with receipts, and the court
// chart with its balances and entries.
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

// Writes `dotacoes` dotation rows and about `movimentos` movement rows for 2022 in three blocks,
// in a fixed order: the lookups, then the dotations that use their codes, then the movements that
// point at the dotations. Every DESDIS row here names EMPRESA 1, which the caller writes
// beforehand (balancete inserts it; PreencheBAL follows PreencheBAS). The 500 activities run from
// '2000' to '2499'. The ten source groups run from 'B0' to 'B9', the even ones of type 1 and the
// odd ones of type 2.
void PreencheDotacoes(vorda::db::Connection &c, int dotacoes, int movimentos) {
  // Lookups shared with other groups: written so that equal rows do not clash.
  Bloco(c,
        QStringLiteral(
            "DECLARE I INTEGER = 0; BEGIN "
            "UPDATE OR INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.00', 'SERVIÇOS') MATCHING (CATEC); "
            "UPDATE OR INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.00', 'PESSOAL') MATCHING (CATEC); "
            "UPDATE OR INSERT INTO TABCATEC (CATEC, NOME) VALUES ('4.4.90.51.00', 'OBRAS') MATCHING (CATEC); "
            "UPDATE OR INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.00', 'MATERIAL') MATCHING (CATEC); "
            "UPDATE OR INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES (1) MATCHING (FONTIPO); "
            "UPDATE OR INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES (2) MATCHING (FONTIPO); "
            "WHILE (I < 500) DO BEGIN "
            "  UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2' || LPAD(:I, 3, '0'), 'ATIVIDADE ' || :I) "
            "  MATCHING (PROJATIV); "
            "  IF (I < 10) THEN UPDATE OR INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC, FONTIPO) "
            "    VALUES ('B' || :I, 'GRUPO ' || :I, IIF(MOD(:I, 2) = 0, 1, 2)) MATCHING (FONGRUPO); "
            "  I = I + 1; END END"));
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
          "ACAO, "
          "CATEC, FONGRUPO, FONCODIGO, FONRO, DOTAC, CODLO) VALUES (30000000 + :I, 1, '01', LPAD(MOD(:I, 50), 3, '0'), "
          "LPAD(MOD(TRUNC(:I / 50), 20), 2, '0'), 'N', LPAD(MOD(:I, 28), 2, '0'), LPAD(MOD(:I, 300), 3, '0'), "
          "LPAD(MOD(:I, 97), 4, '0'), '2' || LPAD(MOD(:I, 500), 3, '0'), LPAD(MOD(:I, 1000), 4, '0'), "
          "DECODE(MOD(:I, 4), 0, '3.3.90.39.00', 1, '3.1.90.11.00', 2, '4.4.90.51.00', '3.3.90.30.00'), "
          "'B' || MOD(:I, 10), NULL, '15' || LPAD(MOD(:I, 40), 8, '0'), 1000 + MOD(:I, 977) * 10.25, 'U' || MOD(:I, "
          "20)); "
          "I = I + 1; END END")
          .arg(dotacoes));
  // A quarter of the movements of each kind, spread over the year and the
  // dotations; about one in seven is an annulment or reversal.
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; DECLARE F INTEGER; DECLARE D DATE; DECLARE S INTEGER; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "F = 30000000 + MOD(I * 7, %2); D = DATEADD(MOD(I, 365) DAY TO DATE '2022-01-01'); "
          "S = IIF(MOD(I, 7) = 3, -1, 1); "
          "INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (:F, :S * (10 + MOD(:I, 500)), :D, "
          "MOD(:I, 10)); "
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) "
          "VALUES (30000000 + :I, :F, :I, :D, :S * (100 + MOD(:I, 900) * 0.5), NULL); "
          "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (30000000 + :I, 1, :D, :S * (50 + MOD(:I, 300))); "
          "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) "
          "VALUES (30000000 + :I, 1, 1, DATEADD(3 DAY TO :D), :S * (40 + MOD(:I, 200))); "
          "I = I + 1; END END")
          .arg(std::max(1, movimentos / 4))
          .arg(std::max(1, dotacoes)));
}

// Fills the BAL group on top of the basic data. Receipts and court entries name accounts as
// LPAD(MOD(I, t.contas), 12, '0'), the numbering PreencheBAS gives its bank accounts. The final
// UPDATE of DESCON touches only rows already there. The 200 chart accounts take the prefixes
// '1111', '2111', '3111' and '8111' in turn, each with twelve months whose closing balance is
// opening + debit - credit: account 7 in month 3 opens at 70 - 500 = -430, gets 9 and 7, and
// closes at -428.
void PreencheBAL(vorda::db::Connection &c, const Tamanho &t) {
  // Forty movements per dotation: PreencheDotacoes runs 10 * t.dotacoes rounds of four rows, so
  // 500 dotations give 5,000 rounds and 20,000 movement rows.
  PreencheDotacoes(c, t.dotacoes, 40 * t.dotacoes);
  const int receitas = std::max(1, t.dotacoes / 25), lancamentos = std::max(1, t.receitas / 4);
  // Revenue records (one in ten extra-budget) with receipts of the year.
  Bloco(c,
        QStringLiteral(
            "DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "UPDATE OR INSERT INTO RECTAB (CODRE) VALUES ('1.1.1.8.' || LPAD(:I, 2, '0') || '.1.1') "
            "MATCHING (CODRE); "
            "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODRE, ORGAOREC, UNIDADEREC, CODLOREC, FONGRUPO, "
            "FONCODIGO, FONRO, TOTOR, BALCO, BALCO_TCE) VALUES (30000000 + :I, 1, IIF(MOD(:I, 10) = 9, 'S', 'N'), "
            "IIF(MOD(:I, 10) = 9, 0, NULL), '1.1.1.8.' || LPAD(:I, 2, '0') || '.1.1', '02', '01', 'U' || MOD(:I, 20), "
            "'B' || MOD(:I, 10), NULL, '15' || LPAD(MOD(:I, 40), 8, '0'), 10000 + :I * 3.5, "
            "IIF(MOD(:I, 20) = 9, '321100000', '218810104'), NULL); "
            "I = I + 1; END END")
            .arg(receitas));
  // Receipts, entries of the court chart on revenue and expenditure
  // accounts and on the bank accounts' own court account.
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN "
               "WHILE (I < %1) DO BEGIN "
               "D = DATEADD(MOD(I, 365) DAY TO DATE '2022-01-01'); "
               "INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (30000000 + :I, "
               "30000000 + MOD(:I, %2), "
               "LPAD(MOD(:I, %3), 12, '0'), IIF(MOD(:I, 11) = 4, -1, 1) * (20 + MOD(:I, 700) * 0.75), :D); "
               "INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FONRO, CONTA, UG, IE, FICHA_REC, FICHA_DES) "
               "VALUES (:D, DECODE(MOD(:I, 4), 0, '6212' || LPAD(MOD(:I, 50), 5, '0'), "
               "1, '5221' || LPAD(MOD(:I, 50), 5, '0'), 2, '111110201', '2111' || LPAD(MOD(:I, 50), 5, '0')), "
               "MOD(:I, 3) * 10.5, MOD(:I + 1, 3) * 7.25, '15' || LPAD(MOD(:I, 40), 8, '0'), LPAD(MOD(:I, %3), 12, "
               "'0'), '1', "
               "LPAD(MOD(:I, 40), 2, '0'), IIF(MOD(:I, 4) = 0, 30000000 + MOD(:I, %2), NULL), "
               "IIF(MOD(:I, 4) = 1, 30000000 + MOD(:I, %4), NULL)); "
               "I = I + 1; END END")
               .arg(lancamentos)
               .arg(receitas)
               .arg(std::max(1, t.contas))
               .arg(std::max(1, t.dotacoes)));
  // The chart's accounts and their balances by month.
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; DECLARE M INTEGER; DECLARE B VARCHAR(20); BEGIN "
               "WHILE (I < 200) DO BEGIN "
               "B = DECODE(MOD(I, 4), 0, '1111', 1, '2111', 2, '3111', '8111') || LPAD(I, 5, '0'); "
               "INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES (:B, IIF(MOD(:I, 2) = 0, 'D', 'C')); "
               "M = 1; WHILE (M <= 12) DO BEGIN "
               "  INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
               "  VALUES (:B, :M, '1', 'F', :I * 10 - 500, :M * 3, :I, :I * 10 - 500 + :M * 3 - :I); "
               "  M = M + 1; END "
               "I = I + 1; END "
               "UPDATE OR INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('111110201', 'D') MATCHING (BALCO); "
               "UPDATE OR INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
               "VALUES ('111110201', 1, '1', 1000, 50, 20, 1030) MATCHING (BALCO, MES, UG); "
               "UPDATE DESCON SET BALCO_TCE = BALCO WHERE BALCO = '111110201'; END"));
}

}  // namespace bench
