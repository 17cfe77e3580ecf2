// The PAT group's share of the benchmark year: twenty assets per managing
// unit, one destination and sector per unit (four units in five with a
// manager), every tenth asset real estate with its address. A quarter of the
// assets come in January 2022, the others in earlier years; every asset is
// depreciated in January, one in twenty revalued and one in fifty written off.
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

// Fills two blocks in order. The first writes, for each managing unit, one destination and one
// sector, and for most units a manager, plus up to a hundred streets and neighbourhoods and the
// one registry office supplier, all keyed from 60000000. The second writes the assets, which point
// at those sectors, streets, neighbourhoods and supplier by the same keys, so the first block has
// to run before the second.
void PreenchePAT(vorda::db::Connection &c, const Tamanho &t) {
  // There is at least one unit even when none is asked for, and each unit gets twenty assets: 2000
  // units give 40000 assets, and 0 units give 20.
  const int unidades = std::max(1, t.unidades), bens = unidades * 20;
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; DECLARE O VARCHAR(3); DECLARE U VARCHAR(3); BEGIN "
               "WHILE (I < %1) DO BEGIN "
               "O = LPAD(TRUNC(I / 20), 3, '0'); U = LPAD(MOD(I, 20), 3, '0'); "
               "INSERT INTO PT_CADPATD (CODIGO_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
               "VALUES (60000000 + :I, '01', :O, :U); "
               "INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (60000000 + :I, "
               "60000000 + :I); "
               "IF (MOD(I, 5) <> 0) THEN "
               "  INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NOMEACAO) "
               "  VALUES (60000000 + :I, '01' || :O || :U, LPAD(:I, 11, '0'), 'RESPONSÁVEL PELOS BENS ' || :I, '2', "
               "'C', 'J', "
               "  'PORTARIA ' || :I); "
               "IF (I < 100) THEN BEGIN "
               "  INSERT INTO CADRUA (CODIGO, DESCRICAO) VALUES (60000000 + :I, 'RUA NÚMERO ' || :I || ', '); "
               "  INSERT INTO CADBAIRRO (CODIGO, DESCRICAO) VALUES (60000000 + :I, 'BAIRRO ' || :I); END "
               "I = I + 1; END "
               "INSERT INTO DESFOR (CODIF, NOME, CEPCI) VALUES (60000000, 'CARTÓRIO DE IMÓVEIS', 'CIDADE DA CARGA'); "
               "END")
               .arg(unidades));
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; DECLARE PAT INTEGER; DECLARE TOMBO DATE; DECLARE IMOVEL INTEGER; BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "PAT = 60000000 + I; IMOVEL = IIF(MOD(I, 10) = 0, 1, 0); "
          "TOMBO = IIF(MOD(I, 4) = 0, DATEADD(MOD(I, 31) DAY TO DATE '2022-01-01'), "
          "DATEADD(-MOD(I, 2500) - 1 DAY TO DATE '2022-01-01')); "
          "INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_SET_ATU_PAT, DISCR_PAT, CODIGO_TIP_PAT, DTLAN_PAT, "
          "NEMPG_PAT, VALRES_PAT, PERCENQTD_PAT, CODIGO_RUA_PAT, NUMERO_RUA_PAT, CODIGO_BAIRRO_PAT, CIDADE_PAT, "
          "UF_PAT, "
          "LATITUDE_PAT, LONGITUDE_PAT, NREGIS_PAT, CODIGO_CAR_PAT, AREATOT_PAT) VALUES (:PAT, 1, 60000000 + MOD(:I, "
          "%2), "
          "'BEM PATRIMONIAL DE NÚMERO ' || :I || ' EM USO NA UNIDADE', IIF(:IMOVEL = 1, 3, 1), :TOMBO, :I, 10 + "
          "MOD(:I, 90), "
          "5 + MOD(:I, 45), IIF(:IMOVEL = 1, 60000000 + MOD(:I, 100), NULL), IIF(:IMOVEL = 1, MOD(:I, 999), NULL), "
          "IIF(:IMOVEL = 1, 60000000 + MOD(:I, 100), NULL), IIF(:IMOVEL = 1, 'CIDADE DA CARGA', NULL), "
          "IIF(:IMOVEL = 1, 'XX', NULL), IIF(:IMOVEL = 1, '-5.' || LPAD(:I, 6, '0'), NULL), "
          "IIF(:IMOVEL = 1, '-39.' || LPAD(:I, 6, '0'), NULL), IIF(:IMOVEL = 1, 'R-' || :I, NULL), "
          "IIF(:IMOVEL = 1, 60000000, NULL), IIF(:IMOVEL = 1, (100 + MOD(:I, 900)) || ' m2', NULL)); "
          "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, DEPRECIACAO_MOV, VALOR_MOV, "
          "HISTORICO_MOV) "
          "VALUES (4 * :I, :PAT, :TOMBO, 'A', 'N', 1000 + MOD(:I, 5000), 'INCORPORAÇÃO POR COMPRA'); "
          "INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, DEPRECIACAO_MOV, VALOR_MOV, "
          "HISTORICO_MOV) "
          "VALUES (4 * :I + 1, :PAT, DATE '2022-01-31', 'R', 'S', -10 - MOD(:I, 50), 'DEPRECIAÇÃO MENSAL'); "
          "IF (MOD(I, 20) = 1) THEN "
          "  INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, DEPRECIACAO_MOV, VALOR_MOV, "
          "  HISTORICO_MOV) VALUES (4 * :I + 2, :PAT, DATE '2022-01-20', 'R', 'N', 1500 + MOD(:I, 700), "
          "  'REAVALIAÇÃO POR LAUDO TÉCNICO'); "
          "IF (MOD(I, 50) = 3) THEN "
          "  INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, DATA_MOV, TIPO_MOV, DEPRECIACAO_MOV, VALOR_MOV, "
          "  HISTORICO_MOV) VALUES (4 * :I + 3, :PAT, DATE '2022-01-25', 'B', 'N', 900, 'BAIXA POR INSERVIBILIDADE'); "
          "I = I + 1; END END")
          .arg(bens)
          .arg(unidades));
}

}  // namespace bench
