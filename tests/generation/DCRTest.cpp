// The revenue-receipt files over small fixtures of March 2022: each test
// holds its rows and the exact lines they give.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/ClientDataSet.h"
#include "tests/generation/Geracao.h"
#include "tests/support/LocaleTemporario.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// The town hall (entity 1, organ "01") with one budget revenue record, two
// extra-budget ones (an ordinary retention and a "3237" account), a bank
// and a cash account, and payers with CPF, CNPJ, no document, no name and
// a document of odd length.
QStringList comReceitas(const QStringList &linhas) {
  // Checks the receipt files of the DCR group line by line: budget receipts (401, listed as TR),
  // their annulments (402, AT), extra-budget receipts (403, TX) and extra-budget annulments (404,
  // AX). Each fixture test joins the shared rows of comReceitas with its own RECEIT rows from
  // receita. It then calls marco to pick March, the town hall and the wanted files, runs gera, and
  // compares arquivo, erros, linhasDosErros and lista with fixed text. One test swaps the 301
  // builder in modulo() to set the month total that 401's sum is compared with. The last test
  // reads the demo municipality's data instead of fixture rows.
  QStringList todas{
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
                     "VALUES ('2022', 'PREFEITURA DE TESTE', 'Cidade Teste', 'Ana Prefeita', '0201')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', 3)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, FONGRUPO, FONRO, ORGAOREC, UNIDADEREC) "
                     "VALUES (1601, 1, 'N', '1.1.1.2.04', '1', '1001234567', '02', '01')"),
      // The extra-budget records are accounts of EXTRA under their own number.
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, BALCO_TCE, ORGAOREC, UNIDADEREC) "
                     "VALUES (1602, 1, 'S', 1602, '218810104', '218810104', '02', '01')"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, BALCO_TCE, ORGAOREC, UNIDADEREC) "
                     "VALUES (1603, 1, 'S', 1603, '323710100', '323710100', '02', '01')"),
      // An extra-budget record that is no account, though it names one.
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, BALCO_TCE, ORGAOREC, UNIDADEREC) "
                     "VALUES (1604, 1, 'S', 1602, '218810108', '218810108', '02', '01')"),
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO, SALDO_INICIAL) VALUES (1, 1602, "
                     "'218810104', '218810104', 'IRRF', 0)"),
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO, SALDO_INICIAL) VALUES (1, 1603, "
                     "'323710100', '323710100', 'DUODÉCIMO', 0)"),
      // Another entity's account with the same number.
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO, SALDO_INICIAL) VALUES (2, 1602, "
                     "'218810104', '218810104', 'IRRF DA CÂMARA', 0)"),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, ORGAOCC) "
                     "VALUES ('1601', 1, '001', ' 1234-5 ', '12345-6', '111110201', '02')"),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, ORGAOCC) "
                     "VALUES ('1602', 1, '000', '0000', '0', '311110100', '02')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1601, 'Maria Souza', '123.456.789-09')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1602, 'Construtora Alfa Engenharia e Comércio de "
                     "Materiais de "
                     "Construção Ltda', '12.345.678/0001-95')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1603, 'José Sem Documento', NULL)"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1604, '   ', 'ISENTO')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1605, 'Fulano de Tal', '123')"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, CODIF) VALUES (1601, 1601)"),
  };
  // The shared rows come first, so a test's own RECEIT rows can point at the entities, records,
  // accounts and payers inserted above; todas + linhas builds a new list and leaves the argument
  // as it was.
  return todas + linhas;
}

