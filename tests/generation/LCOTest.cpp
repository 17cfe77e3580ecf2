// The procurement and contract files over one small procurement year: each
// test holds the rows it reads and the exact lines they give.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// A field of n blanks between quotes.
QByteArray Brancos(int n) { return '"' + QByteArray(n, ' ') + '"'; }

// Every short-field error below starts with its field number, its description and this text, then
// the value found.
const QString kCurto = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).||");

// Two entities: the town hall with municipality code 123, and the council with 42 and CODAUDESP 5.
// Managers are found by unit code (CODLO), commissions by LICITCOMISS, and won items by SUBEM 1.
QStringList Compras() {
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2022', 'PREFEITURA DE TESTE')"),
      QStringLiteral(
          "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA DE TESTE', 1, 123)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE, CODAUDESP) "
                     "VALUES (2, 'CÂMARA DE TESTE', 2, 42, 5)"),
      // The manager who signs every process, with a name longer than its field.
      QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) "
                     "VALUES (1, '030110', '987.654.321-00', 'Beatriz Homologadora de Albuquerque Vasconcelos', '1')"),
      QStringLiteral("INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) "
                     "VALUES (2, '0102001', '204.816.359-98', 'Helena Duarte Prado', '1')"),
      QStringLiteral("INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (1, 'PP')"),
      QStringLiteral("INSERT INTO MODLIC (CODMOD, SIGLAMOD) VALUES (2, 'LE')"),
      QStringLiteral("INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (1, 2022, 1)"),
      QStringLiteral("INSERT INTO MODLICANO (CODMOD, ANOMOD, EMPRESA) VALUES (2, 2022, 1)"),
      // 1: a listed modality, criterion and vehicle; 2: none of the three
      // listed, a joined purchase, no hour; 3: no modality row for its year;
      // 4: homologated in April; 5: not awarded.
      QStringLiteral(
          "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, DISCR7, VALOR, "
          "DATAE, HORABE, DTENV, DTPUB, TIPOPUBL, NOMPUBL, DTADJ, DTHOM) VALUES (1, 2022, 7, 1, 1, 2022, 'PP01', "
          "'N', 'Aquisição de merenda escolar', 'Menor Preco Global', 15432.1, '2022-02-10', '09:05', '2022-02-01', "
          "'2022-02-03', 'Diário Oficial do Município', 'Diário Oficial de Vila Serena - edição 12', '2022-03-01', "
          "'2022-03-10')"),
      QStringLiteral(
          "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, DISCR7, VALOR, "
          "DATAE, HORABE, DTENV, DTPUB, TIPOPUBL, NOMPUBL, DTADJ, DTHOM) VALUES (2, 2022, 8, 1, 2, 2022, 'LEI1', "
          "'S', 'Obra', 'Maior Lance', 0, '2022-02-11', NULL, NULL, NULL, 'Jornal Local', 'Gazeta Serena', "
          "'2022-03-01', '2022-03-31')"),
      QStringLiteral(
          "INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, DISCR7, VALOR, "
          "DATAE, HORABE, DTENV, DTPUB, TIPOPUBL, NOMPUBL, DTADJ, DTHOM) VALUES (3, 2022, 9, 1, 1, 2021, 'CCO2', "
          "'N', 'Material de limpeza', 'Tecnica e Preco', 980, '2022-03-02', '14:30', '2022-03-01', '2022-03-01', "
          "'Diário Oficial da União', 'DOU', '2022-03-05', '2022-03-15')"),
      QStringLiteral("INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, MODLIC, DISCR, DATAE, DTADJ, DTHOM) "
                     "VALUES (4, 2022, 10, 1, 'PP01', 'Abril', '2022-03-20', '2022-03-30', '2022-04-01')"),
      QStringLiteral("INSERT INTO CADLIC (NUMLIC, ANO, NUMERO, EMPRESA, MODLIC, DISCR, DATAE, DTADJ, DTHOM) "
                     "VALUES (5, 2022, 11, 1, 'PP01', 'Sem adjudicação', '2022-02-20', NULL, '2022-03-20')"),
      QStringLiteral("INSERT INTO COMISSAO (CODCOMISS, DATA, PORTARIA, TIPO, DT_INI_PI, DT_FIM_PI) "
                     "VALUES (1, '2022-01-05', 'Portaria 012/2022-GAB-PREF', 'P', '2022-01-05', '2022-12-31')"),
      QStringLiteral("INSERT INTO COMISSAO (CODCOMISS, DATA, PORTARIA, TIPO) VALUES (2, '2022-02-01', '45/2022', 'E')"),
      QStringLiteral("INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES "
                     "(1, '111.444.777-35', 'Ana Lúcia Prates de Albuquerque Cavalcanti Vasconcelos Figueiredo', 'Rua "
                     "das Flores, 10', '(11) 3333-1000', "
                     "'Presidente da Comissão')"),
      QStringLiteral("INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES "
                     "(1, '222.555.888-46', 'João Batista', 'Av. Central, 200', '11999998888', 'Membro')"),
      QStringLiteral("INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES "
                     "(1, '333.666.999-57', 'Zé', 'Rua B', NULL, 'suplente')"),
      QStringLiteral("INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES "
                     "(2, '444.777.000-68', 'Maria das Dores', 'Rua C, 30', NULL, 'M')"),
      QStringLiteral("INSERT INTO MEMBROS (CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES "
                     "(2, '555.888.111-79', 'Pedro Alves', 'Rua D, 40', NULL, '')"),
      QStringLiteral("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (1, 1)"),
      QStringLiteral("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (2, 2)"),
      QStringLiteral("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (3, 2)"),
      QStringLiteral("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (4, 2)"),
      QStringLiteral(
          "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA, ENDER, TELEF, CEP, CEPCI, UF) VALUES "
          "(10, 'COMERCIAL DE ALIMENTOS E GÊNEROS ALIMENTÍCIOS SERENA DO NORTE LTDA', '12.345.678/0001-95', '1', '1', "
          "'Rua do Comércio, 55', "
          "'(11) 3333-4444', '12345-000', 'Vila Serena do Norte de São Paulo', 'SP')"),
      QStringLiteral(
          "INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP, TIPO_EMPRESA, ENDER, TELEF, CEP, CEPCI, UF) VALUES "
          "(11, 'JOSÉ DA SILVA', '123.456.789-09', '2', '2', 'Rua', NULL, NULL, 'Serena', 'SP')"),
      QStringLiteral("INSERT INTO PROLIC (NUMLIC, CODIF, NOME) VALUES (1, 11, 'José da Silva')"),
      QStringLiteral("INSERT INTO PROLIC (NUMLIC, CODIF, NOME) VALUES (1, 10, 'Comercial de Alimentos e Gêneros "
                     "Alimentícios Serena do Norte Ltda')"),
      QStringLiteral("INSERT INTO PROLIC (NUMLIC, CODIF, NOME) VALUES (5, 10, 'Comercial de Alimentos e Gêneros "
                     "Alimentícios Serena do Norte Ltda')"),
      QStringLiteral("INSERT INTO PROLIC (NUMLIC, CODIF, NOME) VALUES (4, 10, 'Comercial de Alimentos e Gêneros "
                     "Alimentícios Serena do Norte Ltda')"),
      QStringLiteral(
          "INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P001', 'Arroz tipo 1, pacote de 5 kg', 'PCT')"),
      QStringLiteral("INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P002', 'Sal', 'QUILOGRAMAS')"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO DO GABINETE')"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('1005', 'CONSTRUÇÃO DE CRECHE')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
          "ACAO, CATEC, FONGRUPO, FONRO, CODLO) VALUES (1, 1, '01', '02', '01', '4', '122', '1', '2001', '1', "
          "'3.3.90.30.00', '1', '1001', '0102001')"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
          "ACAO, CATEC, FONGRUPO, FONRO, CODLO) VALUES (2, 2, '02', '01', '01', '1', '31', '2', '1005', '12', "
          "'4.4.90.51', '2', NULL, '0201001')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO) "
                     "VALUES (3, 1, '01', '03', '01', '0103001')"),
      // Process 1: two items won by supplier 10, item 2 also bid by 11.
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (1, 1, 10, 'P001', 1, 100, 21.3456, 2134.56, 1)"),
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (1, 2, 10, 'P002', 1, 50, 1.5, 75, 1)"),
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (1, 2, 11, 'P002', 1, 50, 1.6, 80, 0)"),
      // Process 3, opened in March: two dotations of two entities.
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (3, 1, 10, 'P001', 1, 10, 20, 200, 1)"),
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (3, 2, 10, 'P001', 1, 5, 20, 100.5, 1)"),
      QStringLiteral("INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, FICHA, QUAN1, VAUN1, VATO1, SUBEM) "
                     "VALUES (3, 3, 11, 'P002', 2, 1, 50, 50, 1)"),
      // Contracts: one for works with two commitments of two units, one
      // without work, one of the council and one published in April.
      QStringLiteral("INSERT INTO CADOBRA (SEQUENCIAL, DATAINI, DATACON) "
                     "VALUES (7, '2022-03-10', '2022-12-20')"),
      QStringLiteral(
          "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, CONTRATONUM, TIPOCO, OBJETO, VALCON, DTASSI, DTPUBL, "
          "VIGENI, VIGENF, NUMOBRA) VALUES ('0012/2022', 1, 10, '12/2022', 'O1', 'Construção da creche "
          "municipal do bairro Jardim', 250000, '2022-03-04', '2022-03-08', '2022-03-05', '2023-03-04', 7)"),
      QStringLiteral(
          "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, CONTRATONUM, TIPOCO, OBJETO, VALCON, DTASSI, DTPUBL) "
          "VALUES ('0013/2022', 1, 11, '13/2022', 'S1', 'Pão', 1200.5, '2022-03-20', '2022-03-31')"),
      QStringLiteral("INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, CONTRATONUM, OBJETO, DTASSI, DTPUBL) "
                     "VALUES ('C1', 2, 10, '1/2022', 'Contrato da Câmara', '2022-03-04', '2022-03-08')"),
      QStringLiteral("INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, CONTRATONUM, OBJETO, DTASSI, DTPUBL) "
                     "VALUES ('0014/2022', 1, 10, '14/2022', 'Contrato de abril', '2022-03-30', '2022-04-01')"),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CONTRATO) VALUES (1, 1, 101, '2022-03-08', '0012/2022')"),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CONTRATO) VALUES (2, 3, 102, '2022-03-09', '0012/2022')"),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CONTRATO) VALUES (3, 1, 103, '2022-03-21', '0013/2022')"),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CONTRATO) VALUES (4, 2, 104, '2022-03-08', 'C1')"),
      QStringLiteral(
          "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, CONTRATO) VALUES (5, 1, 105, '2022-04-01', '0014/2022')"),
  };
}

