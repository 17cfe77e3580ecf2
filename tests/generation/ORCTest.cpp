// The budget files over small fixtures: each test holds its rows and the
// exact lines they give. The budget reference names the files like January.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// Builds the rows of a budget fixture: the same registry row and three entities as
// MunicipioDeTeste, followed by the test's own rows.
QStringList comBase(const QStringList &linhas) {
  QStringList todas{
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
                     "VALUES ('2022', 'PREFEITURA DE TESTE', 'Cidade Teste', 'Ana Prefeita', '0201')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', 3)"),
  };
  // QStringList's + keeps order, so the base rows always come first, and an empty linhas leaves
  // just these four rows, as in the empty-budget case.
  return todas + linhas;
}

// The town hall's budget run for the given files only.
void orcamento(Geracao &g, std::initializer_list<int> arquivos) {
  // Clearing the groups and then naming files with soArquivos limits the run to those file
  // numbers, so lista reports only them. The demo test instead picks the ORC group and gets all
  // six budget files.
  g.grupos({});
  g.soArquivos(arquivos);
  // PR with entity "1" runs for the town hall. Entity 2's rows are left out of files 201 to 205 in
  // these tests, but its dotations still add to file 200's total.
  g.escolhe(PR, QStringLiteral("1"), O, 0);
}

// Builds one DESORC dotation row. Each chained arg fills the lowest placeholders still left: %1
// ficha, %2 empresa, %3 to %8 the six codes, %9 esfera, then %10 and %11. %7 appears twice, so
// ACAO always repeats PROJATIV. fonro and dotac go in unquoted, so callers pass NULL or a quoted
// literal for the source, and a bare number for the amount, as "'1001000000'" and "300.5".
QString dotacao(int ficha, int empresa, const char *orgao, const char *funcao, const char *subfuncao,
                const char *programa, const char *projativ, const char *catec, int esfera, const char *fonro,
                const char *dotac) {
  return QStringLiteral(
             "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
             "ACAO, CATEC, ESFERA, FONINDUSO, FONRO, DOTAC) "
             "VALUES (%1, %2, '01', '%3', '%4', '%5', '%6', '%7', '%7', '%8', %9, 'A', %10, %11)")
      .arg(ficha)
      .arg(empresa)
      .arg(QString::fromLatin1(orgao), QString::fromLatin1(funcao), QString::fromLatin1(subfuncao),
           QString::fromLatin1(programa), QString::fromLatin1(projativ), QString::fromLatin1(catec))
      .arg(esfera)
      .arg(QString::fromLatin1(fonro), QString::fromLatin1(dotac));
}

// The solution text carried as the fourth pipe-separated field of each parameter error. It holds
// accented UTF-8, hence fromUtf8 wherever it is used.
const char *kSolucaoParametros = R"(INFORME NO MODULO "ORÇAMENTO"> PARÂMETROS> ORÇAMENTÁRIO)";