// One receipt row of March 10th, received on the 11th.
QString receita(int ficha, int nlanc, const char *conta, const char *cheque, const char *codif, const char *varec,
                const char *histo = "Arrecadação do dia", const char *pkemp = "NULL",
                const char *dtlan = "2022-03-10") {
  // Builds one RECEIT insert with DTREC fixed at 2022-03-11. The two ints fill %1 (FICHA) and %2
  // (NLANC), and the nine strings then fill %3 to %9 in order: dtlan, histo, conta, cheque, codif,
  // pkemp, varec. dtlan, histo and conta are placed between quotes by the template, but cheque,
  // codif, pkemp and varec are pasted raw, so they must already be SQL literals such as "'0042'",
  // "NULL" or "-12.5". histo is read as UTF-8 for its accents, the rest as Latin-1.
  return QStringLiteral(
             "INSERT INTO RECEIT (FICHA, NLANC, DTLAN, DTREC, HISTO, CONTA, CHEQUE, CODIF, PKEMP, "
             "VAREC) VALUES (%1, %2, '%3', '2022-03-11', '%4', '%5', %6, %7, %8, %9)")
      .arg(ficha)
      .arg(nlanc)
      .arg(QString::fromLatin1(dtlan), QString::fromUtf8(histo), QString::fromLatin1(conta),
           QString::fromLatin1(cheque), QString::fromLatin1(codif), QString::fromLatin1(pkemp),
           QString::fromLatin1(varec));
}

// Passes an empty group list, limits the run to the given file numbers, and picks the town hall
// (PR), entity "1", the send type (monthly M unless given) and month 3. Every fixture test calls
// it before gera, and the totals test calls it again for each case, so each run starts from the
// same choices.
void marco(Geracao &g, std::initializer_list<int> arquivos, TipoEnvio envio = M) {
  g.grupos({});
  g.soArquivos(arquivos);
  g.escolhe(PR, QStringLiteral("1"), envio, 3);
}

