// The DCD group's share of the benchmark year: `empenhos` commitments of
// January over the units' budget records, each liquidated and paid, with
// their invoices, items, cheque splits and deductions; annulments and
// reversals; extra-budget payments; transfers between the accounts.
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

void PreencheDCD(vorda::db::Connection &c, const Tamanho &t) {
  const int empenhos = t.empenhos, unidades = std::max(1, t.unidades), contas = std::max(10, t.contas);
  // The classification and managing unit of the basic data's budget
  // records; the court code of the extra-budget records.
  Bloco(
      c,
      QStringLiteral(
          "BEGIN "
          "UPDATE DESDIS SET FUNCAO = LPAD(MOD(FICHA, 28) + 1, 2, '0'), SUBFUNCAO = LPAD(MOD(FICHA, 900) + 1, 3, '0'), "
          "PROGRAMA = LPAD(MOD(FICHA, 50) + 1, 4, '0'), PROJATIV = IIF(MOD(FICHA, 2) = 0, '2', '1') || "
          "LPAD(MOD(FICHA, 999), 3, '0'), ACAO = LPAD(MOD(FICHA, 9999), 4, '0'), FONGRUPO = 1, FONRO = '1500100100', "
          "CODLO = 'U' || TRUNC(FICHA / 4) WHERE EXTRA = 'N'; "
          "UPDATE DESDIS D SET D.ORGAO = '001', D.CODLO = 'U0', "
          "D.BALCO = (SELECT X.BALCO FROM EXTRA X WHERE X.EMPRESA = D.EMPRESA AND X.EXTRA = D.FICHA_EXTRA), "
          "D.BALCO_TCE = (SELECT X.BALCO_TCE FROM EXTRA X WHERE X.EMPRESA = D.EMPRESA AND X.EXTRA = D.FICHA_EXTRA) "
          "WHERE D.EXTRA = 'S'; "
          "UPDATE RECDIS R SET R.BALCO_TCE = "
          "(SELECT X.BALCO_TCE FROM EXTRA X WHERE X.EMPRESA = R.EMPRESA AND X.EXTRA = R.FICHA_EXTRA) WHERE R.EXTRA = "
          "'S'; "
          "END"));
  // A thousand creditors; every hundredth without address.
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 1; BEGIN "
               "WHILE (I <= 1000) DO BEGIN "
               "INSERT INTO DESFOR (CODIF, NOME, TIPO_EMPRESA, INSMF, INEST, ENDER, TELEF, CEP, CEPCI, UF) VALUES (:I, "
               "'FORNECEDOR DE CARGA NÚMERO ' || :I, '1', LPAD(:I, 14, '0'), LPAD(:I, 9, '0'), "
               "IIF(MOD(:I, 100) = 0, NULL, 'RUA DOS FORNECEDORES, ' || :I || ' - CENTRO'), '(11) 3333-' || LPAD(:I, "
               "4, '0'), "
               "'12345-000', 'CIDADE DE CARGA', 'QZ'); "
               "I = I + 1; END END"));
  // Each commitment of January is liquidated and paid within the month: one
  // liquidation, one payment with its order, one to three cheque splits
  // over the accounts. Every tenth is partly annulled, every twentieth is a
  // payroll one, every twenty-fifth liquidation partly reversed; an
  // annulment carries a reversed payment; every
  // second liquidation has an invoice with two items; every fourth payment
  // withholds a deduction.
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 1; DECLARE F INTEGER; DECLARE D DATE; DECLARE V NUMERIC(15,2); "
          "DECLARE CONTA VARCHAR(12); DECLARE S INTEGER = 1; BEGIN "
          "WHILE (I <= %1) DO BEGIN "
          "F = 4 * MOD(:I, %2) + MOD(:I, 4); D = DATEADD(MOD(:I, 28) DAY TO DATE '2022-01-01'); "
          "V = 100 + MOD(:I, 5000) + 0.25; CONTA = LPAD(MOD(:I, %3), 12, '0'); "
          "INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, DATAE, NEMPG, VADEM, KORVI_TIPOFOLHA, DTPAG, SATUA, TPEM, "
          "PRODU, "
          "CATEGORIA, GRUPO, LICIT) VALUES (:I, :F, MOD(:I, 1000) + 1, IIF(MOD(:I, 20) = 0, '3.1.90.11.00', "
          "'3.3.90.39.00'), :D, :I, :V, IIF(MOD(:I, 20) = 0, 'AN', NULL), DATEADD(2 DAY TO :D), 100000 - :V, "
          "IIF(MOD(:I, 3) = 0, 'GL', IIF(MOD(:I, 3) = 1, 'OR', 'ES')), 'SERVIÇOS CONTRATADOS CONFORME PROCESSO ' || "
          ":I, "
          "'3', '3', IIF(MOD(:I, 2) = 0, 'DISPENSA', 'NAO SE APLICA')); "
          "IF (MOD(:I, 10) = 0) THEN "
          "  INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, DATAE, NEMPG, VADEM, SATUA, TPEM, PRODU, PKEMPA) VALUES "
          "  (%1 + :I, :F, MOD(:I, 1000) + 1, '3.3.90.39.00', DATEADD(1 DAY TO :D), %1 + :I, -10, 100000, 'OR', "
          "  'ANULAÇÃO PARCIAL DO EMPENHO ' || :I, :I); "
          "IF (MOD(:I, 10) = 0) THEN BEGIN "
          "  INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (%1 + :I, 1, DATEADD(3 DAY TO :D), -10); "
          "  INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (%1 + :I, 1, 'OE-' || :I || '/2022'); END "
          "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM, NUMSUBA) VALUES (:I, 1, DATEADD(1 DAY TO :D), :V, "
          "IIF(MOD(:I, 25) = 0, 2, NULL)); "
          "IF (MOD(:I, 25) = 0) THEN "
          "  INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (:I, 2, DATEADD(2 DAY TO :D), -5); "
          "IF (MOD(:I, 2) = 0) THEN BEGIN "
          "  INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, CONTROLE, MODELO_NF, CHAVE_NOTA, NFE_AUTORIZACAO, DTLAN, "
          "VALOR, "
          "  VLR_BRUTO, VLR_DESCONTO, ISS_DESTACADO) VALUES (:I, 1, LPAD(:I, 12, '0'), 'S', "
          "  IIF(MOD(:I, 4) = 0, 'NF-e (ICMS)', 'NFS-e'), LPAD(:I, 44, '3'), LPAD(:I, 15, '0'), DATEADD(1 DAY TO :D), "
          "  :V, :V, 0, 0); "
          "  INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, CADPRO, VLUNIT, VLTOTAL) VALUES "
          "  (:I, 1, 1, 'MATERIAL DE CONSUMO ITEM ' || :I, 'UN', 10, '48025610', :V / 20, :V / 2); "
          "  INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, CADPRO, VLUNIT, VLTOTAL) VALUES "
          "  (:I, 1, 2, 'SERVIÇO ITEM ' || :I, 'H', 5, '99999999', :V / 10, :V / 2); END "
          "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (:I, 1, 1, DATEADD(2 DAY TO :D), :V); "
          "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (:I, 1, 'OP-' || :I || '/2022'); "
          "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) VALUES "
          "(:S, :I, 1, :I, 'OP-' || :I || '/2022', '1', :CONTA, IIF(MOD(:I, 2) = 0, LPAD(:I, 6, '0'), NULL), "
          "DATEADD(2 DAY TO CAST(:D AS TIMESTAMP)), :V - MOD(:I, 3)); S = S + 1; "
          "IF (MOD(:I, 3) <> 0) THEN BEGIN "
          "  INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
          "VALUES "
          "  (:S, :I, 1, :I, 'OP-' || :I || '/2022', '2', :CONTA, LPAD(:I + 1, 6, '0'), "
          "  DATEADD(2 DAY TO CAST(:D AS TIMESTAMP)), MOD(:I, 3)); S = S + 1; END "
          "IF (MOD(:I, 4) = 0) THEN "
          "  INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (:I, :CONTA, "
          "  10000000 + 10 * MOD(:I / 4, %3 / 10), 1.5); "
          "I = I + 1; END END")
          .arg(empenhos)
          .arg(unidades)
          .arg(contas));
  // Extra-budget payments: one commitment per 20 of the year over the
  // withholding accounts, paid by cheque with a discount of its order; every
  // tenth of them reversed.
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 1; DECLARE P INTEGER; DECLARE F INTEGER; DECLARE D DATE; "
          "DECLARE CONTA VARCHAR(12); DECLARE S INTEGER; BEGIN "
          "S = (SELECT COALESCE(MAX(ID), 0) FROM RATEIO_PAGAMENTO) + 1; "
          "WHILE (I <= %1 / 20) DO BEGIN "
          "P = 3 * %1 + I; F = 10000000 + 10 * MOD(:I, %2 / 10); D = DATEADD(MOD(:I, 28) DAY TO DATE '2022-01-01'); "
          "CONTA = LPAD(MOD(:I * 7, %2), 12, '0'); "
          "INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, NEMPG, VADEM, PRODU, ANO_RESTO) VALUES (:P, :F, "
          "MOD(:I, 1000) + 1, :D, :P, 500, 'RECOLHIMENTO DE CONSIGNAÇÃO ' || :I, IIF(MOD(:I, 7) = 0, 2019, NULL)); "
          "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) VALUES "
          "(:S, :P, 1, :P, 'OX-' || :I, '1', :CONTA, LPAD(:I, 6, '0'), CAST(:D AS TIMESTAMP), 500); "
          "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) VALUES "
          "(:S + 1, :P, 1, :P, 'OX-' || :I, '2', :CONTA, 'DESCONTO', CAST(:D AS TIMESTAMP), 5); S = S + 2; "
          "IF (MOD(:I, 10) = 0) THEN BEGIN "
          "  INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, NEMPG, VADEM, PRODU, PKEMPA) VALUES (:P + %1, :F, "
          "  MOD(:I, 1000) + 1, DATEADD(1 DAY TO :D), :P + %1, -50, 'ESTORNO DE RECOLHIMENTO ' || :I, :P); "
          "  INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
          "VALUES "
          "  (:S, :P + %1, 1, :P + %1, 'OE-' || :I, '1', :CONTA, NULL, DATEADD(1 DAY TO CAST(:D AS TIMESTAMP)), -50); "
          "  S = S + 1; END "
          "I = I + 1; END END")
          .arg(empenhos)
          .arg(contas));
  // Transfers between the accounts, within the town hall and to the council.
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 1; BEGIN "
               "WHILE (I <= %1 / 10) DO BEGIN "
               "INSERT INTO TRANSFERENCIA (NTRANSF, DTLAN, CONTAORIGEM, CONTADESTINO, CHEQN, VALOR, NOME) VALUES (:I, "
               "DATEADD(MOD(:I, 31) * 1440 + MOD(:I, 600) MINUTE TO TIMESTAMP '2022-01-01 08:00'), LPAD(MOD(:I, %2), "
               "12, '0'), "
               "LPAD(MOD(:I + 1, %2), 12, '0'), IIF(MOD(:I, 3) = 0, LPAD(:I, 6, '0'), NULL), 1000 + :I, "
               "'TRANSFERÊNCIA ENTRE CONTAS NÚMERO ' || :I); "
               "IF (MOD(:I, 5) = 0) THEN "
               "  INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, DTLAN, CONTAORIGEM, CONTADESTINO, CHEQUE, VALOR, HISTO) "
               "VALUES "
               "  (:I, DATEADD(MOD(:I, 31) DAY TO TIMESTAMP '2022-01-01 09:00'), LPAD(MOD(:I, %2), 12, '0'), "
               "  LPAD(MOD(:I + 3, %2), 12, '0'), LPAD(:I, 6, '0'), 500, 'REPASSE ' || :I); "
               "I = I + 1; END END")
               .arg(empenhos)
               .arg(contas));
}

}  // namespace bench
