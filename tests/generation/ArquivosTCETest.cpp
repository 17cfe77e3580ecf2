/*
 * Checks the fixed table of court files. Each ArquivoTCE carries a code, acronym, group and
 * caption, from which the layout, box name, label and file name are derived. EtapasTCE orders the
 * files into the run's steps, and GruposTCE lists the groups. Lookups by code, layout, box and
 * extension must land on the same table entries. ArquivoPermitido filters files by send type and
 * responsible body, and DecideGeracao weighs that filter against the file's box. The helpers turn
 * file lists into codes or acronyms for comparison and fetch a file by code.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

#include "generation/ArquivosTCE.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

namespace {

QList<int> Numeros(const QList<const ArquivoTCE *> &arquivos) {
  QList<int> r;
  for (const ArquivoTCE *a : arquivos) r << a->numero;
  return r;
}

QStringList Siglas(const QList<const ArquivoTCE *> &arquivos) {
  QStringList r;
  for (const ArquivoTCE *a : arquivos) r << a->sigla;
  return r;
}

// Throws instead of returning null, so a wrong code fails the test with a message instead of
// dereferencing null.
const ArquivoTCE &Arquivo(int numero) {
  const ArquivoTCE *a = ArquivoPorCodigo(numero);
  if (!a) throw std::logic_error("no file " + std::to_string(numero));
  return *a;
}

}  // namespace

TEST(ArquivosTCE, NinetyFilesWithUniqueCodesLayoutsAndBoxes) {
  const QList<ArquivoTCE> &todos = ArquivosTCE();
  ASSERT_EQ(todos.size(), 90);
  QSet<int> numeros;
  QSet<QString> layouts, caixas;
  for (const ArquivoTCE &a : todos) {
    numeros.insert(a.numero);
    layouts.insert(a.layout());
    caixas.insert(a.nomeCaixa());
  }
  // Each set must also hold 90 entries, which means no two files share a code, layout or box name.
  EXPECT_EQ(numeros.size(), 90);
  EXPECT_EQ(layouts.size(), 90);
  EXPECT_EQ(caixas.size(), 90);
}

TEST(ArquivosTCE, StepsFollowTheRunOrder) {
  using G = GrupoTCE;
  // BAS is split over two steps: 103 and 104 run first, before ORC, and the rest of BAS runs after
  // it.
  const QList<QPair<G, QList<int>>> esperado = {
      {G::BAS, {103, 104}},
      {G::ORC, {200, 201, 202, 203, 204, 205}},
      {G::BAS, {101, 106, 107, 108, 109}},
      {G::BAL, {301, 302, 303, 304, 305, 306, 307, 308}},
      {G::DCR, {401, 402, 403, 404}},
      {G::LCO, {501, 502, 503, 504, 505, 506, 507, 511, 513}},
      {G::OSC, {531, 532, 533, 534, 535, 536, 537}},
      {G::DCD, {601, 602, 603, 604, 605, 606, 607, 609, 610, 611, 612, 613, 614, 615}},
      {G::CRD, {701, 702, 703, 704, 705}},
      {G::OUT, {805, 807}},
      {G::OSE, {901, 902, 903}},
      {G::CPF, {951, 952, 953, 954, 955, 956, 957, 958, 959}},
      {G::PAT, {980, 981, 982, 983, 984}},
      {G::RPP, {965, 966, 967, 968, 969, 970, 971, 972, 973, 974}},
      {G::CTR, {999}},
  };
  const QList<EtapaTCE> etapas = EtapasTCE();
  ASSERT_EQ(etapas.size(), esperado.size());
  for (qsizetype i = 0; i < etapas.size(); ++i) {
    // Step numbers are 1-based positions in the list.
    EXPECT_EQ(etapas[i].numero, i + 1);
    EXPECT_EQ(etapas[i].grupo, esperado[i].first) << "step " << i + 1;
    EXPECT_EQ(Numeros(etapas[i].arquivos), esperado[i].second) << "step " << i + 1;
    for (const ArquivoTCE *a : etapas[i].arquivos) EXPECT_EQ(a->grupo, etapas[i].grupo) << a->numero;
  }
  // ArquivosDoGrupo follows table order, so the early pair 103 and 104 comes before the rest of
  // BAS.
  EXPECT_EQ(Numeros(ArquivosDoGrupo(G::BAS)), (QList<int>{103, 104, 101, 106, 107, 108, 109}));
}

// The window finds a file's group box by its caption's characters 5 to 7 and
// builds the label list from characters 1-2, 5-7 and 9-11; the data module
// finds the file's box as "CH" + layout letters 1-2 and 4-6 + code.
TEST(ArquivosTCE, CaptionsBoxNamesAndLabelsAgreeWithTheFields) {
  for (const ArquivoTCE &a : ArquivosTCE()) {
    SCOPED_TRACE(a.numero);
    // For 104 the caption starts "UO. BAS 104", which is the acronym, ". ", the extension, a space
    // and the code: exactly 11 characters.
    EXPECT_EQ(a.legenda.left(11), a.sigla + ". " + a.extensao() + " " + a.codigo());
    const GrupoArquivosTCE *grupo = GrupoPorExtensao(a.legenda.mid(4, 3));
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->grupo, a.grupo);
    // For 101: "GE" + "BAS" + "101" gives "GEBAS101".
    EXPECT_EQ(a.etiqueta(), a.legenda.mid(0, 2) + a.legenda.mid(4, 3) + a.legenda.mid(8, 3));
    // For layout "GE.BAS", mid(0,2) is "GE" and mid(3,3) is "BAS", giving "CHGEBAS101"; the stored
    // box name is the lower-case "chgebas101".
    EXPECT_EQ(a.nomeCaixa().toUpper(), "CH" + a.layout().mid(0, 2) + a.layout().mid(3, 3) + a.codigo());
    // The box lookup must return the table entry itself, so the pointers are compared by address.
    EXPECT_EQ(ArquivoPorCaixa(a.nomeCaixa().toUpper()), &a);
    EXPECT_FALSE(a.descricao.isEmpty());
  }
}

TEST(ArquivosTCE, NamesAndTextsOfSomeFiles) {
  const ArquivoTCE &ge = Arquivo(101);
  EXPECT_EQ(ge.codigo(), "101");
  EXPECT_EQ(ge.layout(), "GE.BAS");
  EXPECT_EQ(ge.descricao, "GESTORES");
  EXPECT_EQ(ge.nomeCaixa(), "chgebas101");
  EXPECT_EQ(ge.etiqueta(), "GEBAS101");
  // The period text sits between the acronym and the extension.
  EXPECT_EQ(ge.nomeArquivo("202201"), "GE202201.BAS");
  EXPECT_EQ(Arquivo(503).nomeCaixa(), "chcllco503");
  EXPECT_EQ(Arquivo(301).nomeCaixa(), "chbrbal301");
  EXPECT_EQ(Arquivo(104).legenda, QString::fromUtf8("UO. BAS 104 -Unidades Orçamentárias"));
  EXPECT_EQ(Arquivo(404).descricao, QString::fromUtf8("ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS"));
  EXPECT_EQ(Arquivo(956).descricao, QString::fromUtf8("CONCESSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS"));
  EXPECT_EQ(Arquivo(107).letras, (std::array<QString, 4>{"-", "E", "M1", "O"}));
  EXPECT_EQ(Arquivo(951).letras, (std::array<QString, 4>{"A", "E", "-", "O"}));
  EXPECT_EQ(Arquivo(951).responsaveis, (std::array<QString, 3>{"--", "CA", "PR"}));
}

TEST(ArquivosTCE, LookupsByCodeLayoutAndBox) {
  // A leading space in the code is tolerated, while "000" and non-numeric text find nothing.
  EXPECT_EQ(ArquivoPorCodigo(" 612")->sigla, "LQ");
  EXPECT_EQ(ArquivoPorCodigo("000"), nullptr);
  EXPECT_EQ(ArquivoPorCodigo("GE"), nullptr);
  // "DS" names two files; the layout tells them apart.
  EXPECT_EQ(ArquivoPorLayout("DS.OSC")->numero, 536);
  // Layout lookup ignores case but needs the whole layout; the acronym alone matches nothing.
  EXPECT_EQ(ArquivoPorLayout("ds.cpf")->numero, 952);
  EXPECT_EQ(ArquivoPorLayout("DS"), nullptr);
  EXPECT_EQ(ArquivoPorCaixa("chdscpf952")->numero, 952);
  // The box name carries the code, so pairing DS.CPF with the OSC file's code 536 finds nothing.
  EXPECT_EQ(ArquivoPorCaixa("chdscpf536"), nullptr);
}

TEST(ArquivosTCE, EmptyFileRulesAndFilesBuiltRegardlessOfTheirBox) {
  QList<int> obrigatorios, semFonte, semCaixa;
  for (const ArquivoTCE &a : ArquivosTCE()) {
    if (a.seVazio == RegraVazio::Obrigatorio) obrigatorios << a.numero;
    if (a.seVazio == RegraVazio::SemFonte) semFonte << a.numero;
    if (a.geraSemCaixa) semCaixa << a.numero;
  }
  EXPECT_EQ(obrigatorios, (QList<int>{101, 109, 605, 958, 959}));
  EXPECT_EQ(semFonte, (QList<int>{531, 532, 533, 534, 535, 536, 537, 903, 973, 974}));
  // These four balances are built even with their box unchecked, as the DecideGeracao test below
  // shows.
  EXPECT_EQ(semCaixa, (QList<int>{305, 306, 307, 308}));
}

TEST(GruposTCE, BoxesCaptionsAndDefaults) {
  using G = GrupoTCE;
  const QList<GrupoArquivosTCE> &grupos = GruposTCE();
  ASSERT_EQ(grupos.size(), 14);
  QList<G> ordem, noOrcamento, foraDoMes;
  for (const GrupoArquivosTCE &g : grupos) {
    ordem << g.grupo;
    EXPECT_EQ(g.caixa, "Check" + g.extensao);
    EXPECT_TRUE(g.legenda.endsWith("(." + g.extensao + ")")) << g.legenda.toStdString();
    EXPECT_FALSE(ArquivosDoGrupo(g.grupo).isEmpty()) << g.extensao.toStdString();
    EXPECT_EQ(&Grupo(g.grupo), &g);
    if (g.noOrcamento) noOrcamento << g.grupo;
    if (!g.noMes) foraDoMes << g.grupo;
  }
  EXPECT_EQ(ordem, (QList<G>{G::BAS, G::ORC, G::BAL, G::DCR, G::LCO, G::OSC, G::DCD, G::CRD, G::OUT, G::OSE, G::CPF,
                             G::RPP, G::PAT, G::CTR}));
  EXPECT_EQ(noOrcamento, (QList<G>{G::BAS, G::ORC, G::CPF}));
  // ORC is the only group outside the monthly send.
  EXPECT_EQ(foraDoMes, QList<G>{G::ORC});
  EXPECT_EQ(Grupo(G::BAS).legenda, QString::fromUtf8("Inf. Básicas (.BAS)"));
  EXPECT_EQ(GrupoPorExtensao("rpp")->caixa, "CheckRPP");
  EXPECT_EQ(GrupoPorExtensao("XYZ"), nullptr);
  // GruposNoIni lists 13 groups in its own order, with no OSC entry.
  EXPECT_EQ(GruposNoIni(), (QList<G>{G::ORC, G::CPF, G::BAS, G::BAL, G::DCR, G::LCO, G::DCD, G::CRD, G::CTR, G::PAT,
                                     G::OSE, G::OUT, G::RPP}));
}

// Responsible body x send type over files with different letters and slots:
// GE 101 (A E M O; CA PR), XC 107 (E M1 O; CA PR), BR 301 (M; UG PR),
// OR 103 (A O; PR), CB 106 (A E M O; UG CA PR), CI 965 (A E; UG PR).
TEST(ArquivoPermitido, ResponsibleBodyBySendType) {
  const int arquivos[] = {101, 107, 301, 103, 106, 965};
  struct Caso {
    const char *responsavel;
    const char *envio;
    const char *esperado;  // one digit per file above
  };
  // Each digit is one file of arquivos, in order. For example, CA with A gives "100010": GE and CB
  // have the letter A and a CA slot. XC lacks A, BR and CI have no CA slot, and OR has only PR.
  // Full and two-letter forms of the same choice give matching answers across the cases.
  const Caso casos[] = {
      {"PR - Prefeitura", "X - Padrão", "111111"},
      {"PR - Prefeitura", "O - Envio por Alterações Estruturais do Orçamento", "110110"},
      {"PR - Prefeitura", "M - Mensal", "111010"},
      {"PR - Prefeitura", "E - Motivos Especificos", "110011"},
      {"PR - Prefeitura", "A - Reenvios Devido a Atualizações de Dados", "100111"},
      {"CA - Câmara Municipal", "X - Padrão", "110010"},
      {"CA - Câmara Municipal", "O", "110010"},
      {"CA - Câmara Municipal", "M", "110010"},
      {"CA - Câmara Municipal", "E", "110010"},
      {"CA - Câmara Municipal", "A", "100010"},
      {"UG - Unidades Gestoras", "X", "001011"},
      {"UG", "O", "000010"},
      {"UG", "M", "001010"},
      {"UG", "E", "000011"},
      {"UG", "A", "000011"},
      // Nothing chosen admits nothing.
      {"", "X", "000000"},
      {"PR", "", "000000"},
  };
  for (const Caso &c : casos) {
    QString obtido;
    for (int numero : arquivos)
      obtido += ArquivoPermitido(QString::fromUtf8(c.envio), QString::fromUtf8(c.responsavel), Arquivo(numero))
                    ? QLatin1Char('1')
                    : QLatin1Char('0');
    EXPECT_EQ(obtido, QString::fromLatin1(c.esperado)) << c.responsavel << " / " << c.envio;
  }
}

TEST(ArquivoPermitido, PayrollGroupBySendTypeAndBody) {
  struct Caso {
    const char *responsavel;
    const char *envio;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"UG", "X", {"CR", "SR", "FP", "AF"}},
      {"PR", "O", {"AP", "CR"}},
      {"CA", "M", {"FP", "AF"}},
      {"PR", "X", {"AP", "DS", "RA", "IR", "ER", "CR", "SR", "FP", "AF"}},
  };
  for (const Caso &c : casos) {
    QList<const ArquivoTCE *> admitidos;
    for (const ArquivoTCE *a : ArquivosDoGrupo(GrupoTCE::CPF))
      if (ArquivoPermitido(QString::fromLatin1(c.envio), QString::fromLatin1(c.responsavel), *a)) admitidos << a;
    EXPECT_EQ(Siglas(admitidos), c.esperado) << c.responsavel << " / " << c.envio;
  }
}

TEST(DecideGeracao, BoxDecidesExceptForTheFourAccountingBalances) {
  using D = DecisaoGeracao;
  // For 301 from PR in a month, the box decides: checked generates, unchecked only registers.
  EXPECT_EQ(DecideGeracao("M", "PR", Arquivo(301), true), D::Gera);
  EXPECT_EQ(DecideGeracao("M", "PR", Arquivo(301), false), D::SoRegistra);
  // The four balances generate even with the box unchecked.
  EXPECT_EQ(DecideGeracao("X", "UG", Arquivo(308), false), D::Gera);
  EXPECT_EQ(DecideGeracao("M", "CA", Arquivo(305), false), D::Gera);
  // A refused combination stays refused even with the box checked.
  EXPECT_EQ(DecideGeracao("E", "PR", Arquivo(306), true), D::Recusado);
  EXPECT_EQ(DecideGeracao("X", "CA", Arquivo(301), true), D::Recusado);
}

// Every court code of the table has its builder (the files without a data
// source have the generic one that yields no row).
TEST(ConstrutoresTCE, TodoCodigoDaTabelaTemConstrutor) {
  // The builders are keyed by court code, and every table code must have an entry.
  vorda::test::Geracao g({});
  QList<int> semConstrutor;
  for (const ArquivoTCE &a : ArquivosTCE())
    if (!g.modulo().Construtores.count(a.numero)) semConstrutor << a.numero;
  EXPECT_EQ(semConstrutor, QList<int>()) << "codes of the file table without builder";
}
