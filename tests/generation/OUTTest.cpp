// The per-diem and transfer files over small fixtures: each test holds its
// rows and the exact lines they give.
#include <gtest/gtest.h>

#include "platform/data/ClientDataSet.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// Puts three rows ahead of each test's own rows. The client row has year 2022 and VORDA_REC
// '0201'. The town hall is entity 1, and the council is entity 2 with CODAUDESP 7. The rows passed
// in come after these, so they can refer to either entity.
QStringList comBase(const QStringList &linhas) {
  QStringList todas{
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, VORDA_REC) VALUES ('2022', 'PREFEITURA DE TESTE', '0201')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP) VALUES (2, 'CÂMARA DE TESTE', 2, 7)"),
  };
  return todas + linhas;
}

// This is the shared text of each too-short error below. With a five-character minimum, the
// four-letter values "Aula" and "ICMS" both fail.
const QString kMinimo = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).");

// A per-diem of a commitment of entity 1's dotation 1: the liquidation's
// day, the payment's day and order, the per-diem's own columns.
QStringList diaria(int pkemp, int nempg, const char *liquidacao, const char *pagamento, const char *portaria,
                   const char *motivo, const char *qtd) {
  // The commitment key is formatted once and reused in all five rows, so they stay joined on
  // PKEMP.
  const QString pk = QString::number(pkemp);
  // Builds the commitment (FICHA 1, dated 2022-03-02, which appears in the line as 20220302),
  // liquidation sub 1 and payment sub 2 tied to liquidation 1. It also builds the payment order
  // pkemp*100+67 (pkemp 10 gives "1067") and the per-diem itself. portaria and qtd are inserted
  // unquoted, so callers pass a quoted literal or NULL. The motive is read as UTF-8 and may hold a
  // doubled quote as SQL escaping.
  return {
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ELEMENTO) "
                     "VALUES (%1, 1, %2, '2022-03-02', 1000, '14')")
          .arg(pk)
          .arg(nempg),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (%1, 1, '%2', 500)")
          .arg(pk, QString::fromLatin1(liquidacao)),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VADEM, DTPAG) VALUES (%1, 2, 1, 500, '%2')")
          .arg(pk, QString::fromLatin1(pagamento)),
      QStringLiteral("INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (%1, 2, '%2')").arg(pk).arg(pkemp * 100 + 67),
      QStringLiteral("INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, "
                     "DT_CHEGADA, CPF, QTD, VLR_UNI, VLR_TOTAL) VALUES (%1, 1, %2, '2022-03-01', '%3', "
                     "'São José dos Campos do Vale do Paraíba', 'SP', '2022-03-10', '2022-03-12', '12345678901', "
                     "%4, 150, 375.5)")
          .arg(pk, QString::fromLatin1(portaria), QString::fromUtf8(motivo), QString::fromLatin1(qtd)),
  };
}

