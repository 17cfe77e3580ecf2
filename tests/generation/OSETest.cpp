// The public-works files over the module's works registry: each test holds
// the works and commitments it reads and the exact lines they give.
#include <gtest/gtest.h>

#include "tests/generation/Geracao.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// The expected form of an empty text field: n spaces inside quotes, as raw bytes, so the file can
// be compared byte for byte.
QByteArray Brancos(int n) { return '"' + QByteArray(n, ' ') + '"'; }

// Shared rows for the OSE tests: a registry row, the town hall and council, three works and five
// commitments.
QStringList Obras() {
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2022', 'PREFEITURA DE TESTE')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      // A complete work with an accented engineer's name filling its field; one
      // with almost nothing typed and a two-character organ; one reported in
      // April.
      QStringLiteral(
          "INSERT INTO KORVI_OBRA (CODIGO_OBR, ORGAO_OBR, UNI_ORCAMENTARIA_OBR, DATA_INI_OBR, TIPO_OBR, DESCRICAO_OBR, "
          "TIPO_EXEC_OBR, DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR, "
          "CPF_ENGENHEIRO_OBR, DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR, REG_EMP_OBR, "
          "FONE_EMP_OBR, ENDERECO_EMP_OBR, CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR, DATA_PRESTACAO_OBR) VALUES (1901, "
          "'0203', 1, '2022-01-10', 'O', 'Construção da creche municipal', 'I', '2022-12-20', 250000, 'ART-2022/0001', "
          "'CREA-SP 123456', 'Conceição Engenheira da Silva Cavalcanti', '12345678901', '2022-01-05', "
          "'12.345.678/0001-95', 'Construtora Serena Ltda', 'CREA 998877', '1133335555', 'Rua das Obras, 99', "
          "'12345000', 'Vila Serena', 'SP', '2022-03-31')"),
      QStringLiteral(
          "INSERT INTO KORVI_OBRA (CODIGO_OBR, ORGAO_OBR, TIPO_OBR, NOME_EMP_ENGENHEIRO_OBR, DATA_PRESTACAO_OBR) "
          "VALUES (1902, '02', 'S', 'ABC', '2022-03-01')"),
      QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, ORGAO_OBR, DATA_INI_OBR, TIPO_OBR, NOME_ENGENHEIRO_OBR, "
                     "CPF_ENGENHEIRO_OBR, DATA_PRESTACAO_OBR) "
                     "VALUES (1903, '0105', '2021-06-01', 'S', 'Rita Souza', '98765432100', '2022-04-01')"),
      // Commitments of the works: in March (one late on its last day), in
      // April, and one of no work.
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODOBRA) VALUES (11, 1, 123456789, '2022-03-15', 1901)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODOBRA) VALUES (12, 1, 77, '2022-03-02', 1901)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODOBRA) VALUES (13, 1, 78, '2022-04-01', 1901)"),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODOBRA) VALUES (14, 1, 90, '2022-03-31 14:30:00', 1903)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CODOBRA) VALUES (15, 1, 91, '2022-03-31', NULL)"),
  };
}

