// The basic-data files over small fixtures: each test holds its rows and the
// exact lines they give.
#include <gtest/gtest.h>

#include "tests/generation/Esperado.h"
#include "tests/generation/Geracao.h"
#include "tests/generation/MunicipioDeTeste.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// Expected in mensagens when a fault stops the run; the tests pair it with gera() returning true.
const QString kParada = QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.");
// Expected in GE for a NULL or non-numeric court code, and in UG and OD for an empty or
// non-numeric one; a NULL code in OD gives 0 without it.
const QString kFaltaUG = QStringLiteral(
    "4|CÓDIGO DA UNIDADE GESTORA|O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO|"
    "INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA|CAMPO VAZIO");

// One managing unit of the town hall (court code given) with one manager.
QStringList umaUnidade(const QString &codtce, const QString &numexp, const QString &tipo) {
  // Every argument is pasted into the SQL as written, so callers pass quoted text or NULL;
  // arg(tipo, numexp) fills TIPO with %1 and NUMEXP with %2. Dotation ficha 1 links entity 1 to
  // unit U1 of organ 02, and the manager is tied to U1 through CODLO.
  return MunicipioDeTeste({
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'GABINETE DO PREFEITO')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '02', '01', 'GABINETE DO PREFEITO', 'U1', %1)")
          .arg(codtce),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
      QStringLiteral(
          "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, CARGO) "
          "VALUES (1, 'U1', '204.816.359-98', 'Helena Duarte Prado', %1, 'E', 'L', %2, '2022-01-15', '00')")
          .arg(tipo, numexp),
  });
}

TEST(BAS, GestorSemCodigoDeUnidadeNemNomeacaoParaOGrupo) {
  // Blank court code (as the layout says) and one that is no whole number
  // (logged the same way instead of failing the run) give the same result.
  for (const char *codtce : {"NULL", "'1A'"}) {
    SCOPED_TRACE(codtce);
    // NUMEXP and TIPO are both NULL.
    Geracao g(umaUnidade(QString::fromLatin1(codtce), QStringLiteral("NULL"), QStringLiteral("NULL")));
    g.soArquivos({101, 106, 107, 108, 109});
    // true: the run is stopped.
    EXPECT_TRUE(g.gera());
    // Field 4 is empty for the missing code, the CPF keeps only its digits, the NULL NUMEXP
    // becomes ten spaces, the start date 2022-01-15 becomes 20220115 and the name is upper-cased.
    const char *linha = R"("101","123",202200,,"01","02","20481635998","E","L","          ",20220115,202201,)"
                        R"("HELENA DUARTE PRADO",0,"00",0)";
    EXPECT_EQ(g.arquivo(QStringLiteral("GE")), Linhas({linha}));
    EXPECT_EQ(
        g.erros(),
        QStringList({kFaltaUG, QStringLiteral("10|NOMEAÇÃO OU POSSE|O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO CPF "
                                              "204.816.359-98 NÃO FOI INFORMADO|INFORME NO MENU CADASTRO > GESTORES E "
                                              "ORDENADORES|CAMPO VAZIO")}));
    // Both faults point at the one GE line.
    EXPECT_EQ(g.linhasDosErros(), QStringList(2, QString::fromLatin1(linha)));
    EXPECT_EQ(g.mensagens(), QStringList{kParada});
    // The unticked bodies and units are not left listed as being filled.
    EXPECT_EQ(g.lista(), QStringList{QStringLiteral("GE202201.BAS 0")});
    // None of the files after GE may exist, since the stop ends the run at GE.
    for (const char *seguinte : {"CB", "XC", "UG", "OD"})
      EXPECT_FALSE(g.existe(QString::fromLatin1(seguinte))) << seguinte;
    // Without a written UG file, VarUG stays empty.
    EXPECT_EQ(g.modulo().VarUG, QString());
    EXPECT_TRUE(g.modulo().GerouUG);
  }
}

