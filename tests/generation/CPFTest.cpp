// The payroll files over small fixtures: each test holds its rows (as the
// payroll import leaves them: every field as delivered) and the exact lines
// they give.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/data/ClientDataSet.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LayoutFolha.h"
#include "tests/generation/Esperado.h"
#include "tests/generation/Geracao.h"
#include "tests/generation/MunicipioDeTeste.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// One row of a payroll table, its values in the file's record order.
QString Folha(int codigo, std::initializer_list<const char *> valores) {
  // Folha builds the fixture SQL for one row of a payroll table. The code must have a payroll
  // layout, because the looked-up pointer is dereferenced without a check. The layout supplies
  // both the table name and the column order.
  const vorda::text::LayoutFolha &layout = *vorda::text::LayoutFolhaPorCodigo(codigo);
  // A wrong value count fails the test, with the code in the message, but the statement is still
  // built. Its column and value lists then differ in length.
  EXPECT_EQ(valores.size(), layout.campos.size()) << codigo;
  QStringList colunas, textos;
  // Columns are listed in the layout's field order, so the values must follow that same order.
  for (const auto &c : layout.campos) colunas << QLatin1String(c.coluna);
  // Every value goes in as a quoted SQL string, with inner quotes doubled. Numbers, dates and
  // blanks reach the table as text, and an empty value becomes ''.
  for (const char *v : valores)
    textos << QLatin1Char('\'') + QString::fromUtf8(v).replace(QLatin1Char('\''), QStringLiteral("''")) +
                  QLatin1Char('\'');
  // For example, Folha(956, {...}) yields "INSERT INTO <layout table> (col1, col2, ...) VALUES
  // ('956', '123', ...)".
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(QLatin1String(layout.tabela), colunas.join(QStringLiteral(", ")), textos.join(QStringLiteral(", ")));
}

// Lines written in UTF-8 here, as the court file holds them: Windows-1252, CR LF.
QByteArray LinhasCp1252(std::initializer_list<const char *> linhas) {
  QByteArray bytes;
  // CR LF is appended after every line, the last one included. Three lines therefore hold three
  // "\r\n" pairs.
  for (const char *l : linhas) bytes += vorda::text::paraCp1252(QString::fromUtf8(l)) + "\r\n";
  return bytes;
}

// AGENTE gives the nine leading values shared by the agent-linked layouts, with the CPF stored
// punctuated. AGENTE_LINHA is their written form. The year is unquoted, and the 14-character CPF
// "204.816.359-98" is cut to its first 11 characters, "204.816.359", rather than stripped of
// punctuation.
#define AGENTE(codigo) codigo, "123", "2022", "01", "02", "204.816.359-98", "1", "2", "Port. 12/2022, anexo"
#define AGENTE_LINHA(codigo) \
  "\"" codigo "\",\"123\",2022,\"01\",\"02\",\"204.816.359\",\"1\",\"2\",\"Port. 12/2022, anexo\""