TEST(ORC, DadosDoOrcamento) {
  const QString solucao = QString::fromUtf8(kSolucaoParametros);
  // Each expected error is number|field|message|solution|value, the number being the field's
  // position in the file 200 line. In "200","123",202200,law,1000.00,10.00,1100.00,... the
  // percentage is sixth, the law date eighth and the publication date tenth. An empty percentage
  // reports its written value 0.00, and empty dates report CAMPO VAZIO.
  const QString semPercentual = QStringLiteral(
                                    "6|VALOR DO PERCENTUAL|VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO "
                                    "INFORMADO|%1|0.00")
                                    .arg(solucao);
  const QString semLei = QStringLiteral("8|DATA DA LEI|DATA DA LEI NÃO PREENCHIDA|%1|CAMPO VAZIO").arg(solucao);
  const QString semPublicacao =
      QStringLiteral("10|DATA DA PUBLICAÇÃO|DATA DA PUBLICAÇÃO NÃO PREENCHIDA|%1|CAMPO VAZIO").arg(solucao);
  // Every entity's dotations add up, whatever the run's entity.
  const QStringList dotacoes{dotacao(1601, 1, "02", "04", "122", "0001", "2001", "3.1.90.11.00", 10, "NULL", "600"),
                             dotacao(1602, 2, "01", "01", "031", "0002", "2002", "3.1.90.11.00", 10, "NULL", "400")};
  // One case: its name for the trace, the rows added to the base, the single file 200 line
  // expected, and the errors expected in order.
  struct Caso {
    const char *nome;
    QStringList linhas;
    const char *linha;
    QStringList erros;
  };
  // In the first case the total is the 600 and 400 dotations of both entities, 1000.00. Ten
  // percent gives 10.00, and 1000.00 + 100.00 = 1100.00. Law 12 dated 2021-12-20 is written
  // "00012/2021", and its date appears both eighth and ninth. With no rows at all the law is ten
  // zeros and every amount and date is zero.
  const Caso casos[] = {
      {"com percentual",
       dotacoes + QStringList{QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, PERCE) VALUES "
                                             "('12', '2021-12-20', '2021-12-28', 10)")},
       R"("200","123",202200,"00012/2021",1000.00,10.00,1100.00,20211220,20211220,20211228)",
       {}},
      // One row's parameters, the first by law number: its empty percentage
      // and publication are not taken from the other row. A law number of
      // ten characters leaves no room for its year.
      {"sem percentual",
       dotacoes + QStringList{QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, PERCE) VALUES "
                                             "('99', '2020-01-01', '2020-01-02', 5)"),
                              QStringLiteral("INSERT INTO PARAMORC (LEI, DTLEI, DTPUBLICACAO, PERCE) VALUES "
                                             "('1234567890', '2021-12-20', NULL, NULL)")},
       R"("200","123",202200,"1234567890",1000.00,0.00,1000.00,20211220,20211220,0)",
       {semPercentual, semPublicacao}},
      {"orcamento vazio",
       {},
       R"("200","123",202200,"0000000000",0.00,0.00,0.00,0,0,0)",
       {semPercentual, semLei, semPublicacao}},
  };
  for (const Caso &c : casos) {
    // Failures inside the loop are reported with the case name.
    SCOPED_TRACE(c.nome);
    // A fresh Geracao per case keeps one case's parameter rows out of the next.
    Geracao g(comBase(c.linhas));
    orcamento(g, {200});
    EXPECT_FALSE(g.gera());
    EXPECT_EQ(g.arquivo(200), Linhas({c.linha}));
    EXPECT_EQ(g.erros(), c.erros);
    // linhasDosErros holds one entry per error, each the line the fault is in. File 200 has one
    // line, so this is that line repeated erros.size() times, and it is empty in the first case.
    EXPECT_EQ(g.linhasDosErros(), QStringList(int(c.erros.size()), QString::fromLatin1(c.linha)));
    // The list entry is the file name, DO plus the reference 202201 and .ORC, then 1 when the file
    // has no errors and 0 when it has any.
    EXPECT_EQ(g.lista(),
              QStringList{c.erros.isEmpty() ? QStringLiteral("DO202201.ORC 1") : QStringLiteral("DO202201.ORC 0")});
  }
}

