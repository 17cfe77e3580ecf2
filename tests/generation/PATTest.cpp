// The asset files over one small register: a building with an address,
// incorporated the year before and depreciated, and a table without manager
// or address, bought and written off in February. Each test holds the exact
// lines the month gives.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/Esperado.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// An asset's CODIGO_SET_ATU_PAT picks a sector, the sector picks a destination, and the
// destination gives power, organ and unit. The building (100) reaches "01","02" and the manager of
// 0102001. The table (200) reaches "01","03" with no manager. PT_MOVBEM rows have no column list,
// so values follow the table's column order. Movement 7 is dated before the building's
// incorporation.
QStringList registro() {
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, VORDA_REC) VALUES ('2022', 'PREFEITURA DE TESTE', '0201')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      // Destination 1 is unit 0102001, which has a manager; 2 has none.
      QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
                     "VALUES (1, '01', '02', '001')"),
      QStringLiteral("INSERT INTO PT_CADPATD (CODIGO_DES, PODER_DES, ORGAO_DES, UNIDADE_DES) "
                     "VALUES (2, '01', '03', '001')"),
      QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (1, 1)"),
      QStringLiteral("INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET) VALUES (2, 2)"),
      QStringLiteral(
          "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NOMEACAO) "
          "VALUES (1, '0102001', '204.816.359-98', 'Helena Duarte Prado', '1', 'E', 'L', 'PORT. 12/2022-B')"),
      QStringLiteral("INSERT INTO CADRUA (CODIGO, DESCRICAO) VALUES (1, 'RUA A')"),
      QStringLiteral("INSERT INTO CADBAIRRO (CODIGO, DESCRICAO) VALUES (1, 'CENTRO')"),
      QStringLiteral(
          "INSERT INTO DESFOR (CODIF, NOME, CEPCI) VALUES (1, 'CARTÓRIO', 'Vila Nova de São Sebastião do Paraíso')"),
      QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_SET_ATU_PAT, DISCR_PAT, CODIGO_TIP_PAT, "
                     "DTLAN_PAT, NEMPG_PAT, VALRES_PAT, PERCENQTD_PAT, CODIGO_RUA_PAT, NUMERO_RUA_PAT, "
                     "CODIGO_BAIRRO_PAT, CIDADE_PAT, UF_PAT, LATITUDE_PAT, LONGITUDE_PAT, NREGIS_PAT, CODIGO_CAR_PAT, "
                     "AREATOT_PAT) VALUES (100, 1, 1, 'Prédio da Escola Municipal \"Dom Pedro II\" - anexo', 3, "
                     "'2021-12-10', 4567, 1000, 25, 1, '10', 1, 'CIDADE', 'XX', '-3.731945', '-38.526669', "
                     "'MAT-12345', 1, '1250,50 m²')"),
      QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_SET_ATU_PAT, DISCR_PAT, CODIGO_TIP_PAT, "
                     "DTLAN_PAT) VALUES (200, 1, 2, 'Mesa', 1, '2022-02-05')"),
      // The council's asset is never sent for the town hall.
      QStringLiteral("INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_SET_ATU_PAT, DISCR_PAT, CODIGO_TIP_PAT, "
                     "DTLAN_PAT) VALUES (300, 2, 1, 'Cadeira do plenário', 1, '2022-01-05')"),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (1, 100, '2021-12-10', 'A', 'N', 50000, 'Incorporação')"),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (2, 100, '2022-01-15', 'R', 'S', -500, 'Depreciação de janeiro')"),
      QStringLiteral(
          "INSERT INTO PT_MOVBEM VALUES (3, 100, '2022-02-20', 'R', 'N', 55000, 'Reavaliação anual do prédio')"),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (4, 100, '2022-02-28', 'R', 'S', -600, 'Depreciação de fevereiro')"),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (5, 200, '2022-02-05', 'A', NULL, 800, 'Compra')"),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (6, 200, '2022-02-25', 'B', NULL, 800, 'Lixo')"),
      QStringLiteral(
          "INSERT INTO PT_MOVBEM VALUES (7, 100, '2021-11-30', 'R', 'S', -100, 'Depreciação anterior ao tombamento')"),
      QStringLiteral("INSERT INTO PT_MOVBEM VALUES (8, 300, '2022-01-05', 'A', 'N', 90, 'Compra')"),
  };
}

// This is the same too-short text as the per-diem tests. The four-letter "Mesa" and "Lixo" fall
// under its five-character minimum.
const QString kMinimo = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).");

