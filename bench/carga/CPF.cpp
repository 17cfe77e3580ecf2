// The CPF group's share of the benchmark year: a January payroll of
// `agentes` agents, as the payroll import leaves it.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheCPF(vorda::db::Connection &c, const Tamanho &t) {
  // Every agent in AP and in two payroll lines of AF; one grant per ten
  // agents, one dismissal, re-admission and suspension per hundred; fifty
  // pay items; one payroll per unit of twenty agents.
  Bloco(
      c,
      QStringLiteral(
          "DECLARE I INTEGER = 0; DECLARE CPF VARCHAR(11); DECLARE U VARCHAR(2); BEGIN "
          "WHILE (I < %1) DO BEGIN "
          "CPF = LPAD(:I, 11, '0'); U = LPAD(MOD(:I / 20, 99) + 1, 2, '0'); "
          "INSERT INTO SIM951 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, CDCPFAGENT, FRMINGRESS, TIPOVINCUL, "
          "NUEXPENOME, TPEXPENOME, DTEXPENOME, TIPOAMPARO, NUMEAMPARO, DATAAMPARO, DTPBAMPARO, DTPOSSE, MATRMUNICI, "
          "SITUAFUNCI, REGIMEJURI, REGIMEPREV, CODCBO, CDCARGAGEN, CARHORSEMA, TPPISPASEP, CDPISPASEP, NUIDENTAGE, "
          "SGORGEXAGE, TITELEIAGE, STCIVILAGE, GRINSTRAGE, SEXOAGENTE, NOMEAGENTE, NOMEMAE, NOMEPAI, ENDEREAGEN, "
          "FONEAGENTE, DTNASCAGEN, NUDEPENDEN, DTREFEDOCU) VALUES ('951', '123', '2022', '01', :U, :CPF, '1', 'E', "
          "'P' || :I || '/2020', 'P', '20200115', 'L', 'LC 12/1993', '19930310', '19930311', '20200201', :I, 'A', 'E', "
          "'P', '411010', '03', '40', '1', :CPF, 'MG' || :I, 'SSP', LPAD(:I, 12, '0'), 'C', '7', "
          "IIF(MOD(:I, 2) = 0, 'F', 'M'), 'AGENTE PÚBLICO NÚMERO ' || :I, 'MÃE DO AGENTE ' || :I, "
          "'PAI DO AGENTE ' || :I, 'RUA ' || MOD(:I, 500) || ', ' || :I || ', CENTRO', '11988887777', '19800115', "
          "MOD(:I, 4), '202201'); "
          "INSERT INTO SIM959 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, DTCOMPFPAG, TPFOPAGAME, DTEMISFPAG, "
          "CDCPFAGENT, FRMINGRESS, TIPOVINCUL, NUEXPENOME, CDITEMREMU, VLITEMREMU, CLASSIITEM, DTREFEDOCU, "
          "CARGA_HORARIA) "
          "VALUES ('959', '123', '2022', '01', :U, '202201', 'AN', '20220131', :CPF, '1', 'E', 'P' || :I || '/2020', "
          "'1001', 2000 + MOD(:I, 300), 'R', '202201', '40'); "
          "INSERT INTO SIM959 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, DTCOMPFPAG, TPFOPAGAME, DTEMISFPAG, "
          "CDCPFAGENT, FRMINGRESS, TIPOVINCUL, NUEXPENOME, CDITEMREMU, VLITEMREMU, CLASSIITEM, DTREFEDOCU, "
          "CARGA_HORARIA) "
          "VALUES ('959', '123', '2022', '01', :U, '202201', 'AN', '20220131', :CPF, '1', 'E', 'P' || :I || '/2020', "
          "'1002', MOD(:I, 700) || '.50', 'R', '202201', '40'); "
          "IF (MOD(:I, 10) = 0) THEN "
          "  INSERT INTO SIM956 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, CDCPFAGENT, FRMINGRESS, "
          "TIPOVINCUL, "
          "  NUEXPENOME, CDITEMREMU, NUEXPECONS, TPEXPECONS, DTEXPECONS, DTPBEXCONS, DTREFEDOCU) VALUES ('956', '123', "
          "  '2022', '01', :U, :CPF, '1', 'E', 'P' || :I || '/2020', '1002', IIF(MOD(:I, 1000) = 0, 'S/N', 'C' || :I), "
          "  'P', '20220110', '20220111', '202201'); "
          "IF (MOD(:I, 100) = 0) THEN BEGIN "
          "  INSERT INTO SIM952 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, CDCPFAGENT, FRMINGRESS, "
          "TIPOVINCUL, "
          "  NUEXPENOME, NUEXPEDESL, TPDESLIGA, TPEXPEDESL, DTEXPEDESL, DTPBEXDESL, CDCPFPENSI, NOMEPENSIO, "
          "ENDEREPENS, "
          "  FONEPENSIO, DTREFEDOCU) VALUES ('952', '123', '2022', '01', :U, :CPF, '1', 'E', 'P' || :I || '/2020', "
          "  'D' || :I, IIF(MOD(:I, 200) = 0, 'O', 'E'), 'P', '20220120', '20220121', LPAD(:I + 1, 11, '0'), "
          "  'PENSIONISTA ' || :I, 'RUA DA PENSÃO, ' || :I, '11977776666', '202201'); "
          "  INSERT INTO SIM953 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, CDCPFAGENT, FRMINGRESS, "
          "TIPOVINCUL, "
          "  NUEXPENOME, NUEXPEDESL, NUEXPEREIN, TPREINGRES, TPEXPEREIN, DTEXPEREIN, DTPBEXREIN, TIPOAMPARO, "
          "NUMEAMPARO, "
          "  DATAAMPARO, DTPBAMPARO, DTREFEDOCU) VALUES ('953', '123', '2022', '01', :U, :CPF, '1', 'E', "
          "  'P' || :I || '/2020', 'D' || :I, 'R' || :I, 'R', 'P', '20220115', '20220116', 'L', 'LC 12/1993', "
          "  '19930310', '19930311', '202201'); "
          "  INSERT INTO SIM957 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, CDCPFAGENT, FRMINGRESS, "
          "TIPOVINCUL, "
          "  NUEXPENOME, CDITEMREMU, NUEXPESUSP, TPEXPESUSP, DTEXPESUSP, DTPBEXSUSP, DTREFEDOCU) VALUES ('957', '123', "
          "  '2022', '01', :U, :CPF, '1', 'E', 'P' || :I || '/2020', '1002', 'S' || :I, 'P', '20220120', '20220121', "
          "  '202201'); END "
          "IF (MOD(:I, 20) = 0) THEN "
          "  INSERT INTO SIM958 (TPDOCUMENT, CDKORVI, DTVERORCA, CDORGAO, CDUNIDADE, DTCOMPFPAG, TPFOPAGAME, "
          "DTEMISFPAG, "
          "  DTREFEDOCU, TTPROVORCA, TTDEDUCOES, TTPROVEXTR, VAL_BCALC_RPPS, VAL_CONSIG_RPPS, VAL_PATRON_RPPS, "
          "  PER_BENEF_RPPS, PER_PATRON_RPPS) VALUES ('958', '123', '2022', '01', :U, '202201', "
          "  IIF(MOD(:I, 60) = 0, 'IN', 'AN'), '20220131', '202201', (40000 + :I) || '.25', '4000.00', '0.00', "
          "'40000.00', "
          "  '4400.00', '8000.00', '11.00', '20.00'); "
          "IF (:I < 50) THEN BEGIN "
          "  INSERT INTO SIM954 (TPDOCUMENT, CDKORVI, CDITEMREMU, TPITEMREMU, DEITEMREMU, TIPOAMPARO, NUMEAMPARO, "
          "  DATAAMPARO, DTPBAMPARO, NUDECRETO, DTDECRETO, DTPBDECRET, CLASSIITEM, DTREFEDOCU) VALUES ('954', '123', "
          "  IIF(:I < 40, 1000, 2000) + :I, 'V', 'ITEM REMUNERATÓRIO ' || :I, 'L', 'LC 12/1993', '19930310', "
          "  '19930311', 'DEC ' || :I, '19930401', '19930402', 'R', '202201'); "
          "  IF (MOD(:I, 10) = 0) THEN "
          "    INSERT INTO SIM955 (TPDOCUMENT, CDKORVI, CDITEMREMU, TPITEMREMU, DEITEMREMU, TIPOAMPARO, NUMEAMPARO, "
          "    DATAAMPARO, DTPBAMPARO, NUDECRETO, DTDECRETO, DTPBDECRET, CLASSIITEM, DTREFEDOCU) VALUES ('955', '123', "
          "    3000 + :I, 'V', 'ITEM EXTINTO ' || :I, 'L', 'LC 80/2022', '20220101', '20220102', 'DEC ' || :I, "
          "    '20220103', '20220104', 'R', '202201'); END "
          "I = I + 1; END END")
          .arg(t.agentes));
}

}  // namespace bench
