// The balance files over small fixtures of March 2022: each test holds its
// rows and the exact lines they give.
#include <gtest/gtest.h>

#include <array>

#include "platform/data/ClientDataSet.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// March, the month every BAL test passes to escolhe; the listed file names carry it as 202203 and
// the expected lines count receipts and entries up to the 31st.
constexpr int kMarco = 3;

// Puts the client row and the three entities (EMPRESA 1, 2 and 3, of TIPO 1, 2 and 3) ahead of a
// test's own rows, so the EMPRESA values used in the fixtures name existing entities; the test's
// rows follow in their own order.
QStringList comBase(const QStringList &linhas) {
  QStringList todas{
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, VORDA_REC) VALUES ('2022', 'PREFEITURA DE TESTE', '0201')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', 3)"),
  };
  return todas + linhas;
}

// Cover-letter rows of one file as "ORDEM|OBS|VALOR".
QStringList oficio(Geracao &g, const QString &codigo) {
  QStringList l;
  // Reads the cover-letter dataset of the module the last gera() filled. The loop leaves the
  // cursor at Eof, so any other reader of cdsOficio must call First again.
  auto *o = g.modulo().cdsOficio;
  // Rows keep the dataset's order and only those whose CODIGO equals the file code are kept; VALOR
  // is printed with two decimals, so a row of order 1 with an empty OBS and 330.25 reads
  // "1||330.25".
  for (o->First(); !o->Eof(); o->Next())
    if (o->FieldByName(QStringLiteral("CODIGO"))->AsString() == codigo)
      l << o->FieldByName(QStringLiteral("ORDEM"))->AsString() + QLatin1Char('|') +
               o->FieldByName(QStringLiteral("OBS"))->AsString() + QLatin1Char('|') +
               QString::number(o->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 'f', 2);
  return l;
}