// The building: the manager of unit 0102001 (CPF reduced to digits, the
// appointment's digits) and, for its depreciation value, its incorporation
// and the movement before registration (50000 - 100).
const char *kPredio = R"("00000000000000000100")";
// The CPF '204.816.359-98' is reduced to its digits. The appointment 'PORT. 12/2022-B' keeps only
// "122022". INGRESSO "E" and VINCULO "L" sit between them.
const char *kGestor = R"("20481635998","E","L","122022")";
// With no manager, the same four fields become 11 blanks, two single blanks and 10 blanks.
const std::string kSemGestor = Brancos(11) + ",\" \",\" \"," + Brancos(10);

TEST(PAT, JaneiroLevaOsAnosAnteriores) {
  Geracao g(registro());
  g.escolhe(PR, QStringLiteral("1"), X, 1);
  // All five asset files are generated together, and each one's line count is checked in lista().
  g.soArquivos({980, 981, 982, 983, 984});
  EXPECT_FALSE(g.gera());

  // Traced: the description's double quotes become spaces and its hyphen drops. Street and number
  // join as "RUA A10". Latitude and longitude are cut to six characters. 'MAT-12345' loses its
  // hyphen. The supplier's city is cut to thirty characters, ending in "DO ". '1250,50 m²' becomes
  // "125050 M". Entity 2's chair, though incorporated in January, is absent.
  const std::string bp =
      std::string(R"("980","123",)") + kPredio +
      R"(,202112,20211210,"PREDIO DA ESCOLA MUNICIPAL  DOM PEDRO II   ANEXO",3,1,202200,"01","02",)" + kGestor +
      R"(,50000.00,1000.00,49900.00,"25","RUA A10 BA CENTRO CD/UF CIDADE/XX CEP ","CENTRO","-3.731","-38.52",)"
      R"("MAT12345","  ","VILA NOVA DE SAO SEBASTIAO DO ","125050 M")";
  EXPECT_EQ(g.arquivo(980), Linhas({bp.c_str()}));

  // The incorporation day 20211210 comes before its month 202112 here; file 980 has the reverse
  // order.
  const std::string bo = std::string(R"("981","123",)") + kPredio + R"(,20211210,202112,202200,"01","02",)" + kGestor;
  EXPECT_EQ(g.arquivo(981), Linhas({bo.c_str()}));

  // Both depreciations up to January, the one of the year before first.
  const std::string rbAnterior = std::string(R"("982","123",)") + kPredio + R"(,20211130,202111,202200,"01","02",)" +
                                 kGestor + R"(,1,-100.00,"DEPRECIACAO ANTERIOR AO TOMBAMENTO",1000.00,49900.00,"25")";
  const std::string rbJaneiro = std::string(R"("982","123",)") + kPredio + R"(,20220115,202201,202200,"01","02",)" +
                                kGestor + R"(,1,-500.00,"DEPRECIACAO DE JANEIRO",1000.00,49900.00,"25")";
  // Only the 'R' movements reach file 982. The 'A' incorporation stays out, and February's
  // revaluation waits for its month. The 1 after the manager fields marks these rows, against 2
  // for February's 'B' write-off.
  EXPECT_EQ(g.arquivo(982), Linhas({rbAnterior.c_str(), rbJaneiro.c_str()}));

  // NEMPG 4567 follows the incorporation day, and the incorporation month closes the line.
  EXPECT_EQ(g.arquivo(983), Linhas({R"("983","123","00000000000000000100",202200,"01","02",20211210,"4567",202112)"}));

  // File 984 takes the 'R' movements flagged 'S'. Here the day comes before the 1 and the month,
  // unlike in file 982.
  const std::string rpAnterior = std::string(R"("984","123",)") + kPredio + R"(,20211130,1,202111,202200,"01","02",)" +
                                 kGestor + R"(,-100.00,"DEPRECIACAO ANTERIOR AO TOMBAMENTO")";
  const std::string rpJaneiro = std::string(R"("984","123",)") + kPredio + R"(,20220115,1,202201,202200,"01","02",)" +
                                kGestor + R"(,-500.00,"DEPRECIACAO DE JANEIRO")";
  EXPECT_EQ(g.arquivo(984), Linhas({rpAnterior.c_str(), rpJaneiro.c_str()}));

  // No field in January's lines breaks a size rule, since both short descriptions belong to
  // February.
  EXPECT_TRUE(g.erros().isEmpty());
  EXPECT_EQ(g.lista(), QStringList({QStringLiteral("BP202201.PAT 1"), QStringLiteral("BO202201.PAT 1"),
                                    QStringLiteral("RB202201.PAT 1"), QStringLiteral("BN202201.PAT 1"),
                                    QStringLiteral("RP202201.PAT 1")}));
}