// Each case is one RECEIT row of record 1601 into the bank account 1601 or the cash account 1602,
// paired with its single expected 401 line. Entry 101 also gets a second row, below, so rows that
// share an entry number make one line with the summed amount: 40.10 plus 60 gives 100.10.
TEST(DCR, FormaDePagamentoEContribuinteDoTalao) {
  struct Caso {
    // nlanc also appears as the ninth field of the expected line and, padded to 20 digits, as the
    // document field whenever no cheque number is read (101, 102, 104, 105, 107, 108).
    int nlanc;
    // In the expected lines, the next-to-last field is 2 for the bank account and 9 for the cash
    // account, and it becomes 1 whenever the cheque text holds a number: 103, 106 and 109. A
    // cheque of '12A' or '000' leaves 2 and the entry number. An 11-digit cheque is still read,
    // into the 20-digit field.
    const char *conta, *cheque, *codif, *varec, *histo;
    // After the history, the payer type is 2 before an 11-digit CPF and 1 before a 14-digit CNPJ.
    // Otherwise it is 7, with LANCMENTO and the entry number when the document is missing or has
    // no digits, or the document as typed (108's "123"). Names are upper-cased without accents,
    // cut to 60 characters, and a blank or missing payer becomes DIVERSOS CONTRIBUINTES.
    const char *linha;
  };
  // Fields 4 to 13 are the same but for the entry number, amount and
  // history; the payment part follows the account, the cheque and the payer.
  const Caso casos[] = {
      // Bank account, no cheque, payer with CPF; two rows of one entry.
      {101, "1601", "NULL", "1601", "60", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","101",20220310,202201,100.10,"ARRECADACAO DO DIA",)"
       R"("2","12345678909","MARIA SOUZA","0001","12345","0000123456","00000000000000000101",20220311,2,"2345")"},
      // Cash account: bank 9999, paid in cash; payer with CNPJ, long name.
      {102, "1602", "NULL", "1602", "200", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","102",20220310,202201,200.00,"ARRECADACAO DO DIA",)"
       R"("1","12345678000195","CONSTRUTORA ALFA ENGENHARIA E COMERCIO DE MATERIAIS DE CONST","9999","0000",)"
       R"("0000000000","00000000000000000102",20220311,9,"2345")"},
      // A cheque into the cash account: paid by cheque, bank stays 9999;
      // payer without document.
      {103, "1602", "'123456'", "1603", "30", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","103",20220310,202201,30.00,"ARRECADACAO DO DIA",)"
       R"("7","LANCMENTO 103","JOSE SEM DOCUMENTO","9999","0000","0000000000","00000000000001234560",20220311,1,)"
       R"("2345")"},
      // Not a cheque: a text with a letter, and zeros.
      {104, "1601", "'12A'", "1601", "4", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","104",20220310,202201,4.00,"ARRECADACAO DO DIA",)"
       R"("2","12345678909","MARIA SOUZA","0001","12345","0000123456","00000000000000000104",20220311,2,"2345")"},
      {105, "1601", "'000'", "1601", "5", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","105",20220310,202201,5.00,"ARRECADACAO DO DIA",)"
       R"("2","12345678909","MARIA SOUZA","0001","12345","0000123456","00000000000000000105",20220311,2,"2345")"},
      // A cheque typed with blanks and leading zeros keeps its zeros.
      {106, "1601", "' 0042 '", "1601", "6", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","106",20220310,202201,6.00,"ARRECADACAO DO DIA",)"
       R"("2","12345678909","MARIA SOUZA","0001","12345","0000123456","00000000000000000426",20220311,1,"2345")"},
      // A payer with a blank name and no digits in the document.
      {107, "1601", "NULL", "1604", "7", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","107",20220310,202201,7.00,"ARRECADACAO DO DIA",)"
       R"("7","LANCMENTO 107","DIVERSOS CONTRIBUINTES","0001","12345","0000123456","00000000000000000107",)"
       R"(20220311,2,"2345")"},
      // A document of neither 11 nor 14 digits; a history too short.
      {108, "1601", "NULL", "1605", "8", "IPTU",
       R"("401","123",202200,"01","02","111204000","1","001234567","108",20220310,202201,8.00,"IPTU","7","123",)"
       R"("FULANO DE TAL","0001","12345","0000123456","00000000000000000108",20220311,2,"2345")"},
      // A cheque beyond 32 bits, and no payer at all.
      {109, "1601", "'12345678901'", "NULL", "9", "Arrecadação do dia",
       R"("401","123",202200,"01","02","111204000","1","001234567","109",20220310,202201,9.00,"ARRECADACAO DO DIA",)"
       R"("7","LANCMENTO 109","DIVERSOS CONTRIBUINTES","0001","12345","0000123456","00000000123456789016",)"
       R"(20220311,1,"2345")"},
  };
  // Rows that must not reach 401: entry 150 is dated February 28 and 151 April 1, so only DTLAN
  // inside March counts, and 152 books into the extra-budget record 1602. Entry 101 gets its 40.10
  // row here, beside the 60 of its case.
  QStringList linhas{
      receita(1601, 101, "1601", "NULL", "1601", "40.10"),
      // Outside March, or extra-budget: not in this file.
      receita(1601, 150, "1601", "NULL", "1601", "1", "Arrecadação do dia", "NULL", "2022-02-28"),
      receita(1601, 151, "1601", "NULL", "1601", "1", "Arrecadação do dia", "NULL", "2022-04-01"),
      receita(1602, 152, "1601", "NULL", "1601", "1"),
  };
  // Cases are appended after the excluded rows; the expected file holds exactly one line per case,
  // in the order 101 to 109.
  for (const Caso &c : casos) linhas << receita(1601, c.nlanc, c.conta, c.cheque, c.codif, c.varec, c.histo);
  Geracao g(comReceitas(linhas));
  // Only file 401 is built, as a monthly send.
  marco(g, {401});
  // gera returns false here, and the log holds the one history error checked below.
  EXPECT_FALSE(g.gera());

  // Lines end in \r\n, so splitting on \n leaves a \r at the end of each line and one empty part
  // after the last line. That is why the count is the number of cases plus one, and each expected
  // line gets "\r" appended.
  const QList<QByteArray> gravadas = g.arquivo(401).split('\n');
  ASSERT_EQ(gravadas.size(), int(std::size(casos)) + 1);
  for (int i = 0; i < int(std::size(casos)); ++i) {
    // A failing comparison reports the entry number of its case.
    SCOPED_TRACE(casos[i].nlanc);
    EXPECT_EQ(gravadas[i], QByteArray(casos[i].linha) + "\r");
  }
  // Only case 108 is logged: its history IPTU has 4 characters against the minimum of 5 named in
  // the message. Its odd-length document and the blank name of 107 are sent without any error.
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral(
                           "11|HISTORICO DA RECEITA ORÇAMENTÁRIA|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO "
                           "(5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"IPTU\"")});
  // linhasDosErros pairs each logged error with the line it came from; casos[7] is case 108, the
  // one whose history is too short.
  EXPECT_EQ(g.linhasDosErros(), QStringList{QString::fromLatin1(casos[7].linha)});
}