TEST(BAS, CodigoDeUnidadeNoUGENoOD) {
  struct Caso {
    const char *codtce;
    int arquivo;
    const char *linha;
    bool falha;  // the blank-code fault, which stops the run
  };
  // '1A' and '' leave field 4 empty and raise the stopping fault; NULL in OD gives 0 without it,
  // unlike GE; ' 0042 ' is trimmed and loses its leading zeros, giving 42. A unit with no law is
  // written 20220101 and "000/0000".
  const Caso casos[] = {
      {"'1A'", 108, R"("108","123",202200,,"01","02",20220101,202201,"GABINETE DO PREFEITO",20220101,"000/0000")",
       true},
      {"'1A'", 109,
       R"("109","123",202200,,"01","02",20220115,"20481635998","E","L","001/2022",20220115,202201,)"
       R"("HELENA DUARTE PRADO",0,"00")",
       true},
      {"NULL", 109,
       R"("109","123",202200,0,"01","02",20220115,"20481635998","E","L","001/2022",20220115,202201,)"
       R"("HELENA DUARTE PRADO",0,"00")",
       false},
      // An empty code is no code: the blank-code fault, as in GE 101.
      {"''", 109,
       R"("109","123",202200,,"01","02",20220115,"20481635998","E","L","001/2022",20220115,202201,)"
       R"("HELENA DUARTE PRADO",0,"00")",
       true},
      {"' 0042 '", 109,
       R"("109","123",202200,42,"01","02",20220115,"20481635998","E","L","001/2022",20220115,202201,)"
       R"("HELENA DUARTE PRADO",0,"00")",
       false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.codtce) + " " + std::to_string(c.arquivo));
    // NUMEXP '001/2022' and TIPO '1' are fixed; only the unit's code varies between cases.
    Geracao g(umaUnidade(QString::fromLatin1(c.codtce), QStringLiteral("'001/2022'"), QStringLiteral("'1'")));
    g.soArquivos({c.arquivo});
    // gera() returns true exactly for the cases that raise the stopping fault.
    EXPECT_EQ(g.gera(), c.falha);
    const QString sigla = c.arquivo == 108 ? QStringLiteral("UG") : QStringLiteral("OD");
    EXPECT_EQ(g.arquivo(sigla), Linhas({c.linha}));
    EXPECT_EQ(g.erros(), c.falha ? QStringList{kFaltaUG} : QStringList());
    if (c.arquivo == 108) EXPECT_FALSE(g.existe(QStringLiteral("OD"))) << "the run stopped after UG";
  }
}

TEST(BAS, UnidadesGestorasComESemLeiEPelaCamara) {
  // Four units: U1 with a law, U2 without, U3 with a blank code and U4 under the council, each
  // reached by a DESDIS row of its entity.
  Geracao g(MunicipioDeTeste({
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) "
                     "VALUES ('01', '02', '01', 'SECRETARIA DE OBRAS', 'U1', '0012', 45, '2010-05-03')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '03', '01', 'SECRETARIA DE SAÚDE', 'U2', '0013')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '04', '01', 'UNIDADE SEM CODIGO', 'U3', '  ')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) "
                     "VALUES ('02', '01', '01', 'CÂMARA MUNICIPAL DE TESTE', 'U4', '0020', 7, '1990-01-02')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 1, '01', '03', '01', 'N')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (3, 1, '01', '04', '01', 'N')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (4, 2, '02', '01', '01', 'N')"),
  }));
  g.soArquivos({108});
  EXPECT_FALSE(g.gera());
  // U1's law 45 of 2010 becomes "045/2010" and U2's missing law "000/0000"; codes '0012' and
  // '0013' become 12 and 13 and accents are dropped. U3, with a blank code, and the council's U4
  // give no line in entity 1's file.
  EXPECT_EQ(g.arquivo(QStringLiteral("UG")),
            Linhas({R"("108","123",202200,12,"01","02",20220101,202201,"SECRETARIA DE OBRAS",20220101,"045/2010")",
                    R"("108","123",202200,13,"01","03",20220101,202201,"SECRETARIA DE SAUDE",20220101,"000/0000")"}));
  EXPECT_EQ(g.modulo().VarUG, QStringLiteral("13")) << "the last unit's code stays for the balance files";

  // Only responsible and entity are changed; the other arguments keep their defaults.
  g.escolhe(CA, QStringLiteral("2"));
  EXPECT_FALSE(g.gera());
  // The council's unit is written with 99, not its row's '0020', and its law 7 of 1990 as
  // "007/1990"; VarUG follows the written 99.
  EXPECT_EQ(
      g.arquivo(QStringLiteral("UG")),
      Linhas({R"("108","123",202200,99,"02","01",20220101,202201,"CAMARA MUNICIPAL DE TESTE",20220101,"007/1990")"}));
  EXPECT_EQ(g.modulo().VarUG, QStringLiteral("99"));
  // Checked after the council's run only.
  EXPECT_TRUE(g.erros().isEmpty());
}