// Ficha 1 carries a January receipt, a March receipt and annulment and an April receipt; ficha 2
// lacks organ and source, and fichas 3 and 4 must give no line.
TEST(BAL, ReceitaOrcamentariaComAnulacaoEFaltas) {
  Geracao g(comBase({
      QStringLiteral("INSERT INTO RECTAB (CODRE) VALUES ('1.1.1.8.01.1.1')"),
      QStringLiteral("INSERT INTO RECTAB (CODRE) VALUES ('4.1.2')"),
      // A forecast with a receipt of January, one of March, one annulled in
      // March and one of April (after the period); organ wider than its field.
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, ORGAOREC, UNIDADEREC, FONRO, TOTOR) "
                     "VALUES (1, 1, 'N', '1.1.1.8.01.1.1', '102', '1', '1500000000', 1000)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (1, 1, 100.00, '2022-01-10')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (2, 1, 250.50, '2022-03-02')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (3, 1, -30.25, '2022-03-20')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (4, 1, 999.00, '2022-04-01')"),
      // No organ and no funding source; a receipt on the last day.
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, ORGAOREC, UNIDADEREC, FONRO, TOTOR) "
                     "VALUES (2, 1, 'N', '4.1.2', NULL, '01', '  ', 50.50)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (5, 2, 10.00, '2022-03-31')"),
      // Another entity's and an extra-budget record stay out.
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, ORGAOREC, UNIDADEREC, FONRO, TOTOR) "
                     "VALUES (3, 2, 'N', '4.1.2', '01', '01', '1500000000', 70)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, ORGAOREC, UNIDADEREC, FONRO, TOTOR) "
                     "VALUES (4, 1, 'S', '4.1.2', '01', '01', '1500000000', 70)"),
  }));
  // Entity 1 and March, with only file 301 requested.
  g.escolhe(PR, QStringLiteral("1"), M, kMarco);
  g.soArquivos({301});
  // The tests expect false from gera() when the run is not stopped; the two faults raised below do
  // not stop it.
  EXPECT_FALSE(g.gera());
  // A blank source is written as it stands, one character in each field.
  const char *semFonte = R"("301","123",202200,"00","01","412000"," "," ",202201,"C",50.50,0.00,0.00,10.00,10.00)";
  // The first line nets the annulment into the receipts: month 250.50 − 30.25 = 220.25, to date
  // 100.00 + 250.50 − 30.25 = 320.25, April's 999.00 left out; the second repeats ficha 1 with the
  // annulment alone. '1.1.1.8.01.1.1' loses its dots and becomes "11180111000", organ '102' is cut
  // to "10", unit '1' becomes "01" and source '1500000000' splits into "1" and "500000000"; on
  // ficha 2 '4.1.2' becomes "412000" and the NULL organ "00".
  EXPECT_EQ(g.arquivo(301),
            Linhas({R"("301","123",202200,"10","01","11180111000","1","500000000",202201,"C",1000.00,0.00,0.00,220.25,)"
                    R"(320.25)",
                    R"("301","123",202200,"10","01","11180111000","1","500000000",202201,"C",1000.00,-30.25,-30.25,)"
                    R"(0.00,0.00)",
                    semFonte}));
  // Both faults come from ficha 2: its NULL organ and its blank source, the second naming the
  // ficha.
  EXPECT_EQ(
      g.erros(),
      QStringList({QStringLiteral("4|CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA|O CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA "
                                  "PRECISA SER PARAMETRIZADO PARA AS RECEITAS|INFORME NO MENU RELACIONAMENTOS > "
                                  "UNIDADE ORÇAMENTÁRIA P/ RECEITAS|CAMPO VAZIO"),
                   QStringLiteral("8|ESPECIFICAÇÃO DA FONTE|O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER "
                                  "PARAMETRIZADO PARA A FICHA: 2|INFORME NA FICHA DA RECEITA UMA FONTE "
                                  "VÁLIDA|CAMPO VAZIO")}));
  // Each fault keeps the line it was raised on, so both entries equal ficha 2's line.
  EXPECT_EQ(g.linhasDosErros(), QStringList(2, QString::fromLatin1(semFonte)));
  EXPECT_EQ(g.lista(), QStringList({QStringLiteral("BR202203.BAL 0"), QStringLiteral("BC202203.BAL 3"),
                                    QStringLiteral("BB202203.BAL 3"), QStringLiteral("BE202203.BAL 3"),
                                    QStringLiteral("BA202203.BAL 3")}));
  // The month's revenue for TR 401; the cover letter shows it to date.
  EXPECT_TRUE(g.modulo().Gerou301);
  // 230.25 is March's net revenue of both fichas, 250.50 − 30.25 + 10.00, while the cover letter's
  // 330.25 is their total to date, 320.25 + 10.00.
  EXPECT_DOUBLE_EQ(g.modulo().ValorCampo12Arq301, 230.25);
  EXPECT_EQ(oficio(g, QStringLiteral("301")), QStringList{QStringLiteral("1||330.25")});

  // A run without the file starts from nothing.
  g.soArquivos({302});
  // The same Geracao runs again, now with only file 302 requested.
  EXPECT_FALSE(g.gera());
  // A run that writes no 301 must leave the flag false and the value 0.0, so neither may carry
  // over from the previous run on the same module.
  EXPECT_FALSE(g.modulo().Gerou301);
  EXPECT_EQ(g.modulo().ValorCampo12Arq301, 0.0);
}

