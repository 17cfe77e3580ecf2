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
  QStringList todas{
      "INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
      "VALUES ('2022', 'PREFEITURA DE TESTE', 'Cidade Teste', 'Ana Prefeita', '0201')",
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CPF_AUTORID) VALUES (1, 'PREFEITURA DE TESTE', 1, '111.222.333-44')",
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)",
      "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', 3)",
      "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) VALUES ('01', '02', '01', 'GABINETE', 'U1', '1')",
      "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) VALUES ('01', '03', '01', 'OBRAS', 'U2', '2')",
      "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) "
      "VALUES (1, 'U1', '204.816.359-98', 'Helena Duarte Prado de Albuquerque Magalhães', '1')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
      "FONGRUPO, FONRO, CODLO) VALUES (10, 1, '01', '02', '01', 'N', '4', '122', '2', '2001', '2001', 1, '1500-00001', 'U1')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, "
      "FONGRUPO, FONRO, CODLO) VALUES (11, 1, '01', '03', '01', 'N', '15', '451', '10', '1003', '1003', 1, NULL, 'U2')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, CODLO) VALUES (12, 2, '02', '01', '01', 'N', 'C1')",
      "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, FICHA_EXTRA, BALCO, BALCO_TCE, CODLO) "
      "VALUES (20, 1, 'S', '02', 1, '218810104', '218810104', 'U1')",
      "INSERT INTO DESFOR (CODIF, NOME, TIPO_EMPRESA, INSMF, INEST, ENDER, TELEF, CEP, CEPCI, UF) VALUES (1, "
      "'Construtora Águia Dourada Engenharia e Comércio de Materiais Ltda ME', '1', '12.345.678/0001-95', "
      "'123.456.789-0', 'Rua das Acácias, 100 - Centro', '(11) 3333-1000', '12345-000', "
      "'Vila Serena do Norte e Adjacências', 'QZ')",
      "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'Ana Lúcia', '204.816.359-98')",
  };
  return todas + linhas;
}

// A commitment of March unless the date says otherwise.
QString empenho(int pkemp, int ficha, int nempg, const char *datae, const char *vadem, int codif = 1) {
  return QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, TPEM, PRODU, CATEC) "
                        "VALUES (%1, %2, %3, '%4', %5, %6, 'OR', 'Serviços de manutenção', '3.3.90.39.00')")
      .arg(pkemp)
      .arg(ficha)
      .arg(nempg)
      .arg(QString::fromLatin1(datae), QString::fromLatin1(vadem))
      .arg(codif);
}

// A text field of `n` blanks.
std::string brancos(int n) { return '"' + std::string(n, ' ') + '"'; }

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
  for (c->First(); !c->Eof(); c->Next())
    l << QStringList{campo("CODIGO")->AsString(), campo("ORDEM")->AsString(), campo("LINHAS")->AsString(),
                     QString::number(campo("VALOR")->AsFloat(), 'f', 2), campo("OBS")->AsString()}
             .join(QLatin1Char('|'));
  return l;
}

const QString kSolucaoFornecedor = QStringLiteral(
    "INFORME NO MODULO \"CONTAS\" CADASTRO DE FORNECEDOR. CASO SEJA UM PAGAMENTO DE FOLHA OU DIÁRIA, INFORMAR O "
    "CÓDIGO DA CATEG. ECONÔMICA EM - RELACIONAMENTOS > FOLHA DE PAGAMENTO");

// --- NE 601 ---------------------------------------------------------------------

