// The pension-regime files' layouts pinned field by field.
#include <gtest/gtest.h>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One row of each registry of the regime, registered for March; the long
// run links the committee, its member and the council to a law.
QStringList fixture(const Texto &t) {
  // The committee, its member and the council take their law number from t.ou, so in the long run
  // they point at law 1234567890 of 2022-03-15 and the expected lines show that number followed by
  // 20220315. The installment's NUMERO_LEI gets a single blank in the short run instead of a t
  // value. The investment amounts 1000.5, 200, 35.25 and 835.75 come out with two decimals as
  // 1000.50, 200.00, 35.25 and 835.75.
  return ComPrefeitura({
      QStringLiteral("INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO, NUM_LEGIS_REVOG, "
                     "DATA_LEGIS_REVOG) VALUES (1234567890, '2022-03-15', %1, %2, %3, %4, NULL)")
          .arg(t(1), t(200), t(1), t(10)),
      QStringLiteral("INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
                     "NUM_INSTR_LEGAL_EXTINCAO, DATA_EXTINCAO, DATA_REF) "
                     "VALUES (7, 1, '2019-06-01', %1, %2, %2, '2022-03-20', '2022-03-01')")
          .arg(t(14), t.ou("1234567890")),
      QStringLiteral("INSERT INTO RPPS_COMITE_MEMBROS (COD_MEMBRO, COD_COMITE, CPF, NOME, ENDERECO, EMAIL, TELEFONE, "
                     "DATA_ADMISSAO, NUM_INSTR_LEGAL, DATA_REF) VALUES (1, 7, %1, %2, %3, %4, %5, '2019-06-01', %6, "
                     "'2022-03-10')")
          .arg(t(14), t(60), t(255), t(100), t(11), t.ou("1234567890")),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C1', 1, %1, %2, %3)")
          .arg(t(3), t(8), t(15)),
      QStringLiteral("INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, "
                     "DESCR_INVEST, ALOCACAO, VALOR_APLIC, VALOR_RESGATE, VALOR_RENDIMENTO, SALDO_ATUAL) "
                     "VALUES (1, 1, 'C1', %1, '2022-03-31', %2, %3, 1000.5, 200, 35.25, 835.75)")
          .arg(t(18), t(50), t(3)),
      QStringLiteral("INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
                     "TIPO_CONSELHO, NUM_INSTR_LEGAL_EXTINCAO, DATA_REF) "
                     "VALUES (3, 1, '2018-02-01', %1, %2, %3, %2, '2022-03-31')")
          .arg(t(14), t.ou("1234567890"), t(1)),
      QStringLiteral("INSERT INTO RPPS_CONSELHO_MEMBROS (COD_MEMBROS, COD_CONSELHO, CPF, TIPO_REPRES, NOME, ENDERECO, "
                     "EMAIL, TELEFONE, DATA_ADMISSAO, DATA_DEMISSAO, DATA_REF) "
                     "VALUES (1, 3, %1, %2, %3, %4, %5, %6, '2020-01-01', '2022-12-31', '2022-03-01')")
          .arg(t(14), t(1), t(60), t(255), t(100), t(11)),
      QStringLiteral("INSERT INTO RPPS_ALOCACAO_RECURSOS (ENTIDADE, DATA_APROV, DATA_REF) "
                     "VALUES (1, '2021-12-15', '2022-03-01')"),
      QStringLiteral("INSERT INTO RPPS_PARCELAMENTO (NUMERO_LEI, ENTIDADE, DATA_PUBL, NUMERO_TERMO, DATA_TERMO, "
                     "COMPET_PARC, VALOR_PARCELA, NUMERO_TERMO_REVOG, DATA_REF) "
                     "VALUES (%1, 1, '2021-05-05', %2, '2021-06-01', %3, 1500, %4, '2022-03-10')")
          .arg(t.longo() ? t(10) : QStringLiteral("' '"), t(10), t(200), t(10)),
  });
}

// Record types 965, 966, 967 and 968 have a short and a long line; the others have one. In 965 and
// 968 the missing law leaves its date as 0 beside the blanks, where the long run shows the law
// number and 20220315. 967 differs between runs only in the two fields after "02". 971 carries
// only the approval date 20211215 with zero amounts, since the allocation row sets only dates. 972
// repeats VALOR_PARCELA as 1500.00 and ends with its reference date 20220310.
TEST(RPPLarguras, CadaCampoNaSuaLargura) {
  // The law's number is an integer column: 15 blanks when there is none.
  ConfereLarguras(
      fixture,
      {
          {965,
           {R"("965","123",{d11},20190601,"07",{15},0,{1},20220320,{15},0,202203)"},
           {R"("965","123",{d11},20190601,"07","1234567890",20220315,{1},20220320,"1234567890",20220315,202203)"}},
          {966,
           {R"("966","123",{d11},20190601,"07",{d11},{60},{255},{100},{11},20190601,0,{15},0,{1},202203)"},
           {R"("966","123",{d11},20190601,"07",{d11},{60},{255},{100},{11},20190601,0,"1234567890",20220315,{1},)"
            R"(202203)"}},
          {967,
           {R"("967","123",202200,"01","02","0000","000000",{10},{d14},202203,{50},{3},0.00,1000.50,200.00,)"
            R"(35.25,835.75)"},
           {R"("967","123",202200,"01","02","0CON","CONCEI",{10},{d14},202203,{50},{3},0.00,1000.50,200.00,)"
            R"(35.25,835.75)"}},
          {968,
           {R"("968","123",{d11},20180201,"03",{15},0,{1},{1},0,{15},0,202203)"},
           {R"("968","123",{d11},20180201,"03","1234567890",20220315,{1},{1},0,"1234567890",20220315,202203)"}},
          {969, {R"("969","123",{d11},20180201,"03",{d11},{1},{60},{255},{100},{11},20200101,20221231,202203)"}},
          {970, {R"("970","123",202200,"01","02","1234567890",20220315,{1},{200},{1},{10},0)"}},
          {971,
           {R"("971","123",202200,"01","02",20211215,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,)"
            R"(0.00,0.00,0.00,0.00,0.00,202203,0.00,"   ")"}},
          {972,
           {R"("972","123",202200,"01","02",{10},20210505,{10},20210601,{200},1500.00,{10},0,202203,001,)"
            R"(20220310,1500.00)"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

}  // namespace