// One dotation with every kind of movement, before, in and after March.
QStringList umaDotacao() {
  // The one dotation is ficha 10 of entity 1, and DESALD rows differ by IE. Supplements,
  // commitments, liquidations and payments each have an entry on 1 April that must stay out of
  // March's figures.
  return comBase({
      QStringLiteral("INSERT INTO TABCATEC (CATEC) VALUES ('3.3.90.39.00')"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV) VALUES ('2001')"),
      QStringLiteral("INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES (1)"),
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('1', 1)"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
          "PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, DOTAC) VALUES (10, 1, '01', '002', '01', 'N', '04', '122', "
          "'0002', '2001', '0001', '3.3.90.39.00', '1', '1500000000', 10000)"),
      // Supplements (kind 1), annulments, reductions (8) and increases (9).
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, 500, '2022-02-10', 1)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, 200, '2022-03-01', 1)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, -100, '2022-03-15', 1)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, -50, '2022-01-15', 2)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, -70, '2022-03-15', 8)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, 30, '2022-03-15', 9)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, -40, '2022-03-31', 9)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (10, 999, '2022-04-01', 1)"),
      // Commitments, one annulment, one after the period.
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (1, 10, '2022-02-01', 3000)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (2, 10, '2022-03-31', 1000)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (3, 10, '2022-03-10', -400)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (4, 10, '2022-04-01', 777)"),
      // Liquidations and a reversal; payments and a reversal.
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2022-02-20', 2000)"),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 2, '2022-03-05', 500)"),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 1, '2022-03-31', -100)"),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2, 2, '2022-04-01', 50)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (1, 1, '2022-02-25', 1500)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (1, 2, '2022-03-06', 300)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (1, 3, '2022-03-07', -20)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (2, 1, '2022-04-01', 10)"),
  });
}

// One file 302 line for ficha 10, checked field by field, then a repeat run and a run for an
// entity with no dotation.
TEST(BAL, DespesaOrcamentariaComTodosOsMovimentos) {
  Geracao g(umaDotacao());
  g.escolhe(PR, QStringLiteral("1"), M, kMarco);
  g.soArquivos({302});
  // Only file 302 is requested.
  EXPECT_FALSE(g.gera());
  // Budget 10000, supplements 200/700, annulments 100/150, reductions
  // 110/110, increases 30/30, balance 10470; commitments 1000/4000,
  // annulled 400/400, unpaid 1820; liquidated 500/2500, reversed 100/100;
  // paid 300/1800, reversed 20/20.
  const QByteArray esperado = Linhas(
      {R"("302","123",202200,"00","01","04","122","0002","2","001","0001","33903900","1","500000000",202203,"C",)"
       R"(10000.00,200.00,700.00,100.00,150.00,110.00,110.00,30.00,30.00,10470.00,1000.00,4000.00,400.00,)"
       R"(400.00,1820.00,500.00,2500.00,100.00,100.00,300.00,1800.00,20.00,20.00,0.00,0.00,0.00,0.00)"});
  // Derivations behind the expected line: balance 10470 = 10000 + 700 − 150 − 110 + 30; annulments
  // to date 150 are March's −100 of kind 1 plus January's −50 of kind 2; reductions 110 are the
  // −70 of kind 8 plus the negative −40 of kind 9, so a negative increase counts as a reduction;
  // unpaid 1820 is commitments net to date (4000 − 400) minus payments net to date (1800 − 20).
  // PROJATIV '2001' splits into "2" and "001", CATEC '3.3.90.39.00' becomes "33903900".
  EXPECT_EQ(g.arquivo(302), esperado);
  // Cover-letter rows carry March amounts only, one per kind of movement and ordered 2 to 6:
  // commitments 1000, liquidations 500, payments 300, supplements 200 and annulments 100.
  EXPECT_EQ(oficio(g, QStringLiteral("302")),
            QStringList({QStringLiteral("2|Empenhado|1000.00"), QStringLiteral("3|Liquidado|500.00"),
                         QStringLiteral("4|Pago|300.00"), QStringLiteral("5|Suplementado|200.00"),
                         QStringLiteral("6|Dot. anulação|100.00")}));
  EXPECT_EQ(g.lista().value(0), QStringLiteral("BD202203.BAL 1"));

  // The same window again: the same file.
  EXPECT_FALSE(g.gera());
  // A second gera() over the same window gives byte-identical output, so nothing of the first run
  // is counted twice.
  EXPECT_EQ(g.arquivo(302), esperado);

  // An entity without dotations: no file and no cover-letter row.
  g.escolhe(CA, QStringLiteral("2"), M, kMarco);
  // Entity 2 has no DESDIS row in this fixture.
  EXPECT_FALSE(g.gera());
  // The file must be absent, not merely empty.
  EXPECT_FALSE(g.existe(302));
  EXPECT_EQ(g.lista().value(0), QStringLiteral("BD202203.BAL 3"));
  // No cover-letter row for 302 may survive from the town hall's run.
  EXPECT_TRUE(oficio(g, QStringLiteral("302")).isEmpty());
}