TEST(DCD, NotasDeEmpenhoComLicitacaoContratoEObra) {
  Geracao g(comBase({
      "INSERT INTO CONTRATOS (CODIGO, DTASSI) VALUES ('012/2022-A', '2022-02-10')",
      "INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (3, 'DL')",
      "INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (3, 2022, 1)",
      "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, DATAE, CODMOD, ANOMOD, EMPRESA) "
      "VALUES (70, '2022', '0015', '2022-01-20', 3, 2022, 1)",
      "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC) VALUES (7, 70)",
      "INSERT INTO CADOBRA (SEQUENCIAL, DATAINI) VALUES (5, '2021-11-03')",
      // The last minute of the month counts.
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, SATUA, TPEM, PRODU, CATEC, CODIF, CONTRATO, NUMLIC, "
      "LICIT, CODOBRA) VALUES (100, 10, 123, '2022-03-31 23:59', 1500.50, 8499.50, 'GL', "
      "'Aquisição de material de construção para a reforma da escola', '3.3.90.30.00', 1, '012/2022-A', 7, "
      "'Dispensa', 5)",
      // An unknown type after a global one is sent blank; a history of four
      // characters and a creditor without address, city and state.
      "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC, CODIF, LICIT) "
      "VALUES (101, 11, 124, '2022-03-05', 200, 'XX', 'Obra', '3.3.90.39.00', 2, 'Inexigível')",
      // Not sent: an annulment, another month, the council, an extra-budget record.
      empenho(102, 10, 125, "2022-03-10", "-50"),
      empenho(103, 10, 126, "2022-04-01", "10"),
      empenho(104, 10, 127, "2022-02-28 23:59", "10"),
      empenho(105, 12, 128, "2022-03-10", "10"),
      empenho(106, 20, 129, "2022-03-10", "10"),
  }));
  g.soArquivos({601});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.arquivo(601),
            linhas({R"("601","123",202200,"01","02",20220331,"00000123",202203,"04","122","0002","2","001","2001",)"
                    R"("33903000","1","500-00001","","G","AQUISICAO DE MATERIAL DE CONSTRUCAO PARA A REFORMA DA ESCOLA",)"
                    R"(10000.00,1500.50,8499.50,"11122233344","0122022",20220210,"20220015DL",20220120,"D","6",)"
                    R"("66666666666","CONSTRUTORA AGUIA DOURADA ENGENHARIA E COMERCIO DE MATERIAIS",)"
                    R"("RUA DAS ACACIAS 100  CENTRO","(11) 333310","12345000","VILA SERENA DO NORTE E ADJACEN",)"
                    R"("QZ",20211103,"O","0005","20481635998","0","","","-000")",
                    R"("601","123",202200,"01","03",20220305,"00000124",202203,"15","451","0010","1","003","1003",)"
                    R"("33903900","","",""," ","OBRA",200.00,200.00,0.00,"11122233344",)" +
                        brancos(15) + ",0," + brancos(15) + R"(,0,"I","6","66666666666","ANA LUCIA",)" +
                        brancos(255) + "," + brancos(11) + "," + brancos(8) + "," + brancos(30) + "," + brancos(2) +
                        R"(,0,"O","0000","20481635998","0","","","")"}));
  const QString id = QStringLiteral("EMPENHO: 124 - ENTID.: 1");
  EXPECT_EQ(g.erros(),
            QStringList({
                "30|" + id + "|ENDEREÇO DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Ana Lúcia|" + kSolucaoFornecedor +
                    "|CAMPO VAZIO",
                "33|" + id + "|CEP DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Ana Lúcia|" + kSolucaoFornecedor +
                    "|CAMPO VAZIO",
                "34|" + id + "|UF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Ana Lúcia|" + kSolucaoFornecedor +
                    "|CAMPO VAZIO",
                "17|HISTORICO DA NOTA DE EMPENHO - " + id +
                    "|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).|INFORME UM HISTORICO DESTE "
                    "EMPENHO NO MODULO \"CONTAS\" > DESPESAS > EMPENHO.|CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: "
                    "\"Obra\"",
                "30|ENDEREÇO COMPLETO DO CREDOR - " + id +
                    "|CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).||CAMPO COM TAMANHO INVÁLIDO",
            }));
  const QStringList linhasDosErros = g.linhasDosErros();
  for (const QString &l : linhasDosErros) EXPECT_TRUE(l.contains(QStringLiteral("\"00000124\""))) << l.toStdString();
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("NE202203.DCD 0")});
  EXPECT_EQ(oficio(g), QStringList{QStringLiteral("601|1|2|1700.50|")});
}

TEST(DCD, HistoricoEmBrancoDaNotaDeEmpenho) {
  Geracao g(comBase({"INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CODIF) "
                     "VALUES (100, 10, 1, '2022-03-02', 10, 'OR', '   ', 1)"}));
  g.soArquivos({601});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  EXPECT_FALSE(g.gera());
  const QString id = QStringLiteral("EMPENHO: 1 - ENTID.: 1");
  EXPECT_EQ(g.erros(), QStringList({"17|" + id + "|HISTÓRICO DO EMPENHO NÃO INFORMADO.|INFORME NO MODULO \"CONTAS\" > "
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
  const Caso casos[] = {
      {"F", "1", "12.345.678/0001-95", "6", "66666666666"},
      {"D", "1", "12.345.678/0001-95", "7", "77777777777"},
      {"J", " 3 ", "12.345.678/0001-95", "3", "12345678000195"},
      {"J", "", "204.816.359-98", "2", "20481635998"},
      {"J", "PJ", "12.345.678/0001-95", "1", "12345678000195"},
      {"J", "", "", "1", ""},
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
  const Caso casos[] = {
      {"000123", true, true, "0001236"},
      {" 4567 ", true, true, "45675"},
      {"0", true, false, "00"},
      {"000", true, false, "0000"},
      {"12-A", false, false, "L7"},
      {"", false, false, "L7"},
      {"DESCONTO", false, false, "L7"},
      {"123456789012345678901", true, true, "1234567890123456789014"},
  };
  for (const Caso &c : casos) {
    const QString cheque = QString::fromLatin1(c.cheque);
    EXPECT_EQ(EhCheque(cheque), c.cheque_) << c.cheque;
    EXPECT_EQ(EhChequeNaoNulo(cheque), c.naoNulo) << c.cheque;
    EXPECT_EQ(DocumentoDoCheque(cheque, QStringLiteral("L7")), QString::fromLatin1(c.documento)) << c.cheque;
  }
  EXPECT_EQ(NumeroSemZeros(QStringLiteral("000.123.456.789.012.345")), QStringLiteral("123456789012345"));
  EXPECT_EQ(NumeroSemZeros(QStringLiteral("00-00")), QStringLiteral("0"));
  EXPECT_EQ(NumeroSemZeros(QString()), QStringLiteral("0"));
}

}  // namespace
