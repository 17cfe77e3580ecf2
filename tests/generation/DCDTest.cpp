// The expenditure files over small fixtures of March 2022: each test holds its
// rows and the exact lines they give.
#include <gtest/gtest.h>

#include <string>

#include "generation/builders/DCD.h"
#include "platform/data/ClientDataSet.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// The town hall (1) with two budget units: U1 (organ 02) has a manager whose
// name is longer than its field, U2 (organ 03) none. Dotations 10 and 11 are
// the units' budget records, 20 an extra-budget one; creditor 1 is complete,
// creditor 2 has neither address, city nor state.
QStringList comBase(const QStringList &linhas) {
  // Besides what the comment above lists, entity 1's CPF_AUTORID appears as '11122233344' in every
  // 601 line. Dotation 12 belongs to entity 2 and dotation 20 is extra-budget; the commitment
  // tests expect neither to give a line.
  QStringList todas{
      "INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
      "VALUES ('2022', 'PREFEITURA DE TESTE', 'Cidade Teste', 'Ana Prefeita', '0201')",
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CPF_AUTORID) VALUES (1, 'PREFEITURA DE TESTE', 1, "
      "'111.222.333-44')",
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)",
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', 3)",
      "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) VALUES ('01', '02', '01', 'GABINETE', 'U1', "
      "'1')",
      "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) VALUES ('01', '03', '01', 'OBRAS', 'U2', "
      "'2')",
      "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) "
      "VALUES (1, 'U1', '204.816.359-98', 'Helena Duarte Prado de Albuquerque Magalhães', '1')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
      "FONGRUPO, FONRO, CODLO) VALUES (10, 1, '01', '02', '01', 'N', '4', '122', '2', '2001', '2001', 1, '1500-00001', "
      "'U1')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
      "FONGRUPO, FONRO, CODLO) VALUES (11, 1, '01', '03', '01', 'N', '15', '451', '10', '1003', '1003', 1, NULL, 'U2')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, CODLO) VALUES (12, 2, '02', '01', '01', 'N', "
      "'C1')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, FICHA_EXTRA, BALCO, BALCO_TCE, CODLO) "
      "VALUES (20, 1, 'S', '02', 1, '218810104', '218810104', 'U1')",
      "INSERT INTO DESFOR (CODIF, NOME, TIPO_EMPRESA, INSMF, INEST, ENDER, TELEF, CEP, CEPCI, UF) VALUES (1, "
      "'Construtora Águia Dourada Engenharia e Comércio de Materiais Ltda ME', '1', '12.345.678/0001-95', "
      "'123.456.789-0', 'Rua das Acácias, 100 - Centro', '(11) 3333-1000', '12345-000', "
      "'Vila Serena do Norte e Adjacências', 'QZ')",
      "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'Ana Lúcia', '204.816.359-98')",
  };
  // The test's rows come last, so an UPDATE such as the one in pagamentos finds the row it
  // changes.
  return todas + linhas;
}

// A commitment of March unless the date says otherwise.
QString empenho(int pkemp, int ficha, int nempg, const char *datae, const char *vadem, int codif = 1) {
  // VADEM goes in as text, so '-50' for an annulment or '250.25' are stored exactly as written.
  // CODIF defaults to the complete creditor 1.
  return QStringLiteral(
             "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, TPEM, PRODU, CATEC) "
             "VALUES (%1, %2, %3, '%4', %5, %6, 'OR', 'Serviços de manutenção', '3.3.90.39.00')")
      .arg(pkemp)
      .arg(ficha)
      .arg(nempg)
      .arg(QString::fromLatin1(datae), QString::fromLatin1(vadem))
      .arg(codif);
}

// A text field of `n` blanks.
std::string brancos(int n) { return '"' + std::string(n, ' ') + '"'; }

// Ends every line with "\r\n", the last one included; an empty list gives an empty array.
QByteArray linhas(std::initializer_list<std::string> ls) {
  QByteArray bytes;
  for (const std::string &l : ls) bytes += QByteArray::fromStdString(l) + "\r\n";
  return bytes;
}

// The cover-letter rows as "CODIGO|ORDEM|LINHAS|VALOR|OBS".
QStringList oficio(Geracao &g) {
  QStringList l;
  auto *c = g.modulo().cdsOficio;
  const auto campo = [c](const char *nome) { return c->FieldByName(QString::fromLatin1(nome)); };
  // Walks cdsOficio from its first row to Eof and leaves the cursor there. VALOR is printed with
  // two decimals, so 1700.5 reads '1700.50'.
  for (c->First(); !c->Eof(); c->Next())
    l << QStringList{campo("CODIGO")->AsString(), campo("ORDEM")->AsString(), campo("LINHAS")->AsString(),
                     QString::number(campo("VALOR")->AsFloat(), 'f', 2), campo("OBS")->AsString()}
             .join(QLatin1Char('|'));
  return l;
}

// The hint shared by the creditor's address, CEP and UF faults, rows 30, 33 and 34.
const QString kSolucaoFornecedor = QStringLiteral(
    "INFORME NO MODULO \"CONTAS\" CADASTRO DE FORNECEDOR. CASO SEJA UM PAGAMENTO DE FOLHA OU DIÁRIA, INFORMAR O "
    "CÓDIGO DA CATEG. ECONÔMICA EM - RELACIONAMENTOS > FOLHA DE PAGAMENTO");

// --- NE 601 ---------------------------------------------------------------------