// The two receipts of record 1601 add to 1,234,567.89 (1234000 plus 567.89). Each case sets the
// month total that the 301 builder reports and expects 401's sum to be compared with it.
TEST(DCR, TotalDosTaloesConferidoComOBalanceteDoMes) {
  Geracao g(comReceitas({
      receita(1601, 101, "1601", "NULL", "1601", "1234000"),
      receita(1601, 102, "1601", "NULL", "1602", "567.89"),
  }));
  // BR 301 of the run leaves its month total; here a stand-in does.
  double balancete = 0;
  // Replaces the 301 builder in the module's table. It writes only the month total and Gerou301,
  // the two members the demo test also reads after a real 301 run.
  g.modulo().Construtores[301] = [&balancete](TDM_GerarArquivos &m) {
    m.ValorCampo12Arq301 = balancete;
    m.Gerou301 = true;
  };
  // The difference is the 301 value minus the 401 sum, both in Brazilian format: for 1,250,000 it
  // is 1,250,000 − 1,234,567.89 = 15.432,11, and for 1,000.50 it comes out negative,
  // -1.233.567,39.
  const QString erro = QStringLiteral(
      "12|VALOR DA RECEITA|SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 12 DO REGISTRO 301.|----|"
      "VALOR REG. 401: \"1.234.567,89\" - VALOR REG. 301: \"%1\" = Diferença: \"%2\"");
  struct Caso {
    double balancete;
    QStringList erros;
  };
  // A total of 0 is still compared and gives the full sum as a negative difference; the last two
  // cases log nothing.
  const Caso casos[] = {
      {1250000, {erro.arg(QStringLiteral("1.250.000,00"), QStringLiteral("15.432,11"))}},
      {1000.5, {erro.arg(QStringLiteral("1.000,50"), QStringLiteral("-1.233.567,39"))}},
      {0, {erro.arg(QStringLiteral("0,00"), QStringLiteral("-1.234.567,89"))}},
      {1234567.89, {}},
      {1234567.891, {}},  // equal once both are in cents
  };
  // Runs every case with files 301 and 401. An error row here has an empty string in
  // linhasDosErros, and the listing marks TR202203.DCR with status 0 when the totals differ and 1
  // when they agree.
  const auto confere = [&] {
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.balancete);
      balancete = c.balancete;
      marco(g, {301, 401});
      EXPECT_FALSE(g.gera());
      EXPECT_EQ(g.erros(), c.erros);
      EXPECT_EQ(g.linhasDosErros(), QStringList(int(c.erros.size()), QString())) << "a file-level row";
      // The balance group lists its own files too.
      EXPECT_EQ(g.lista().filter(QStringLiteral(".DCR")),
                QStringList{c.erros.isEmpty() ? QStringLiteral("TR202203.DCR 1") : QStringLiteral("TR202203.DCR 0")});
    }
  };
  {
    // The cases run once under German and once under C locale settings. The expected text keeps
    // dots for thousands and a comma for decimals in both, so the message must not take its number
    // format from the process locale.
    LocaleTemporario alemao({"de_DE.UTF-8", "de_DE.utf8", "de_DE"}, QLocale(QLocale::German, QLocale::Germany));
    confere();
  }
  {
    LocaleTemporario c({"C"}, QLocale::c());
    // Same cases and the same expected text under the C locale.
    confere();
  }

  // Without BR 301 in the run there is nothing to compare with, whatever
  // an earlier run left.
  balancete = 1;
  marco(g, {401});
  EXPECT_FALSE(g.gera());
  EXPECT_TRUE(g.erros().isEmpty());
  // Only file 401 ran, so the listing holds just TR, with status 1.
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("TR202203.DCR 1")});
}

