// The pension-regime files over one small regime: each test holds its rows
// and the exact lines March gives.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/Esperado.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// The unit argument enters the SQL unquoted, so callers pass "'0201'", "''" or "NULL". Entity 4 is
// the institute that the second test generates for.
QStringList base(const char *unidadeReceita) {
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, VORDA_REC) VALUES ('2022', 'PREFEITURA DE TESTE', %1)")
          .arg(QString::fromLatin1(unidadeReceita)),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (4, 'INSTITUTO DE PREVIDÊNCIA', 4)"),
  };
}

// The revocation number and date are inserted raw so that NULL can be passed. The ementa is read
// as UTF-8 to keep its accents and typographic quotes.
QString legislacao(int numero, const char *publicacao, const char *funcao, const char *ementa, const char *tipo,
                   const char *revogacao, const char *dataRevogacao) {
  return QStringLiteral(
             "INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, DATA_PUBL, FUNCAO, EMENTA, TIPO, NUM_LEGIS_REVOG, "
             "DATA_LEGIS_REVOG) VALUES (%1, '%2', '%3', '%4', '%5', %6, %7)")
      .arg(QString::number(numero), QString::fromLatin1(publicacao), QString::fromLatin1(funcao),
           QString::fromUtf8(ementa), QString::fromLatin1(tipo), QString::fromLatin1(revogacao),
           QString::fromLatin1(dataRevogacao));
}

QStringList regime() {
  return base("'0201'") +
         QStringList{
             legislacao(10, "2019-05-10", "1", "Cria o comitê de investimentos - RPPS", "L", "NULL", "NULL"),
             legislacao(
                 11, "2022-03-15", "2",
                 "Ementa da lei de reestruturação do regime próprio, com alterações nas alíquotas; “vigência” imediata",
                 "D", "NULL", "NULL"),
             legislacao(12, "2010-01-01", "3", "Lei antiga revogada em março", "L", "'11/2022'", "'2022-03-20'"),
             legislacao(13, "2022-04-01", "2", "Lei de abril", "L", "NULL", "NULL"),
             // Committees: one created years ago but registered for March, one
             // with a three-digit code and nothing else, the council's, April's.
             QStringLiteral("INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
                            "NUM_INSTR_LEGAL_EXTINCAO, DATA_EXTINCAO, DATA_REF) "
                            "VALUES (7, 1, '2019-06-01', '123.456.789-01', 10, 12, '2022-03-20', '2022-03-01')"),
             QStringLiteral("INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_REF) VALUES (123, 1, '2022-03-31')"),
             QStringLiteral("INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_REF) VALUES (8, 2, '2022-03-05')"),
             QStringLiteral("INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_REF) VALUES (9, 1, '2022-04-01')"),
             QStringLiteral(
                 "INSERT INTO RPPS_COMITE_MEMBROS (COD_MEMBRO, COD_COMITE, CPF, NOME, ENDERECO, EMAIL, TELEFONE, "
                 "DATA_ADMISSAO, NUM_INSTR_LEGAL, DATA_REF) VALUES (1, 7, '987.654.321-00', "
                 "'Maria José da Silva-Santos', 'Rua das Flores, 123 - Apto 4', 'maria-jose_silva@previ.gov.br', "
                 "'8533334444', '2019-06-01', 10, '2022-03-10')"),
             QStringLiteral("INSERT INTO RPPS_COMITE_MEMBROS (COD_MEMBRO, COD_COMITE, NOME, DATA_REF) "
                            "VALUES (2, 8, 'MEMBRO DA CÂMARA', '2022-03-10')"),
             QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C1', 1, '104', "
                            "'1234', '0006543-2')"),
             QStringLiteral(
                 "INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, CNPJ_FUNDO, DATA_REF, DESCR_INVEST, "
                 "ALOCACAO, VALOR_APLIC, VALOR_RESGATE, VALOR_RENDIMENTO, SALDO_ATUAL) VALUES (1, 1, 'C1', "
                 "'12.345.678/0001-90', '2022-03-31', 'Renda fixa – títulos públicos IMA-B', '7IB', 1000.5, 200, "
                 "35.25, 835.75)"),
             QStringLiteral("INSERT INTO RPPS_INVESTIMENTO (COD_INVEST, ENTIDADE, COD_CONTA, DATA_REF, DESCR_INVEST) "
                            "VALUES (2, 1, 'SEM CONTA', '2022-03-02', 'Poupança')"),
             QStringLiteral(
                 "INSERT INTO RPPS_CONSELHO (COD_CONSELHO, ENTIDADE, DATA_CRIACAO, CPF_GESTOR, NUM_INSTR_LEGAL, "
                 "TIPO_CONSELHO, DATA_REF) VALUES (3, 1, '2018-02-01', '111.222.333-44', 10, 'F', '2022-03-31')"),
             QStringLiteral(
                 "INSERT INTO RPPS_CONSELHO_MEMBROS (COD_MEMBROS, COD_CONSELHO, CPF, TIPO_REPRES, NOME, ENDERECO, "
                 "EMAIL, TELEFONE, DATA_ADMISSAO, DATA_DEMISSAO, DATA_REF) VALUES (1, 3, '555.666.777-88', '3', "
                 "'João Ninguém', 'Av. Beira-Mar, 1000', 'joao@x.com', '85999990000', '2020-01-01', '2022-12-31', "
                 "'2022-03-01')"),
             // A member of a council that does not exist is not sent.
             QStringLiteral("INSERT INTO RPPS_CONSELHO_MEMBROS (COD_MEMBROS, COD_CONSELHO, NOME, DATA_REF) "
                            "VALUES (2, 99, 'SEM CONSELHO', '2022-03-01')"),
             QStringLiteral(
                 "INSERT INTO RPPS_ALOCACAO_RECURSOS (ENTIDADE, DATA_APROV, PERC_TES_NAC, PERC_TIT_TN, "
                 "PERC_OPER_COMPROM, PERC_RENDAFIXA_REF, PERC_RENDA_FIXA, PERC_POUPANCA, PERC_DIREITOS_CRED_ABERTO, "
                 "PERC_DIREITOS_CRED_FECHADO, PERC_RENDA_FIXA_PRIVADO, PERC_ACOES_REFER, PERC_IND_REFER_ACOES, "
                 "PERC_ACOES, PERC_MULTIMERCADO, PERC_PARTICIPACOES, PERC_IMOBILIARIO, PERC_OUTROS_INVESTIMENTOS, "
                 "DATA_REF) VALUES (1, '2021-12-15', 10, 5.5, 0, 20, 12.25, NULL, 0, 0, 0, 15, 0, 0, 7.75, 0, "
                 "4.5, 25, '2022-03-01')"),
             QStringLiteral("INSERT INTO RPPS_PARCELAMENTO (NUMERO_LEI, ENTIDADE, DATA_PUBL, NUMERO_TERMO, DATA_TERMO, "
                            "COMPET_PARC, VALOR_PARCELA, DATA_REF) VALUES ('L-123/2021', 1, '2021-05-05', 'TERMO 01', "
                            "'2021-06-01', 'Competências 01/2020 a 12/2020, 13º salário', 1523.45, '2022-03-15')"),
             QStringLiteral(
                 "INSERT INTO RPPS_PARCELAMENTO (NUMERO_LEI, ENTIDADE, DATA_REF) VALUES ('L-1/2022', 2, '2022-03-15')"),
         };
}