TEST(DCD, NotasDeEmpenhoComLicitacaoContratoEObra) {
  // Commitment 100 uses every link. The contract '012/2022-A' keeps its digits, '0122022'. The
  // licitation joins year '2022', number '0015' and modality 'DL' into '20220015DL'. The work
  // gives 20211103 and '0005'. FONRO '1500-00001' splits into '1' and '500-00001'. The creditor's
  // name is cut to 60 characters and its city to 30, and its phone, with the dash dropped, is cut
  // to 11: '(11) 333310'.
  Geracao g(comBase({
      "INSERT INTO CONTRATOS (CODIGO, DTASSI) VALUES ('012/2022-A', '2022-02-10')",
      "INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (3, 'DL')",
      "INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (3, 2022, 1)",
      "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, DATAE, CODMOD, ANOMOD, EMPRESA) "
      "VALUES (70, '2022', '0015', '2022-01-20', 3, 2022, 1)",
      "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (7, 70)",
      "INSERT INTO CADOBRA (SEQUENCIAL, DATAINI) VALUES (5, '2021-11-03')",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, SATUA, TPEM, PRODU, CATEC, CODIF, CONTRATO, NUMLIC, "
      "LICIT, CODOBRA) VALUES (100, 10, 123, '2022-03-31', 1500.50, 8499.50, 'GL', "
      "'Aquisição de material de construção para a reforma da escola', '3.3.90.30.00', 1, '012/2022-A', 7, "
      "'Dispensa', 5)",
      // An unknown type after a global one is sent blank; a history of four
      // characters and a creditor without address, city and state.
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC, CODIF, LICIT) "
      "VALUES (101, 11, 124, '2022-03-05', 200, 'XX', 'Obra', '3.3.90.39.00', 2, 'Inexigível')",
      // Not sent: an annulment, another month, the council, an extra-budget record.
      empenho(102, 10, 125, "2022-03-10", "-50"),
      empenho(103, 10, 126, "2022-04-01", "10"),
      empenho(104, 10, 127, "2022-02-28", "10"),
      empenho(105, 12, 128, "2022-03-10", "10"),
      empenho(106, 20, 129, "2022-03-10", "10"),
  }));
  // Limits the run to 601, so the list below holds NE alone.
  g.soArquivos({601});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  // In both lines the first value equals VADEM plus SATUA: 1500.50 + 8499.50 = 10000.00 for 100,
  // and 200 + 0 for 101, whose SATUA is NULL. Commitment 101 has no contract, licitation or work,
  // so it gets blank and zero fields. Its creditor's address, phone, CEP, city and UF go out as
  // blanks of 255, 11, 8, 30 and 2.
  EXPECT_EQ(
      g.arquivo(601),
      linhas({R"("601","123",202200,"01","02",20220331,"00000123",202203,"04","122","0002","2","001","2001",)"
              R"("33903000","1","500-00001","","G","AQUISICAO DE MATERIAL DE CONSTRUCAO PARA A REFORMA DA ESCOLA",)"
              R"(10000.00,1500.50,8499.50,"11122233344","0122022",20220210,"20220015DL",20220120,"D","6",)"
              R"("66666666666","CONSTRUTORA AGUIA DOURADA ENGENHARIA E COMERCIO DE MATERIAIS",)"
              R"("RUA DAS ACACIAS 100  CENTRO","(11) 333310","12345000","VILA SERENA DO NORTE E ADJACEN",)"
              R"("QZ",20211103,"O","0005","20481635998","0","","","-000")",
              R"("601","123",202200,"01","03",20220305,"00000124",202203,"15","451","0010","1","003","1003",)"
              R"("33903900","","",""," ","OBRA",200.00,200.00,0.00,"11122233344",)" +
                  brancos(15) + ",0," + brancos(15) + R"(,0,"I","6","66666666666","ANA LUCIA",)" + brancos(255) + "," +
                  brancos(11) + "," + brancos(8) + "," + brancos(30) + "," + brancos(2) +
                  R"(,0,"O","0000","20481635998","0","","","")"}));
  const QString id = QStringLiteral("EMPENHO: 124 - ENTID.: 1");
  // The faults come in this order: the creditor's three missing fields, then the four-character
  // history 'Obra' under the 5-character minimum, then the full address, all blanks, under the
  // same minimum.
  EXPECT_EQ(
      g.erros(),
      QStringList({
          "30|" + id + "|ENDEREÇO DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Ana Lúcia|" + kSolucaoFornecedor +
              "|CAMPO VAZIO",
          "33|" + id + "|CEP DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Ana Lúcia|" + kSolucaoFornecedor + "|CAMPO VAZIO",
          "34|" + id + "|UF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Ana Lúcia|" + kSolucaoFornecedor + "|CAMPO VAZIO",
          "17|HISTORICO DA NOTA DE EMPENHO - " + id +
              "|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).|INFORME UM HISTORICO DESTE "
              "EMPENHO NO MODULO \"CONTAS\" > DESPESAS > EMPENHO.|CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: "
              "\"Obra\"",
          "30|ENDEREÇO COMPLETO DO CREDOR - " + id +
              "|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO",
      }));
  // Every logged fault points at commitment 124's line, which holds its number padded to eight
  // digits.
  const QStringList linhasDosErros = g.linhasDosErros();
  for (const QString &l : linhasDosErros) EXPECT_TRUE(l.contains(QStringLiteral("\"00000124\""))) << l.toStdString();
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("NE202203.DCD 0")});
  // One cover-letter row: order 1, two lines and a value of 1500.50 + 200.00 = 1700.50, with no
  // remark.
  EXPECT_EQ(oficio(g), QStringList{QStringLiteral("601|1|2|1700.50|")});
}

// A history of three blanks gives both faults, the empty field and the minimum length.
TEST(DCD, HistoricoEmBrancoDaNotaDeEmpenho) {
  Geracao g(
      comBase({"INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CODIF) "
               "VALUES (100, 10, 1, '2022-03-02', 10, 'OR', '   ', 1)"}));
  g.soArquivos({601});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  const QString id = QStringLiteral("EMPENHO: 1 - ENTID.: 1");
  EXPECT_EQ(g.erros(), QStringList({"17|" + id +
                                        "|HISTÓRICO DO EMPENHO NÃO INFORMADO.|INFORME NO MODULO \"CONTAS\" > "
                                        "DESPESAS > EMPENHO.|CAMPO VAZIO",
                                    "17|HISTORICO DA NOTA DE EMPENHO - " + id +
                                        "|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).|INFORME UM "
                                        "HISTORICO DESTE EMPENHO NO MODULO \"CONTAS\" > DESPESAS > EMPENHO.|CAMPO COM "
                                        "TAMANHO INVÁLIDO"}));
}

TEST(DCD, CredorDoEmpenho) {
  struct Caso {
    const char *tipoEmp, *tipoEmpresa, *insmf, *tipo, *documento;
  };
  // F and D give types 6 and 7 with a fixed document, whatever INSMF holds. For J, TIPO_EMPRESA is
  // trimmed, so ' 3 ' gives '3'. An empty one with a CPF gives '2' and its digits. 'PJ' gives '1',
  // and so does an empty INSMF, with an empty document.
  const Caso casos[] = {
      {"F", "1", "12.345.678/0001-95", "6", "66666666666"},      {"D", "1", "12.345.678/0001-95", "7", "77777777777"},
      {"J", " 3 ", "12.345.678/0001-95", "3", "12345678000195"}, {"J", "", "204.816.359-98", "2", "20481635998"},
      {"J", "PJ", "12.345.678/0001-95", "1", "12345678000195"},  {"J", "", "", "1", ""},
  };
  for (const Caso &c : casos) {
    const CredorEmpenho credor = CredorDoEmpenho(QString::fromLatin1(c.tipoEmp), QString::fromLatin1(c.tipoEmpresa),
                                                 QString::fromLatin1(c.insmf));
    EXPECT_EQ(credor.tipo, QString::fromLatin1(c.tipo)) << c.tipoEmp << " " << c.insmf;
    EXPECT_EQ(credor.documento, QString::fromLatin1(c.documento)) << c.tipoEmp << " " << c.insmf;
  }
}

TEST(DCD, ChequesEDocumentos) {
  struct Caso {
    const char *cheque;
    bool cheque_, naoNulo;
    const char *documento;  // with the fallback "L7"
  };
  // EhCheque accepts digits only, after trimming, as ' 4567 ' shows; EhChequeNaoNulo also rejects
  // all zeros. DocumentoDoCheque returns the trimmed digits with one more digit after them, even
  // past 20 digits, and the fallback for anything that is not a cheque.
  const Caso casos[] = {
      {"000123", true, true, "0001236"}, {" 4567 ", true, true, "45675"},
      {"0", true, false, "00"},          {"000", true, false, "0000"},
      {"12-A", false, false, "L7"},      {"", false, false, "L7"},
      {"DESCONTO", false, false, "L7"},  {"123456789012345678901", true, true, "1234567890123456789014"},
  };
  for (const Caso &c : casos) {
    const QString cheque = QString::fromLatin1(c.cheque);
    EXPECT_EQ(EhCheque(cheque), c.cheque_) << c.cheque;
    EXPECT_EQ(EhChequeNaoNulo(cheque), c.naoNulo) << c.cheque;
    EXPECT_EQ(DocumentoDoCheque(cheque, QStringLiteral("L7")), QString::fromLatin1(c.documento)) << c.cheque;
  }
  // NumeroSemZeros keeps the digits and drops leading zeros; all zeros or nothing gives '0'.
  EXPECT_EQ(NumeroSemZeros(QStringLiteral("000.123.456.789.012.345")), QStringLiteral("123456789012345"));
  EXPECT_EQ(NumeroSemZeros(QStringLiteral("00-00")), QStringLiteral("0"));
  EXPECT_EQ(NumeroSemZeros(QString()), QStringLiteral("0"));
}