TEST(OUT, DiariasDoMesComSuasPortariasEDias) {
  // Dotation 1 belongs to entity 1 here, so all four per-diems below fall to entity 1's run.
  QStringList linhas = comBase({
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '01', '02', '01', 'N')"),
  });
  // Fractional days, liquidated and paid on the last day of the month.
  linhas += diaria(10, 123, "2022-03-31", "2022-03-31", "'012/2022-A'",
                   "Reunião na Secretaria d''Estado - Educação: prestação de contas do convênio nº 12", "2.5");
  // Whole days and no ordinance; a reason too short.
  linhas += diaria(11, 124, "2022-03-05", "2022-03-07", "NULL", "Aula", "3");
  // Liquidated in April, paid in March: not sent.
  linhas += diaria(12, 125, "2022-04-01", "2022-03-30", "'9/2022'", "Congresso estadual", "1");
  // Liquidated in March, paid only in April: not sent.
  linhas += diaria(13, 126, "2022-03-20", "2022-04-02", "'10/2022'", "Congresso estadual", "1");
  Geracao g(linhas);
  // Month 3 is the month generated. The rows of pkemp 12 and 13 show that both the liquidation and
  // the payment must fall in it.
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  // Only file 805 is generated, so erros(), lista() and the messages concern that file alone.
  g.soArquivos({805});
  // The result is expected to be false even though two errors are raised. The message checked at
  // the end shows the file is still produced.
  EXPECT_FALSE(g.gera());

  // Traced from pkemp 10: '012/2022-A' loses its hyphen. The motive loses its accents, colon,
  // hyphen and "º", and the escaped apostrophe becomes a space. qtd 2.5 stays 2.5, the values get
  // two decimals, NEMPG 123 becomes "00000123", and 10*100+67 ends the line.
  const char *comPortaria =
      R"("805","123",202200,"01","02","12345678901","012/2022A",20220301,202203,)"
      R"("REUNIAO NA SECRETARIA D ESTADO  EDUCACAO PRESTACAO DE CONTAS DO CONVENIO N 12",)"
      R"("SAO JOSE DOS CAMPOS DO VALE DO PARAIBA","SP",20220310,20220312,2.5,150.00,375.50,20220302,"00000123",)"
      R"("002","1067")";
  // A NULL portaria is written as ten blanks inside quotes, and qtd 3 becomes 3.0. The order
  // 11*100+67 gives "1167".
  const char *semPortaria =
      R"("805","123",202200,"01","02","12345678901","          ",20220301,202203,"AULA",)"
      R"("SAO JOSE DOS CAMPOS DO VALE DO PARAIBA","SP",20220310,20220312,3.0,150.00,375.50,20220302,"00000124",)"
      R"("002","1167")";
  // Same organ, unit and ordinance day: by commitment.
  EXPECT_EQ(g.arquivo(805), Linhas({comPortaria, semPortaria}));
  // Each error starts with the field's position in the line. Field 7 is the portaria and field 10
  // the motive, so both errors point at the second line.
  EXPECT_EQ(g.erros(),
            QStringList({QStringLiteral("7|EMPENHO: 124 - ENTIDADE: 1|Numero da Portaria da Diária não foi Informado.|"
                                        "Verifique a Diária no Sistema de Contas > Liquidação ou no Menu Cadastro > "
                                        "Diárias deste Sistema.|"),
                         QStringLiteral("10|DESCRIÇÃO DO MOTIVO DA DIÁRIA|") + kMinimo +
                             QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Aula\"")}));
  // One copy of the offending line is kept for each error, in the same order as erros().
  EXPECT_EQ(g.linhasDosErros(), QStringList(2, QString::fromLatin1(semPortaria)));
  // In these tests the number after the file name is 0 when its lines raised errors, 1 when they
  // raised none, and 3 when no line was written.
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("DA202203.OUT 0")});
  EXPECT_TRUE(g.mensagens().value(0).startsWith(QStringLiteral("Arquivos Gerados Com Erro"))) << "the run goes on";
}

// Dotation 1 now belongs to entity 2. One object generates the same data first for the council and
// then for the town hall.
TEST(OUT, DiariaDaCamaraSoNoEnvioDaCamara) {
  QStringList linhas = comBase({
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (1, 2, '02', '01', '01', 'N')"),
  });
  // pkemp 20 gives the order 20*100+67, which is the "2067" that closes the expected line.
  linhas += diaria(20, 300, "2022-03-10", "2022-03-10", "'1/2022'", "Visita técnica", "1");
  Geracao g(linhas);
  g.escolhe(CA, QStringLiteral("2"), X, 3);
  g.soArquivos({805});
  EXPECT_FALSE(g.gera());
  // The council's organ is its audit code (7).
  EXPECT_EQ(g.arquivo(805),
            Linhas({R"("805","123",202200,"07","01","12345678901","1/2022",20220301,202203,"VISITA TECNICA",)"
                    R"("SAO JOSE DOS CAMPOS DO VALE DO PARAIBA","SP",20220310,20220312,1.0,150.00,375.50,20220302,)"
                    R"("00000300","002","2067")"}));

  // Calling escolhe again on the same object reruns the generation for entity 1, which owns no
  // dotation in this data.
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // When the run finds nothing to send, no file 805 is left behind, and lista() marks it with 3.
  EXPECT_FALSE(g.existe(805));
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("DA202203.OUT 3")});
  EXPECT_EQ(g.mensagens(), QStringList{QStringLiteral("Nenhum Arquivo para Ser Exportado....!")});
}

