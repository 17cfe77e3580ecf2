// The DCR group's share of the benchmark year: revenue records and the
// year's receipts, in proportion to the receipts asked for.
#include <algorithm>

#include "bench/carga/Carga.h"
#include "platform/db/Statement.h"

namespace bench {

// Entity 1's receipts, spread evenly over the year's days: most into budget
// revenue records (record and receipt keys from 40000000 on), one in ten into the basic data's
// extra-budget records, one in twenty an annulment; one in twenty through a
// cash account, one in seven with a cheque; payers with CPF, CNPJ or no
// document, and some without payer.
void PreencheDCR(vorda::db::Connection &c, const Tamanho &t) {
  const int receitas = t.receitas, fichas = std::max(1, t.dotacoes / 5), orgaos = std::max(1, t.unidades / 20);
  const int contas = std::max(1, t.contas), extras = std::max(1, t.contas / 10);
  const int pagadores = std::max(1, receitas / 100), empenhos = std::max(1, t.empenhos);
  Bloco(c,
        QStringLiteral("DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < 10) DO BEGIN "
                       "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, "
                       "RECUR, PODERCC, "
                       "ORGAOCC) VALUES ('CX' || :I, 1, '000', '0000', '0', DATE '2022-01-01', 0, 'CX', '311110100', "
                       "'CAIXA ' || :I, '01', LPAD(:I, 3, '0')); "
                       "I = I + 1; END END"));
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; BEGIN "
               "WHILE (I < %1) DO BEGIN "
               "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, FONGRUPO, FONRO, ORGAOREC, UNIDADEREC) VALUES "
               "(40000000 + :I, "
               "1, 'N', '1.1.1.2.' || LPAD(MOD(:I, 500), 5, '0'), '1', '1' || LPAD(MOD(:I, 30), 3, '0') || '000000', "
               "LPAD(MOD(:I, %2), 3, '0'), '01'); "
               "I = I + 1; END END")
               .arg(fichas)
               .arg(orgaos));
  vorda::db::executeAndCommit(
      c, QStringLiteral(
             "UPDATE RECDIS R SET "
             "BALCO = (SELECT X.BALCO FROM EXTRA X WHERE X.EMPRESA = R.EMPRESA AND X.EXTRA = R.FICHA_EXTRA), "
             "BALCO_TCE = (SELECT X.BALCO_TCE FROM EXTRA X WHERE X.EMPRESA = R.EMPRESA AND X.EXTRA = R.FICHA_EXTRA), "
             "ORGAOREC = '000', UNIDADEREC = '01' WHERE R.EXTRA = 'S'"));
  Bloco(c,
        QStringLiteral("DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < %1) DO BEGIN "
                       "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (30000000 + :I, 'CONTRIBUINTE NÚMERO ' || :I, "
                       "IIF(MOD(:I, 3) = 0, LPAD(:I, 11, '0'), IIF(MOD(:I, 3) = 1, LPAD(:I, 14, '0'), NULL))); "
                       "I = I + 1; END END")
            .arg(pagadores));
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; DECLARE FICHA INTEGER; DECLARE VALOR NUMERIC(15,2); BEGIN "
               "WHILE (I < %1) DO BEGIN "
               "FICHA = IIF(MOD(:I, 10) = 9, 10000000 + 10 * MOD(:I, %2), 40000000 + MOD(:I, %3)); "
               "VALOR = IIF(MOD(:I, 20) = 7, -1, 1) * (10 + MOD(:I, 1000) * 1.37); "
               "INSERT INTO RECEIT (FICHA, NLANC, DTLAN, DTREC, HISTO, CONTA, CHEQUE, CODIF, PKEMP, VAREC) VALUES ("
               ":FICHA, :I / 2, DATEADD(MOD(:I, 365) DAY TO DATE '2022-01-01'), "
               "DATEADD(MOD(:I, 365) + MOD(:I, 3) DAY TO DATE '2022-01-01'), 'RECEITA ARRECADADA NÚMERO ' || :I, "
               "IIF(MOD(:I, 20) = 0, 'CX' || MOD(:I, 10), LPAD(MOD(:I, %4), 12, '0')), "
               "IIF(MOD(:I, 7) = 0, LPAD(:I, 6, '0'), IIF(MOD(:I, 7) = 1, '0', NULL)), "
               "IIF(MOD(:I, 11) = 0, NULL, 30000000 + MOD(:I, %5)), IIF(MOD(:I, 10) = 9, MOD(:I, %6), NULL), :VALOR); "
               "I = I + 1; END END")
               .arg(receitas)
               .arg(extras)
               .arg(fichas)
               .arg(contas)
               .arg(pagadores)
               .arg(empenhos));
}

}  // namespace bench