// Extra-budget revenue goes to file 303 and remaining-payables payments to file 304, both through
// bank account '100'.
TEST(BAL, ReceitaEDespesaExtraOrcamentarias) {
  Geracao g(comBase({
      QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'GABINETE')"),
      QStringLiteral(
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, PODERCC, ORGAOCC) VALUES ('100', 1, '001', '01', '02')"),
      QStringLiteral("INSERT INTO RECTAB (CODRE) VALUES ('9.1')"),
      // An unpaid-commitments account, one with a special code (court code
      // missing: its own account is sent) and a council transfer (left out).
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, BALCO_TCE) "
                     "VALUES (20, 1, 'S', '9.1', '321100000', '321100000')"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, BALCO_TCE) "
                     "VALUES (21, 1, 'S', '9.1', '218810104', NULL)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, BALCO, BALCO_TCE) "
                     "VALUES (22, 1, 'S', '9.1', '323700000', '323700000')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (1, 20, '100', 100, '2022-02-10')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (2, 20, '100', 50.50, "
                     "'2022-03-10')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (3, 21, '100', 10.10, "
                     "'2022-03-31')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (4, 21, '100', 99, '2022-04-01')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (5, 21, '100', -5, '2022-03-10')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (6, 22, '100', 70, '2022-03-10')"),
      // A remaining-payables commitment of 2020 paid in three splits, two of
      // them alike but for their id, and one split after the period.
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, EXTRA, BALCO, BALCO_TCE) "
                     "VALUES (30, 1, '02', 'S', '321100000', '321200000')"),
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO) VALUES (1, 30, '321100000')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'FORNECEDOR DE OBRAS')"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, ANO_RESTO) "
                     "VALUES (40, 30, 7, '2022-02-01', 500, 1, 2020)"),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, CONTA, VALOR, DTLAN, CHEQN) "
                     "VALUES (1, 40, '100', 120, '2022-03-15', 'CH 1')"),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, CONTA, VALOR, DTLAN, CHEQN) "
                     "VALUES (2, 40, '100', 80, '2022-02-10', 'CH 2')"),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, CONTA, VALOR, DTLAN, CHEQN) "
                     "VALUES (3, 40, '100', 30, '2022-04-01', 'CH 3')"),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, CONTA, VALOR, DTLAN, CHEQN) "
                     "VALUES (4, 40, '100', 120, '2022-03-15', 'CH 1')"),
  }));
  g.escolhe(PR, QStringLiteral("1"), M, kMarco);
  g.soArquivos({303, 304});
  EXPECT_FALSE(g.gera());
  // The first line is ficha 21, with only its 10.10 of 31 March and April's 99 left out; the
  // second is ficha 20, with 50.50 in March and 150.50 to date (100 + 50.50). Ficha 22's 70 gives
  // no line.
  EXPECT_EQ(g.arquivo(303), Linhas({R"("303","123",202200,"01","02",100070000,202201,"C",0.00,0.00,10.10,10.10)",
                                    R"("303","123",202200,"01","02",10000,202201,"C",0.00,0.00,50.50,150.50)"}));
  // Each payment split of the 2020 commitment is its own line, the two splits of 120 on 15 March
  // included though they differ only by ID. The February split shows 0.00 for March and 80.00 to
  // date, and the April split of 30 has no line.
  EXPECT_EQ(g.arquivo(304), Linhas({R"("304","123",202200,"01","02",100002020,202201,"C",0.00,0.00,0.00,80.00)",
                                    R"("304","123",202200,"01","02",100002020,202201,"C",0.00,0.00,120.00,120.00)",
                                    R"("304","123",202200,"01","02",100002020,202201,"C",0.00,0.00,120.00,120.00)"}));
  // 160.60 is 150.50 + 10.10, the to-date totals of both lines.
  EXPECT_EQ(oficio(g, QStringLiteral("303")), QStringList{QStringLiteral("1||160.60")});
  // 320.00 is 80 + 120 + 120, so both alike splits are counted.
  EXPECT_EQ(oficio(g, QStringLiteral("304")), QStringList{QStringLiteral("1||320.00")});
  // Ficha 21's NULL BALCO_TCE raises no fault here.
  EXPECT_TRUE(g.erros().isEmpty());
}

