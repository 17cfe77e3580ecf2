/*
 * Table tests for ConverteConta and DescricaoExtraEspecial. Each case is a row of C strings that
 * is turned into QString, passed to the function and compared with the expected text. A failure
 * prints the case's inputs so the row can be found in the table.
 */
#include <gtest/gtest.h>

#include "generation/ContaTCE.h"
#include "tests/support/Printers.h"

namespace {

// One ConverteConta case: account, state, complement and expected result.
struct Conversao {
  const char *conta;
  const char *uf;
  const char *complemento;
  const char *esperado;
};

// One DescricaoExtraEspecial case: code, responsible body and expected text.
struct Descricao {
  const char *codigo;
  const char *responsavel;
  const char *esperado;  // null: the default description
};

}  // namespace

TEST(ConverteConta, PrefixesExactCodesAndTheRestUnchanged) {
  // Only state QZ converts. Prefix codes may take the complement: '321299999' with '2019' gives
  // '100002019', while '321100000' without one gives '10000'. '3237' gives '199999999' with or
  // without it. Exact codes map to fixed values and ignore the complement. Anything else comes
  // back as given, the empty account included.
  const Conversao casos[] = {
      {"321100000", "QZ", "", "10000"},
      {"321299999", "QZ", "2019", "100002019"},
      {"323799999", "QZ", "", "199999999"},
      {"3237", "QZ", "2019", "199999999"},
      {"113810800", "QZ", "", "100010000"},
      {"113810900", "QZ", "", "100020000"},
      {"218810111", "QZ", "", "100030000"},
      {"218810102", "QZ", "", "100040000"},
      {"113211300", "QZ", "", "100050000"},
      {"218810108", "QZ", "", "100060000"},
      {"218810104", "QZ", "2019", "100070000"},
      {"218920700", "QZ", "", "100080000"},
      {"111111111", "QZ", "", "111111111"},
      {"2188101040", "QZ", "", "2188101040"},  // exact, not a prefix
      {"321", "QZ", "", "321"},
      {"", "QZ", "", ""},
      // A fixed-width column's blanks do not hide a code.
      {"218810104   ", "QZ", "", "100070000"},
      {" 321100000", "QZ", "2020", "100002020"},
      // Other states are not converted.
      {"321100000", "SP", "", "321100000"},
      {"218810104", "", "", "218810104"},
  };
  // fromLatin1 is enough because every case is ASCII.
  for (const Conversao &c : casos) {
    const QString obtido =
        ConverteConta(QString::fromLatin1(c.conta), QString::fromLatin1(c.uf), QString::fromLatin1(c.complemento));
    EXPECT_EQ(obtido, QString::fromLatin1(c.esperado)) << c.conta << " " << c.uf << " " << c.complemento;
  }
}

TEST(DescricaoExtraEspecial, FixedTextsByResponsibleBodyWithExactCodesFirst) {
  // Codes starting with 1 carry PR's texts and codes starting with 2 carry CA's. 'PR - Prefeitura'
  // acts as 'PR'. Exact codes are checked before the '10002' rule, which appends whatever follows
  // the fifth digit: '100022019' gives 'Restos a Pagar 2019', and '10002' gives 'Restos a Pagar '
  // with nothing after it. UG, an empty body and codes of the other body all get the default.
  const Descricao casos[] = {
      {"199999999", "PR", "Repasse do Duodecimo da Camara"},
      {"100010000", "PR", "Salario Familia"},
      {"100020000", "PR", "Salario Maternidade"},  // not "Restos a Pagar 0000"
      {"100030000", "PR", "Contribuição Previdenciaria - Regime Proprio"},
      {"100040000", "PR", "Contribuicao Previdenciaria - INSS"},
      {"100050000", "PR", "PASEP"},
      {"100060000", "PR", "ISS"},
      {"100070000", "PR", "IRRF"},
      {"100080000", "PR", "ARO"},
      {"100022019", "PR", "Restos a Pagar 2019"},
      {"10002", "PR", "Restos a Pagar "},
      {"100090000", "PR", nullptr},
      {"200010000", "PR", nullptr},
      {"100010000", "PR - Prefeitura", "Salario Familia"},
      {"200010000", "CA", "Salario Familia"},
      {"200020000", "CA", "Salario Maternidade"},
      {"200030000", "CA", "Contribuição Previdenciaria - Regime Proprio"},
      {"200080000", "CA", "ARO"},
      {"200022020", "CA", "Restos a Pagar 2020"},
      {"199999999", "CA", nullptr},
      {"299999999", "CA", nullptr},
      {"100010000", "CA", nullptr},
      {"100022019", "CA", nullptr},
      {"100010000", "UG", nullptr},
      {"199999999", "UG", nullptr},
      {"100022019", "UG - Unidades Gestoras", nullptr},
      {"100010000", "", nullptr},
  };
  // The default that every case with a null expected text must return.
  const QString padrao = QStringLiteral("CONTA DO CADASTRO");
  // The expected side is read as UTF-8 because of its accented texts; a null esperado stands for
  // padrao.
  for (const Descricao &c : casos)
    EXPECT_EQ(DescricaoExtraEspecial(QString::fromLatin1(c.codigo), padrao, QString::fromLatin1(c.responsavel)),
              c.esperado ? QString::fromUtf8(c.esperado) : padrao)
        << c.codigo << " " << c.responsavel;
}