// The procurement group of March for the town hall.
struct Marco {
  // The generation runs over these rows only.
  Geracao g{Compras()};
  // Only the listed file codes are made. Then responsible PR, entity "1", send type X and month 3
  // are chosen, so every file name carries 202203.
  explicit Marco(std::initializer_list<int> arquivos) {
    g.soArquivos(arquivos);
    g.escolhe(PR, QStringLiteral("1"), X, 3);
  }
};

TEST(LCO, ProcessosComUmaLinhaPorMembroDaComissao) {
  Marco m({501});
  // Every run in these tests expects gera() to return false, even when it logs errors.
  EXPECT_FALSE(m.g.gera());
  // Fields 21 to 24 are always blank; the manager of "030110" signs both
  // the opinion and the homologation.
  const QByteArray fim =
      ",0.00," + Brancos(510) + "," + Brancos(510) + "," + Brancos(255) + "," + Brancos(255) + ",202203\r\n";
  // The manager's CPF keeps only its digits. The name is upper-cased and cut to 40 characters,
  // ending in "VASC".
  const QByteArray gestor = R"("98765432100","BEATRIZ HOMOLOGADORA DE ALBUQUERQUE VASC")";
  // A process line in order: start, manager, member, manager again, middle and end.
  const auto linha = [&](const char *inicio, const char *membro, const char *meio) {
    return QByteArray(inicio) + "," + gestor + "," + membro + "," + gestor + "," + meio + fim;
  };
  // "20227PP" is year 2022, number 7 and the first two letters of 'PP01'. The accents of the
  // object are removed and its 15432.1 is written as 15432.10.
  const char *p1 = R"("501","123",20220201,"20227PP","N","AQUISICAO DE MERENDA ESCOLAR",15432.10)";
  // Homologation date 20220310, then the hour 09:05 written as "0905", then the opening date.
  const char *p1fim = R"(20220310,"0905",20220210,"6","1")";
  // Process 2 has no send date, so it is 0. Its joined purchase (CARONA 'S') gives "R", where
  // process 1's 'N' gives "N", and its value 0 is written as 0.00.
  const char *p2 = R"("501","123",0,"20228LE","R","OBRA",0.00)";
  // No hour gives "0000". Its unlisted codes give single blanks.
  const char *p2fim = R"(20220331,"0000",20220211," "," ")";
  // No modality row exists for 2021, so the number has no letters.
  const char *p3 = R"("501","123",20220301,"20229","N","MATERIAL DE LIMPEZA",980.00)";
  const char *p3fim = R"(20220315,"1430",20220302,"1","3")";
  // Each process repeats once per member of its commission. Processes 1 to 3 give three, two and
  // two lines, while processes 4 and 5 give none.
  EXPECT_EQ(
      m.g.arquivo(501),
      linha(p1, R"("11144477735",20220105,"01")", p1fim) + linha(p1, R"("22255588846",20220105,"01")", p1fim) +
          linha(p1, R"("33366699957",20220105,"01")", p1fim) + linha(p2, R"("44477700068",20220201,"02")", p2fim) +
          linha(p2, R"("55588811179",20220201,"02")", p2fim) + linha(p3, R"("44477700068",20220201,"02")", p3fim) +
          linha(p3, R"("55588811179",20220201,"02")", p3fim));
  // The short object of process 2 is logged on each of its lines.
  const QString objeto = QStringLiteral("6|Descrição do Objeto do Processo Admin.|") + kCurto +
                         QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Obra\"");
  // "Obra" is shorter than the minimum, and it is logged once for each of process 2's two lines.
  EXPECT_EQ(m.g.erros(), QStringList({objeto, objeto}));
  // The second error is tied to process 2's second line, the one of member 555.
  EXPECT_TRUE(m.g.linhasDosErros().value(1).contains(QStringLiteral("\"55588811179\"")));
  EXPECT_EQ(m.g.lista(), QStringList{QStringLiteral("LI202203.LCO 0")});
}