// All three extra-budget files and the budget annulment file come from one special (X) run of 402,
// 403 and 404. Negative budget rows go to 402, positive extra-budget rows to 403, and negative
// extra-budget rows to 404.
TEST(DCR, AnulacoesEReceitasExtraOrcamentarias) {
  Geracao g(comReceitas({
      // Budget annulment: two rows of one entry, sent as a positive amount.
      receita(1601, 110, "1601", "NULL", "1601", "-30", "Estorno de receita"),
      receita(1601, 110, "1601", "NULL", "1601", "-12.5", "Estorno de receita"),
      // Extra-budget receipts: a named payer without document, no payer,
      // the commitment's creditor before the receipt's supplier with a cheque
      // into cash, a CNPJ, a document of odd length.
      receita(1602, 201, "1601", "NULL", "1603", "55"),
      receita(1602, 202, "1601", "NULL", "NULL", "1"),
      receita(1602, 203, "1602", "'0042'", "1603", "2", "Arrecadação do dia", "1601"),
      receita(1602, 204, "1601", "NULL", "1602", "3"),
      receita(1602, 205, "1601", "NULL", "1605", "4", "Ret."),
      // A "3237" account: never a receipt of this file, but annulled in AX.
      receita(1603, 206, "1601", "NULL", "1601", "70"),
      // Extra-budget annulments: once each, though two entities have an
      // account numbered 1602; the one of the record that is no account is
      // left out.
      receita(1602, 207, "1601", "NULL", "1601", "-15", "Estorno de retenção"),
      receita(1603, 208, "1601", "NULL", "1601", "-5", "Estorno"),
      receita(1604, 209, "1601", "NULL", "1601", "-6", "Estorno de retenção"),
  }));
  // X as the send type, for the annulment and extra-budget files together.
  marco(g, {402, 403, 404}, X);
  EXPECT_FALSE(g.gera());
  // The rows -30 and -12.5 of entry 110 make one line of 42.50, with no sign.
  EXPECT_EQ(g.arquivo(402),
            Linhas({R"("402","123",202200,"02","01","111204000","1","001234567","110",20220310,20220311,202201,"T",)"
                    R"(42.50,"ESTORNO DE RECEITA","2345")"}));
  // Entry 205 keeps the raw document "123" with payer type 6. Its history "Ret." has 4 characters,
  // so this is the line the error points at.
  const char *curto =
      R"("403","123",202200,"01","02",100070000,"205",20220310,202201,4.00,"RET.","6","123","FULANO DE TAL","0001",)"
      R"("12345","0000123456","205",20220311,2)";
  // In 403, a payer without document gets type 6 and LANCAMENTO with the entry number, where 401
  // uses 7. Entry 203 carries the CPF creditor of commitment 1601 (PKEMP 1601 with CODIF 1601 in
  // DESPES) instead of its own supplier 1603. Its cheque 0042 into the cash account gives bank
  // 9999, payment 1 and 00426. Entry 206 of the 3237 account has no line.
  EXPECT_EQ(g.arquivo(403),
            Linhas({R"("403","123",202200,"01","02",100070000,"201",20220310,202201,55.00,"ARRECADACAO DO DIA","6",)"
                    R"("LANCAMENTO 201","JOSE SEM DOCUMENTO","0001","12345","0000123456","201",20220311,2)",
                    R"("403","123",202200,"01","02",100070000,"202",20220310,202201,1.00,"ARRECADACAO DO DIA","7",)"
                    R"("LANCAMENTO 202","DIVERSOS CONTRIBUINTES","0001","12345","0000123456","202",20220311,2)",
                    R"("403","123",202200,"01","02",100070000,"203",20220310,202201,2.00,"ARRECADACAO DO DIA","2",)"
                    R"("12345678909","MARIA SOUZA","9999","0000","0000000000","00426",20220311,1)",
                    R"("403","123",202200,"01","02",100070000,"204",20220310,202201,3.00,"ARRECADACAO DO DIA","1",)"
                    R"("12345678000195","CONSTRUTORA ALFA ENGENHARIA E COMERCIO DE MATERIAIS DE CONST","0001",)"
                    R"("12345","0000123456","204",20220311,2)",
                    curto}));
  // One line per annulment, without sign: 207 (-15) gives 15.00 once although entity 2 also has an
  // account 1602, and 208 (-5) of the 3237 account gives 5.00. Entry 209 of record 1604, which
  // EXTRA has no account for, gives nothing.
  EXPECT_EQ(g.arquivo(404),
            Linhas({R"("404","123",202200,"02","01",100070000,"207",20220310,20220311,202201,"T",15.00,)"
                    R"("ESTORNO DE RETENCAO")",
                    R"("404","123",202200,"02","01",199999999,"208",20220310,20220311,202201,"T",5.00,"ESTORNO")"}));
  // The only error is entry 205's short history, reported under the extra-budget label.
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral(
                           "11|HISTORICO DA RECEITA EXTRA-ORÇAMENTÁRIA|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO "
                           "MÍNIMO (5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Ret.\"")});
  // The error row is the 403 line of entry 205.
  EXPECT_EQ(g.linhasDosErros(), QStringList{QString::fromLatin1(curto)});
  // Annulments and extra-budget receipts put no amount on the cover letter.
  EXPECT_EQ(g.lista(), QStringList({"AT202203.DCR 1", "TX202203.DCR 0", "AX202203.DCR 1"}));
}

