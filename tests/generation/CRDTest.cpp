// The additional-credit files over one month of dotation changes: three
// decrees moving four dotations, with every kind of change the files read.
#include <gtest/gtest.h>

#include "platform/data/ClientDataSet.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

QString Dotacao(int ficha, int empresa, const char *resto) {
  return QStringLiteral(
             "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
             "ACAO, CATEC, FONGRUPO, FONRO, DOTAC, CREDITO) VALUES (%1, %2, %3)")
      .arg(ficha)
      .arg(empresa)
      .arg(QString::fromUtf8(resto));
}

QString Movimento(int ficha, int decreto, const char *data, int ie, const char *valor) {
  return QStringLiteral("INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (%1, %2, '%3', %4, %5)")
      .arg(ficha)
      .arg(decreto)
      .arg(QString::fromLatin1(data))
      .arg(ie)
      .arg(QString::fromLatin1(valor));
}

QStringList Creditos() {
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2022', 'PREFEITURA DE TESTE')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      QStringLiteral(
          "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('1', '01', 'ORDINÁRIOS', 1)"),
      QStringLiteral(
          "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('2', '02', 'EDUCAÇÃO', 2)"),
      QStringLiteral(
          "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO) VALUES ('5', '05', 'SAÚDE', 2)"),
      QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (10, '123', '2021-12-10')"),
      QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (11, '456', NULL)"),
      QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (12, '789', '2022-01-20')"),
      QStringLiteral("INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (13, '790', '2022-01-20')"),
      // A budgeted dotation; one opened by a special credit (no budget); one
      // opened by an extraordinary credit without a source; one of the council.
      Dotacao(1, 1, "'01', '02', '01', '4', '122', '1', '2001', '1', '3.3.90.30', '1', '1001', 1000, NULL"),
      Dotacao(2, 1, "'01', '03', '01', '12', '361', '2', '1005', '12', '4.4.90.52', '2', '2200001', 0, NULL"),
      Dotacao(3, 1, "'01', '03', '01', '10', '301', '3', '2010', '3', '3.1.90.11', '5', NULL, 500, 'EX'"),
      Dotacao(4, 2, "'02', '01', '01', '1', '31', '1', '2001', '1', '3.3.90.39', '1', '1001', 100, NULL"),
      // Decree 10 opens credits of every resource kind, a kind outside them
      // and annuls dotations.
      Movimento(1, 10, "2022-03-05", 2, "1500"),
      Movimento(2, 10, "2022-03-05", 3, "700"),
      Movimento(3, 10, "2022-03-07", 4, "300"),
      Movimento(1, 10, "2022-03-05", 1, "250"),
      Movimento(2, 10, "2022-03-07", 6, "40"),
      Movimento(1, 10, "2022-03-05", 1, "-250"),
      Movimento(3, 10, "2022-03-10", 1, "-80"),
      // Decree 11 moves dotations between units.
      Movimento(1, 11, "2022-03-05", 8, "-100"),
      Movimento(2, 11, "2022-03-05", 9, "-60"),
      Movimento(2, 11, "2022-03-05", 8, "160"),
      Movimento(1, 11, "2022-03-05", 8, "-20"),
      // Decree 12 moves money from source 1 to sources 5 and 2; decree 13
      // gives nothing.
      Movimento(1, 12, "2022-03-20", 7, "-90"),
      Movimento(3, 12, "2022-03-20", 7, "50"),
      Movimento(2, 12, "2022-03-20", 7, "40"),
      Movimento(1, 13, "2022-03-21", 7, "-10"),
      // Another entity's and another month's.
      Movimento(4, 10, "2022-03-05", 2, "999"),
      Movimento(1, 10, "2022-04-01", 2, "5"),
  };
}

// Cover-letter rows as "CODIGO|ORDEM|OBS|VALOR".
QStringList Oficio(Geracao &g) {
  QStringList l;
  auto *o = g.modulo().cdsOficio;
  for (o->First(); !o->Eof(); o->Next())
    l << QStringList{o->FieldByName(QStringLiteral("CODIGO"))->AsString(),
                     o->FieldByName(QStringLiteral("ORDEM"))->AsString(),
                     o->FieldByName(QStringLiteral("OBS"))->AsString(),
                     QString::number(o->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 'f', 2)}
             .join(QLatin1Char('|'));
  return l;
}