// --- NF 602 and IF 603 ------------------------------------------------------------

TEST(DCD, NotasFiscaisEItensDeUmaLiquidacaoPagaEmDoisCheques) {
  // The column list shared by the invoice rows below; each row appends its own VALUES tuple.
  const char *nota =
      "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, CONTROLE, MODELO_NF, CHAVE_NOTA, NFE_AUTORIZACAO, DTLAN, "
      "VALOR, VLR_BRUTO, VLR_DESCONTO, ISS_DESTACADO) VALUES ";
  // One commitment, liquidated once and paid by two cheques of 600 and 400. It has six invoices,
  // three of which are sent.
  Geracao g(comBase({
      empenho(100, 10, 123, "2022-03-01", "1000"),
      "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (100, 1, '2022-03-05', 1000)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 1, 1, '2022-03-20', 1000)",
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES (1, 100, 1, 123, '77', 'C1', '1234', '2022-03-20', 600)",
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES (2, 100, 1, 123, '77', 'C1', '1235', '2022-03-20', 400)",
      QString::fromLatin1(nota) +
          "(100, 1, '000000004567', 'S', 'NF-e (ICMS)', '3522 0312 3456 7800 0195 5500 1000 0045 6710 0000 4567', "
          "'0000135220000123456', '2022-03-06', 1000, 1100, 100, 50)",
      // A kind the court does not know and a key one digit short.
      QString::fromLatin1(nota) +
          "(100, 1, '000000004568', 'Z', 'NF-e (ICMS)', '3522031234567800019555001000004567100000456', NULL, "
          "'2022-03-06', 10, NULL, NULL, NULL)",
      // No kind: "V"; a paper invoice: model 2 without authorization or key.
      QString::fromLatin1(nota) + "(100, 1, '4569', NULL, 'NF (Modelo 1)', '123', '99', '2022-03-31', 20, 20, 0, 0)",
      // Not sent: no number, no value, another month.
      QString::fromLatin1(nota) + "(100, 1, '000000000000', 'S', NULL, NULL, NULL, '2022-03-06', 5, 5, 0, 0)",
      QString::fromLatin1(nota) + "(100, 1, '4570', 'S', NULL, NULL, NULL, '2022-03-06', 0, 0, 0, 0)",
      QString::fromLatin1(nota) + "(100, 1, '4571', 'S', NULL, NULL, NULL, '2022-04-01', 5, 5, 0, 0)",
      "INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, CADPRO, VLUNIT, VLTOTAL) "
      "VALUES (100, 1, 1, 'Cimento Portland CP-II 50kg', 'Saco de 50 quilos', 10, '25232910-extra', 1.5, 15)",
      "INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, CADPRO, VLUNIT, VLTOTAL) "
      "VALUES (100, 1, 2, 'Item sem quantidade', 'UN', 0, '1', 1, 0)",
  }));
  g.soArquivos({602, 603});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  // The line of invoice 4568. Its unknown kind 'Z' and its 43-digit key are sent as stored, and
  // both faults point at this line.
  const std::string linha2 =
      R"("602","123",202200,"01","02",20220306,"00000123",20220305,"Z",000000004568,202203,"","","",)"
      R"("000000004568",20220305,1234567890,"QZ",20220306,10.00,0.00,10.00,0.00,10.00,1,0,)"
      R"(3522031234567800019555001000004567100000456,"","12345678000195")";
  // In the first line the key's spaces are dropped, leaving 44 digits, and the authorization loses
  // its leading zeros.
  EXPECT_EQ(g.arquivo(602),
            linhas({R"("602","123",202200,"01","02",20220306,"00000123",20220305,"S",000000004567,202203,"","","",)"
                    R"("000000004567",20220305,1234567890,"QZ",20220306,1000.00,100.00,1000.00,50.00,1000.00,1,)"
                    R"(135220000123456,35220312345678000195550010000045671000004567,"","12345678000195")",
                    linha2,
                    R"("602","123",202200,"01","02",20220331,"00000123",20220305,"V",4569,202203,"","","","4569",)"
                    R"(20220305,1234567890,"QZ",20220331,20.00,0.00,20.00,0.00,20.00,2,0,0,"","12345678000195")"}));
  const QString id = QStringLiteral("EMPENHO: 123 - ENTIDADE: 1");
  // The log holds the unknown kind and the short key, while the invoice's line is still written.
  EXPECT_EQ(g.erros(),
            QStringList({"9|" + id +
                             "|O TIPO DA NF ESTA INCORRETA.|INFORME NO MODULO \"CONTAS\" > LIQUIDAÇÃO O TIPO "
                             "CERTO PARA A NF DESTE EMPENHO.|Z",
                         "27|" + id +
                             "|O NUMERO DA CHAVE DE ACESSO DA NFE ESTA INCORRETA. ESTE CAMPO DEVE CONTER 44 "
                             "DIGITOS.|INFORME NO MODULO \"CONTAS\" A CHAVE DE ACESSO CERTA PARA A NF DESTE "
                             "EMPENHO.|3522031234567800019555001000004567100000456"}));
  // Each of the two faults returns the same line.
  EXPECT_EQ(g.linhasDosErros(), QStringList(2, QString::fromStdString(linha2)));

  // The liquidation's items under each of its invoices.
  const std::string item = R"("0001","CIMENTO PORTLAND CPII 50KG","SACO DE 50",10.00,1.500000,15.00,"25232910")";
  // The item of quantity 0 is left out; the other one repeats under each of the three sent
  // invoices.
  EXPECT_EQ(g.arquivo(603),
            linhas({R"("603","123",202200,"01","02",20220301,"00000123",20220305,"S","000000004567",)" + item,
                    R"("603","123",202200,"01","02",20220301,"00000123",20220305,"Z","000000004568",)" + item,
                    R"("603","123",202200,"01","02",20220301,"00000123",20220305,"A","4569",)" + item}));
  // 602's value is 1000 + 10 + 20 = 1030.00 over three lines; 603 carries 0.00.
  EXPECT_EQ(oficio(g), QStringList({"602|1|3|1030.00|", "603|1|3|0.00|"}));
  // NF carries 0 with its two faults logged, and IF carries 1 with none.
  EXPECT_EQ(g.lista(), QStringList({"NF202203.DCD 0", "IF202203.DCD 1"}));
}

// --- AE 606 ---------------------------------------------------------------------