TEST(BAS, ContasBancariasDoMes) {
  // saldo and rel go in unquoted, so they may be numbers or NULL; RECUR is read as UTF-8 to keep
  // accented text, and TIPO and PODERCC are fixed.
  const auto conta = [](const char *conta, int empresa, const char *banco, const char *agencia, const char *contac,
                        const char *dtlan, const char *saldo, const char *balco, const char *recur, const char *rel,
                        const char *orgaocc) {
    return QStringLiteral(
               "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, "
               "RECUR, COD_RELACIONAMENTO_TCE, PODERCC, ORGAOCC) "
               "VALUES ('%1', %2, '%3', '%4', '%5', '%6', %7, 'CC', '%8', '%9', %10, '01', '%11')")
        .arg(QString::fromLatin1(conta), QString::number(empresa), QString::fromLatin1(banco),
             QString::fromLatin1(agencia), QString::fromLatin1(contac), QString::fromLatin1(dtlan),
             QString::fromLatin1(saldo), QString::fromLatin1(balco), QString::fromUtf8(recur), QString::fromLatin1(rel),
             QString::fromLatin1(orgaocc));
  };
  Geracao g(MunicipioDeTeste({
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'GABINETE')"),
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '03', 'OBRAS')"),
      conta("A1", 1, "001", "1234-5", "12345-6", "2022-01-10", "1500.5", "111110201", "FPM", "1", "02"),
      conta("A2", 1, "104", "0456", "98765-0", "2022-01-31", "200", "312110100", "DEPÓSITOS", "3", "03"),
      conta("A3", 1, "000", "0001", "1", "2022-01-10", "10", "111110101", "CAIXA", "1", "02"),
      conta("A4", 1, "237", "0001", "2", "2022-01-10", "0", "111110202", "SEM SALDO", "1", "02"),
      conta("A5", 1, "237", "0001", "3", "2022-02-01", "10", "111110203", "FEVEREIRO", "1", "02"),
      conta("A6", 1, "237", "0001", "4", "2021-12-31", "10", "111110204", "DEZEMBRO", "1", "02"),
      conta("A7", 2, "001", "0001", "5", "2022-01-10", "10", "111110205", "OUTRA ENTIDADE", "1", "02"),
      conta("A8", 1, "756", "0001", "8-8", "2022-01-15", "99.99", "111110209", "CONTA SEM ORGAO", "NULL", "77"),
  }));
  g.soArquivos({106});
  EXPECT_FALSE(g.gera());
  // A1's bank '001' becomes "0001", agency '1234-5' "012345", account '12345-6' "0000123456",
  // 1500.5 becomes 1500.50 and 2022-01-10 20220110. A3 (bank 000), A4 (zero balance), A5
  // (February), A6 (December 2021) and A7 (entity 2) give no line; A8's organ 77, with no TABORGAO
  // row, is written "00".
  EXPECT_EQ(g.arquivo(QStringLiteral("CB")),
            Linhas({R"("106","123",202200,"01","02","0001","012345","0000123456",202201,20220110,1500.50,1,"01","FPM")",
                    R"("106","123",202200,"01","03","0104","000456","0000987650",202201,20220131,200.00,2,"","")",
                    R"("106","123",202200,"01","00","0756","000001","0000000088",202201,20220115,99.99,1,"00",)"
                    R"("CONTA SEM ORGAO")"}));
  EXPECT_EQ(g.erros(),
            QStringList{QStringLiteral("6|CÓDIGO DA UNIDADE ORÇAMENTÁRIA|O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER "
                                       "PARAMETRIZADO|INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA|CAMPO VAZIO")});
  // The fault's line is A8's, ending in its RECUR text.
  EXPECT_TRUE(g.linhasDosErros().value(0).endsWith(QStringLiteral("\"CONTA SEM ORGAO\"")));
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("CB202201.BAS 0")});
}

TEST(BAS, ContasExtraOrcamentarias) {
  // EXTRA is filled without a column list, so each row follows the table's column order. Account
  // (1, 4) has a DESDIS row but no RECDIS row and gives no line; (1, 2), with no court code, is
  // written 000000000 and raises semCodigo.
  Geracao g(MunicipioDeTeste({
      QStringLiteral("INSERT INTO EXTRA VALUES (1, 1, '218810104', '218810104', 'IRRF RETIDO', 100.5)"),
      QStringLiteral("INSERT INTO EXTRA VALUES (1, 2, '218899001', NULL, 'SEM CÓDIGO', 0)"),
      QStringLiteral("INSERT INTO EXTRA VALUES (2, 1, '218810111', '218810111', 'PREVIDÊNCIA PRÓPRIA DA CÂMARA', 20)"),
      QStringLiteral("INSERT INTO EXTRA VALUES (1, 4, '218899002', '218899002', 'SÓ DESPESA', 5)"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (101, 1, 'S', 1)"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (102, 1, 'S', 2)"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (103, 2, 'S', 1)"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (104, 1, 'S', 4)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (201, 1, 'S', 1)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (202, 1, 'S', 2)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (203, 2, 'S', 1)"),
  }));
  g.soArquivos({107});
  const QString semCodigo = QStringLiteral(
      "8|BALCO: 218899001-SEM CÓDIGO|A CONTA NÃO FOI PARAMETRIZADA.|"
      "PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA|CAMPO VAZIO");
  // Every entity's accounts, in March: the town hall gets the court's own
  // descriptions of the special codes, the council its accounts' ones.
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // The council's account appears in the town hall's run with a court description; 100.5 is
  // written 100.50.
  EXPECT_EQ(g.arquivo(QStringLiteral("XC")),
            Linhas({R"("107","123",202200,100070000,202203,"IRRF",100.50)",
                    R"("107","123",202200,100030000,202203,"CONTRIBUICAO PREVIDENCIARIA  REGIME PROPRIO",20.00)",
                    R"("107","123",202200,000000000,202203,"SEM CODIGO",0.00)"}));
  EXPECT_EQ(g.erros(), QStringList{semCodigo});
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("XC202203.BAS 0")});

  // The month set without the list's change: the run still takes March.
  g.escolhe(CA, QStringLiteral("2"), X, 1);
  // Only the month changes, after escolhe set month 1.
  g.mudaMesSemAviso(3);
  EXPECT_FALSE(g.gera());
  // The council's run lists the town hall's accounts as well, now under their own names.
  EXPECT_EQ(g.arquivo(QStringLiteral("XC")),
            Linhas({R"("107","123",202200,100070000,202203,"IRRF RETIDO",100.50)",
                    R"("107","123",202200,100030000,202203,"PREVIDENCIA PROPRIA DA CAMARA",20.00)",
                    R"("107","123",202200,000000000,202203,"SEM CODIGO",0.00)"}));
  EXPECT_EQ(g.erros(), QStringList{semCodigo});
}