// Publications are numbered "01" to "03" in process order.
TEST(LCO, PublicacoesNumeradasComVeiculoListadoOuEmBranco) {
  Marco m({502});
  EXPECT_FALSE(m.g.gera());
  // Accents and "-" are removed from the vehicle, which leaves two spaces in "VILA SERENA  EDICAO
  // 12". Process 2 has no publication date, so it gets 0.
  EXPECT_EQ(
      m.g.arquivo(502),
      Linhas({R"("502","123",20220210,"20227PP","01","3","DIARIO OFICIAL DE VILA SERENA  EDICAO 12",20220203,202203)",
              R"("502","123",20220211,"20228LE","02"," ","GAZETA SERENA",0,202203)",
              R"("502","123",20220302,"20229","03","1","DOU",20220301,202203)"}));
  EXPECT_EQ(m.g.erros(), QStringList{QStringLiteral("7|DESCRIÇÃO DO VEICULO DE PUBLICAÇÃO|") + kCurto +
                                     QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"DOU\"")});
}

// April has no homologated process, yet the commission files still list all five members.
TEST(LCO, ComissoesEMembrosEmTodoMes) {
  // April has no process: the commissions are sent all the same.
  Geracao g(Compras());
  // Only the commission files 503 and 504 are made, for month 4.
  g.soArquivos({503, 504});
  g.escolhe(PR, QStringLiteral("1"), X, 4);
  EXPECT_FALSE(g.gera());
  // "PORTARIA 012/2022-GAB-PREF" is cut to 15 characters, "PORTARIA 012/20". Type 'P' gives "1"
  // and 'E' gives "2". Commission 2 has no period end, so it gets 0.
  EXPECT_EQ(
      g.arquivo(503),
      Linhas({R"("503","123","11144477735",20220105,"01","PORTARIA 012/20","1",20221231,"PORTARIA 012/20",202204)",
              R"("503","123","22255588846",20220105,"01","PORTARIA 012/20","1",20221231,"PORTARIA 012/20",202204)",
              R"("503","123","33366699957",20220105,"01","PORTARIA 012/20","1",20221231,"PORTARIA 012/20",202204)",
              R"("503","123","44477700068",20220201,"02","45/2022","2",0,"45/2022",202204)",
              R"("503","123","55588811179",20220201,"02","45/2022","2",0,"45/2022",202204)"}));
  // Roles in full words, inside a longer title, in lower case, one letter
  // and none.
  EXPECT_EQ(
      g.arquivo(504),
      Linhas(
          {R"("504","123","11144477735",20220105,"01","11144477735","ANA LUCIA PRATES DE ALBUQUERQUE CAVALCANTI VASCONCELOS FIGUE","RUA DAS FLORES 10",)"
           R"("(11) 333310","1",20220105,20221231,202204)",
           R"("504","123","22255588846",20220105,"01","22255588846","JOAO BATISTA","AV. CENTRAL 200",)"
           R"("11999998888","2",20220105,20221231,202204)",
           R"("504","123","33366699957",20220105,"01","33366699957","ZE","RUA B","           ","3",)"
           R"(20220105,20221231,202204)",
           R"("504","123","44477700068",20220201,"02","44477700068","MARIA DAS DORES","RUA C 30",)"
           R"("           ","2",0,0,202204)",
           R"("504","123","55588811179",20220201,"02","55588811179","PEDRO ALVES","RUA D 40",)"
           R"("           "," ",0,0,202204)"}));
  const QString corrigir = QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"%1\"");
  // The logged values keep their accents ("Zé") even though the file lines do not.
  EXPECT_EQ(
      g.erros(),
      QStringList({QStringLiteral("7|NOME DO MEMBRO DA COMISSÃO DE LICITAÇÃO|") + kCurto + corrigir.arg("Zé"),
                   QStringLiteral("8|ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO|") + kCurto + corrigir.arg("Rua B")}));
  // The list gives one entry per file made, with the name built from prefix, year, month and
  // group.
  EXPECT_EQ(g.lista(), QStringList({"CL202204.LCO 1", "MC202204.LCO 0"}));
}