TEST(DCD, AnulacoesParcialETotal) {
  // PKEMPA ties each annulment to its commitment: 900 cancels all of 100's 100, and 901 cancels
  // 40.10 of 101's 500.
  Geracao g(comBase({
      empenho(100, 10, 123, "2022-02-01", "100"),
      empenho(101, 10, 124, "2022-01-15", "500"),
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, SATUA, PKEMPA, PRODU) "
      "VALUES (200, 10, 900, '2022-03-10', -100, 700, 100, 'Anulação total por desistência do fornecedor')",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, SATUA, PKEMPA, PRODU) "
      "VALUES (201, 10, 901, '2022-03-11', -40.10, 740.10, 101, 'Erro')",
  }));
  g.soArquivos({606});
  g.escolhe(PR, QStringLiteral("1"), E, 3);
  EXPECT_FALSE(g.gera());
  // Each line carries the original's date and number and then the annulment's number, with 'T' for
  // the total annulment and 'P' for the partial one. The first value is SATUA plus VADEM: 700 -
  // 100 = 600.00 and 740.10 - 40.10 = 700.00.
  EXPECT_EQ(g.arquivo(606),
            linhas({R"("606","123",202200,"01","02",20220201,"00000123","00000900",202203,20220310,"T",)"
                    R"("ANULACAO TOTAL POR DESISTENCIA DO FORNECEDOR",600.00,-100.00,700.00)",
                    R"("606","123",202200,"01","02",20220115,"00000124","00000901",202203,20220311,"P","ERRO",)"
                    R"(700.00,-40.10,740.10)"}));
  // 'Erro' has 4 characters, one under the minimum. It is logged while its line is still written.
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral("12|HISTORICO DA ANULAÇÃO DA NOTA DE EMPENHO|CONTEÚDO DO CAMPO ESTA "
                                                  "MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).||CAMPO COM TAMANHO "
                                                  "INVÁLIDO. VALOR DO CAMPO: \"Erro\"")});
}

// --- NP 604 and CP 605 --------------------------------------------------------------

// Payments of March of the town hall (units U1 and U2) and of the health
// fund, whose organ code is "99"; their payment orders and cheque splits.
QStringList pagamentos() {
  // comBase's rows precede these, so the UPDATE finds entity 3. Account C2 has a blank bank and
  // NULL agency, account and organ, and C0's bank is '000'.
  return comBase({
      "UPDATE TABEMPRESA SET CODAUDESP = 99 WHERE EMPRESA = 3",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, CODLO) VALUES (13, 3, '01', '05', '01', 'N', "
      "'U1')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, ORGAOCC) VALUES ('C1', 1, '001', '1234-5', "
      "'12345-6', '02')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, ORGAOCC) VALUES ('C2', 1, '   ', NULL, NULL, NULL)",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, ORGAOCC) VALUES ('C0', 1, '000', '1', '1', '02')",
      empenho(100, 10, 123, "2022-03-01", "1000"),
      empenho(101, 11, 124, "2022-03-02", "250.25"),
      empenho(102, 13, 125, "2022-03-03", "99"),
      // 100 was paid 100 in February and 400 in March, 200 of it annulled in
      // March: 300 still to pay at the end of the month, whatever April holds.
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PKEMPA, CODIF) VALUES (300, 10, 900, '2022-03-20', -200, "
      "100, 1)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 1, 1, '2022-03-10', 400)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 2, 1, '2022-02-10', 100)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 3, 1, '2022-04-02', 50)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (101, 1, 1, '2022-03-15', 250.25)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (102, 1, 1, '2022-03-12', 99)",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 1, 'OP-0001/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 2, 'OP-0000/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 3, 'OP-0009/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (101, 1, 'OP-0002/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (102, 1, 'OP-0003/22')",
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES (1, 100, 1, 123, 'OP-0001/22', '3', 'C1', '001234', '2022-03-10', 400)",
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES (2, 101, 1, 124, 'OP-0002/22', '1', 'C2', NULL, '2022-03-15', 250.25)",
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES (3, 102, 1, 125, 'OP-0003/22', '1', 'C1', NULL, '2022-03-12', 99)",
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES (4, 100, 1, 123, 'OP-0001/22', '4', 'C0', NULL, '2022-03-10', 1)",
  });
}

TEST(DCD, NotasDePagamentoEChequesSemOOrgao99) {
  Geracao g(pagamentos());
  g.soArquivos({604, 605});
  // The fifth argument is true here only. Commitment 102, on the fund's dotation 13, gives no line
  // in either file.
  g.escolhe(PR, QStringLiteral("1"), M, 3, true);
  EXPECT_FALSE(g.gera());
  // The order 'OP-0001/22' keeps its digits, '000122'; 605 pads the same digits to eight,
  // '00000122'. Commitment 101 lies in U2, which has no manager, so its CPF and name go out as
  // blanks.
  EXPECT_EQ(g.arquivo(604),
            linhas({R"("604","123",202200,"01","02",20220301,"00000123","001","000122",202203,"100",20220310,)"
                    R"(400.00,300.00,"20481635998","HELENA DUARTE PRADO DE ALBUQUERQUE MAGAL")",
                    R"("604","123",202200,"01","03",20220302,"00000124","001","000222",202203,"101",20220315,)"
                    R"(250.25,0.00,)" +
                        brancos(11) + "," + brancos(40)}));
  // The account without organ first: the statement orders by it.
  EXPECT_EQ(g.arquivo(605),
            linhas({R"("605","123",202200,"01","00",20220302,"00000124","001","00000222","0000","000000",)"
                    R"("0000000000","00000000000000000001",202203,20220315,250.25,2)",
                    R"("605","123",202200,"01","02",20220301,"00000123","001","00000122","0001","012345",)"
                    R"("0000123456","00000000000000000003",202203,20220310,400.00,2)"}));
  // Every fault here comes from commitment 124, whose split uses account C2: its NULL organ is
  // sent as '00' and its bank, agency and account are missing. C1 shows the padding: agency
  // '1234-5' becomes '012345' and account '12345-6' becomes '0000123456'.
  const QString id = QStringLiteral("EMPENHO: 124 - ENTIDADE: 1");
  const QString manutencao = QStringLiteral(" DESTE EMPENHO NO MODULO \"CONTAS\" > CONTA CORRENTE > 1-MANUTENÇÃO.");
  EXPECT_EQ(
      g.erros(),
      QStringList({"6|CÓDIGO DA UNIDADE ORÇAMENTÁRIA|O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO|"
                   "INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA|CAMPO VAZIO",
                   "10|" + id + "|O NUMERO DO BANCO NÃO INFORMADO|INFORME O BANCO" + manutencao + "|",
                   "11|" + id + "|O NUMERO DA AGENCIA NÃO INFORMADO|INFORME A AGENCIA" + manutencao + "|CAMPO VAZIO",
                   "12|" + id + "|O NUMERO DA CONTA CORRENTE NÃO INFORMADO|INFORME O NUMERO DA CONTA" + manutencao +
                       "|CAMPO VAZIO"}));
  // All four faults return 124's line, as its padded number in each of them shows.
  for (const QString &l : g.linhasDosErros())
    EXPECT_TRUE(l.contains(QStringLiteral("\"00000124\""))) << l.toStdString();
  // Two lines written of three rows read.
  EXPECT_EQ(oficio(g), QStringList({"604|1|2|0.00|", "605|1|2|0.00|"}));

  // Only the fund's rows: nothing is written, both files go and no
  // cover-letter row is added.
  g.escolhe(UG, QStringLiteral("3"), M, 3);
  // The same fixture, now run for entity '3'. The previous run's four faults and two cover-letter
  // rows are gone, so each gera starts its log and cover letter anew.
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.lista(), QStringList({"NP202203.DCD 3", "CP202203.DCD 3"}));
  EXPECT_FALSE(g.existe(604));
  EXPECT_FALSE(g.existe(605));
  EXPECT_TRUE(oficio(g).isEmpty());
  EXPECT_TRUE(g.erros().isEmpty());

  // A month without cheques: the cheque file is mandatory.
  g.escolhe(PR, QStringLiteral("1"), M, 5);
  // May has no cheque splits. The cheque file is still written with no bytes and its emptiness is
  // logged, while NP is listed with 3.
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.erros(),
            QStringList{QStringLiteral(
                "6|TABELA 605 - CHEQUES DAS NOTAS DE PAGAMENTOS|ESTA TABELA PRECISA SER PREENCHIDA|FAÇA O "
                "RATEIO NO MENU DO SISTEMA CONTAS > CONTA CORRENTE > 6-ORDEM DE PAGAMENTO > 8-EFETUAR RATEIO "
                "DOS CHEQUES|TABELA VAZIA")});
  EXPECT_EQ(g.lista(), QStringList({"NP202205.DCD 3", "CP202205.DCD 0"}));
  EXPECT_TRUE(g.existe(605));
  EXPECT_EQ(g.arquivo(605), QByteArray());
  EXPECT_TRUE(oficio(g).isEmpty());
}