TEST(BAS, OrgaosComESemBairro) {
  // Entity 1 has full contact data; entity 3 has only CODAUDESP, address and CEP, so its CNPJ,
  // district, phones and e-mail are missing.
  Geracao g(MunicipioDeTeste({
      QStringLiteral(
          "UPDATE TABEMPRESA SET TIPO_TCE = '01', CGC = '12.345.678/0001-95', ENDERECO = 'PRAÇA DA MATRIZ, 100', "
          "BAIRRO = 'CENTRO', CEP = '12345-000', FONE = '(11) 3333-1000', FAX = '(11) 3333-1001', "
          "EMAIL_EMPRESA = 'gabinete@teste.gov.br' WHERE EMPRESA = 1"),
      QStringLiteral("UPDATE TABEMPRESA SET TIPO_TCE = '04', CODAUDESP = 7, ENDERECO = 'RUA DA SAÚDE, 7', "
                     "CEP = '12345-100' WHERE EMPRESA = 3"),
      QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO) VALUES (1, 1, '01', '02')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (2, 3, '01', '05', '01', 'N')"),
  }));
  g.soArquivos({103});
  // With the fifth argument true, FILTRO_EMPRESAS below holds entities 1 and 3 only.
  g.escolhe(PR, QStringLiteral("1"), X, 1, true);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.modulo().FILTRO_EMPRESAS, QStringLiteral("1,3"));
  // "PRAÇA DA MATRIZ, 100" and "CENTRO" join as "PRACA DA MATRIZ 100 CENTRO", comma and accent
  // gone; CNPJ and CEP keep their digits; "(11) 3333-1000" becomes "01133331000", padded to 11;
  // the e-mail is upper-cased. Entity 3's missing CNPJ is 14 spaces, its phones 11 zeros and its
  // e-mail 50 spaces.
  EXPECT_EQ(g.arquivo(QStringLiteral("OR")),
            Linhas({R"("103","123",202200,"01","01","PREFEITURA DE TESTE","12345678000195",)"
                    R"("PRACA DA MATRIZ 100 CENTRO","12345000","01133331000","01133331001","GABINETE@TESTE.GOV.BR")",
                    R"("103","123",202200,"07","04","FUNDO DE SAUDE","              ","RUA DA SAUDE 7","12345100",)"
                    R"("00000000000","00000000000","                                                  ")"}));
  // The fault names entity 3 by its CODAUDESP 7 and its name.
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral(
                           "7|NUMERO CNPJ DO ORGÃO|O CNPJ DO ORGÃO \"7-FUNDO DE SAÚDE\" PRECISA SER INFORMADO|"
                           "INFORME NO MENU CADASTROS > DADOS DOS ORGÃOS (OR.BAS - 103)|CAMPO VAZIO")});
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("OR202201.BAS 1")}) << "listed as generated despite its fault";
  // A completed run with faults gives this message instead of kParada, and gera() stays false.
  EXPECT_EQ(g.mensagens(),
            QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!")});
}