// The two IR rows with the same code, source, organ and unit make one line of 600.25 + 399.75 =
// 1000.00, and entity 2's 70 appears in no line.
TEST(ORC, ReceitasSomadasUmaVezComFonteComoGravada) {
  Geracao g(comBase({
      // Units sharing a court code, and one that is no number: neither
      // multiplies the sums nor fails the file.
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '02', '01', 'GABINETE', 'U1', '1')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '03', '01', 'OBRAS', 'U2', '1')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '04', '01', 'ESCOLA', 'U3', 'X9')"),
      QStringLiteral(
          "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2.04', 'Imposto de Renda Retido na Fonte – Trabalho: "
          "servidores ativos, inativos e pensionistas do Município, da Câmara e das autarquias')"),
      QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1.2.02', 'IPTU')"),
      QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.7.2.1.01.02.03.04.5', 'Cota-Parte do FPM')"),
      QStringLiteral("INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) VALUES "
                     "(1, '1.1.1.2.04', 'A', '1001000000', '02', '01', 600.25)"),
      QStringLiteral("INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) VALUES "
                     "(1, '1.1.1.2.04', 'A', '1001000000', '02', '01', 399.75)"),
      QStringLiteral("INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) VALUES "
                     "(1, '1.1.1.2.02', 'A', '2\"0,5ÇX00000', NULL, '01', 50)"),
      QStringLiteral("INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) VALUES "
                     "(1, '1.7.2.1.01.02.03.04.5', 'A', NULL, '02', '02', 12.5)"),
      QStringLiteral("INSERT INTO RECORC (EMPRESA, CODRE, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) VALUES "
                     "(2, '1.1.1.2.04', 'A', '1001000000', '01', '01', 70)"),
  }));
  orcamento(g, {201});
  EXPECT_FALSE(g.gera());
  // A NULL organ is written "00" and reported as error 4. The expected fields match cutting the
  // source to ten characters, splitting off the first, and dropping quotes and commas:
  // '2"0,5ÇX00000' gives "2" and '"0,5ÇX000', then "05ÇX000". The Ç is the single byte 0xC7, its
  // Latin-1 form.
  const char *semOrgao = "\"201\",\"123\",202200,\"00\",\"01\",\"111202000\",\"2\",\"05\xC7X000\",\"IPTU\",50.00";
  // The name is uppercased, with accents, dash, colon and commas removed. The dash leaves a double
  // space, and the field stops at 120 characters, on AUTARQ.
  const char *renda = R"("201","123",202200,"02","01","111204000","1","001000000",)"
                      R"("IMPOSTO DE RENDA RETIDO NA FONTE  TRABALHO SERVIDORES ATIVOS INATIVOS E PENSIONISTAS DO )"
                      R"(MUNICIPIO DA CAMARA E DAS AUTARQ",1000.00)";
  // A NULL source gives two empty fields and error 8. The code loses its dots,
  // 1.7.2.1.01.02.03.04.5 giving 172101020304500, and Cota-Parte loses its hyphen.
  const char *semFonte = R"("201","123",202200,"02","02","172101020304500","","","COTAPARTE DO FPM",12.50)";
  EXPECT_EQ(g.arquivo(201), Linhas({semOrgao, renda, semFonte}));
  EXPECT_EQ(g.erros(),
            QStringList({QStringLiteral("4|CÓDIGO DO ORGÃO|O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO|"
                                        "INFORME NO MENU RELACIONAMENTOS > ORGÃOS|CAMPO VAZIO"),
                         QStringLiteral("7|DESCRIÇÃO DA SUB-RUBRICA|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO "
                                        "(5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"IPTU\""),
                         QStringLiteral("8|ESPECIFICAÇÃO DA FONTE|O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER "
                                        "PARAMETRIZADO NA FICHA DO ORÇAMENTO DA RECEITA|ACESSE O MÓDULO NO ORÇAMENTO E "
                                        "VERIFIQUE A MESMA!|CAMPO VAZIO")}));
  // Each fault names its own record's line, the first one included.
  const QString linhaSemOrgao = QString::fromLatin1(semOrgao);
  // The first two errors, the missing organ and the short IPTU name, both belong to the IPTU line.
  // The third belongs to the line with no source.
  EXPECT_EQ(g.linhasDosErros(), QStringList({linhaSemOrgao, linhaSemOrgao, QString::fromLatin1(semFonte)}));
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("RE202201.ORC 0")});
}