TEST(CPF, UmaLinhaPorArquivoComSeusCamposNasFormasDoLeiaute) {
  struct Caso {
    int codigo;
    QString linha;  // the fixture row
    const char *esperada;
  };
  // Each expected line shows a field's written form. Some text fields are upper-cased and lose
  // accents and hyphens, then are cut to width: "LEI 1.234/2021-A" becomes "LEI 1.234/" and
  // "EXP-2022/0001" becomes "EXP2022/00". Others keep case and accents, as in "Praça São José, 10,
  // Centro". Dates and numbers go unquoted. An empty text field becomes blanks of its width, and
  // an empty date becomes nothing between commas.
  const Caso casos[] = {
      {951,
       Folha(951, {"951",
                   "123",
                   "2022",
                   "01",
                   "02",
                   "20481635998",
                   "1",
                   "2",
                   "Port. 12/2022, anexo",
                   "P",
                   "20220110",
                   "L",
                   "LEI 1.234/2021-A",
                   "20210505",
                   "20210506",
                   "20220201",
                   "00123-4",
                   "A",
                   "E",
                   "P",
                   "252210",
                   "01",
                   "40",
                   "1",
                   "12345678901",
                   "MG-12.345.678",
                   "SSP",
                   "123456789012",
                   "C",
                   "7",
                   "F",
                   "Conceição Aparecida de Araújo Figueiredo Neta",
                   "Maria José",
                   "",
                   "Praça São José, 10, Centro",
                   "(31) 99876-5432",
                   "19800115",
                   "2",
                   "202203"}),
       R"("951","123",2022,"01","02","20481635998","1","2","Port. 12/2022, anexo","P",20220110,"L","LEI 1.234/",)"
       R"(20210505,20210506,20220201,"00123-4","A","E","P","252210","01",40,1,"12345678901","MG12.345.678","SSP",)"
       R"("123456789012","C","7","F","CONCEICAO APARECIDA DE ARAUJO FIGUEIREDO","MARIA JOSE",)"
       R"("                                        ","Praça São José, 10, Centro","(31) 998765",19800115,2,202203)"},
      {952,
       Folha(952, {AGENTE("952"), "EXP-2022/0001", "O", "D", "20220310", "20220311", "31820477525", "José Antônio",
                   "Av. Brasil, 500 - apto 3", "3133334444", "202203"}),
       AGENTE_LINHA("952") R"(,"EXP2022/00","O","D",20220310,20220311,"31820477525","JOSE ANTONIO",)"
                           R"("AV. BRASIL 500  APTO 3","3133334444",202203)"},
      {953,
       Folha(953, {AGENTE("953"), "D-1", "R-2", "J", "D", "20220301", "20220302", "L", "123", "20200101", "20200102",
                   "202203"}),
       AGENTE_LINHA("953") R"(,"D1","R2","J","D",20220301,20220302,"L","123",20200101,20200102,202203)"},
      {954,
       Folha(954, {"954", "123", "1001", "V", "Vencimento básico do cargo efetivo", "L", "LC 10/2010", "20100101",
                   "20100102", "DEC 1", "20110101", "20110102", "R", "202203"}),
       R"("954","123",1001,"V","VENCIMENTO BASICO DO CARGO EFETIVO","L","LC 10/2010",20100101,20100102,"DEC 1",)"
       R"(20110101,20110102,"R",202203)"},
      {955,
       Folha(955, {"955", "123", "1002", "V", "Gratificação extinta", "L", "LC 11/2011-X", "", "", "", "", "", "R",
                   "202203"}),
       R"("955","123",1002,"V","GRATIFICACAO EXTINTA","L","LC 11/2011",,,"          ",,,"R",202203)"},
      {956, Folha(956, {AGENTE("956"), "1001", "Port.7/22", "P", "20220301", "20220302", "202203"}),
       AGENTE_LINHA("956") R"(,1001,"PORT.7/22","P",20220301,20220302,202203)"},
      {957, Folha(957, {AGENTE("957"), "1003", "Port.8/22 suspensão", "P", "20220305", "20220306", "202203"}),
       AGENTE_LINHA("957") R"(,1003,"PORT.8/22 ","P",20220305,20220306,202203)"},
      {958,
       Folha(958, {"958", "123", "2022", "01", "02", "202203", "AN", "20220331", "202203", "1500.25", "300.10", "0",
                   "1200", "132", "240", "11", "20"}),
       R"("958","123",2022,"01","02",202203,"AN",20220331,202203,1500.25,300.10,0,1200,132,240,11,20)"},
      {959,
       Folha(959, {"959", "123", "2022", "01", "02", "202203", "AN", "20220331", "20481635998", "1", "2",
                   "Port. 12/2022, anexo", "1001", "1500.25", "R", "202203", "40"}),
       R"("959","123",2022,"01","02",202203,"AN",20220331,"20481635998","1","2","PORT. 12/2",1001,1500.25,"R",)"
       R"(202203,40)"},
  };
  // Each case gets its own generation holding only its row. No state is carried from one case to
  // the next.
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.codigo);
    Geracao g(MunicipioDeTeste({c.linha}));
    // soArquivos limits the run to the case's own layout, so only that file is built and checked.
    g.soArquivos({c.codigo});
    // The choice is responsible PR, entity "1", send type X and month 3. Every name in this file
    // is therefore built for "202203".
    g.escolhe(PR, QStringLiteral("1"), X, 3);
    // gera returns false in every run of this file, even where errors are logged.
    EXPECT_FALSE(g.gera());
    EXPECT_EQ(g.arquivo(c.codigo), LinhasCp1252({c.esperada}));
    EXPECT_EQ(g.erros(), QStringList());
  }
}