TEST(BAS, UnidadesOrcamentariasComALinhaFixa) {
  // ADM 'I' on entity 1 shows in the last field of each organ's line.
  QStringList linhas{QStringLiteral("UPDATE TABEMPRESA SET ADM = 'I' WHERE EMPRESA = 1")};
  int ficha = 0;
  for (const auto &[orgao, nome] :
       std::initializer_list<std::pair<const char *, const char *>>{{"02", "GABINETE DO PREFEITO"},
                                                                    {"03", "SECRETARIA DE OBRAS"},
                                                                    {"04", "FUNDO MUNICIPAL DE SAÚDE"},
                                                                    {"05", "CAMARA DE VEREADORES"},
                                                                    {"06", "PROCURADORIA GERAL"},
                                                                    {"08", "SECRETARIA DA CAMARA"},
                                                                    {"99", "RESERVA DE CONTINGÊNCIA"}}) {
    // The first arg(++ficha) fills %1 of the DESORC insert, giving fichas 1 to 7; the next fills
    // %2 with the organ.
    linhas << QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '%1', '%2')")
                  .arg(QString::fromLatin1(orgao), QString::fromUtf8(nome))
           << QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO) VALUES (%1, 1, '01', '%2')")
                  .arg(++ficha)
                  .arg(QString::fromLatin1(orgao));
  }
  // Organ 07 gets no TABORGAO row, only a unit and a dotation; organ 08's DESORC row is moved to
  // entity 2.
  linhas << QStringLiteral(
                "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO) "
                "VALUES ('01', '07', '01', 'ESCOLA MODELO', 'U7')")
         << QStringLiteral(
                "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) "
                "VALUES (1, 1, '01', '07', '01', 'N')")
         << QStringLiteral("UPDATE DESORC SET EMPRESA = 2 WHERE ORGAO = '08'");
  Geracao g(MunicipioDeTeste(linhas));
  g.soArquivos({104});
  EXPECT_FALSE(g.gera());
  // Organ 07 takes its unit's name and organ 08 is absent. The fixed last line, "AA","AA","00"
  // with the entity's name, carries "D" though ADM is 'I'.
  EXPECT_EQ(g.arquivo(QStringLiteral("UO")),
            Linhas({R"("104","123",202200,"01","02","01","GABINETE DO PREFEITO","I")",
                    R"("104","123",202200,"01","03","03","SECRETARIA DE OBRAS","I")",
                    R"("104","123",202200,"01","04","04","FUNDO MUNICIPAL DE SAUDE","I")",
                    R"("104","123",202200,"01","05","02","CAMARA DE VEREADORES","I")",
                    R"("104","123",202200,"01","06","90","PROCURADORIA GERAL","I")",
                    R"("104","123",202200,"01","07","90","ESCOLA MODELO","I")",
                    R"("104","123",202200,"01","99","99","RESERVA DE CONTINGENCIA","I")",
                    R"("104","123",202200,"AA","AA","00","PREFEITURA DE TESTE","D")"}));
  EXPECT_TRUE(g.erros().isEmpty());
}

TEST(BAS, PortaoDoGrupoPorResponsavelETipoDeEnvio) {
  struct Caso {
    Responsavel responsavel;
    TipoEnvio envio;
    const char *entidade;
    QStringList construidos;
  };
  // CA with O builds neither OR nor UO, UG with M for entity 3 builds only CB, and PR with O
  // builds all seven.
  const Caso casos[] = {
      {CA, O, "2", {"GE", "CB", "XC", "UG", "OD"}},
      {UG, M, "3", {"CB"}},
      {PR, O, "1", {"OR", "UO", "GE", "CB", "XC", "UG", "OD"}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.entidade);
    Geracao g(MunicipioDeTeste({}));
    g.escolhe(c.responsavel, QString::fromLatin1(c.entidade), c.envio);
    // Its result is ignored; only what gets listed is checked.
    g.gera();
    EXPECT_EQ(Siglas(g.lista()), c.construidos);
  }
}

}  // namespace