// The court chart of one managing unit: balances of January, bank, revenue
// and expenditure entries from January to April.
QStringList planoDeContas() {
  // Unit U1, court code '0012', ties dotation ficha 50 and revenue ficha 60 to one managing unit.
  // CONPLA_TCE gives each account its side, D or C, and CONPLA_TCE_MES its monthly balances under
  // UG '1'.
  return comBase({
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '02', '01', 'GABINETE', 'U1', '0012')"),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, CODLO, FUNCAO, SUBFUNCAO, "
                     "PROGRAMA, PROJATIV, ACAO, CATEC, FONGRUPO, FONCODIGO, FONRO) VALUES (50, 1, '01', '02', '01', "
                     "'N', 'U1', '04', '122', '0002', '2001', '0001', '3.3.90.39.00', '1', 1, '1500000000')"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, CODLOREC, FONGRUPO, FONCODIGO, FONRO) "
                     "VALUES (60, 1, 'N', '1.1.1.8', 'U1', '1', 1, '1500123400')"),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO_TCE) "
                     "VALUES ('100', 1, '001', '1234-5', '12345-6', '111110206')"),
      QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('111110206', 'D')"),
      QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('211110100', 'C')"),
      QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('411110000', 'C')"),
      QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('311110000', 'D')"),
      QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, D_C) VALUES ('511110000', 'D')"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('111110206', 1, '1', 100, 50, 20, 130)"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('111110206', 3, '1', 130, 1, 1, 130)"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('211110100', 1, '1', 'F', 25, 0, 40, -15)"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('411110000', 1, '1', 0, 10, 10, 0)"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('311110000', 1, '1', 0, 0, 0, 0)"),
      QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, MES, UG, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                     "VALUES ('511110000', 1, '1', 0, 5, 0, 5)"),
      // Bank entries: two of January, a kind-33 one and one of February.
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FONRO, CONTA, UG, IE) "
                     "VALUES ('2022-01-10', '111110206', 50, 0, '1540000000', '100', '1', '01')"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FONRO, CONTA, UG, IE) "
                     "VALUES ('2022-01-12', '111110206', 0, 20, '1500000000', '100', '1', '02')"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FONRO, CONTA, UG, IE) "
                     "VALUES ('2022-01-13', '111110206', 5, 0, NULL, '100', '1', '33')"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FONRO, CONTA, UG, IE) "
                     "VALUES ('2022-02-01', '111110206', 9, 0, NULL, '100', '1', '01')"),
      // Revenue: January, March, the last day, April; another account only
      // in February.
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_REC) "
                     "VALUES ('2022-01-10', '621200000', 0, 100, 60)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_REC) "
                     "VALUES ('2022-03-05', '621200000', 0, 40, 60)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_REC) "
                     "VALUES ('2022-03-31', '621200000', 15, 0, 60)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_REC) "
                     "VALUES ('2022-04-01', '621200000', 0, 999, 60)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_REC) "
                     "VALUES ('2022-02-10', '631000000', 30, 0, 60)"),
      // Expenditure: February and March.
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_DES) "
                     "VALUES ('2022-02-10', '522110000', 70, 0, 50)"),
      QStringLiteral("INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, FICHA_DES) "
                     "VALUES ('2022-03-15', '522110000', 0, 20, 50)"),
  });
}