TEST(LCO, LicitantesItensEDotacoes) {
  // One run makes the bidder, item and dotation files of March.
  Marco m({505, 506, 507});
  EXPECT_FALSE(m.g.gera());
  // Process 5 was never awarded but is homologated: its bidders are sent.
  EXPECT_EQ(
      m.g.arquivo(505),
      Linhas(
          {R"("505","123",20220210,"20227PP","1","12345678000195","COMERCIAL DE ALIMENTOS E GENEROS ALIMENTICIOS SERENA DO NORT",)"
           R"("RUA DO COMERCIO 55","(11) 333344","12345000","VILA SERENA DO NORTE DE SAO PA","SP",202203)",
           R"("505","123",20220210,"20227PP","2","12345678909","JOSE DA SILVA","RUA","           ",)"
           R"("        ","SERENA","SP",202203)",
           R"("505","123",20220220,"202211","1","12345678000195","COMERCIAL DE ALIMENTOS E GENEROS ALIMENTICIOS SERENA DO NORT",)"
           R"("RUA DO COMERCIO 55","(11) 333344","12345000","VILA SERENA DO NORTE DE SAO PA","SP",202203)"}));
  // Only the items won; the unit price with six decimals.
  EXPECT_EQ(
      m.g.arquivo(506),
      Linhas({R"("506","123",20220210,"20227PP",1,"ARROZ TIPO 1 PACOTE DE 5 KG","PCT",100.00,21.345600,2134.56,)"
              R"("1","12345678000195",202203)",
              R"("506","123",20220210,"20227PP",2,"SAL","QUILOGRAMA",50.00,1.500000,75.00,"1","12345678000195",)"
              R"(202203)",
              R"("506","123",20220302,"20229",1,"ARROZ TIPO 1 PACOTE DE 5 KG","PCT",10.00,20.000000,200.00,"1",)"
              R"("12345678000195",202203)",
              R"("506","123",20220302,"20229",2,"ARROZ TIPO 1 PACOTE DE 5 KG","PCT",5.00,20.000000,100.00,"1",)"
              R"("12345678000195",202203)",
              R"("506","123",20220302,"20229",3,"SAL","QUILOGRAMA",1.00,50.000000,50.00,"2","12345678909",202203)"}));
  // The dotations of the processes opened in the month, of the
  // municipality's entities.
  EXPECT_EQ(m.g.arquivo(507),
            Linhas({R"("507","123",20220302,"20229",202200,"01","02","04","122","0001","2","001","0001","33903000",)"
                    R"("1","001",300.50,202203)"}));
  const QString curto = QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"%1\"");
  // "Sal" is logged once per won item, in process 1 and process 3.
  const QString sal = QStringLiteral("6|DESCRIÇÃO DO ITEM QUE COMPÕE O BEM OU SERVIÇO|") + kCurto + curto.arg("Sal");
  EXPECT_EQ(
      m.g.erros(),
      QStringList({QStringLiteral("8|ENDEREÇO DO LICITANTE OU FORNECEDOR|") + kCurto + curto.arg("Rua"), sal, sal}));

  // The municipality typed as 42 finds the council, stored as 42.
  m.g.soArquivos({507});
  m.g.modulo().Tela.EdMunicipio->setText(QStringLiteral("42"));
  EXPECT_FALSE(m.g.gera());
  EXPECT_EQ(m.g.arquivo(507),
            Linhas({R"("507","042",20220302,"20229",202200,"05","01","01","031","0002","1","005","0012","449051",)"
                    R"("","",50.00,202203)"}));
}