// --- LQ 612, EL 610, EG 611, PF 613 and DP 609 ----------------------------------------

// Liquidations of March: a payroll one of kind AN (partly reversed), an
// ordinary one, one of an unknown payroll kind in the unit without manager;
// the payroll one paid with two deductions, and a payment reversal.
QStringList liquidacoes() {
  // Deduction dotations 30 and 31 are extra-budget receipts with court accounts; 32 is not extra.
  // Unit U9's CODTCE 'ABC' is not a number. VIEWLIQ 100/1 points through NUMSUBA to 100/2, the
  // reversal of -100.
  return comBase({
      "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) VALUES ('01', '09', '01', 'SEM CODIGO', "
      "'U9', 'ABC')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, ORGAOCC) VALUES ('C1', 1, '001', '1234-5', "
      "'12345-6', '02')",
      "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO_TCE) VALUES (30, 1, 'S', 1, '218810104')",
      "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO_TCE) VALUES (31, 1, 'S', 2, '218899001')",
      "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA) VALUES (32, 1, 'N')",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, DTPAG, VADEM, CODIF, CATEC, KORVI_TIPOFOLHA) "
      "VALUES (100, 10, 123, '2022-03-01', '2022-03-31', 1000, 1, '3.1.90.11.00', 'AN')",
      empenho(101, 10, 124, "2022-03-02", "500"),
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, CATEC, KORVI_TIPOFOLHA) "
      "VALUES (102, 11, 125, '2022-03-03', 250.10, 1, '3.1.90.11.00', 'XX')",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PKEMPA, CODIF) VALUES (300, 10, 900, '2022-03-20', -200, "
      "101, 1)",
      "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (100, 1, 2, '2022-03-31', 1000)",
      "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (100, 2, '2022-03-31', -100)",
      "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (101, 1, '2022-03-10', 500)",
      "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (101, 2, '2022-04-01', 7)",
      "INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (102, 1, '2022-03-12', 250.10)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 1, 1, '2022-03-31', 900)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 2, 1, '2022-03-31', 10)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (101, 1, 1, '2022-03-11', 500)",
      "INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (300, 1, '2022-03-25', -150)",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 1, 'OP-0004/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 2, 'OP-0006/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (101, 1, 'OP-0007/22')",
      "INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (300, 1, 'OP-0005/22')",
      // Deductions of the commitment: they go with each of its payments.
      "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (100, 'C1', 30, 45.50)",
      "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (100, 'C1', 31, 10)",
      "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (100, 'C1', 32, 1)",
  });
}

// The CPF digits and the U1 manager's name cut to 40 characters.
const char *const kHelena = R"("20481635998","HELENA DUARTE PRADO DE ALBUQUERQUE MAGAL")";

TEST(DCD, LiquidacoesComTotaisDaFolha) {
  Geracao g(liquidacoes());
  g.soArquivos({612});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  // Payroll liquidations carry their kind, date and total; the ordinary one sends 0, "", 0 and
  // 0.00. 101's April liquidation of 7 is left out, and 100 keeps 1000.00 despite its reversal of
  // -100.
  EXPECT_EQ(g.arquivo(612),
            linhas({std::string(R"("612","123",202200,"01","02",20220301,"00000123",20220331,202203,)") + kHelena +
                        R"(,"001",1000.00,202203,"AN",20220331,1000.00)",
                    std::string(R"("612","123",202200,"01","02",20220302,"00000124",20220310,202203,)") + kHelena +
                        R"(,"001",500.00,0,"",0,0.00)",
                    R"("612","123",202200,"01","03",20220303,"00000125",20220312,202203,)" + brancos(11) + "," +
                        brancos(40) + R"(,"001",250.10,202203,"XX",20220312,250.10)"}));
  // U2 has no manager, so its line gets blanks and this fault.
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral("10|VAZIO|GESTOR NÃO CADASTRADO PARA A UNIDADE U2||VAZIO")});
  EXPECT_TRUE(g.linhasDosErros().value(0).contains(QStringLiteral("\"00000125\"")));
  // Order 2 totals every line, 1000 + 500 + 250.10 = 1750.10; order 3 totals the payroll ones,
  // 1000 + 250.10 = 1250.10.
  EXPECT_EQ(oficio(g), QStringList({"612|2|3|1750.10|Total", "612|3|3|1250.10|Folha"}));
  // A reference read again after the later runs, whose new totals show each gera updating the same
  // module.
  TDM_GerarArquivos &m = g.modulo();
  EXPECT_TRUE(m.Gerou612);
  // ValorCampo17Arq612 matches order 3's payroll total. Kind 'XX' has no total of its own and
  // appears only there.
  EXPECT_EQ(m.ValorCampo17Arq612, 1250.10);
  EXPECT_EQ(m.ValorCampo17Arq612_AN, 1000.0);
  for (double outro :
       {m.ValorCampo17Arq612_AC, m.ValorCampo17Arq612_AD, m.ValorCampo17Arq612_IN, m.ValorCampo17Arq612_IC,
        m.ValorCampo17Arq612_ID, m.ValorCampo17Arq612_PN, m.ValorCampo17Arq612_PC, m.ValorCampo17Arq612_PD})
    EXPECT_EQ(outro, 0.0);

  // A month without liquidations: built, totals zero, no file.
  g.escolhe(PR, QStringLiteral("1"), M, 5);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("LQ202205.DCD 3")});
  EXPECT_TRUE(m.Gerou612);
  EXPECT_EQ(m.ValorCampo17Arq612, 0.0);
  EXPECT_EQ(m.ValorCampo17Arq612_AN, 0.0);

  // Not built in this run: FP 958 is told so.
  g.soArquivos({601});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  // The totals are cleared as well, not kept from the last run that built 612.
  EXPECT_FALSE(m.Gerou612);
  EXPECT_EQ(m.ValorCampo17Arq612, 0.0);
}