namespace {

// The demo municipality: the town hall's files of January 2022 are complete,
// with the faults left in the demo on purpose (two extra-budget accounts
// without court code).
TEST(BAS, MunicipioDeDemonstracao) {
  // No escolhe before this run: the defaults give the town hall's January, as the listed names
  // show.
  Geracao g({}, true);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.arquivo(QStringLiteral("OR")),
            Linhas({R"("103","123",202200,"01","01","PREFEITURA MUNICIPAL DE VILA SERENA DO NORTE","12345678000195",)"
                    R"("PRACA DA MATRIZ 100 CENTRO","12345000","01133331000","00000000000",)"
                    R"("PREFEITURA@VILASERENA.GOV.BR")"}));
  EXPECT_EQ(g.arquivo(QStringLiteral("UO")),
            Linhas({R"("104","123",202200,"01","02","01","GABINETE DO PREFEITO","D")",
                    R"("104","123",202200,"01","03","03","SECRETARIA MUNICIPAL DE ADMINISTRACAO","D")",
                    R"("104","123",202200,"01","04","03","SECRETARIA MUNICIPAL DE EDUCACAO","D")",
                    R"("104","123",202200,"01","99","99","RESERVA DE CONTINGENCIA","D")",
                    R"("104","123",202200,"AA","AA","00","PREFEITURA MUNICIPAL DE VILA SERENA DO NORTE","D")"}));
  EXPECT_EQ(g.arquivo(QStringLiteral("GE")),
            Linhas({R"("101","123",202200,1,"01","02","20481635998","E","L","001/2022",20220101,202201,)"
                    R"("HELENA DUARTE PRADO",20241231,"00",1)",
                    R"("101","123",202200,2,"01","03","31820477525","N","E","015/2022",20220103,202201,)"
                    R"("MARCOS VINICIUS TELES",0,"03",1)",
                    R"("101","123",202200,3,"01","04","42761509307","C","J","016/2022",20220110,202201,)"
                    R"("REGINA ALVES COSTA",0,"31",0)"}));
  EXPECT_EQ(
      g.arquivo(QStringLiteral("CB")),
      Linhas({R"("106","123",202200,"01","02","0001","012345","0000123456",202201,20220101,150000.00,1,"01","FPM")",
              R"("106","123",202200,"01","03","0001","012345","0000550012",202201,20220101,12000.00,2,"","")",
              R"("106","123",202200,"01","04","0104","000456","0000987650",202201,20220103,48250.75,1,"02",)"
              R"("FUNDEB 70%")"}));
  // Two accounts sharing court code 100070000 give two IRRF lines, and the unparametrised ones are
  // written 000000000.
  EXPECT_EQ(g.arquivo(QStringLiteral("XC")),
            Linhas({R"("107","123",202200,100070000,202201,"IRRF",18450.32)",
                    R"("107","123",202200,100070000,202201,"IRRF",2210.45)",
                    R"("107","123",202200,100060000,202201,"ISS",3120.00)",
                    R"("107","123",202200,000000000,202201,"CONSIGNACOES DIVERSAS",845.10)",
                    R"("107","123",202200,218810301,202201,"CONSIGNACAO ASSOCIACAO DOS SERVIDORES",512.00)",
                    R"("107","123",202200,218810401,202201,"PENSAO ALIMENTICIA",1280.00)",
                    R"("107","123",202200,000000000,202201,"EMPRESTIMOS CONSIGNADOS",9640.55)",
                    R"("107","123",202200,218819999,202201,"SINDICATO DOS SERVIDORES",410.00)"}));
  EXPECT_EQ(g.arquivo(QStringLiteral("UG")),
            Linhas({R"("108","123",202200,1,"01","02",20220101,202201,"GABINETE DO PREFEITO",20220101,"012/1993")",
                    R"("108","123",202200,2,"01","03",20220101,202201,"SECRETARIA MUNICIPAL DE ADMINISTRACAO",)"
                    R"(20220101,"013/1993")",
                    R"("108","123",202200,3,"01","04",20220101,202201,"SECRETARIA MUNICIPAL DE EDUCACAO",20220101,)"
                    R"("058/2005")"}));
  // The third OD line, of a February 2021 start, is listed with 20210201 and 202102.
  EXPECT_EQ(g.arquivo(QStringLiteral("OD")),
            Linhas({R"("109","123",202200,1,"01","02",20220101,"20481635998","E","L","001/2022",20220101,202201,)"
                    R"("HELENA DUARTE PRADO",20241231,"00")",
                    R"("109","123",202200,2,"01","03",20220103,"31820477525","N","E","015/2022",20220103,202201,)"
                    R"("MARCOS VINICIUS TELES",0,"03")",
                    R"("109","123",202200,3,"01","04",20210201,"53670214844","N","E","003/2021",20210201,202102,)"
                    R"("SERGIO LIMA BASTOS",0,"03")"}));
  EXPECT_EQ(g.erros(), (QStringList{QStringLiteral("8|BALCO: 218810199-CONSIGNAÇÕES DIVERSAS|A CONTA NÃO FOI "
                                                   "PARAMETRIZADA.|PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA "
                                                   "ORÇAMENTARIA|CAMPO VAZIO"),
                                    QStringLiteral("8|BALCO: 218810402-EMPRÉSTIMOS CONSIGNADOS|A CONTA NÃO FOI "
                                                   "PARAMETRIZADA.|PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA "
                                                   "ORÇAMENTARIA|CAMPO VAZIO")}));
  EXPECT_EQ(g.lista(), QStringList({"OR202201.BAS 1", "UO202201.BAS 1", "GE202201.BAS 1", "CB202201.BAS 1",
                                    "XC202201.BAS 0", "UG202201.BAS 1", "OD202201.BAS 1"}));
  // The last unit written has code 3.
  EXPECT_EQ(g.modulo().VarUG, QStringLiteral("3"));