// Checks which receipt and budget files a run builds for each body, send type and month, with the
// ORC and DCR groups ticked. Only the two-letter prefixes of the listing are compared, in listing
// order.
TEST(DCR, PortaoDosGruposDeOrcamentoEDeReceitas) {
  struct Caso {
    Responsavel responsavel;
    TipoEnvio envio;
    const char *entidade;
    int mes;
    QStringList construidos;
  };
  // From the table: O builds only the budget files, X both groups, M the receipts (TR, TX), and E
  // the annulments (AT, AX). The council (CA, entity 2) never gets TR or AT and gets nothing with
  // O. The managing unit (UG) at month 3 with X gets only the four receipt files.
  const Caso casos[] = {
      {PR, O, "1", 0, {"DO", "RE", "DE", "PA", "EP", "PG"}},
      {PR, X, "1", 0, {"DO", "RE", "DE", "PA", "EP", "PG", "TR", "AT", "TX", "AX"}},
      {CA, O, "2", 0, {}},
      {UG, X, "3", 3, {"TR", "AT", "TX", "AX"}},
      {PR, M, "1", 3, {"TR", "TX"}},
      {CA, M, "2", 3, {"TX"}},
      {UG, A, "3", 3, {"TR", "TX"}},
      {PR, E, "1", 3, {"AT", "AX"}},
      {CA, E, "2", 3, {"AX"}},
  };
  // No rows of its own: the gate is checked on the shared fixture alone.
  Geracao g(comReceitas({}));
  g.grupos({GrupoTCE::ORC, GrupoTCE::DCR});
  for (const Caso &c : casos) {
    // The send type prints as its enum number, beside entity and month.
    SCOPED_TRACE(std::string(c.entidade) + " " + std::to_string(c.envio) + " " + std::to_string(c.mes));
    g.escolhe(c.responsavel, QString::fromLatin1(c.entidade), c.envio, c.mes);
    // The return value is ignored here: only the listing is compared.
    g.gera();
    QStringList listados;
    // The two-letter prefix names the file, whatever its month and status.
    for (const QString &l : g.lista()) listados << l.left(2);
    EXPECT_EQ(listados, c.construidos);
  }
}

}  // namespace