TEST(LCO, ContratosEContratadosPorEmpenho) {
  Marco m({511, 513});
  // Contracts 0012 and 0013 are made. C1 belongs to the council and 0014 was published in April,
  // so neither appears.
  EXPECT_FALSE(m.g.gera());
  // Each commitment carries the manager of its own unit; the second unit has
  // none.
  EXPECT_EQ(m.g.arquivo(511),
            Linhas({R"("511","123","20481635998","122022",20220304,"E","OR","20481635998","00122022",20220304,)"
                    R"(20220305,20230304,"CONSTRUCAO DA CRECHE MUNICIPAL DO BAIRRO JARDIM",250000.00,20220310,"O",)"
                    R"("0007",20221220,202203)",
                    R"("511","123","00000000000","122022",20220304,"E","OR","00000000000","00122022",20220304,)"
                    R"(20220305,20230304,"CONSTRUCAO DA CRECHE MUNICIPAL DO BAIRRO JARDIM",250000.00,20220310,"O",)"
                    R"("0007",20221220,202203)",
                    R"("511","123","20481635998","132022",20220320,"O","OR","20481635998","00132022",20220320,0,0,)"
                    R"("PAO",1200.50,0,"O","0000",0,202203)"}));
  // Each contracted company appears once per commitment of its contract. In this file the phone
  // keeps only its digits, "1133334444", where the bidders file cut it to "(11) 333344".
  EXPECT_EQ(
      m.g.arquivo(513),
      Linhas(
          {R"("513","123","20481635998","122022",20220304,"1","12345678000195","COMERCIAL DE ALIMENTOS E GENEROS ALIMENTICIOS SERENA DO NORT",)"
           R"("RUA DO COMERCIO 55","1133334444","12345000","VILA SERENA DO NORTE DE SAO PA","SP",202203)",
           R"("513","123","00000000000","122022",20220304,"1","12345678000195","COMERCIAL DE ALIMENTOS E GENEROS ALIMENTICIOS SERENA DO NORT",)"
           R"("RUA DO COMERCIO 55","1133334444","12345000","VILA SERENA DO NORTE DE SAO PA","SP",202203)",
           R"("513","123","20481635998","132022",20220320,"2","12345678909","JOSE DA SILVA","RUA",)"
           R"("           ","        ","SERENA","SP",202203)"}));
  const QString curto = QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"%1\"");
  // The errors follow the order of the files: contract object first, then contracted address.
  EXPECT_EQ(m.g.erros(), QStringList({QStringLiteral("12|DESCRIÇÃO DO OBJETO DO CONTRATO|") + kCurto + curto.arg("Pão"),
                                      QStringLiteral("9|ENDEREÇO DO CONTRATADO|") + kCurto + curto.arg("Rua")}));
  EXPECT_EQ(m.g.lista(), QStringList({"CO202203.LCO 0", "CT202203.LCO 0"}));
}