// The classification of fields 6 to 16 of each dotation.
#define F1 R"("01","02","04","122","0001","2","001","0001","339030","1","001")"
#define F2 R"("01","03","12","361","0002","1","005","0012","449052","2","200001")"
#define F3 R"("01","03","10","301","0003","2","010","0003","319011","","")"

TEST(CRD, MovimentosDoMesEmCadaArquivo) {
  Geracao g(Creditos());
  g.grupos({GrupoTCE::CRD});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // By date, organ and unit, then by the rest of what each movement shows
  // (its amount first): the number restarts with each date. Each resource
  // kind fills its own amount; kinds outside 1 to 5 have no letter.
  EXPECT_EQ(g.arquivo(701),
            Linhas({R"("701","123",202200,20220305,1,)" F1 R"(,202203,"123/21","10/22","S","A",0.00,0.00,0.00,250.00)",
                    R"("701","123",202200,20220305,2,)" F1 R"(,202203,"123/21","10/22","S","E",0.00,1500.00,0.00,0.00)",
                    R"("701","123",202200,20220305,3,)" F2 R"(,202203,"456/0","11/22","E"," ",0.00,0.00,0.00,0.00)",
                    R"("701","123",202200,20220305,4,)" F2 R"(,202203,"123/21","10/22","E","S",700.00,0.00,0.00,0.00)",
                    R"("701","123",202200,20220307,1,)" F3 R"(,202203,"123/21","10/22","X","O",0.00,0.00,300.00,0.00)",
                    R"("701","123",202200,20220307,2,)" F2 R"(,202203,"123/21","10/22","E"," ",0.00,0.00,0.00,0.00)",
                    R"("701","123",202200,20220320,1,)" F3 R"(,202203,"789/22","12/22","X"," ",0.00,0.00,0.00,0.00)",
                    R"("701","123",202200,20220320,2,)" F2 R"(,202203,"789/22","12/22","E"," ",0.00,0.00,0.00,0.00)"}));
  EXPECT_EQ(g.arquivo(702), Linhas({R"("702","123",202200,20220305,1,)" F1 R"(,250.00,202203)",
                                    R"("702","123",202200,20220310,1,)" F3 R"(,80.00,202203)"}));
  // Ordered by unit first: the number only compares the date with the line
  // before, and starts again at 1 in each file.
  EXPECT_EQ(g.arquivo(703), Linhas({R"("703","123",202200,20220305,1,)" F1 R"(,202203,"456/0","R",-100.00)",
                                    R"("703","123",202200,20220305,2,)" F1 R"(,202203,"456/0","R",-20.00)",
                                    R"("703","123",202200,20220305,3,)" F2 R"(,202203,"456/0","R",-60.00)"}));
  EXPECT_EQ(g.arquivo(704), Linhas({R"("704","123",202200,20220305,1,)" F2 R"(,202203,160.00)"}));
  // The receiving source is the first group given money under the same
  // decree; a decree that gives nothing leaves it empty.
  EXPECT_EQ(g.arquivo(705), Linhas({R"("705","123",202200,20220320,1,"1",)" F1 R"(,"0","2",90.00,202203)",
                                    R"("705","123",202200,20220321,1,"1",)" F1 R"(,"","",10.00,202203)"}));
  EXPECT_TRUE(g.erros().isEmpty());
  EXPECT_EQ(g.lista(),
            QStringList({"CA202203.CRD 1", "FA202203.CRD 1", "RT202203.CRD 1", "DT202203.CRD 1", "MF202203.CRD 1"}));
  // "Crédito total" holds the credit operations; FA the annulments as stored.
  EXPECT_EQ(Oficio(g),
            QStringList({"701|2|Crédito total|300.00", "701|3|Suplementar|1500.00", "701|4|Por anulação|250.00",
                         "702|1||-330.00", "703|1||0.00", "704|1||0.00", "705|1||0.00"}));
}

TEST(CRD, MesSemMovimentoNaoGeraArquivo) {
  Geracao g(Creditos());
  g.grupos({GrupoTCE::CRD});
  g.escolhe(PR, QStringLiteral("1"), X, 2);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.lista(),
            QStringList({"CA202202.CRD 3", "FA202202.CRD 3", "RT202202.CRD 3", "DT202202.CRD 3", "MF202202.CRD 3"}));
  EXPECT_TRUE(g.erros().isEmpty());
  EXPECT_TRUE(Oficio(g).isEmpty());
}

#undef F1
#undef F2
#undef F3

}  // namespace