TEST(DCD, EstornosDeducoesEPagamentosDasFolhas) {
  Geracao g(liquidacoes());
  g.soArquivos({609, 610, 611, 613});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera()) << "a unit code that is no number does not stop the deductions";
  // Each deduction of commitment 100 goes with each of its two payments, 'OP-0004/22' and
  // 'OP-0006/22', numbered '001' and '002'. Account 218810104 is sent as 100070000, as in
  // ConverteConta's table, while 218899001 stays as it is. Deduction 32, which is not extra, gives
  // no line.
  EXPECT_EQ(g.arquivo(609),
            linhas({R"("609","123",202200,"01","02",20220331,"00000123","001","000422",100070000,202203,45.50,"E")",
                    R"("609","123",202200,"01","02",20220331,"00000123","001","000422",218899001,202203,10.00,"E")",
                    R"("609","123",202200,"01","02",20220331,"00000123","002","000622",100070000,202203,45.50,"E")",
                    R"("609","123",202200,"01","02",20220331,"00000123","002","000622",218899001,202203,10.00,"E")"}));
  // The reversal 100/2 gives one 610 line, dated 20220331 like the liquidation it reverses.
  EXPECT_EQ(g.arquivo(610), linhas({std::string(R"("610","123",202200,"01","02",20220301,"00000123",20220331,)"
                                                R"(20220331,202203,"HELENA DUARTE PRADO DE ALBUQUERQUE MAGAL",)"
                                                R"("ESTORNO DE LIQUIDACAO")")}));
  // The negative payment of commitment 300, order 'OP-0005/22', gives the payment-reversal line.
  EXPECT_EQ(g.arquivo(611), linhas({std::string(R"("611","123",202200,"01","02",20220320,"00000900","001","000522",)"
                                                R"(20220325,202203,"HELENA DUARTE PRADO DE ALBUQUERQUE MAGAL",)"
                                                R"("ESTORNO DO PAGAMENTO")")}));
  // Only the payroll commitment's payments, 900 and 10, of kind AN.
  EXPECT_EQ(g.arquivo(613),
            linhas({R"("613","123",202200,"01","02",20220301,"00000123","001","000422",202203,"AN",20220331,202203,)"
                    R"(900.00)",
                    R"("613","123",202200,"01","02",20220301,"00000123","002","000622",202203,"AN",20220331,202203,)"
                    R"(10.00)"}));
  EXPECT_TRUE(g.erros().isEmpty());
  // Four files with 4, 1, 1 and 2 lines, all carrying a value of 0.00.
  EXPECT_EQ(oficio(g), QStringList({"609|1|4|0.00|", "610|1|1|0.00|", "611|1|1|0.00|", "613|1|2|0.00|"}));
}

// --- EF 607 ---------------------------------------------------------------------

TEST(DCD, TransferenciasNumeradasPorDiaNasDuasOrigens) {
  const char *transf =
      "INSERT INTO TRANSFERENCIA (NTRANSF, DTLAN, CONTAORIGEM, CONTADESTINO, CHEQN, VALOR, NOME) VALUES ";
  const char *entre =
      "INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, DTLAN, CONTAORIGEM, CONTADESTINO, CHEQUE, VALOR, HISTO) "
      "VALUES ";
  // The transfer from CX, whose bank is '000', and the April one give no line.
  Geracao g(comBase({
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C1', 1, '001', '1234-5', '12345-6')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C3', 1, '104', '0456', '98765-0')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('CX', 1, '000', '0', '0')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C2E', 2, '001', '2345-6', '11002-3')",
      QString::fromLatin1(transf) +
          "(1, '2022-03-05 09:00', 'C1', 'C3', '000123', 1000, 'Transferência para conta do FUNDEB, ofício nº 12')",
      QString::fromLatin1(transf) + "(2, '2022-03-05 15:00', 'C3', 'C1', '0', 50.5, 'Devolução')",
      QString::fromLatin1(transf) + "(3, '2022-03-07 08:00', 'C1', 'C3', '12-A', 10, 'Ajuste')",
      QString::fromLatin1(transf) + "(4, '2022-03-05 10:00', 'CX', 'C1', NULL, 5, 'Do caixa')",
      QString::fromLatin1(transf) + "(5, '2022-04-01 00:00', 'C1', 'C3', NULL, 5, 'Abril')",
      QString::fromLatin1(entre) + "(1, '2022-03-05 11:00', 'C1', 'C2E', '4567', 35000, 'Repasse do duodécimo')",
      // The last day counts to its last minute.
      QString::fromLatin1(entre) + "(2, '2022-03-31 23:30', 'C1', 'C2E', NULL, 100, 'Dev')",
  }));
  g.soArquivos({607});
  g.escolhe(PR, QStringLiteral("1"), E, 3);
  EXPECT_FALSE(g.gera());
  // Bank, agency and account are digits padded to 4, 6 and 10 places: '1234-5' gives '012345'.
  const std::string c1 = R"("0001","012345","0000123456")", c3 = R"("0104","000456","0000987650")",
                    c2e = R"("0001","023456","0000110023")";
  // On the 5th, TRANSFERENCIA's rows are numbered first, 1 at 09:00 and 2 at 15:00, and the
  // TRANSFENTIDADE row of 11:00 follows as 3; each day starts again at 1. A zero or non-numeric
  // cheque gives the row's own number, so transfer 3's '12-A' sends ...0003. Histories lose
  // accents and punctuation.
  EXPECT_EQ(
      g.arquivo(607),
      linhas(
          {R"("607","123",20220305,1,"T",)" + c1 + R"(,"00000000000000001236",)" + c3 +
               R"(,1000.00,"TRANSFERENCIA PARA CONTA DO FUNDEB OFICIO N 12",1,202203)",
           R"("607","123",20220305,2,"T",)" + c3 + R"(,"00000000000000000002",)" + c1 +
               R"(,50.50,"DEVOLUCAO",2,202203)",
           R"("607","123",20220305,3,"T",)" + c1 + R"(,"00000000000000045675",)" + c2e +
               R"(,35000.00,"REPASSE DO DUODECIMO",1,202203)",
           R"("607","123",20220307,1,"T",)" + c1 + R"(,"00000000000000000003",)" + c3 + R"(,10.00,"AJUSTE",2,202203)",
           R"("607","123",20220331,1,"T",)" + c1 + R"(,"00000000000000000002",)" + c2e + R"(,100.00,"DEV",2,202203)"}));
  // 'Dev' has 3 characters, under the minimum of 5.
  EXPECT_EQ(g.erros(),
            QStringList{QStringLiteral(
                "14|DESCRIÇÃO DO MOTIVO P/ O ESTORNO OU TRANSFERENCIA FINANCEIRA|CONTEÚDO DO CAMPO ESTA MENOR "
                "QUE O TAMANHO MÍNIMO (5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Dev\"")});
}

// --- XD 614 and XE 615 --------------------------------------------------------------