TEST(BAL, BalancetesContabeisDeMarco) {
  Geracao g(planoDeContas());
  g.escolhe(PR, QStringLiteral("1"), M, kMarco);
  // Only the group box: the four accounting balances need no box of their own.
  g.soArquivos({});
  // The group set is given apart from the file list, so an empty list with BAL set still builds
  // the balance files.
  g.grupos({GrupoTCE::BAL});
  // File 305 takes the month-1 rows, not month 3's, so 111110206 reads 100, 50, 20 and 130. Codes
  // are zero-padded to 15 digits, and 211110100's final −15 is written "C",15.00 with its opening
  // 25 on the D side. The all-zero 311110000 row and the 511110000 row give no line.
  EXPECT_FALSE(g.gera());
  // Without a managers or managing-units file, field 4 is empty.
  EXPECT_EQ(g.arquivo(305),
            Linhas({R"("305","123",202200,,"111110206000000","N","1","500000000",202201,N,0,"D",100.00,50.00,20.00,)"
                    R"("D",130.00,0.00,0.00,0.00,0.00)",
                    R"("305","123",202200,,"211110100000000","N","","",202201,N,0,"D",25.00,0.00,40.00,"C",15.00,)"
                    R"(0.00,0.00,0.00,0.00)",
                    R"("305","123",202200,,"411110000000000","N","","",202201,N,0,"C",0.00,10.00,10.00,"C",0.00,)"
                    R"(0.00,0.00,0.00,0.00)"}));
  // The cover letter's row for 305 carries 0.00.
  EXPECT_EQ(oficio(g, QStringLiteral("305")), QStringList{QStringLiteral("1||0.00")});

  // With the managing units first (a standard send, which has them), their
  // last code is field 4.
  g.escolhe(PR, QStringLiteral("1"), X, kMarco);
  // File 108 is requested along with the BAS and BAL groups.
  g.soArquivos({108});
  g.grupos({GrupoTCE::BAS, GrupoTCE::BAL});
  EXPECT_FALSE(g.gera());
  // VarUG holds the court code '0012' without its leading zeros, and files 306 to 308 write it as
  // field 4.
  EXPECT_EQ(g.modulo().VarUG, QStringLiteral("12"));
  // Bank file 306 uses the same January row of 111110206 as 305: 100, 50, 20 and 130.
  EXPECT_EQ(g.arquivo(306), Linhas({R"("306","123",202200,12,"111110206000000","0010","12345","123456000",202201,)"
                                    R"("D",100.00,50.00,20.00,"D",130.00)"}));
  // One line per key for March, whatever months the entries are in.
  EXPECT_EQ(g.arquivo(307),
            Linhas({R"("307","123",202200,12,"621200000000000","111800000000000","1","500123400",202203,"C",100.00,)"
                    R"(15.00,40.00,"C",125.00,"1234")",
                    R"("307","123",202200,12,"631000000000000","111800000000000","1","500123400",202203,"D",30.00,)"
                    R"(0.00,0.00,"D",30.00,"1234")"}));
  // In 307, 621200000 opens at January's credit of 100, takes March's debit of 15 and credit of 40
  // and closes at 100 − 15 + 40 = 125, April's 999 left out; 631000000, moved only in February,
  // opens and closes at 30 on the D side. In 308, 522110000 opens at February's debit of 70 and
  // closes at 70 − 20 = 50.
  EXPECT_EQ(g.arquivo(308),
            Linhas({R"("308","123",202200,12,"522110000000000","01","02","04","122","0002","2","001","0001",)"
                    R"("33903900","1","500000000",202203,"D",70.00,0.00,20.00,"D",50.00,"0","0000")"}));
  EXPECT_TRUE(g.erros().isEmpty());
}