// The building already went out in January, so only its movements dated in February come back. The
// table, incorporated in February, appears whole.
TEST(PAT, FevereiroSoOsSeusMovimentos) {
  Geracao g(registro());
  g.escolhe(PR, QStringLiteral("1"), X, 2);
  g.soArquivos({980, 981, 982, 983, 984});
  EXPECT_FALSE(g.gera());

  // The table: no manager, no address; its value is its incorporation.
  const std::string mesa = R"("980","123","00000000000000000200",202202,20220205,"MESA",1,1,202200,"01","03",)" +
                           kSemGestor + R"(,800.00,0.00,800.00,"00"," BA  CD/UF / CEP ",)" + Brancos(150) + "," +
                           Brancos(6) + "," + Brancos(6) + "," + Brancos(20) + "," + Brancos(2) + "," + Brancos(30) +
                           "," + Brancos(10);
  // The table's value is its 800 incorporation, and the absent residual and percentage give 0.00
  // and "00". The missing address parts leave " BA  CD/UF / CEP ", then blank fields of 150, 6, 6,
  // 20, 2, 30 and 10 characters.
  EXPECT_EQ(g.arquivo(980), Linhas({mesa.c_str()}));

  const std::string bo = R"("981","123","00000000000000000200",20220205,202202,202200,"01","03",)" + kSemGestor;
  EXPECT_EQ(g.arquivo(981), Linhas({bo.c_str()}));

  // Revalued and depreciated in the month (two lines), and written off.
  const std::string reavaliacao = std::string(R"("982","123",)") + kPredio + R"(,20220220,202202,202200,"01","02",)" +
                                  kGestor + R"(,1,55000.00,"REAVALIACAO ANUAL DO PREDIO",1000.00,49900.00,"25")";
  // Revaluation 3 is flagged 'N', so it goes to file 982 but not to 984. Neither it nor the
  // depreciation changes the 1000.00 and 49900.00 that close the building's lines.
  const std::string depreciacao = std::string(R"("982","123",)") + kPredio + R"(,20220228,202202,202200,"01","02",)" +
                                  kGestor + R"(,1,-600.00,"DEPRECIACAO DE FEVEREIRO",1000.00,49900.00,"25")";
  // The write-off carries 2 after the manager fields, its 800 value and "LIXO". The table's
  // residual and percentage come out as 0.00 and "00".
  const std::string baixa = R"("982","123","00000000000000000200",20220225,202202,202200,"01","03",)" + kSemGestor +
                            R"(,2,800.00,"LIXO",0.00,800.00,"00")";
  // The table's write-off on the 25th follows the building's movement on the 28th, so lines are
  // grouped by asset before date.
  EXPECT_EQ(g.arquivo(982), Linhas({reavaliacao.c_str(), depreciacao.c_str(), baixa.c_str()}));

  // The table has no NEMPG, so that field is eight blanks.
  EXPECT_EQ(g.arquivo(983),
            Linhas({R"("983","123","00000000000000000200",202200,"01","03",20220205,"        ",202202)"}));

  const std::string rp = std::string(R"("984","123",)") + kPredio + R"(,20220228,1,202202,202200,"01","02",)" +
                         kGestor + R"(,-600.00,"DEPRECIACAO DE FEVEREIRO")";
  EXPECT_EQ(g.arquivo(984), Linhas({rp.c_str()}));

  // Positions 6 and 15 are the table's description in file 980 and the write-off reason in file
  // 982.
  EXPECT_EQ(g.erros(), QStringList({QStringLiteral("6|DESCRIÇÃO DO BEM|") + kMinimo +
                                        QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Mesa\""),
                                    QStringLiteral("15|DESCRIÇÃO DO MOTIVO DA REAVALIAÇÃO OU BAIXA DO BEM|") + kMinimo +
                                        QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Lixo\"")}));
  EXPECT_EQ(g.linhasDosErros(), QStringList({QString::fromStdString(mesa), QString::fromStdString(baixa)}));
  // BP and RB get 0 because their lines raised errors. The other three wrote clean lines.
  EXPECT_EQ(g.lista(), QStringList({QStringLiteral("BP202202.PAT 0"), QStringLiteral("BO202202.PAT 1"),
                                    QStringLiteral("RB202202.PAT 0"), QStringLiteral("BN202202.PAT 1"),
                                    QStringLiteral("RP202202.PAT 1")}));
}

TEST(PAT, MesSemMovimentoNaoDeixaArquivo) {
  Geracao g(registro());
  g.escolhe(PR, QStringLiteral("1"), E, 3);
  g.soArquivos({980, 981, 982, 983, 984});
  EXPECT_FALSE(g.gera());
  // No asset moves in March, so every file is counted 3 and none is written.
  EXPECT_EQ(g.lista(), QStringList({QStringLiteral("BP202203.PAT 3"), QStringLiteral("BO202203.PAT 3"),
                                    QStringLiteral("RB202203.PAT 3"), QStringLiteral("BN202203.PAT 3"),
                                    QStringLiteral("RP202203.PAT 3")}));
  EXPECT_FALSE(g.existe(980));
}

}  // namespace