TEST(DCD, DespesasExtraOrcamentariasEEstornos) {
  const char *rateio =
      "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, VALOR) "
      "VALUES ";
  Geracao g(comBase({
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO) VALUES ('C1', 1, '001', '1234-5', '12345-6', "
      "'111110201')",
      "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO) VALUES ('CX1', 1, '000', '0', '0', "
      "'311110101')",
      // A remaining payable of 2019 without court code of its own.
      "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, FICHA_EXTRA, BALCO, CODLO) "
      "VALUES (21, 1, 'S', '02', 5, '321100000', 'U1')",
      // The extra-budget dotations are accounts of EXTRA under their own
      // number, 20 in two entities; 22 is none, though it names one.
      "INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (1, 20, '218810104', '218810104', "
      "'IRRF')",
      "INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) VALUES (2, 20, '218810104', '218810104', "
      "'IRRF DA CÂMARA')",
      "INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, DESCRICAO) VALUES (1, 21, '321100000', 'RESTOS A PAGAR')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, FICHA_EXTRA, BALCO, BALCO_TCE, CODLO) "
      "VALUES (22, 1, 'S', '02', 20, '218810108', '218810108', 'U1')",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) VALUES (403, 22, 53, '2022-03-03', 77, 1)",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF) VALUES (400, 20, 50, '2022-03-01', 1000, 1)",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, ANO_RESTO) "
      "VALUES (401, 21, 51, '2022-03-02', 320, 1, 2019)",
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, PKEMPA, PRODU) VALUES (402, 20, 52, "
      "'2022-03-15', -80, 1, 400, 'Estorno do pagamento em duplicidade da consignação')",
      // One payment order: a cheque and two equal discounts.
      QString::fromLatin1(rateio) + "(10, 400, 1, 50, 'OP-10', '1', 'C1', '000123', '2022-03-10', 1000)",
      QString::fromLatin1(rateio) + "(11, 400, 1, 50, 'OP-10', '2', 'C1', 'DESCONTO', '2022-03-10', 25)",
      QString::fromLatin1(rateio) + "(12, 400, 1, 50, 'OP-10', '3', 'C1', 'desconto', '2022-03-10', 25)",
      // From the cash: without cheque, and with the cheque 0.
      QString::fromLatin1(rateio) + "(13, 401, 1, 51, 'OP-11', '1', 'CX1', NULL, '2022-03-12', 300)",
      QString::fromLatin1(rateio) + "(14, 401, 2, 51, 'OP-12', '1', 'CX1', '0', '2022-03-12', 20)",
      QString::fromLatin1(rateio) + "(15, 402, 1, 52, 'OP-13', '1', 'C1', '98765', '2022-03-31', -80)",
      QString::fromLatin1(rateio) + "(16, 400, 2, 50, 'OP-14', '1', 'C1', '5', '2022-04-01', 1)",
      QString::fromLatin1(rateio) + "(17, 403, 1, 53, 'OP-15', '1', 'C1', '777', '2022-03-20', 77)",
  }));
  g.soArquivos({614, 615});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // The creditor's name cut to 60 characters, followed by the month.
  const std::string credor = R"("CONSTRUTORA AGUIA DOURADA ENGENHARIA E COMERCIO DE MATERIAIS",202203)";
  // Account CX1, whose bank is '000', sends all nines for its bank, agency and account.
  const std::string c1 = R"("0001","012345","0000123456")", caixa = R"("9999","999999","9999999999")";
  // Order OP-10's cheque gives the first line, and its two discounts of 25, 'DESCONTO' and
  // 'desconto' alike, add up to the 50.00. Dotation 21's 321100000 of 2019 becomes 100002019, as
  // ConverteConta maps it with complement 2019. Commitment 403, whose dotation 22 is no EXTRA
  // account, and the April split give no line.
  EXPECT_EQ(g.arquivo(614), linhas({R"("614","123",202200,"01","02",100070000,)" + c1 +
                                        R"(,"00000000000000001236",202203,"10",)"
                                        R"(20220310,1000.00,50.00,1,)" +
                                        credor + ",1000.00,1000.00",
                                    R"("614","123",202200,"01","02",100002019,)" + caixa +
                                        R"(,"00000000000000000013",202203,"13",)"
                                        R"(20220312,300.00,0.00,9,)" +
                                        credor + ",300.00,300.00",
                                    R"("614","123",202200,"01","02",100002019,)" + caixa +
                                        R"(,"00000000000000000000",202203,"14",)"
                                        R"(20220312,20.00,0.00,1,)" +
                                        credor + ",20.00,20.00",
                                    R"("614","123",202200,"01","02",100070000,)" + c1 +
                                        R"(,"00000000000000987654",202203,"15",)"
                                        R"(20220331,-80.00,0.00,1,)" +
                                        credor + ",-80.00,-80.00"}));
  // Reversal 402 also goes to 615, with its history upper-cased and its accents dropped.
  EXPECT_EQ(
      g.arquivo(615),
      linhas({R"("615","123",202200,"01","02",100070000,)" + c1 +
              R"(,"00000000000000987654",20220331,202203,)"
              R"("HELENA DUARTE PRADO DE ALBUQUERQUE MAGAL","ESTORNO DO PAGAMENTO EM DUPLICIDADE DA CONSIGNACAO")"}));
  EXPECT_TRUE(g.erros().isEmpty());
  // 614's value is 1000 + 300 + 20 - 80 = 1240.00 over four lines.
  EXPECT_EQ(oficio(g), QStringList({"614|1|4|1240.00|", "615|1|1|0.00|"}));
}

// --- the gate and the demo ------------------------------------------------------------

TEST(DCD, PortaoDoGrupo) {
  struct Caso {
    Responsavel responsavel;
    TipoEnvio envio;
    const char *entidade;
    QStringList construidos;
  };
  // The files a monthly PR run lists, in order.
  const QStringList mensais{"NE", "NF", "IF", "NP", "CP", "DP", "LQ", "PF", "XD"};
  // E lists the five files that M does not, UG with A lists only NE, O lists nothing, and X lists
  // all fourteen.
  const Caso casos[] = {
      {PR, M, "1", mensais},
      {CA, E, "2", {"AE", "EF", "EL", "EG", "XE"}},
      {UG, A, "3", {"NE"}},
      {PR, O, "1", {}},
      {UG, X, "3", {"NE", "NF", "IF", "NP", "CP", "AE", "EF", "DP", "EL", "EG", "LQ", "PF", "XD", "XE"}},
  };
  // One fixture with no rows of its own serves every case. soArquivos admits all fourteen files,
  // so each list shows only which send type and body let them through.
  Geracao g(comBase({}));
  g.soArquivos({601, 602, 603, 604, 605, 606, 607, 609, 610, 611, 612, 613, 614, 615});
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string(c.entidade) + " " + std::to_string(c.envio));
    g.escolhe(c.responsavel, QString::fromLatin1(c.entidade), c.envio, 3);
    // The result of gera is not checked; only the two-letter prefixes of the listed names are
    // compared.
    g.gera();
    QStringList listados;
    for (const QString &l : g.lista()) listados << l.left(2);
    EXPECT_EQ(listados, c.construidos);
  }
}

