// The procurement and contract files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One process homologated in March, with its committee, one member, one
// bidder winning one item on one dotation, and one contract of the same
// supplier; the manager who homologates it.
QStringList fixture(const Texto &t) {
  // Each text column takes t(n), so the NULL run leaves it empty and the long run fills it with
  // the long text cut to the column's size. t.ou gives the supplier's 30-digit document and the
  // 20-digit contract number only in the long run. CODMUNTCE 123 is the value every line below
  // carries second.
  return ComPrefeitura({
      QStringLiteral("UPDATE TABEMPRESA SET CODMUNTCE = 123 WHERE EMPRESA = 1"),
      QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) "
                     "VALUES (1, '030110', '987.654.321-00', %1, '1')")
          .arg(t(60)),
      QStringLiteral("INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (1, %1)").arg(t(10)),
      QStringLiteral("INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (1, 2022, 1)"),
      QStringLiteral(
          "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, DISCR7, VALOR, "
          "DATAE, HORABE, DTENV, DTPUB, TIPOPUBL, NOMPUBL, DTADJ, DTHOM) VALUES (1, '2022', %1, 1, 1, 2022, %2, "
          "'N', %3, %4, 100, '2022-03-02', '09:05', '2022-03-01', '2022-03-03', %5, %6, '2022-03-05', "
          "'2022-03-10')")
          .arg(t(10), t(4), t(600), t(40), t(40), t(300)),
      QStringLiteral("INSERT INTO COMISSAO (CODCOMISS, DATA, PORTARIA, TIPO, DT_INI_PI, DT_FIM_PI) "
                     "VALUES (1, '2022-01-05', %1, 'P', '2022-01-05', '2022-12-31')")
          .arg(t(40)),
      QStringLiteral("INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) "
                     "VALUES (1, '111.444.777-35', %1, %2, %3, %4)")
          .arg(t(100), t(300), t(30), t(40)),
      QStringLiteral("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (1, 1)"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA, ENDER, TELEF, CEP, CEPCI, UF) "
                     "VALUES (10, %1, %2, '1', '1', %3, %4, %5, %6, %7)")
          .arg(t(100), t.ou("'123456789012345678901234567890'"), t(300), t(30), t(10), t(60), t(2)),
      QStringLiteral("INSERT INTO PROLIC (NUMLIC, CODIF, NOME) VALUES (1, 10, %1)").arg(t(100)),
      QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P001', %1, %2)").arg(t(600), t(20)),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
                     "PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, CODLO) "
                     "VALUES (1, 1, '01', %1, '01', %2, %3, %4, '2001', %5, %6, '1', '1001', '030110')")
          .arg(t(3), t(2), t(3), t(4), t(4), t(20)),
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (1, 1, 10, 'P001', 1, 100, 2.5, 250, 1)"),
      QStringLiteral("INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, CONTRATONUM, TIPOCO, OBJETO, VALCON, DTASSI, "
                     "DTPUBL, VIGENI, VIGENF) VALUES ('0012/2022', 1, 10, %1, %2, %3, 1000, '2022-03-04', "
                     "'2022-03-08', '2022-03-05', '2023-03-04')")
          .arg(t.ou("'12345678901234567890'"), t(2), t(600)),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CONTRATO) VALUES (1, 1, 101, '2022-03-08', '0012/2022')"),
  });
}

// The process number is the year, the number and the modality's letters
// joined: nothing when the number is missing.
const std::string kNulo = "{15}";
// In the long run this is the year's four digits, then the number's ten characters cleaned
// ("CONCEICAO "), 14 in all, then one character of the modality's letters to reach 15.
const std::string kLongo = "\"2022CONCEICAO C\"";
// The supplier's document: 30 digits in the long run.
const std::string kSemDocumento = "{25}";
// Written out rather than as a pattern, it is the first 25 of the 30 digits in a field of 25.
const std::string kDocumento = "\"1234567890123456789012345\"";