// Which files each responsible body and send type makes, in the four groups;
// the partnership files never leave a file behind.
TEST(LCO, PortaoDosGruposDeCompraObraECredito) {
  // One case per combination of responsible and send type, with the entity chosen and the file
  // prefixes expected in list order.
  struct Caso {
    Responsavel responsavel;
    TipoEnvio envio;
    const char *entidade;
    QStringList listados;
  };
  // The nine procurement prefixes, and the same list without DL, which send type A leaves out.
  const QStringList lco{"LI", "PE", "CL", "MC", "LT", "TL", "DL", "CO", "CT"};
  const QStringList lcoSemDL{"LI", "PE", "CL", "MC", "LT", "TL", "CO", "CT"};
  const QStringList osc{"PC", "PP", "CC", "MS", "OC", "DS", "PS"};
  // The credit files shrink from five (PR) to two (CA) to none (UG). Only send type X adds SO to
  // the full set, and M makes SO alone.
  const Caso casos[] = {
      {PR, E, "1", lco + osc + QStringList{"CA", "FA", "RT", "DT", "MF", "OS", "MO"}},
      {CA, E, "2", lco + osc + QStringList{"CA", "FA", "OS", "MO"}},
      {UG, E, "3", lco + osc + QStringList{"OS", "MO"}},
      {CA, A, "2", lcoSemDL + osc + QStringList{"OS"}},
      {UG, M, "3", {"SO"}},
      {PR, X, "1", lco + osc + QStringList{"CA", "FA", "RT", "DT", "MF", "OS", "MO", "SO"}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::to_string(c.responsavel) + " " + std::to_string(c.envio));
    // A database with only the three entities, so every file made is empty and no error can come
    // up.
    Geracao g({QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2022', 'PREFEITURA DE TESTE')"),
               QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"),
               QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"),
               QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO', 3)")});
    g.grupos({GrupoTCE::LCO, GrupoTCE::OSC, GrupoTCE::CRD, GrupoTCE::OSE});
    g.escolhe(c.responsavel, QString::fromLatin1(c.entidade), c.envio, 3);
    EXPECT_FALSE(g.gera());
    QStringList listados;
    for (const QString &l : g.lista()) {
      listados << l.left(2);
      // Every listed file is for month 3.
      EXPECT_TRUE(l.endsWith(QStringLiteral(" 3"))) << l.toStdString();
    }
    EXPECT_EQ(listados, c.listados);
    // The partnership file codes 531 to 537 and file 903 are never left on disk, although the OSC
    // prefixes are listed.
    for (int codigo : {531, 532, 533, 534, 535, 536, 537, 903}) EXPECT_FALSE(g.existe(codigo)) << codigo;
    EXPECT_TRUE(g.erros().isEmpty());
  }
}

}  // namespace

namespace {

// The demo municipality's procurement, credits and works of March: every file
// made, with the faults left in the demo on purpose (a member without address,
// a work without engineer).
TEST(LCO, MunicipioDeDemonstracao) {
  // There are no rows of its own, and with the second argument true the run reads the demo data
  // the heading describes.
  Geracao g({}, true);
  g.grupos({GrupoTCE::LCO, GrupoTCE::OSE, GrupoTCE::CRD});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // Seventeen files of three groups, in the same order as the boxes.
  EXPECT_EQ(g.lista(),
            QStringList({"LI202203.LCO 1", "PE202203.LCO 1", "CL202203.LCO 1", "MC202203.LCO 0", "LT202203.LCO 1",
                         "TL202203.LCO 1", "DL202203.LCO 1", "CO202203.LCO 1", "CT202203.LCO 1", "CA202203.CRD 1",
                         "FA202203.CRD 1", "RT202203.CRD 1", "DT202203.CRD 1", "MF202203.CRD 1", "OS202203.OSE 0",
                         "MO202203.OSE 1", "SO202203.OSE 3"}));
  // In this run the messages end at "CAMPO COM TAMANHO INVÁLIDO", with no value after it.
  const QString curto = QStringLiteral(
      "CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).||"
      "CAMPO COM TAMANHO INVÁLIDO");
  // The works registry's own demo adds a survey reported in March with
  // nothing but its description (2202), between the two works of this demo.
  const QString engenheiro = QStringLiteral("15|NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA|") + curto;
  // The engineer's name is logged twice, once for work 1902 and once for survey 2202, as the next
  // two checks show.
  EXPECT_EQ(g.erros(),
            QStringList({QStringLiteral("8|ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO|") + curto, engenheiro,
                         engenheiro, QStringLiteral("19|NOME DA EMPRESA DE ENGENHARIA|") + curto,
                         QStringLiteral("22|ENDEREÇO DA EMPRESA DE ENGENHARIA|") + curto,
                         QStringLiteral("24|NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA|") + curto}));
  // Errors 1 and 2 point at the lines of 1902 and 2202, in that order.
  EXPECT_TRUE(g.linhasDosErros().value(1).contains(QStringLiteral("\"1902\"")));
  EXPECT_TRUE(g.linhasDosErros().value(2).contains(QStringLiteral("\"2202\"")));
  // The files that join several tables of the demo.
  EXPECT_EQ(g.arquivo(507), Linhas({R"("507","123",20220302,"202215PP",202200,"01","04","12","306","0004","2","190",)"
                                    R"("0019","339030","2","200001",16680.00,202203)"}));
  // The contract has two commitments under the same manager, so the same contracted line appears
  // twice.
  EXPECT_EQ(g.arquivo(513),
            Linhas({R"("513","123","53670214844","0192022",20220311,"1","22333444000155",)"
                    R"("DISTRIBUIDORA DE ALIMENTOS SERENA LTDA","RUA DO COMERCIO 310  CENTRO","1133337788","12345040",)"
                    R"("VILA SERENA DO NORTE","SP",202203)",
                    R"("513","123","53670214844","0192022",20220311,"1","22333444000155",)"
                    R"("DISTRIBUIDORA DE ALIMENTOS SERENA LTDA","RUA DO COMERCIO 310  CENTRO","1133337788","12345040",)"
                    R"("VILA SERENA DO NORTE","SP",202203)"}));
  // The credit file 705 repeats the dotation codes of file 507 with its own value, 3000.00.
  EXPECT_EQ(g.arquivo(705), Linhas({R"("705","123",202200,20220322,1,"1","01","04","12","306","0004","2","190","0019",)"
                                    R"("339030","2","200001","0","1",3000.00,202203)"}));
}

}  // namespace