// The lines of a court file, without their CR LF.
QStringList linhasDe(const QByteArray &arquivo) {
  // Decodes as Latin-1 and splits on CR LF; SkipEmptyParts drops the empty piece after the last CR
  // LF, so a two-line file gives two entries.
  return QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// A key part the record leaves NULL beside a record whose part is an empty
// text (0 for a number), each record on an account of its own case: the two
// are two lines, each with the amounts of its own entries.
TEST(BAL, BalancetesContabeisComParteDaChaveNula) {
  struct Caso {
    const char *coluna;
    const char *vazio;   // the value of the record beside the NULL one
    const char *campos;  // the key's fields of both lines as written
  };
  // %1 is the ficha; CODRE '1.1.1.8.01.1.1.99' is written "111801119900000", as the FONGRUPO and
  // FONCODIGO cases show.
  const QString receita = QStringLiteral(
      "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, CODLOREC, FONGRUPO, FONCODIGO, FONRO) "
      "VALUES (%1, 1, 'N', '1.1.1.8.01.1.1.99', 'U1', '1', 1, '1500123400')");
  const QString dotacao = QStringLiteral(
      "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, "
      "PROJATIV, ACAO, CATEC, FONGRUPO, FONCODIGO, FONRO) VALUES (%1, 1, '01', '02', '01', 'N', 'U1', '04', '122', "
      "'0002', '2001', '0001', '3.3.90.39.00.99', '1', 1, '1500000000')");
  // For CODRE both records write fifteen zeros; for the funding fields the written key matches a
  // complete record's, so only the amounts tell the two lines apart.
  const Caso receitas[] = {
      {"CODRE", "''", R"("000000000000000","1","500123400")"},
      {"FONGRUPO", "''", R"("111801119900000","1","500123400")"},
      {"FONCODIGO", "0", R"("111801119900000","1","500123400")"},
  };
  // An empty part is written as zeros of its width: ORGAO "00", PROJATIV "0" and "000", CATEC
  // "00000000".
  const Caso despesas[] = {
      {"ORGAO", "''", R"("01","00","04","122","0002","2","001","0001","33903900")"},
      {"FUNCAO", "''", R"("01","02","00","122","0002","2","001","0001","33903900")"},
      {"SUBFUNCAO", "''", R"("01","02","04","000","0002","2","001","0001","33903900")"},
      {"PROGRAMA", "''", R"("01","02","04","122","0000","2","001","0001","33903900")"},
      {"PROJATIV", "''", R"("01","02","04","122","0002","0","000","0001","33903900")"},
      {"ACAO", "''", R"("01","02","04","122","0002","2","001","0000","33903900")"},
      {"CATEC", "''", R"("01","02","04","122","0002","2","001","0001","00000000")"},
      {"FONGRUPO", "''", R"("01","02","04","122","0002","2","001","0001","33903900")"},
      {"FONCODIGO", "0", R"("01","02","04","122","0002","2","001","0001","33903900")"},
  };
  // Starts with unit U1 only; par appends three statements per record.
  QStringList fixture{
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODLO, CODTCE) "
                     "VALUES ('01', '02', '01', 'GABINETE', 'U1', '0012')"),
  };
  // Case n (from 10): account "62110" (revenue) or "52211" (expenditure)
  // followed by n on four digits, the NULL record n0 and the other n1, with
  // March entries of 490.00 and 10.00 (credits) or 750.00 and 30.00 (debits).
  int n = 10;
  // Captures fixture and n by reference. Each call appends the NULL record's statements first,
  // then the other's, and only then moves n on, so the account built before the call shares its n
  // with the fichas. First revenue case, n = 10: fichas 100 (CODRE NULL) and 101 (CODRE ''), both
  // posting to "621100010".
  const auto par = [&](const QString &insert, const char *tabela, const Caso &c, const QString &conta,
                       const char *ficha, const std::array<const char *, 2> &montantes) {
    for (int i = 0; i < 2; ++i) {
      const int numero = n * 10 + i;
      // The three-argument arg fills %1 to %3 and the next arg(numero) fills %4, the WHERE's
      // FICHA; i = 0 sets the column to NULL, i = 1 to c.vazio. In the CONDIA insert one montantes
      // string fills DEBIT and CREDI together, so "0, 490" is a credit of 490.
      fixture << insert.arg(numero)
              << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE FICHA = %4")
                     .arg(QString::fromLatin1(tabela), QString::fromLatin1(c.coluna),
                          QString::fromLatin1(i == 0 ? "NULL" : c.vazio))
                     .arg(numero)
              << QStringLiteral(
                     "INSERT INTO CONDIA_TCE (DATAE, BALCO, DEBIT, CREDI, %1) "
                     "VALUES ('2022-03-10', '%2', %3, %4)")
                     .arg(QString::fromLatin1(ficha), conta, QString::fromLatin1(montantes[i]))
                     .arg(numero);
    }
    ++n;
  };
  QStringList be, ba;
  for (const Caso &c : receitas) {
    // Width 4 with '0' fill pads n, so n = 10 gives "621100010"; revenue cases use n = 10 to 12.
    const QString conta = QStringLiteral("62110%1").arg(n, 4, 10, QLatin1Char('0'));
    par(receita, "RECDIS", c, conta, "FICHA_REC", {"0, 490", "0, 10"});
    // Two expected lines per case in the order the records were added, NULL first: no opening
    // amount, the credit in the month, and the same amount closing on the C side.
    for (const char *valor : {"490.00", "10.00"})
      be << QStringLiteral(R"("307","123",202200,,"%1",%2,202203,"D",0.00,0.00,%3,"C",%3,"1234")")
                .arg(conta + QStringLiteral("000000"), QString::fromLatin1(c.campos), QString::fromLatin1(valor));
  }
  for (const Caso &c : despesas) {
    // Expenditure continues from n = 13, so its accounts run from "522110013" to "522110021".
    const QString conta = QStringLiteral("52211%1").arg(n, 4, 10, QLatin1Char('0'));
    par(dotacao, "DESDIS", c, conta, "FICHA_DES", {"750, 0", "30, 0"});
    for (const char *valor : {"750.00", "30.00"})
      ba << QStringLiteral(R"("308","123",202200,,"%1",%2,"1","500000000",202203,"D",0.00,%3,0.00,"D",%3,)"
                           R"("0","0000")")
                .arg(conta + QStringLiteral("000000"), QString::fromLatin1(c.campos), QString::fromLatin1(valor));
  }

  // The fixture is handed over only here, after both loops have filled it.
  Geracao g(comBase(fixture));
  g.escolhe(PR, QStringLiteral("1"), M, kMarco);
  g.soArquivos({});
  g.grupos({GrupoTCE::BAL});
  EXPECT_FALSE(g.gera());
  // Compared as whole lists, so line count and order matter: two records summed into one line of
  // 500.00 would fail here.
  EXPECT_EQ(linhasDe(g.arquivo(307)), be);
  EXPECT_EQ(linhasDe(g.arquivo(308)), ba);
}

// The demo municipality's March: every balance file, with the fault left on
// purpose in the demo.
TEST(BAL, MunicipioDeDemonstracao) {
  // No rows and true: the test works on the demo municipality.
  Geracao g({}, true);
  g.escolhe(PR, QStringLiteral("1"), M, kMarco);
  g.grupos({GrupoTCE::BAL});
  EXPECT_FALSE(g.gera());
  // Streaming codigo labels a failing check with the missing file's code.
  for (int codigo = 301; codigo <= 308; ++codigo) EXPECT_TRUE(g.existe(codigo)) << codigo;
  EXPECT_EQ(g.erros(), QStringList{QStringLiteral(
                           "8|ESPECIFICAÇÃO DA FONTE|O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER PARAMETRIZADO "
                           "PARA A FICHA: 1803|INFORME NA FICHA DA RECEITA UMA FONTE VÁLIDA|CAMPO VAZIO")});
}

}  // namespace