  // The council's files of the same month hold the same faults.
  g.escolhe(CA, QStringLiteral("2"));
  // Same Geracao, now for the council.
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.erros().size(), 2);
  // The council's list has no OR or UO, as in the gate test.
  EXPECT_EQ(g.lista(),
            QStringList({"GE202201.BAS 1", "CB202201.BAS 1", "XC202201.BAS 0", "UG202201.BAS 1", "OD202201.BAS 1"}));
}

}  // namespace

// Every text field of the group holds a value at least as long as its width
// (accents and punctuation too): a width off by one, or a field cleaned the
// wrong way, changes a line. The bank account dated on the last day at 14:30
// is in the month; the one at midnight of the next day is not.
TEST(BAS, CamposNoLimiteDaLargura) {
  // The fixture is given whole, with its own CADCLI and TABEMPRESA rows, instead of going through
  // MunicipioDeTeste.
  Geracao g({
      QStringLiteral(
          "INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) VALUES ('2022', 'MUNICÍPIO DE SÃO JOÃO DA BOA"
          " VISTA DAS ÁGUAS CLARAS E DOS CAMPOS VERDES DO NORTE', 'Cidade', 'Prefeita', '0201')"),
      QStringLiteral(
          "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_TCE, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, EMAIL_"
          "EMPRESA, ADM) VALUES (1, 'PREFEITURA MUNICIPAL DE SÃO JOÃO DA BOA VISTA DAS ÁGUAS CLARAS E DOS CAMPO"
          "S VERD', 1, '01', '12345678000195123', 'AVENIDA GOVERNADOR JOSÉ DE ALENCAR ARARIPE JÚNIOR NÚMERO 150"
          "0 BLOCO C SALA 12 EDIFÍCIO PALÁCIO DOS TRABALHADORES E DAS ASSOCIAÇÕES COMUNITÁRIAS DO MUNICÍPIO XXX"
          "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX', 'JARDIM DAS ORQUÍDEAS E DOS IPÊS AMARELOS DA SERRA AZUL E"
          " VER', '123456789', '(11) 3333-1000 r 123', '(11) 3333-2000 r 456', 'secretaria.de.administracao@pre"
          "feitura-saojoao.sp.gov.br', 'I')"),
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'GABINETE')"),
      QStringLiteral(
          "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '03', 'SECRETARIA MUNICIPAL DE EDUCAÇÃO, CUL"
          "TURA, ESPORTE, LAZER, TURISMO E DESENVOLVIMENTO ECONÔMICO SUSTE')"),
      QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO) VALUES (1, 1, '01', '03')"),
      QStringLiteral(
          "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE, LEI_NUMERO, DT_LEI) VALUES ('01'"
          ", '02', '01', 'FUNDO MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE E DA ASSISTÊNCIA SOCIAL INTE"
          "GRADA DO MUNICÍ', 'U1', '0012', 123456, '1993-03-10')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N"
          "')"),
      QStringLiteral(
          "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, CARGO)"
          " VALUES (1, 'U1', '204.816.359-981', 'MARIA DA CONCEIÇÃO APARECIDA DOS SANTOS GONÇALVES DE ARAÚJOZ',"
          " '1', 'E', 'L', 'PORT123/22', '2022-01-15', '03')"),
      QStringLiteral(
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, RECUR,"
          " COD_RELACIONAMENTO_TCE, PODERCC, ORGAOCC) VALUES ('A1', 1, '001', '1234-567', '123456789012345', '"
          "2022-01-31 14:30:00', 1500.5, 'CC', '111110201', 'RECURSOS VINCULADOS DO FUNDO DE MANUTENÇÃO E DESEN"
          "VOLVIMENTO DA EDUCAÇÃO BÁSICA E DE VALORIZAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO COMPLEMENTAÇÃO DA UNIÃO"
          " CONVÊNIOS ESTADUAIS TRANSFERÊNCIAS FUNDO A FUNDO DA SAÚDE E ASSISTÊNCIA ROYALTIES DO PETRÓLEO E DEM"
          "AZZZZ', 123, '01', '02')"),
      QStringLiteral(
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, RECUR,"
          " COD_RELACIONAMENTO_TCE, PODERCC, ORGAOCC) VALUES ('A2', 1, '001', '1', '2', '2022-02-01 00:00:00', "
          "10, 'CC', '111110202', 'FEVEREIRO', 1, '01', '02')"),
      QStringLiteral(
          "INSERT INTO EXTRA VALUES (1, 7, '218899002', '218899002', 'CONSIGNAÇÕES DE EMPRÉSTIMOS BANCÁRIOS DOS"
          " SERVIDORES MUNICIPAIS ATIVOS E INATIVO', 10)"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (901, 1, 'S', 7)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (902, 1, 'S', 7)"),
  });
  // All seven basic files requested.
  g.soArquivos({101, 103, 104, 106, 107, 108, 109});
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.erros(), QStringList());
  // The 17-digit CGC keeps its first 14 digits; address and district join with a space and are cut
  // after "SERRA AZUL"; CEP '123456789' keeps 8 digits; "(11) 3333-1000 r 123" yields the digits
  // 1133331000123, cut to "11333310001"; the e-mail is upper-cased, its hyphen dropped and cut
  // after "SP.G".
  EXPECT_EQ(g.arquivo(103),
            Linhas({R"("103","123",202200,"01","01","PREFEITURA MUNICIPAL DE SAO JOAO DA BOA VISTA DAS AGUAS CLARAS E )"
                    R"(DOS CAMPOS VERD","12345678000195","AVENIDA GOVERNADOR JOSE DE ALENCAR ARARIPE JUNIOR NUMERO 150)"
                    R"(0 BLOCO C SALA 12 EDIFICIO PALACIO DOS TRABALHADORES E DAS ASSOCIACOES COMUNITARIAS DO MUNICIPI)"
                    R"(O XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX JARDIM DAS ORQUIDEAS E DOS IPES AMARELOS DA SERRA)"
                    R"( AZUL","12345678","11333310001","11333320004","SECRETARIA.DE.ADMINISTRACAO@PREFEITURASAOJOAO.SP)"
                    R"(.G")"}));
  // The 12-digit CPF keeps its first 11 digits; the name is cut at a width ending on a space,
  // which stays in the line; the 10-character NUMEXP is kept whole.
  EXPECT_EQ(g.arquivo(101),
            Linhas({R"("101","123",202200,12,"01","02","20481635998","E","L","PORT123/22",20220115,202201,"MARIA DA CO)"
                    R"(NCEICAO APARECIDA DOS SANTOS ",0,"03",1)"}));
  // Agency '1234-567' keeps its first six digits, "123456", the 15-digit account its first ten,
  // and relation 123 becomes "12"; RECUR loses only its accents.
  EXPECT_EQ(g.arquivo(106),
            Linhas({R"("106","123",202200,"01","02","0001","123456","1234567890",202201,20220131,1500.50,1,"12","RECUR)"
                    R"(SOS VINCULADOS DO FUNDO DE MANUTENCAO E DESENVOLVIMENTO DA EDUCACAO BASICA E DE VALORIZACAO DOS)"
                    R"( PROFISSIONAIS DA EDUCACAO COMPLEMENTACAO DA UNIAO CONVENIOS ESTADUAIS TRANSFERENCIAS FUNDO A F)"
                    R"(UNDO DA SAUDE E ASSISTENCIA ROYALTIES DO PETROLEO E DEMAZZZZ")"}));
  // The description is cut mid-word after "MUNICIP".
  EXPECT_EQ(g.arquivo(107),
            Linhas({R"("107","123",202200,218899002,202201,"CONSIGNACOES DE EMPRESTIMOS BANCARIOS DOS SERVIDORES MUNIC)"
                    R"(IP",10.00)"}));
  // Law 123456 of 1993 gives "123456/1993", cut to "123456/199"; the unit's name is cut after
  // "SOCIAL".
  EXPECT_EQ(g.arquivo(108),
            Linhas({R"("108","123",202200,12,"01","02",20220101,202201,"FUNDO MUNICIPAL DOS DIREITOS DA CRIANCA E DO A)"
                    R"(DOLESCENTE E DA ASSISTENCIA SOCIAL",20220101,"123456/199")"}));
  EXPECT_EQ(g.arquivo(109),
            Linhas({R"("109","123",202200,12,"01","02",20220115,"20481635998","E","L","PORT123/22",20220115,202201,"MA)"
                    R"(RIA DA CONCEICAO APARECIDA DOS SANTOS ",0,"03")"}));
  // Organ 02, reached only through its unit, is written with the unit's name rather than its
  // TABORGAO name; organ 03 loses its commas and is cut after "DESENVOLVIMENTO". The fixed line
  // takes CADCLI's CLNT1 name whole, not TABEMPRESA's.
  EXPECT_EQ(g.arquivo(104),
            Linhas({R"("104","123",202200,"01","02","04","FUNDO MUNICIPAL DOS DIREITOS DA CRIANCA E DO ADOLESCENTE E D)"
                    R"(A ASSISTENCIA SOCIAL","I")",
                    R"("104","123",202200,"01","03","03","SECRETARIA MUNICIPAL DE EDUCACAO CULTURA ESPORTE LAZER TURIS)"
                    R"(MO E DESENVOLVIMENTO","I")",
                    R"("104","123",202200,"AA","AA","00","MUNICIPIO DE SAO JOAO DA BOA VISTA DAS AGUAS CLARAS E DOS CA)"
                    R"(MPOS VERDES DO NORTE","D")"}));
}