// Each RECEIT row after 58 fails one condition: cash account with bank 000, April, a non-transfer
// CODRE, entity 2's ficha, or zero received. Only launches 57 and 58 reach file 807.
TEST(OUT, TransferenciasFederaisEEstaduais) {
  Geracao g(comBase({
      QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) "
                     "VALUES ('01', '02', '01', 'SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO E FINANÇAS PÚBLICAS')"),
      QStringLiteral(
          "INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO) VALUES (301, 1, '01', '02', '01', '04')"),
      QStringLiteral(
          "INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (301, 1, 'N', '1721.01.02', 1000)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (302, 1, 'N', '17220101', 500)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (303, 1, 'N', '11120000', 80)"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (304, 2, 'N', '17210102', 80)"),
      QStringLiteral(
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C1', 1, '001', '1234-5', '12345-6')"),
      QStringLiteral(
          "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES ('C0', 1, '000', '0000', '0')"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (57, 301, 'C1', '2022-03-15', '2022-03-14', 'Cota-parte do FPM, 1º decêndio', 2500.5)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (58, 302, 'C1', '2022-03-31', '2022-03-31', 'ICMS', 300)"),
      // Into the cash account (bank 000), in April, not a transfer, another
      // entity, nothing received: none is sent.
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (59, 301, 'C0', '2022-03-15', '2022-03-15', 'FPM EM ESPECIE', 10)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (60, 301, 'C1', '2022-04-01', '2022-04-01', 'FPM DE ABRIL', 10)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (61, 303, 'C1', '2022-03-15', '2022-03-15', 'IPTU DO MES', 10)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (62, 304, 'C1', '2022-03-15', '2022-03-15', 'FPM DA CAMARA', 10)"),
      QStringLiteral("INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC) "
                     "VALUES (63, 301, 'C1', '2022-03-15', '2022-03-15', 'ESTORNO', 0)"),
  }));
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  g.soArquivos({807});
  EXPECT_FALSE(g.gera());

  // Ficha 302 has no DESORC row. Its function is therefore two blanks and its organ name 60 blanks
  // in quotes, which raises the error on field 8.
  const std::string semOrgao = std::string("\"") + std::string(60, ' ') + "\"";
  // CODRE 1722... yields the prefix EST, where 1721... yields FED. The key joins the prefix, NLANC
  // padded to six digits and the launch month: "EST000058202203". Bank, agency and account keep
  // only digits and are zero-padded to 4, 6 and 10 places.
  const std::string estadual = R"("807","123","EST000058202203",202203,"17220101000","  ",1,)" + semOrgao +
                               R"(,"ICMS","0001","012345","0000123456",20220331,20220331,20220331,500.00,300.00)";
  // '1721.01.02' loses its dots and is padded to eleven digits, "17210102000". The function "04"
  // and the unit name come through DESORC and TABUNIDADE. The dates are DTLAN, then DTREC twice,
  // and the values are TOTOR 1000 then VAREC 2500.5. Launch 57 comes before 58.
  EXPECT_EQ(g.arquivo(807),
            Linhas({R"("807","123","FED000057202203",202203,"17210102000","04",1,)"
                    R"("SECRETARIA MUNICIPAL DE ADMINISTRACAO E FINANCAS PUBLICAS","COTAPARTE DO FPM 1 DECENDIO",)"
                    R"("0001","012345","0000123456",20220315,20220314,20220314,1000.00,2500.50)",
                    estadual.c_str()}));
  // Fields 8 and 9 of the state line fail the minimum: the blank organ name and the four-letter
  // description "ICMS".
  EXPECT_EQ(g.erros(), QStringList({QStringLiteral("8|NOME OU RAZÃO SOCIAL DO ORGÃO|") + kMinimo +
                                        QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO"),
                                    QStringLiteral("9|DESCRIÇÃO DO OBJETO DE TRANSFERENCIA|") + kMinimo +
                                        QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"ICMS\"")}));
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("TF202203.OUT 0")});

  // The cover letter lists the file with its two lines.
  auto *oficio = g.modulo().cdsOficio;
  ASSERT_EQ(oficio->RecordCount(), 1);
  oficio->First();
  EXPECT_EQ(oficio->FieldByName(QStringLiteral("ARQUIVO"))->AsString(), QStringLiteral("TF202203.OUT"));
  EXPECT_EQ(oficio->FieldByName(QStringLiteral("LINHAS"))->AsInteger(), 2);
}

}  // namespace