namespace {

// The demo municipality's receipts of March, with the fault left in the demo
// on purpose.
TEST(DCR, MunicipioDeDemonstracao) {
  // No rows of its own and the flag set, so the run reads the demo municipality's March data.
  Geracao g({}, true);
  g.grupos({GrupoTCE::DCR});
  // One special (X) send with only DCR ticked builds all four receipt files; the listing below
  // shows TR, AT, TX and AX.
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // The ISS line is the one error: its history has 3 characters against the minimum of 5. It is
  // also the one 401 line into bank 9999 with payment 1.
  const char *iss =
      R"("401","123",202200,"01","02","11130500000","1","001000000","1602",20220304,202201,3480.75,"ISS",)"
      R"("1","11222333000181","COMERCIAL BOA VISTA LTDA","9999","0000","0000000000",)"
      R"("00000000000000045128",20220304,1,"0000")";
  // The negative rows 1605 (-150.00) and 1803 (-1200.00) stay in 401 with their sign and appear
  // again in 402 as positive amounts. Entry 1806, whose record has no funding source, leaves both
  // source fields and the last field empty.
  EXPECT_EQ(
      g.arquivo(401),
      Linhas({R"("401","123",202200,"01","02","11120200000","1","001000000","1601",20220302,202201,1250.00,)"
              R"("ARRECADACAO DE IPTU COTA UNICA","2","52998224725","ANTONIO CARLOS RIBEIRO","0001","12345",)"
              R"("0000123456","00000000000000001601",20220302,2,"0000")",
              iss,
              R"("401","123",202200,"01","02","17210102000","1","001000000","1603",20220310,202201,185000.00,)"
              R"("COTAPARTE DO FPM 1 DECENDIO DE MARCO","7","LANCMENTO 1603","DIVERSOS CONTRIBUINTES","0001",)"
              R"("12345","0000123456","00000000000000001603",20220310,2,"0000")",
              R"("401","123",202200,"01","02","11120200000","1","001000000","1605",20220325,202201,-150.00,)"
              R"("ESTORNO DE IPTU PAGO EM DUPLICIDADE","2","52998224725","ANTONIO CARLOS RIBEIRO","0001",)"
              R"("12345","0000123456","00000000000000001605",20220325,2,"0000")",
              R"("401","123",202200,"01","02","11180111000","1","500000000","1802",20220310,202201,38900.50,)"
              R"("ARRECADACAO DE IPTU DE MARCO","7","LANCMENTO 1802","DIVERSOS CONTRIBUINTES","0001","12345",)"
              R"("0000123456","00000000000000001802",20220310,2,"0000")",
              R"("401","123",202200,"01","02","11180111000","1","500000000","1803",20220322,202201,-1200.00,)"
              R"("RESTITUICAO DE IPTU PAGO A MAIOR","7","LANCMENTO 1803","DIVERSOS CONTRIBUINTES","0001","12345",)"
              R"("0000123456","00000000000000001803",20220322,2,"0000")",
              R"("401","123",202200,"01","02","17180121000","1","500000000","1805",20220310,202201,176543.21,)"
              R"("COTAPARTE DO FPM DE MARCO","7","LANCMENTO 1805","DIVERSOS CONTRIBUINTES","0001","12345",)"
              R"("0000123456","00000000000000001805",20220310,2,"0000")",
              // A revenue record without funding source.
              R"("401","123",202200,"01","02","19109901000","","","1806",20220315,202201,850.00,)"
              R"("MULTA POR INFRACAO DE POSTURAS","7","LANCMENTO 1806","DIVERSOS CONTRIBUINTES","0001","12345",)"
              R"("0000123456","00000000000000001806",20220315,2,"")",
              R"("401","123",202200,"01","02","17210102000","1","500000000","2001",20220310,202201,125430.55,)"
              R"("COTAPARTE DO FPM  1 DECENDIO DE MARCO","7","LANCMENTO 2001","DIVERSOS CONTRIBUINTES","0001",)"
              R"("12345","0000123456","00000000000000002001",20220310,2,"0000")",
              R"("401","123",202200,"01","02","17220101000","1","500000000","2002",20220315,202201,48200.10,)"
              R"("COTAPARTE DO ICMS  2 SEMANA DE MARCO","7","LANCMENTO 2002","DIVERSOS CONTRIBUINTES","0001",)"
              R"("12345","0000123456","00000000000000002002",20220315,2,"0000")",
              R"("401","123",202200,"01","02","17210102000","1","500000000","2003",20220320,202201,10.00,)"
              R"("COTAPARTE DO FPM RECEBIDA EM ESPECIE","7","LANCMENTO 2003","DIVERSOS CONTRIBUINTES","0000",)"
              R"("0000","0000000000","00000000000000002003",20220320,2,"0000")",
              R"("401","123",202200,"01","04","17240100000","1","101000000","1604",20220320,202201,96500.40,)"
              R"("TRANSFERENCIA DO FUNDEB","7","LANCMENTO 1604","DIVERSOS CONTRIBUINTES","0104","0456",)"
              R"("0000987650","00000000000000001604",20220321,2,"0000")"}));
  EXPECT_EQ(g.arquivo(402),
            Linhas({R"("402","123",202200,"02","01","11120200000","1","001000000","1605",20220325,20220325,202201,)"
                    R"("T",150.00,"ESTORNO DE IPTU PAGO EM DUPLICIDADE","0000")",
                    R"("402","123",202200,"02","01","11180111000","1","500000000","1803",20220322,20220322,202201,)"
                    R"("T",1200.00,"RESTITUICAO DE IPTU PAGO A MAIOR","0000")"}));
  // Three extra-budget receipts; the ISS retention of 1607 is the one into bank 9999, with payment
  // 9.
  EXPECT_EQ(g.arquivo(403),
            Linhas({R"("403","123",202200,"01","02",100070000,"1606",20220305,202201,18450.32,)"
                    R"("RETENCAO DE IRRF SOBRE A FOLHA DE FEVEREIRO","2","52998224725","ANTONIO CARLOS RIBEIRO",)"
                    R"("0001","12345","0000123456","1606",20220305,2)",
                    R"("403","123",202200,"01","02",100070000,"1808",20220331,202201,2980.15,)"
                    R"("IRRF RETIDO NA FOLHA DE MARCO","7","LANCAMENTO 1808","DIVERSOS CONTRIBUINTES","0001","12345",)"
                    R"("0000123456","1808",20220331,2)",
                    R"("403","123",202200,"01","02",100060000,"1607",20220315,202201,640.00,)"
                    R"("RETENCAO DE ISS DE SERVICOS","6","LANCAMENTO 1607","OFICINA SAO JORGE","9999","0000",)"
                    R"("0000000000","1607",20220315,9)"}));
  // The single extra-budget annulment, 45.10, without sign.
  EXPECT_EQ(g.arquivo(404), Linhas({R"("404","123",202200,"02","01",100070000,"1608",20220328,20220328,202201,"T",)"
                                    R"(45.10,"ESTORNO DE RETENCAO DE IRRF")"}));
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral(
                           "11|HISTORICO DA RECEITA ORÇAMENTÁRIA|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO "
                           "(5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"ISS\"")});
  EXPECT_EQ(g.linhasDosErros(), QStringList{QString::fromLatin1(iss)});
  // TR is 0 because of the ISS error; the other three files are 1.
  EXPECT_EQ(g.lista(), QStringList({"TR202203.DCR 0", "AT202203.DCR 1", "TX202203.DCR 1", "AX202203.DCR 1"}));
  // Only the budget receipts carry their total to the cover letter.
  QStringList oficio;
  // Reads every cover-letter row as ARQUIVO|DESCRICAO|VALOR with two decimals.
  auto *o = g.modulo().cdsOficio;
  for (o->First(); !o->Eof(); o->Next())
    oficio << o->FieldByName(QStringLiteral("ARQUIVO"))->AsString() + QLatin1Char('|') +
                  o->FieldByName(QStringLiteral("DESCRICAO"))->AsString() + QLatin1Char('|') +
                  QString::number(o->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 'f', 2);
  // TR carries 674815.51, the sum of all twelve 401 amounts with the two negatives included: 1250
  // + 3480.75 + 185000 − 150 + 38900.50 − 1200 + 176543.21 + 850 + 125430.55 + 48200.10 + 10 +
  // 96500.40. The other three files carry 0.00.
  EXPECT_EQ(oficio, QStringList({"TR202203.DCR|TALÕES DE RECEITAS ORÇAMENTÁRIAS|674815.51",
                                 "AT202203.DCR|ANULAÇÕES DE TALÕES DE RECEITAS ORÇAMENTÁRIAS|0.00",
                                 "TX202203.DCR|TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS|0.00",
                                 "AX202203.DCR|ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS|0.00"}));

  // With the revenue balance in the same run the month's totals agree.
  g.grupos({GrupoTCE::BAL, GrupoTCE::DCR});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  g.gera();
  EXPECT_TRUE(g.modulo().Gerou301);
  // Field 12 of 301 equals the same 674815.51 that the cover letter shows for TR, so no VALOR DA
  // RECEITA error is logged.
  EXPECT_DOUBLE_EQ(g.modulo().ValorCampo12Arq301, 674815.51);
  EXPECT_TRUE(g.erros().filter(QStringLiteral("VALOR DA RECEITA")).isEmpty())
      << g.erros().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