TEST(DCD, MunicipioDeDemonstracao) {
  // The town hall's expenditure of March: every file of the group for the
  // monthly and the extra sendings, with the demo's one fault.
  Geracao g({}, true);
  g.soArquivos({601, 602, 603, 604, 605, 606, 607, 609, 610, 611, 612, 613, 614, 615});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  // NE alone carries 0. With M, the five files of send type E are not listed.
  EXPECT_EQ(g.lista(),
            QStringList({"NE202203.DCD 0", "NF202203.DCD 1", "IF202203.DCD 1", "NP202203.DCD 1", "CP202203.DCD 1",
                         "DP202203.DCD 1", "LQ202203.DCD 1", "PF202203.DCD 1", "XD202203.DCD 1"}));
  // The electrician's commitment logs its creditor's missing address (other
  // groups' demo commitments may add rows of their own).
  const QStringList erros = g.erros().filter(QStringLiteral("EMPENHO: 1704 - ENTID.: 1"));
  // An assertion, so erros[0] below is never read when fewer rows are found.
  ASSERT_EQ(erros.size(), 4) << g.erros().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(erros[0].startsWith(QStringLiteral(
      "30|EMPENHO: 1704 - ENTID.: 1|ENDEREÇO DO FORNECEDOR NÃO INFORMADO. NOME FORN.:José Carlos Pereira|")));
  EXPECT_EQ(g.arquivo(604),
            linhas({R"("604","123",202200,"01","02",20220302,"00001701","001","17032022",202203,"1701",20220325,)"
                    R"(18000.00,30000.00,"20481635998","HELENA DUARTE PRADO")",
                    R"("604","123",202200,"01","02",20220308,"00001702","001","17012022",202203,"1702",20220318,)"
                    R"(1000.00,0.00,"20481635998","HELENA DUARTE PRADO")",
                    R"("604","123",202200,"01","03",20220301,"00002101","001","17022022",202203,"2101",20220331,)"
                    R"(30000.00,0.00,"31820477525","MARCOS VINICIUS TELES")"}));
  // The payroll data's liquidations are among them: their kind totals are
  // the ones the payroll file is compared with.
  const std::string marcos = R"(202203,"31820477525","MARCOS VINICIUS TELES","001",)";
  const std::string sergio = R"(202203,"53670214844","SERGIO LIMA BASTOS","001",)";
  // The lines carrying a kind (AN, IN, PN) are the ones the totals below add up.
  EXPECT_EQ(
      g.arquivo(612),
      linhas({R"("612","123",202200,"01","02",20220302,"00001701",20220320,202203,"20481635998",)"
              R"("HELENA DUARTE PRADO","001",20000.00,0,"",0,0.00)",
              R"("612","123",202200,"01","02",20220308,"00001702",20220309,202203,"20481635998",)"
              R"("HELENA DUARTE PRADO","001",1000.00,0,"",0,0.00)",
              R"("612","123",202200,"01","02",20220203,"00001801",20220315,202203,"20481635998",)"
              R"("HELENA DUARTE PRADO","002",20000.00,0,"",0,0.00)",
              R"("612","123",202200,"01","03",20220301,"00002101",20220331,)" + marcos +
                  R"(30000.00,202203,"AN",20220331,30000.00)",
              R"("612","123",202200,"01","03",20220301,"00002103",20220331,)" + marcos +
                  R"(9200.00,202203,"IN",20220331,9200.00)",
              R"("612","123",202200,"01","03",20220301,"00002104",20220331,)" + marcos +
                  R"(6150.00,202203,"PN",20220331,6150.00)",
              R"("612","123",202200,"01","03",20220301,"00002105",20220315,)" + marcos + R"(1200.00,0,"",0,0.00)",
              R"("612","123",202200,"01","03",20220307,"00002301",20220310,)" + marcos + R"(1200.00,0,"",0,0.00)",
              R"("612","123",202200,"01","03",20220314,"00002302",20220316,)" + marcos + R"(450.00,0,"",0,0.00)",
              R"("612","123",202200,"01","03",20220321,"00002303",20220323,)" + marcos + R"(600.00,0,"",0,0.00)",
              R"("612","123",202200,"01","04",20220315,"00001704",20220316,)" + sergio + R"(3200.00,0,"",0,0.00)",
              R"("612","123",202200,"01","04",20220309,"00001803",20220330,)" + sergio + R"(120000.00,0,"",0,0.00)",
              R"("612","123",202200,"01","04",20220301,"00002102",20220331,)" + sergio +
                  R"(18750.00,202203,"AN",20220331,18750.00)"}));
  // The AN lines total 30000 + 18750 = 48750.
  EXPECT_EQ(g.modulo().ValorCampo17Arq612_AN, 48750.0);
  // The payroll total adds IN and PN to that: 48750 + 9200 + 6150 = 64100. Lines without a kind
  // stay out.
  EXPECT_EQ(g.modulo().ValorCampo17Arq612, 64100.0);
  EXPECT_EQ(g.arquivo(613), linhas({R"("613","123",202200,"01","03",20220301,"00002101","001","17022022",202203,)"
                                    R"("AN",20220331,202203,30000.00)"}));
  EXPECT_EQ(g.arquivo(614),
            linhas({R"("614","123",202200,"01","02",100070000,"0001","012345","0000123456","00000000000000001801",)"
                    R"(202203,"1801",20220310,2000.00,0.00,2,"RECEITA FEDERAL DO BRASIL",202203,2000.00,2000.00)",
                    R"("614","123",202200,"01","02",100070000,"0104","000456","0000987650","00000000000000001802",)"
                    R"(202203,"1802",20220310,1120.40,0.00,2,"RECEITA FEDERAL DO BRASIL",202203,1120.40,1120.40)",
                    R"("614","123",202200,"01","02",100070000,"0001","012345","0000123456","00000000000000045403",)"
                    R"(202203,"1705",20220320,1850.00,18.50,1,"SECRETARIA DA RECEITA FEDERAL DO BRASIL",202203,)"
                    R"(1850.00,1850.00)",
                    R"("614","123",202200,"01","02",100070000,"0001","012345","0000123456","00000000000000001707",)"
                    R"(202203,"1707",20220325,-150.00,0.00,2,"SECRETARIA DA RECEITA FEDERAL DO BRASIL",202203,)"
                    R"(-150.00,-150.00)"}));

  // The same fixture with send type E lists its five files with status 1 and logs no fault.
  g.escolhe(PR, QStringLiteral("1"), E, 3);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.lista(),
            QStringList({"AE202203.DCD 1", "EF202203.DCD 1", "EL202203.DCD 1", "EG202203.DCD 1", "XE202203.DCD 1"}));
  EXPECT_TRUE(g.erros().isEmpty());
  // Numbered per day: two transfers on the 4th and one on the 10th.
  EXPECT_EQ(g.arquivo(607),
            linhas({R"("607","123",20220304,1,"T","0001","012345","0000123456","00000000000000045101","0104",)"
                    R"("000456","0000987650",25000.00,"APORTE DE RECURSOS PROPRIOS NA CONTA DO FUNDEB",1,202203)",
                    R"("607","123",20220304,2,"T","0104","000456","0000987650","00000000000000001702","0001",)"
                    R"("012345","0000123456",1200.00,"DEVOLUCAO DE SALDO NAO UTILIZADO",2,202203)",
                    R"("607","123",20220310,1,"T","0001","012345","0000123456","00000000000000045152","0001",)"
                    R"("023456","0000110023",35000.00,"REPASSE DO DUODECIMO DE MARCO A CAMARA MUNICIPAL",1,202203)"}));
  // Two liquidation reversals, each with its commitment's date and number.
  EXPECT_EQ(g.arquivo(610), linhas({R"("610","123",202200,"01","02",20220302,"00001701",20220320,20220330,202203,)"
                                    R"("HELENA DUARTE PRADO","ESTORNO DE LIQUIDACAO")",
                                    R"("610","123",202200,"01","02",20220203,"00001801",20220315,20220318,202203,)"
                                    R"("HELENA DUARTE PRADO","ESTORNO DE LIQUIDACAO")"}));
}
}  // namespace