// AF's appointment number is blank-padded to 10 before it becomes a text
// field: a short one still fills the width.
TEST(CPF, ExpedienteDoAFPreenchidoAteDezPosicoes) {
  // An appointment number of "7" is written as "7" followed by nine blanks. The CPF "1" stays
  // unpadded, and the empty last field leaves the line ending in a comma.
  Geracao g(MunicipioDeTeste({Folha(959, {"959", "123", "2022", "01", "02", "202203", "IN", "20220331", "1", "1", "2",
                                          "7", "1001", "10", "R", "202203", ""})}));
  g.soArquivos({959});
  // UG with send type M is one of the choices under which AF is built (see the gate test below).
  g.escolhe(UG, QStringLiteral("3"), M, 3);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(
      g.arquivo(959),
      Linhas({R"("959","123",2022,"01","02",202203,"IN",20220331,"1","1","2","7         ",1001,10,"R",202203,)"}));
}

TEST(CPF, VerificacoesDasLinhas) {
  // The message is shared by every too-short field in the cases below. Each expected error has the
  // form "field number|field name|message||solution". A value suffix is added only when the field
  // is not empty.
  const QString tamanho = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).");
  struct Caso {
    const char *nome;
    int codigo;
    QString linha;
    QStringList erros;
  };
  // The death case reads the dismissal kind after trimming and matches it by case. " O " asks for
  // the pensioner's name and address, while a lowercase "o" asks for neither, so its empty name
  // passes. "S/N" counts as no appointment number, and the message names the agent by the stored
  // CPF.
  const Caso casos[] = {
      {"agente de nome curto e sem endereço",
       951,
       Folha(951, {"951", "123", "2022", "01", "02", "1",     "1",          "2", "1",  "P",  "0", "L", "1",
                   "0",   "0",   "0",    "1",  "A",  "E",     "P",          "1", "01", "40", "1", "1", "1",
                   "SSP", "1",   "C",    "7",  "F",  "A B C", "Maria José", "",  "",   "",   "0", "0", "202203"}),
       {QStringLiteral("32|NOME DO AGENTE PÚBLICO|") + tamanho +
            QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"A B C\""),
        QStringLiteral("35|ENDEREÇO DO AGENTE PÚBLICO|") + tamanho + QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO")}},
      {"desligamento por óbito, com brancos em volta",
       952,
       Folha(952, {AGENTE("952"), "1", " O ", "D", "0", "0", "1", "Ana", "", "1", "202203"}),
       {QStringLiteral("16|NOME DO PENSIONISTA|") + tamanho +
            QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Ana\""),
        QStringLiteral("17|ENDEREÇO COMPLETO DO PENSIONISTA|") + tamanho +
            QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO")}},
      {"desligamento de outro tipo (\"o\" minúsculo)",
       952,
       Folha(952, {AGENTE("952"), "1", "o", "D", "0", "0", "1", "", "", "1", "202203"}),
       {}},
      {"extinção sem descrição",
       955,
       Folha(955, {"955", "123", "1002", "V", " ", "L", "1", "0", "0", "1", "0", "0", "R", "202203"}),
       {QStringLiteral("5|DESCRIÇÃO DO ITEM REMUNERATÓRIO EXTINTO|") + tamanho +
        QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO")}},
      {"concessão sem número de expediente",
       956,
       Folha(956, {AGENTE("956"), "1001", "S/N", "P", "0", "0", "202203"}),
       {QStringLiteral("11|CPF do Agente Publ.: 204.816.359-98|Numero do Expediente da Concessão não foi Informado.|"
                       "Verifique os dados de Importação da Folha de Pagamento Referente a este Agente.|S/N")}},
      {"concessão com expediente", 956, Folha(956, {AGENTE("956"), "1001", "P-1", "P", "0", "0", "202203"}), {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Geracao g(MunicipioDeTeste({c.linha}));
    g.soArquivos({c.codigo});
    g.escolhe(PR, QStringLiteral("1"), X, 3);
    EXPECT_FALSE(g.gera());
    EXPECT_EQ(g.erros(), c.erros);
    // Each list entry is the layout's sigla, then "202203.CPF ", then a status. The status is "1"
    // for a file written without errors and "0" for one with errors. The empty-data test shows "3"
    // for a file with nothing to write.
    const QString nome =
        QString::fromLatin1(vorda::text::LayoutFolhaPorCodigo(c.codigo)->sigla) + QStringLiteral("202203.CPF ");
    EXPECT_EQ(g.lista(), QStringList{nome + (c.erros.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"))});
    // The faulty line is still written, and the log row carries it.
    EXPECT_FALSE(g.arquivo(c.codigo).isEmpty());
    // Each fixture has one row, so every logged error line must equal the file's first line
    // without its CR LF.
    for (const QString &l : g.linhasDosErros())
      EXPECT_EQ(l.toLatin1() + "\r\n", g.arquivo(c.codigo).left(l.size() + 2));
  }
}

// Council items are those whose item code starts with 2. Under PR and entity "1" both files keep
// all rows; under CA and entity "2" each keeps only its 2xxx item.
TEST(CPF, ItensDaCamaraSaoOsQueComecamPorDois) {
  const auto item = [](int codigo, const char *cditem) {
    return Folha(codigo, {codigo == 954 ? "954" : "955", "123", cditem, "V", "Item remuneratório", "L", "1", "0", "0",
                          "1", "0", "0", "R", "202203"});
  };
  Geracao g(MunicipioDeTeste({item(954, "1001"), item(954, "2001"), item(955, "1002"), item(955, "2002")}));
  g.soArquivos({954, 955});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.arquivo(954), Linhas({R"("954","123",1001,"V","ITEM REMUNERATORIO","L","1",0,0,"1",0,0,"R",202203)",
                                    R"("954","123",2001,"V","ITEM REMUNERATORIO","L","1",0,0,"1",0,0,"R",202203)"}));
  // Two newlines mean both 955 rows were written for the prefecture.
  EXPECT_EQ(g.arquivo(955).count('\n'), 2);

  // The same generation is chosen again and rerun, so the second run replaces the first run's
  // files.
  g.escolhe(CA, QStringLiteral("2"), X, 3);
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.arquivo(954), Linhas({R"("954","123",2001,"V","ITEM REMUNERATORIO","L","1",0,0,"1",0,0,"R",202203)"}));
  EXPECT_EQ(g.arquivo(955), Linhas({R"("955","123",2002,"V","ITEM REMUNERATORIO","L","1",0,0,"1",0,0,"R",202203)"}));
}

// The municipality is one code however many zeros lead it; rows of other
// municipalities, even with no number in the column, are left out quietly.
TEST(CPF, MunicipioGravadoSemZerosEDigitadoComZeros) {
  // Field 2 is the municipality and field 9 the reference month. Each fixture row differs only in
  // these and a value that marks it out.
  const auto folha = [](const char *municipio, const char *mes, const char *valor) {
    return Folha(958, {"958", municipio, "2022", "01", "02", "202203", "AN", "20220331", mes, valor, "0", "0", "0", "0",
                       "0", "0", "0"});
  };
  Geracao g(
      MunicipioDeTeste({folha("42", "202203", "1.00"), folha("042", "202203", "2.00"), folha("420", "202203", "4.00"),
                        folha("ABC", "202203", "8.00"), folha("42", "202202", "16.00")}));
  g.soArquivos({958});
  g.escolhe(PR, QStringLiteral("1"), M, 3);
  // With "042" chosen, "42" and "042" are kept as stored, and "420", "ABC" and the February row
  // are dropped with no error. Only the rows valued 1.00 and 2.00 are written.
  g.municipio(QStringLiteral("042"));
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.arquivo(958), Linhas({R"("958","42",2022,"01","02",202203,"AN",20220331,202203,1.00,0,0,0,0,0,0,0)",
                                    R"("958","042",2022,"01","02",202203,"AN",20220331,202203,2.00,0,0,0,0,0,0,0)"}));
  EXPECT_EQ(g.erros(), QStringList());
}

// LQ 612, when its box is ticked, as the liquidation builder leaves its totals.
void Liquidacoes(Geracao &g, std::function<void(TDM_GerarArquivos &)> totais) {
  // The 612 builder in the module is replaced. It acts only when LQ.DCD/612 is ticked, sets the
  // given totals, and then marks 612 as generated.
  g.modulo().Construtores[612] = [totais](TDM_GerarArquivos &m) {
    if (!m.VerificaSeFaz(QStringLiteral("LQ.DCD"), QStringLiteral("612"))) return;
    totais(m);
    m.Gerou612 = true;
  };
}

TEST(CPF, TotaisDaFolhaContraAsLiquidacoes) {
  const auto folha = [](const char *tipo, const char *valor) {
    return Folha(958, {"958", "123", "2022", "01", "02", "202203", tipo, "20220331", "202203", valor, "0", "0", "0",
                       "0", "0", "0", "0"});
  };
  // The AN sum is 600 + 400 = 1000.00, which matches. AC 250.10 against 250.11 is off by a cent,
  // and IN 100.00 against 100.004 is within half a cent. "12,50" is rejected as invalid and left
  // out of the sums, while the blank PN raises no error. XX counts only in the grand total, 600 +
  // 400 + 250.10 + 100 + 10 = 1360.10.
  Geracao g(MunicipioDeTeste({folha("AN", "600.00"), folha("AN", "400"), folha("AC", "250.10"), folha("IN", "100.00"),
                              folha("XX", "10.00"), folha("AD", "12,50"), folha("PN", "  ")}));
  const QString solucao = QStringLiteral(
      "VERIFIQUE OS SALDOS DOS LANÇAMENTOS EMPENHADOS/LIQUIDADOS DE FOLHA DE PAGAMENTO DO REGISTRO 612 "
      "(EMPENHOS COM TIPO DE FOLHA DE PAGAMENTO ");
  const QString invalido = QStringLiteral(
      "10|TOTAL DOS PROVENTOS ORÇAMENTÁRIOS|VALOR INVÁLIDO NO CAMPO TTPROVORCA.|VERIFIQUE A IMPORTAÇÃO DOS DADOS DA "
      "FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU \"UTILITÁRIOS\" DESTE SISTEMA.|12,50");

  // AN agrees, AC differs by one cent, IN by less than half a cent; the
  // unknown kind XX counts in the grand total only.
  Liquidacoes(g, [](TDM_GerarArquivos &m) {
    m.ValorCampo17Arq612_AN = 1000.00;
    m.ValorCampo17Arq612_AC = 250.11;
    m.ValorCampo17Arq612_IN = 100.004;
    m.ValorCampo17Arq612 = 1360.11;
  });
  g.soArquivos({612, 958});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // The row error comes first, then the per-kind error, then the grand-total error. The difference
  // is 612 minus 958: 250.11 - 250.10 = "0,01".
  EXPECT_EQ(
      g.erros(),
      QStringList({invalido,
                   QStringLiteral("10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO \"AC\"|SOMA DESTE CAMPO ESTA DIFERENTE "
                                  "DO VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612.|") +
                       solucao +
                       QStringLiteral("= \"AC\") OU REFAÇA A INTEGRAÇÃO COM A FOLHA.|VALOR REG. 958: \"250,10\" - "
                                      "VALOR REG. 612: \"250,11\" = Diferença: \"0,01\""),
                   QStringLiteral("10|VALOR TOTAL DOS ITENS REMUNERATÓRIOS|A SOMA DESTE CAMPO ESTA DIFERENTE DO "
                                  "VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612.|") +
                       solucao +
                       QStringLiteral("<> \"00\") OU REFAÇA A INTEGRAÇÃO COM A FOLHA.|VALOR REG. 958: "
                                      "\"1.360,10\" - VALOR REG. 612: \"1.360,11\" = Diferença: \"0,01\"")}));
  const QStringList linhas = g.linhasDosErros();
  EXPECT_TRUE(linhas.value(0).contains(QStringLiteral(",12,50,"))) << linhas.value(0).toStdString();
  // The two total errors belong to no single row, so their line entries are empty.
  EXPECT_EQ(linhas.mid(1), QStringList(2, QString())) << "the totals' rows carry no line";
  EXPECT_EQ(g.lista().filter(QStringLiteral("FP")), QStringList{QStringLiteral("FP202203.CPF 0")});
  auto *oficio = g.modulo().cdsOficio;
  ASSERT_TRUE(oficio->Locate(QStringLiteral("CODIGO"), QStringLiteral("958")));
  // The cover letter records the grand total actually summed from the file, 1360.10, not the 612
  // value.
  EXPECT_DOUBLE_EQ(oficio->FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1360.10);
  EXPECT_EQ(g.arquivo(958).count('\n'), 7) << "every row is written, the faulty and the blank ones too";

  // Without LQ 612 in the run there is nothing to compare with: its totals
  // of the last run are not used.
  g.soArquivos({958});
  EXPECT_FALSE(g.gera());
  EXPECT_EQ(g.erros(), QStringList{invalido});
}

TEST(CPF, FolhaEAgentesDaFolhaSemLinhas) {
  // With no rows at all, FP and AF are mandatory. Each logs one "ARQUIVO OBRIGATÓRIO" error, gets
  // status 0 and is created empty. AP only gets status 3 and no file at all.
  Geracao g(MunicipioDeTeste({}));
  g.soArquivos({951, 958, 959});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  const QString obrigatorio = QStringLiteral(
      "0|ARQUIVO OBRIGATÓRIO|ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO.|VERIFIQUE A IMPORTAÇÃO DOS DADOS "
      "DA "
      "FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU \"UTILITÁRIOS\" DESTE SISTEMA.|SEM REGISTRO");
  EXPECT_EQ(g.erros(), QStringList(2, obrigatorio));
  EXPECT_EQ(g.lista(), QStringList({"AP202203.CPF 3", "FP202203.CPF 0", "AF202203.CPF 0"}));
  for (int codigo : {958, 959}) {
    EXPECT_TRUE(g.existe(codigo)) << codigo;
    EXPECT_EQ(g.arquivo(codigo), QByteArray()) << codigo;
  }
  EXPECT_FALSE(g.existe(951));
  auto *oficio = g.modulo().cdsOficio;
  EXPECT_EQ(oficio->RecordCount(), 0) << "no cover-letter row for an empty file";
}

// Each case lists the siglas expected to be built for one responsible and send type. Under X, PR
// builds all nine and UG only CR, SR, FP and AF. CA under A, and PR under E, build the seven
// without FP and AF. Send type O builds AP and CR for PR and only CR for UG, and M builds only FP
// and AF.
TEST(CPF, PortaoDoGrupoPorResponsavelETipoDeEnvio) {
  struct Caso {
    Responsavel responsavel;
    TipoEnvio envio;
    const char *entidade;
    QStringList construidos;
  };
  const Caso casos[] = {
      {PR, X, "1", {"AP", "DS", "RA", "IR", "ER", "CR", "SR", "FP", "AF"}},
      {CA, A, "2", {"AP", "DS", "RA", "IR", "ER", "CR", "SR"}},
      {UG, X, "3", {"CR", "SR", "FP", "AF"}},
      {PR, O, "1", {"AP", "CR"}},
      {UG, O, "3", {"CR"}},
      {CA, M, "2", {"FP", "AF"}},
      {PR, E, "1", {"AP", "DS", "RA", "IR", "ER", "CR", "SR"}},
  };
  for (const Caso &c : casos) {
    // The trace label joins the entity with the send type as a number.
    SCOPED_TRACE(c.entidade + std::to_string(c.envio));
    Geracao g(MunicipioDeTeste({}));
    g.soArquivos({951, 952, 953, 954, 955, 956, 957, 958, 959});
    g.escolhe(c.responsavel, QString::fromLatin1(c.entidade), c.envio, 3);
    // The result of gera is not checked here, since only the set of built files is compared.
    g.gera();
    EXPECT_EQ(Siglas(g.lista()), c.construidos);
  }
}

}  // namespace

namespace {

// The demo municipality's payroll of March 2022 gives back the files the
// payroll import reads it from (db/demo/folha), with its one fault: the
// pensioners' payroll 50.00 above their liquidations.
TEST(CPF, MunicipioDeDemonstracao) {
  // The generation has no fixture rows of its own. Per the test's comment, the true argument makes
  // it read the demo municipality's data.
  Geracao g({}, true);
  Liquidacoes(g, [](TDM_GerarArquivos &m) {
    // What LQ 612 sums from the demo's payroll liquidations of March.
    m.ValorCampo17Arq612_AN = 48750.00;
    m.ValorCampo17Arq612_IN = 9200.00;
    m.ValorCampo17Arq612_PN = 6150.00;
    m.ValorCampo17Arq612 = 64100.00;
  });
  g.soArquivos({612, 951, 952, 953, 954, 955, 956, 957, 958, 959});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // Every payroll layout's file must match, byte for byte, the demo file named by that layout for
  // "202203".
  for (const vorda::text::LayoutFolha &l : vorda::text::LayoutsFolha()) {
    QFile f(pastaDb() + QStringLiteral("/demo/folha/") + l.nomeArquivo(QStringLiteral("202203")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    EXPECT_EQ(g.arquivo(l.codigo), f.readAll()) << l.sigla;
  }
  const QStringList erros = g.erros();
  // AN and IN agree, so only the PN error and the grand-total error are expected. In each, the
  // difference 612 minus 958 is "-50,00".
  ASSERT_EQ(erros.size(), 2);
  EXPECT_TRUE(erros[0].startsWith(QStringLiteral("10|SOMA DOS ITENS REMUNERATÓRIOS DO TIPO \"PN\"|")));
  EXPECT_TRUE(
      erros[0].endsWith(QStringLiteral("VALOR REG. 958: \"6.200,00\" - VALOR REG. 612: \"6.150,00\" = "
                                       "Diferença: \"-50,00\"")));
  EXPECT_TRUE(
      erros[1].endsWith(QStringLiteral("VALOR REG. 958: \"64.150,00\" - VALOR REG. 612: \"64.100,00\" = "
                                       "Diferença: \"-50,00\"")));
}

}  // namespace