// The CPFs are the manager's and the member's with dots and dash dropped, the dates come out as
// yyyymmdd, and the opening hour 09:05 becomes "0905".
std::vector<std::string> Li501(const std::string &processo) {
  // These four fields are literal blanks, not patterns. Expande leaves them as they are, so both
  // runs expect them blank.
  const std::string fim = ",0.00,\"" + std::string(510, ' ') + "\",\"" + std::string(510, ' ') + "\",\"" +
                          std::string(255, ' ') + "\",\"" + std::string(255, ' ') + "\",202203";
  return {R"("501","123",20220301,)" + processo + R"(,"N",{510},100.00,"98765432100",{40},"11144477735",20220105,)" +
          R"("01","98765432100",{40},20220310,"0905",20220302," "," ")" + fim};
}

std::vector<std::string> Pe502(const std::string &processo) {
  // The date 20220303 is the publication date from CADLIC.
  return {R"("502","123",20220302,)" + processo + R"(,"01"," ",{255},20220303,202203)"};
}

std::vector<std::string> Lt505(const std::string &processo, const std::string &documento) {
  // The supplier's document is pasted in as the caller gives it: 25 blanks in the NULL run, or the
  // quoted 25 digits.
  return {R"("505","123",20220302,)" + processo + R"(,"1",)" + documento + R"(,{60},{255},{11},{8},{30},{2},202203)"};
}

std::vector<std::string> Tl506(const std::string &processo, const std::string &documento) {
  // The quantity 100, the unit value 2.5 written with six decimals, and the total 250 all come
  // from the CADPRO row.
  return {R"("506","123",20220302,)" + processo + R"(,1,{255},{10},100.00,2.500000,250.00,"1",)" + documento +
          ",202203"};
}

std::vector<std::string> Dl507(const std::string &processo) {
  // The dotation's code fields are zeros in the NULL run. {d8} stays blank in both runs, and
  // 250.00 is the item's total.
  return {R"("507","123",20220302,)" + processo +
          R"(,202200,"01",{c2},{c2},{c3},{c4},"2","001",{c4},{d8},"1","001",250.00,202203)"};
}

std::vector<std::string> Ct513(const std::string &contrato, const std::string &documento) {
  // The contract number is quoted by the caller: 15 blanks, or the first 15 of the contract's 20
  // digits. {d11} is blank in both runs.
  return {R"("513","123","98765432100",)" + contrato + R"(,20220304,"2",)" + documento +
          R"(,{60},{255},{d11},{8},{30},{2},202203)"};
}

TEST(LCOLarguras, CadaCampoNaSuaLargura) {
  // The contract code '0012/2022' shows without its slash as "00122022". The same choices are set
  // before both runs.
  ConfereLarguras(
      fixture,
      {
          {501, Li501(kNulo), Li501(kLongo)},
          {502, Pe502(kNulo), Pe502(kLongo)},
          {503, {R"("503","123","11144477735",20220105,"01",{15},"1",20221231,{15},202203)"}},
          {504,
           {R"("504","123","11144477735",20220105,"01","11144477735",{60},{255},{11}," ",20220105,20221231,)"
            R"(202203)"}},
          {505, Lt505(kNulo, kSemDocumento), Lt505(kLongo, kDocumento)},
          {506, Tl506(kNulo, kSemDocumento), Tl506(kLongo, kDocumento)},
          {507, Dl507(kNulo), Dl507(kLongo)},
          {511,
           {R"("511","123","98765432100",{15},20220304,"O","OR","98765432100","00122022",20220304,20220305,20230304,)"
            R"({255},1000.00,0,"O","0000",0,202203)"},
           {R"("511","123","98765432100","123456789012345",20220304,"O","OR","98765432100","00122022",20220304,)"
            R"(20220305,20230304,{255},1000.00,0,"O","0000",0,202203)"}},
          {513, Ct513("{15}", kSemDocumento), Ct513("\"123456789012345\"", kDocumento)},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

}  // namespace