// Files 202 to 205 for the town hall: dotations summed per organ and element, per project, and per
// project and element with its source, plus the programs in use.
TEST(ORC, DespesaPorElementoProjetoEPrograma) {
  // A project name longer than both of its fields, with accents.
  std::string nome = "Ação ", esperado = "ACAO ";
  // Fourteen repeats make the name 5 + 14 × 25 = 355 characters, longer than both the 120 and the
  // 255 character fields. esperado is the same text uppercased without accents.
  for (int i = 0; i < 14; ++i) {
    nome += "Manutenção da Secretaria ";
    esperado += "MANUTENCAO DA SECRETARIA ";
  }
  const std::string nome120 = esperado.substr(0, 120), nome255 = esperado.substr(0, 255);
  Geracao g(comBase({
      dotacao(1601, 1, "02", "04", "122", "0001", "2001", "3.1.90.11.00", 10, "'1001000000'", "700"),
      dotacao(1602, 1, "02", "04", "122", "0001", "2001", "3.3.90.30.00", 20, "'1001000000'", "300.5"),
      dotacao(1603, 1, "03", "12", "361", "0002", "1002", "4.4.90.52.00", 30, "NULL", "250"),
      dotacao(1604, 2, "01", "01", "031", "0003", "2003", "3.1.90.11.00", 10, "'1001000000'", "999"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME, INDICADOR) VALUES ('2001', '%1', NULL)")
          .arg(QString::fromStdString(nome)),
      QStringLiteral(
          "INSERT INTO TABPROJATIV (PROJATIV, NOME, INDICADOR) VALUES ('1002', 'Obra', 'Escolas construídas')"),
      QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.00', 'Vencimentos e Vantagens Fixas – "
                     "Pessoal Civil')"),
      QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.00', 'Material de Consumo')"),
      QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'Gestão Administrativa e Finanças')"),
      QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'Educação Básica')"),
      QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'Saúde para Todos')"),
      QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0004', 'Programa Sem Uso')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PROGRAMA) VALUES (1601, 1, 'N', '0001')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PROGRAMA) VALUES (1602, 1, 'N', '0001')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PROGRAMA) VALUES (1603, 1, 'N', '0002')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PROGRAMA) VALUES (1604, 2, 'N', '0003')"),
  }));
  // Entity 2's dotation 1604 of 999 appears in none of these files.
  orcamento(g, {202, 203, 204, 205});
  EXPECT_FALSE(g.gera());

  // An element with no TABCATEC row, 4.4.90.52.00, is written as 120 spaces, while names that are
  // present are written unpadded.
  const std::string brancos(120, ' ');
  EXPECT_EQ(g.arquivo(202),
            Linhas({R"("202","123",202200,"01","02","31901100","VENCIMENTOS E VANTAGENS FIXAS  PESSOAL CIVIL",700.00)",
                    R"("202","123",202200,"01","02","33903000","MATERIAL DE CONSUMO",300.50)",
                    (R"("202","123",202200,"01","03","44905200",")" + brancos + R"(",250.00)").c_str()}));
  // The project code splits into kind and number; its name fills two fields.
  EXPECT_EQ(g.arquivo(203),
            Linhas({(R"("203","123",202200,"01","02","04","122","0001","2","001","2001","F",")" + nome120 + R"(",")" +
                     nome255 + R"(",1000.50)")
                        .c_str(),
                    R"("203","123",202200,"01","03","12","361","0002","1","002","1002","S","OBRA","OBRA",250.00)"}));
  // Here project 2001's two elements stay separate, each with source 1001000000 split as "1" and
  // "001000000". In file 203 they add to 700 + 300.50 = 1000.50, and a NULL INDICADOR gives F
  // where 1002's gives S. 1603's NULL source gives two empty fields and the last error.
  EXPECT_EQ(
      g.arquivo(204),
      Linhas({R"("204","123",202200,"01","02","04","122","0001","2","001","2001","31901100","1","001000000",700.00)",
              R"("204","123",202200,"01","02","04","122","0001","2","001","2001","33903000","1","001000000",300.50)",
              R"("204","123",202200,"01","03","12","361","0002","1","002","1002","44905200","","",250.00)"}));
  // Only programs with a town-hall DESDIS row are listed. Entity 2's 0003 and the unused 0004 have
  // no line.
  EXPECT_EQ(g.arquivo(205), Linhas({R"("205","123",202200,"0001","GESTAO ADMINISTRATIVA E FINANCAS")",
                                    R"("205","123",202200,"0002","EDUCACAO BASICA")"}));

  const QString curto = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).");
  // Errors come in file order: 7 from file 202's blank element name, 13 and 14 from the short
  // project name Obra in file 203's two name fields, and 14 from the missing source in file 204.
  EXPECT_EQ(
      g.erros(),
      QStringList({QStringLiteral("7|DESCRIÇÃO DO ELEMENTO DE DESPESA|%1||CAMPO COM TAMANHO INVÁLIDO").arg(curto),
                   QStringLiteral("13|NOME DO PROJETO OU ATIVIDADE|%1||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: "
                                  "\"Obra\"")
                       .arg(curto),
                   QStringLiteral("14|DESCRIÇÃO DO PROJETO OU ATIVIDADE|%1||CAMPO COM TAMANHO INVÁLIDO. VALOR DO "
                                  "CAMPO: \"Obra\"")
                       .arg(curto),
                   QStringLiteral("14|ESPECIFICAÇÃO DA FONTE|O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER "
                                  "PARAMETRIZADO NA DESPESA DO ORÇAMENTO|INFORME UMA FONTE VÁLIDA NO MÓDULO "
                                  "ORÇAMENTO|CAMPO VAZIO")}));
  // Only the program file is free of errors, so only PG ends in 1.
  EXPECT_EQ(g.lista(), QStringList({"DE202201.ORC 0", "PA202201.ORC 0", "EP202201.ORC 0", "PG202201.ORC 1"}));
}

}  // namespace