TEST(OSE, ObrasDoMesDeQualquerEntidade) {
  // The council is chosen: works carry no entity and all are sent.
  Geracao g(Obras());
  // Only file 901 is made. The list names it OS202203, and work 1903, reported on 2022-04-01, has
  // no line.
  g.soArquivos({901});
  g.escolhe(CA, QStringLiteral("2"), X, 3);
  EXPECT_FALSE(g.gera());
  // Every line ends with six blank fields of 20, 20, 12, 80, 8 and 12 spaces, then CRLF.
  const QByteArray vazios = "," + Brancos(20) + "," + Brancos(20) + "," + Brancos(12) + "," + Brancos(80) + "," +
                            Brancos(8) + "," + Brancos(12) + "\r\n";
  // Work 1902 shows the empty cases: no start date gives 0, organ '02' splits into "02" and "00",
  // and a NULL description gives 510 spaces. Work 1901's text is uppercased without accents and
  // loses hyphens and commas but keeps slashes and dots, so ART-2022/0001 becomes ART2022/0001 and
  // 12.345.678/0001-95 becomes 12.345.678/000195.
  EXPECT_EQ(g.arquivo(901),
            QByteArray(R"("901","123",0,"S","1902",202200,"02","00",)") + Brancos(510) + "," + Brancos(9) +
                R"(," ",0,0.00,)" + Brancos(25) + "," + Brancos(15) + "," + Brancos(40) + "," + Brancos(11) + ",0," +
                Brancos(25) + R"(,"ABC",)" + Brancos(25) + "," + Brancos(11) + "," + Brancos(255) + "," + Brancos(8) +
                "," + Brancos(30) + "," + Brancos(2) + vazios +
                R"("901","123",20220110,"O","1901",202200,"02","03","CONSTRUCAO DA CRECHE MUNICIPAL",)" + Brancos(9) +
                R"(,"I",20221220,250000.00,"ART2022/0001","CREASP 123456","CONCEICAO ENGENHEIRA DA SILVA CAVALCANTI",)"
                R"("12345678901",20220105,"12.345.678/000195","CONSTRUTORA SERENA LTDA","CREA 998877","1133335555",)"
                R"("RUA DAS OBRAS 99","12345000","VILA SERENA","SP")" +
                vazios);
  // From the name of the engineer on, the layout numbers the field one less.
  const QString curto = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).||");
  // Each error here is number|field|message||value text, with the solution field empty.
  const QString vazio = QStringLiteral("CAMPO COM TAMANHO INVÁLIDO");
  EXPECT_EQ(g.erros(),
            QStringList({QStringLiteral("9|DESCRIÇÃO DA OBRA OU SERVIÇO DE ENGENHARIA|") + curto + vazio,
                         QStringLiteral("15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA|") + curto + vazio,
                         QStringLiteral("19|NOME DA EMPRESA DE ENGENHARIA|") + curto + vazio +
                             QStringLiteral(". VALOR DO CAMPO: \"ABC\""),
                         QStringLiteral("22|ENDEREÇO DA EMPRESA DE ENGENHARIA|") + curto + vazio,
                         QStringLiteral("24|NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA|") + curto + vazio}));
  // The fifth error, the city name, is reported on work 1902's line.
  EXPECT_TRUE(g.linhasDosErros().value(4).startsWith(QStringLiteral("\"901\",\"123\",0,\"S\",\"1902\"")));
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("OS202203.OSE 0")});
}

// File 902 has a line for each commitment of a work dated in March. Commitment 14, dated
// 2022-03-31 14:30, is still in, while 13, dated in April, and 15, with no work, are not.
TEST(OSE, MedicoesUmaLinhaPorEmpenhoDoMes) {
  Geracao g(Obras());
  g.soArquivos({902});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // The measurement fields are empty: no amount, no date.
  const QByteArray medicao =
      "," + Brancos(2) + ",0.00,0," + Brancos(11) + "," + Brancos(40) + "," + Brancos(11) + "," + Brancos(40) + ",A,";
  // Each line takes its organ, start date, type and code from the commitment's work. Commitment
  // number 123456789 is written as its first eight digits, 12345678, and each line ends with the
  // month 202203.
  EXPECT_EQ(g.arquivo(902),
            QByteArray(R"("902","123",202200,"01","05",20220331,"90",20210601,"S","1903")") + medicao +
                R"("98765432100","RITA SOUZA",)" + Brancos(20) + R"(,"202203")" + "\r\n" +
                R"("902","123",202200,"02","03",20220302,"77",20220110,"O","1901")" + medicao +
                R"("12345678901","CONCEICAO ENGENHEIRA DA SILVA CAVALCANTI",)" + Brancos(20) + R"(,"202203")" + "\r\n" +
                R"("902","123",202200,"02","03",20220315,"12345678",20220110,"O","1901")" + medicao +
                R"("12345678901","CONCEICAO ENGENHEIRA DA SILVA CAVALCANTI",)" + Brancos(20) + R"(,"202203")" + "\r\n");
  EXPECT_TRUE(g.erros().isEmpty());
  // With no errors, the measurement file's list entry ends in 1.
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("MO202203.OSE 1")});
}

// Inserting a work with code 0 or NULL lets the database number it, 1 and then 2 in insertion
// order, while an explicit 1950 is kept as given. LIST joins each code and type with spaces.
TEST(OSE, CodigoDaObraNovaDadoPeloBanco) {
  DbFixture fx({QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, TIPO_OBR) VALUES (0, 'O')"),
                QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, TIPO_OBR) VALUES (NULL, 'S')"),
                QStringLiteral("INSERT INTO KORVI_OBRA (CODIGO_OBR, TIPO_OBR) VALUES (1950, 'S')")});
  EXPECT_EQ(fx.scalar(QStringLiteral("SELECT LIST(CODIGO_OBR || TIPO_OBR, ' ') FROM "
                                     "(SELECT CODIGO_OBR, TIPO_OBR FROM KORVI_OBRA ORDER BY CODIGO_OBR)"))
                .toString(),
            QStringLiteral("1O 2S 1950S"));
}

}  // namespace
