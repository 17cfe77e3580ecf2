// The basic-data files' layouts pinned field by field, over the NULL and the
// long texts of every builder's row (the long values at the limit of each
// field are in BASTest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// The town hall with one budget unit and one managing unit with its
// manager, a bank account and an extra-budget account of January. A name
// that may not be NULL is a blank in the first run.
QStringList fixture(const Texto &t) {
  const QString nome = t.longo() ? t(80) : QStringLiteral("' '");
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) VALUES ('2022', %1, 'C', 'P', '0201')")
          .arg(t(80)),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_TCE, CGC, ENDERECO, BAIRRO, CEP, FONE, FAX, "
                     "EMAIL_EMPRESA, ADM) VALUES (1, %1, 1, 1, %2, %3, %4, %5, %6, %6, %7, %8)")
          .arg(nome, t.ou("'12345678/0001-9512'"), t(255), t(60), t(9), t.ou("'(11)3333-1000 r1234'"), t(80), t(1)),
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', %1)").arg(t(100)),
      QStringLiteral("INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO) VALUES (1, 1, '01', '02')"),
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '02', '01', %1, 'U1', '0012')")
          .arg(t(100)),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
      QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO, INGRESSO, VINCULO, NUMEXP, DT_INICIO, "
                     "CARGO) VALUES (1, 'U1', %1, %2, '1', %3, %4, %5, '2022-01-15', %6)")
          .arg(t(18), t(60), t(1), t(1), t(10), t(2)),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, DTLAN, SALDOINICIAL, TIPO, BALCO, "
                     "RECUR, COD_RELACIONAMENTO_TCE, PODERCC, ORGAOCC) VALUES ('A1', 1, '001', %1, %2, "
                     "'2022-01-10', 100, 'CC', '111110201', %3, 1, '01', '02')")
          .arg(t(8), t(15), t(255)),
      QStringLiteral("INSERT INTO EXTRA VALUES (1, 7, '218899002', '218899002', %1, 10)").arg(t(80)),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (901, 1, 'S', 7)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (902, 1, 'S', 7)"),
  };
}

// The entity's document, telephone and fax: digits in the long run.
std::vector<std::string> Or103(const char *cnpj, const char *fone) {
  return {std::string(R"("103","123",202200,"01","01",{80},)") + cnpj + ",{255},{8}," + fone + "," + fone + ",{50}"};
}

// The budget unit, then the municipality; the administration kind is "D"
// when the entity has none.
std::vector<std::string> Uo104(const char *adm) {
  return {std::string(R"("104","123",202200,"01","02","90",{80},)") + adm,
          R"("104","123",202200,"AA","AA","00",{80},"D")"};
}

TEST(BASLarguras, CadaCampoNaSuaLargura) {
  ConfereLarguras(
      fixture,
      {
          {101, {R"("101","123",202200,12,"01","02",{d11},{1},{1},{10},20220115,202201,{40},0,{c2},1)"}},
          {103, Or103("{14}", R"("00000000000")"), Or103(R"("12345678000195")", R"("11333310001")")},
          {104, Uo104(R"("D")"), Uo104("{1}")},
          {106, {R"("106","123",202200,"01","02","0001","000000",{c10},202201,20220110,100.00,1,"01",{255})"}},
          {107, {R"("107","123",202200,218899002,202201,{60},10.00)"}},
          {108, {R"("108","123",202200,12,"01","02",20220101,202201,{80},20220101,"000/0000")"}},
          {109, {R"("109","123",202200,12,"01","02",20220115,{d11},{1},{1},{10},20220115,202201,{40},0,{c2})"}},
      });
}

}  // namespace