TEST(RPP, ArquivosDoMesComSuasLegislacoes) {
  Geracao g(regime());
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  // The whole group is selected instead of chosen file numbers, so files 973 and 974 are attempted
  // as well.
  g.grupos({GrupoTCE::RPP});
  EXPECT_FALSE(g.gera());

  // The creating act and the extinguishing one with their publications; a
  // code of three digits cut to two.
  const std::string semNada =
      R"("965","123",)" + Brancos(11) + R"(,0,"12",)" + Brancos(15) + R"(,0," ",0,)" + Brancos(15) + ",0,202203";
  // Committee 7 has digits of the CPF, creation 20190601, code "07", law 10 with its publication
  // 20190510 and type "L", then extinction 20220320 by law 12 published 20100101. Committee 123
  // has only a code, cut to "12", so the rest are blanks and zeros. Committee 8 (entity 2) and
  // committee 9 (April) are left out.
  EXPECT_EQ(g.arquivo(965), Linhas({R"("965","123","12345678901",20190601,"07","10",20190510,"L",20220320,"12",)"
                                    R"(20100101,202203)",
                                    semNada.c_str()}));
  // Hyphens drop from the name and the email, while the underscore, dot and @ stay. The address
  // loses its comma, and " - " leaves two spaces. No dismissal gives 0, and law 10's publication
  // repeats. Member 2 belongs to the council's committee 8 and is absent.
  EXPECT_EQ(g.arquivo(966),
            Linhas({R"("966","123","12345678901",20190601,"07","98765432100","MARIA JOSE DA SILVASANTOS",)"
                    R"("RUA DAS FLORES 123  APTO 4","MARIAJOSE_SILVA@PREVI.GOV.BR","8533334444",20190601,0,"10",)"
                    R"(20190510,"L",202203)"}));
  // The revenue unit's court codes; an account missing from the accounts.
  const std::string semConta = R"("967","123",202200,"01","02","0000","000000",)" + Brancos(10) + "," + Brancos(14) +
                               R"(,202203,"POUPANCA",)" + Brancos(3) + ",0.00,0.00,0.00,0.00,0.00";
  // '104' becomes "0104" and '1234' becomes "001234". '0006543-2' loses its hyphen, and the CNPJ
  // keeps only digits. The en dash and hyphen leave the description, and the values follow a
  // leading 0.00.
  EXPECT_EQ(g.arquivo(967), Linhas({R"("967","123",202200,"01","02","0104","001234","00065432","12345678000190",)"
                                    R"(202203,"RENDA FIXA  TITULOS PUBLICOS IMAB","7IB",0.00,1000.50,200.00,35.25,)"
                                    R"(835.75)",
                                    semConta.c_str()}));
  // Council 3 has digits of the CPF, creation 20180201, code "03", law 10 with its publication and
  // type, and type "F". A 0, fifteen blanks and a 0 follow.
  const std::string conselho =
      R"("968","123","11122233344",20180201,"03","10",20190510,"L","F",0,)" + Brancos(15) + ",0,202203";
  EXPECT_EQ(g.arquivo(968), Linhas({conselho.c_str()}));
  // Member 1 of council 3 carries representation type "3" and both dates. Member 2 names council
  // 99, which has no row, so that member is not sent.
  EXPECT_EQ(g.arquivo(969), Linhas({R"("969","123","11122233344",20180201,"03","55566677788","3","JOAO NINGUEM",)"
                                    R"("AV. BEIRAMAR 1000","JOAO@X.COM","85999990000",20200101,20221231,202203)"}));
  // Published in March, and revoked in March though published in 2010.
  const std::string publicada =
      R"("970","123",202200,"01","02","11",20220315,"2","EMENTA DA LEI DE REESTRUTURACAO DO REGIME PROPRIO COM )"
      R"(ALTERACOES NAS ALIQUOTAS VIGENCIA IMEDIATA","D",)" +
      Brancos(10) + ",0";
  // Law 10 (2019, never revoked) and law 13 (April) stay out. Law 11's revocation fields are ten
  // blanks and 0, while law 12 carries "11/2022" and 20220320. Curly quotes, semicolon and comma
  // drop from the ementa.
  EXPECT_EQ(g.arquivo(970),
            Linhas({publicada.c_str(), R"("970","123",202200,"01","02","12",20100101,"3","LEI ANTIGA REVOGADA EM )"
                                       R"(MARCO","L","11/2022",20220320)"}));
  // The NULL PERC_POUPANCA comes out as 0.00, like the zero percentages. The approval day leads,
  // and the month, a 0.00 and three blanks close the line.
  EXPECT_EQ(g.arquivo(971), Linhas({R"("971","123",202200,"01","02",20211215,10.00,5.50,0.00,20.00,12.25,0.00,0.00,)"
                                    R"(0.00,0.00,15.00,0.00,0.00,7.75,0.00,4.50,25.00,202203,0.00,"   ")"}));
  const std::string parcelamento = R"("972","123",202200,"01","02","L123/2021",20210505,"TERMO 01",20210601,)"
                                   R"("COMPETENCIAS 01/2020 A 12/2020 13 SALARIO",1523.45,)" +
                                   Brancos(10) + ",0,202203,001,20220315,1523.45";
  // 'L-123/2021' loses its hyphen, and the comma and "º" drop from the competence text. The
  // instalment value appears twice, around 001 and DATA_REF 20220315. Entity 2's instalment is not
  // sent.
  EXPECT_EQ(g.arquivo(972), Linhas({parcelamento.c_str()}));

  // The two files without a source are dropped.
  EXPECT_EQ(g.lista(), QStringList({QStringLiteral("CI202203.RPP 1"), QStringLiteral("MI202203.RPP 1"),
                                    QStringLiteral("IN202203.RPP 1"), QStringLiteral("CN202203.RPP 1"),
                                    QStringLiteral("ME202203.RPP 1"), QStringLiteral("LR202203.RPP 1"),
                                    QStringLiteral("AR202203.RPP 1"), QStringLiteral("PR202203.RPP 1"),
                                    QStringLiteral("BS202203.RPP 3"), QStringLiteral("PN202203.RPP 3")}));
  EXPECT_FALSE(g.existe(973));
  EXPECT_FALSE(g.existe(974));
  // Every short or empty value in this data is either optional or padded, so no size error is
  // raised.
  EXPECT_TRUE(g.erros().isEmpty());
}