namespace {

// The demo municipality's budget, with the fault left in the demo on purpose.
TEST(ORC, MunicipioDeDemonstracao) {
  // No rows are passed here, so every expected value comes from the demo data. The whole ORC group
  // is chosen, so all six budget files are made.
  Geracao g({}, true);
  g.grupos({GrupoTCE::ORC});
  g.escolhe(PR, QStringLiteral("1"), O, 0);
  EXPECT_FALSE(g.gera());
  // 20 percent of 7440000.50 is 1488000.10, giving 8928000.60. The empty publication date is
  // written 0 and is the run's only error.
  EXPECT_EQ(g.arquivo(200),
            Linhas({R"("200","123",202200,"2.145/2021",7440000.50,20.00,8928000.60,20211215,20211215,0)"}));
  EXPECT_EQ(
      g.arquivo(201),
      Linhas({R"("201","123",202200,"02","01","11120200000","1","001000000",)"
              R"("IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA",1850000.00)",
              R"("201","123",202200,"02","01","11130500000","1","001000000",)"
              R"("IMPOSTO SOBRE SERVICOS DE QUALQUER NATUREZA",960000.00)",
              R"("201","123",202200,"02","01","17210102000","1","001000000",)"
              R"("COTAPARTE DO FUNDO DE PARTICIPACAO DOS MUNICIPIOS",4200000.00)",
              R"("201","123",202200,"04","01","17240100000","1","101000000","TRANSFERENCIAS DO FUNDEB",2350000.00)"}));
  EXPECT_EQ(
      g.arquivo(202),
      Linhas({R"("202","123",202200,"01","02","31901100","VENCIMENTOS E VANTAGENS FIXAS  PESSOAL CIVIL",850000.00)",
              R"("202","123",202200,"01","02","33903000","MATERIAL DE CONSUMO",120000.00)",
              R"("202","123",202200,"01","03","31901100","VENCIMENTOS E VANTAGENS FIXAS  PESSOAL CIVIL",1200000.00)",
              R"("202","123",202200,"01","03","33903900","OUTROS SERVICOS DE TERCEIROS  PJ",340000.50)",
              R"("202","123",202200,"01","04","31901100","VENCIMENTOS E VANTAGENS FIXAS  PESSOAL CIVIL",2500000.00)",
              R"("202","123",202200,"01","04","44905200","EQUIPAMENTOS E MATERIAL PERMANENTE",780000.00)",
              R"("202","123",202200,"01","99","99999999","RESERVA DE CONTINGENCIA",150000.00)"}));
  // Each project total is the sum of its elements in file 204: 2001 is 850000 + 120000 =
  // 970000.00, and 2002 is 1200000 + 340000.50 = 1540000.50.
  EXPECT_EQ(g.arquivo(203),
            Linhas({R"("203","123",202200,"01","02","04","122","0001","2","001","2001","F",)"
                    R"("MANUTENCAO DO GABINETE DO PREFEITO","MANUTENCAO DO GABINETE DO PREFEITO",970000.00)",
                    R"("203","123",202200,"01","03","04","122","0001","2","002","2002","F",)"
                    R"("MANUTENCAO DA ADMINISTRACAO GERAL","MANUTENCAO DA ADMINISTRACAO GERAL",1540000.50)",
                    R"("203","123",202200,"01","04","12","361","0002","1","001","1001","F",)"
                    R"("CONSTRUCAO DE ESCOLAS","CONSTRUCAO DE ESCOLAS",780000.00)",
                    R"("203","123",202200,"01","04","12","361","0002","2","003","2003","F",)"
                    R"("MANUTENCAO DO ENSINO FUNDAMENTAL","MANUTENCAO DO ENSINO FUNDAMENTAL",2500000.00)",
                    R"("203","123",202200,"01","99","99","999","9999","9","999","9999","F",)"
                    R"("RESERVA DE CONTINGENCIA","RESERVA DE CONTINGENCIA",150000.00)"}));
  EXPECT_EQ(
      g.arquivo(204),
      Linhas(
          {R"("204","123",202200,"01","02","04","122","0001","2","001","2001","31901100","1","001000000",850000.00)",
           R"("204","123",202200,"01","02","04","122","0001","2","001","2001","33903000","1","001000000",120000.00)",
           R"("204","123",202200,"01","03","04","122","0001","2","002","2002","31901100","1","001000000",1200000.00)",
           R"("204","123",202200,"01","03","04","122","0001","2","002","2002","33903900","1","001000000",340000.50)",
           R"("204","123",202200,"01","04","12","361","0002","1","001","1001","44905200","1","101000000",780000.00)",
           R"("204","123",202200,"01","04","12","361","0002","2","003","2003","31901100","1","101000000",2500000.00)",
           R"("204","123",202200,"01","99","99","999","9999","9","999","9999","99999999","1","001000000",150000.00)"}));
  EXPECT_EQ(g.arquivo(205), Linhas({R"("205","123",202200,"0001","GESTAO ADMINISTRATIVA")",
                                    R"("205","123",202200,"0002","EDUCACAO DE QUALIDADE")"}));
  EXPECT_EQ(g.erros(),
            QStringList{QStringLiteral("10|DATA DA PUBLICAÇÃO|DATA DA PUBLICAÇÃO NÃO PREENCHIDA|%1|CAMPO VAZIO")
                            .arg(QString::fromUtf8(kSolucaoParametros))});
  // Only file 200 carries the error, so only DO ends in 0.
  EXPECT_EQ(g.lista(), QStringList({"DO202201.ORC 0", "RE202201.ORC 1", "DE202201.ORC 1", "PA202201.ORC 1",
                                    "EP202201.ORC 1", "PG202201.ORC 1"}));
}

}  // namespace
