// The revenue-receipt files' layouts pinned field by field.
#include <gtest/gtest.h>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// A budget revenue and an extra-budget one of the town hall, each with one
// receipt and one reversal in March, into one bank account; in the long
// run the receipts name a payer.
QStringList fixture(const Texto &t) {
  const auto receita = [&t](int nlanc, int ficha, const char *valor) {
    return QStringLiteral(
               "INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, CHEQUE, CODIF, VAREC) "
               "VALUES (%1, %2, 'C1', '2022-03-10', '2022-03-11', %3, %4, %5, %6)")
        .arg(nlanc)
        .arg(ficha)
        .arg(t(400), t(20), t.ou("1"), QString::fromLatin1(valor));
  };
  return ComPrefeitura({
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, FONGRUPO, FONRO, ORGAOREC, UNIDADEREC) "
                     "VALUES (301, 1, 'N', '1112.04.31.01.02.03', '1', '1001', %1, %2)")
          .arg(t(3), t(3)),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, BALCO_TCE, ORGAOREC, UNIDADEREC) "
                     "VALUES (302, 1, 'S', 302, '218810104', '218810104', %1, %2)")
          .arg(t(3), t(3)),
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO, SALDO_INICIAL) "
                     "VALUES (1, 302, '218810104', '218810104', 'IRRF', 0)"),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, ORGAOCC) "
                     "VALUES ('C1', 1, %1, %2, %3, '111110201', %4)")
          .arg(t(3), t(8), t(15), t(3)),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, %1, %2)")
          .arg(t(100), t.ou("'123456789012345678901234567890'")),
      receita(57, 301, "2500.5"),
      receita(58, 301, "-20"),
      receita(59, 302, "30"),
      receita(60, 302, "-3"),
  });
}

// Organ and unit (from the account); a budget revenue's code and source.
#define INICIO(codigo) "\"" codigo "\",\"123\",202200,\"01\",{c2},"
// A reversal's organ and unit come from its revenue record.
#define ESTORNO(codigo) "\"" codigo "\",\"123\",202200,{c2},{c2},"
#define RECEITA "\"111204310102030\",\"1\",\"001\","

TEST(DCRLarguras, CadaCampoNaSuaLargura) {
  // No payer: the generic one, and the entry number as the document. A
  // payer with a document of 30 digits: neither a CPF nor a CNPJ.
  ConfereLarguras(
      fixture,
      {
          {401,
           {INICIO("401") RECEITA R"("57",20220310,202201,2500.50,{255},"7","LANCMENTO 57","DIVERSOS CONTRIBUINTES",)"
                                  R"("0000",{6},{c10},"00000000000000000057",20220311,2,"")",
            INICIO("401") RECEITA R"("58",20220310,202201,-20.00,{255},"7","LANCMENTO 58","DIVERSOS CONTRIBUINTES",)"
                                  R"("0000",{6},{c10},"00000000000000000058",20220311,2,"")"},
           {INICIO("401") RECEITA
            R"("57",20220310,202201,2500.50,{255},"7","1234567890123456789012345",{60},"0CON",{6},{c10},)"
            R"("00000000000000000057",20220311,2,"")",
            INICIO("401") RECEITA
            R"("58",20220310,202201,-20.00,{255},"7","1234567890123456789012345",{60},"0CON",{6},{c10},)"
            R"("00000000000000000058",20220311,2,"")"}},
          {402, {ESTORNO("402") RECEITA R"("58",20220310,20220311,202201,"T",20.00,{255},"")"}},
          {403,
           {INICIO("403") R"(100070000,"59",20220310,202201,30.00,{255},"7","LANCAMENTO 59","DIVERSOS CONTRIBUINTES",)"
                          R"("0000",{6},{c10},"59",20220311,2)"},
           {INICIO(
               "403") R"(100070000,"59",20220310,202201,30.00,{255},"6","1234567890123456789012345",{60},"0CON",{6},{c10},)"
                      R"("59",20220311,2)"}},
          {404, {ESTORNO("404") R"(100070000,"60",20220310,20220311,202201,"T",3.00,{255})"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

#undef INICIO
#undef ESTORNO
#undef RECEITA

}  // namespace