TEST(RPP, LegislacaoDeQualquerEntidadeEUnidadeDeReceitaEmBranco) {
  // Without a revenue unit chosen the organ and unit are written 00; the
  // legislation goes with any entity, here the pension institute's run.
  for (const char *unidade : {"NULL", "''"}) {
    // Labels each failure with the literal that produced it.
    SCOPED_TRACE(unidade);
    // Only law 5 exists, so file 965 finds no committee and is counted 3.
    Geracao g(base(unidade) + QStringList{legislacao(5, "2022-03-01", "1", "Cria o regime", "L", "NULL", "NULL")});
    g.escolhe(UG, QStringLiteral("4"), X, 3);
    // File 970 is asked for before 965, yet lista() puts CI (965) first. The listing follows the
    // files' own order, not this argument's.
    g.soArquivos({970, 965});
    EXPECT_FALSE(g.gera());
    // With VORDA_REC NULL or empty, the fields that carry "01","02" for '0201' in the other test
    // become "00","00".
    const std::string lei =
        R"("970","123",202200,"00","00","5",20220301,"1","CRIA O REGIME","L",)" + Brancos(10) + ",0";
    EXPECT_EQ(g.arquivo(970), Linhas({lei.c_str()}));
    EXPECT_EQ(g.lista(), QStringList({QStringLiteral("CI202203.RPP 3"), QStringLiteral("LR202203.RPP 1")}));
  }
}

}  // namespace
