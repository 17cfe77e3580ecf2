// The OUT group's share of the benchmark year: per-diems of January (one
// commitment in fifty) and the Union's and the State's transfers (one
// receipt in twenty). Keys start far above the other groups' own.
#include <algorithm>

#include "bench/carga/Carga.h"

namespace bench {

void PreencheOUT(vorda::db::Connection &c, const Tamanho &t) {
  const int diarias = std::max(1, t.empenhos / 50), transferencias = std::max(1, t.receitas / 20);
  // One commitment per per-diem on a dotation of the basic data, liquidated
  // and paid in January; one in a hundred without its ordinance.
  Bloco(c,
        QStringLiteral(
            "DECLARE I INTEGER = 0; DECLARE PK INTEGER; DECLARE DIA INTEGER; BEGIN "
            "WHILE (I < %1) DO BEGIN "
            "PK = 50000000 + I; DIA = MOD(I, 28); "
            "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ELEMENTO) "
            "VALUES (:PK, 4 * MOD(:I, %2), :PK, DATEADD(:DIA DAY TO DATE '2022-01-01'), 150 * (1 + MOD(:I, 5)), '14'); "
            "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) "
            "VALUES (:PK, 1, DATEADD(:DIA + 1 DAY TO DATE '2022-01-01'), 150 * (1 + MOD(:I, 5))); "
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VADEM, DTPAG) "
            "VALUES (:PK, 2, 1, 150 * (1 + MOD(:I, 5)), DATEADD(:DIA + 2 DAY TO DATE '2022-01-01')); "
            "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (:PK, 2, :I); "
            "INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, DT_CHEGADA, "
            "NOME, CPF, QTD, VLR_UNI, VLR_TOTAL) VALUES (:PK, 1, IIF(MOD(:I, 100) = 0, NULL, :I || '/2022'), "
            "DATE '2022-01-01', 'VIAGEM A SERVIÇO DA SECRETARIA NÚMERO ' || :I, 'CAPITAL DO ESTADO', 'XX', "
            "DATEADD(:DIA DAY TO DATE '2022-01-01'), DATEADD(:DIA + 1 DAY TO DATE '2022-01-01'), 'AGENTE ' || :I, "
            "LPAD(:I, 11, '0'), 0.5 * (2 + MOD(:I, 5)), 150, 150 * (1 + MOD(:I, 5))); "
            "I = I + 1; END END")
            .arg(diarias)
            .arg(std::max(1, t.unidades)));
  // Fifty transfer records (even: the Union's, odd: the State's), each on a
  // managing unit's dotation number; receipts into the bank accounts.
  const int fichas = std::min(50, std::max(1, t.unidades));
  Bloco(c, QStringLiteral(
               "DECLARE I INTEGER = 0; BEGIN "
               "WHILE (I < %1) DO BEGIN "
               "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) "
               "VALUES (90000000 + :I, 1, 'N', IIF(MOD(:I, 2) = 0, '17210102', '17220101'), 100000 + :I); "
               "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO) "
               "VALUES (90000000 + :I, 1, '01', LPAD(TRUNC(:I / 20), 3, '0'), LPAD(MOD(:I, 20), 2, '0'), '04'); "
               "I = I + 1; END END")
               .arg(fichas));
  Bloco(c,
        QStringLiteral("DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < %1) DO BEGIN "
                       "INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                       "VALUES (90000000 + :I, 90000000 + MOD(:I, %2), LPAD(MOD(:I, %3), 12, '0'), "
                       "DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), DATEADD(MOD(:I, 31) DAY TO DATE '2022-01-01'), "
                       "'COTA-PARTE DA TRANSFERÊNCIA ' || :I, 1000 + :I * 0.75); "
                       "I = I + 1; END END")
            .arg(transferencias)
            .arg(fichas)
            .arg(std::max(1, t.contas)));
}

}  // namespace bench
