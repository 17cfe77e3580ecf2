// The responsible-persons file, and which files of the per-diem, asset,
// pension-regime and responsible-persons groups each send type and body
// admit.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/Esperado.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;

namespace {

// Prepends the rows every test here starts from: the CADCLI row with year '2022' and bodies 1, 2
// and 4 in TABEMPRESA. A test's own rows come after them, so they may refer to these.
QStringList base(const QStringList &linhas) {
  return QStringList{
             QStringLiteral(
                 "INSERT INTO CADCLI (MEXER, CLNT1, VORDA_REC) VALUES ('2022', 'PREFEITURA DE TESTE', '0201')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (4, 'INSTITUTO DE PREVIDÊNCIA', 4)"),
         } +
         linhas;
}

// The text of a minimum-length fault. The expected log rows put it between the field's name and
// the '||CAMPO COM TAMANHO INVÁLIDO' tail, so a 3-character value such as 'Ana' against the
// minimum of 5 yields one such row.
const QString kMinimo = QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).");

TEST(CTR, ResponsaveisPelaGeracaoEEnvio) {
  // One case: the SQL literals for the manager and the three IT fields (quotes included, or NULL),
  // the one line file 999 must hold, the expected log rows and the single entry of the list.
  struct Caso {
    const char *gestor, *assessor, *cnpjInformatica, *empresaInformatica;
    std::string linha;
    QStringList erros;
    const char *lista;
  };
  // The file code, then the manager's CPF with dots and dash dropped: '204.816.359-98' becomes
  // '20481635998'.
  const std::string inicio = R"("999","20481635998",)";
  // The part of the line both cases share. It holds office '01', the accountant's CPF and the
  // firm's CNPJ as digits only, and names upper-cased without accents, so 'Escritório Contábil
  // Ltda.' becomes 'ESCRITORIO CONTABIL LTDA.'.
  const std::string contador =
      R"(,"01","31820477525","00012345 O8","JOSE CONTABIL DOS SANTOS","12345678000195","ESCRITORIO CONTABIL LTDA.",)";
  // The first case is complete and clean, listed with status 1. The second has a three-letter
  // manager and NULL IT fields: its line is still written with the empty fields padded by Brancos,
  // while three faults make its status 0.
  const Caso casos[] = {
      {"'Helena Duarte Prado'",
       "'Carlos Técnico'",
       "'98.765.432/0001-10'",
       "'Informática & Sistemas S/A'",
       inicio + R"("HELENA DUARTE PRADO")" + contador +
           R"("52604198706","CARLOS TECNICO","98765432000110","INFORMATICA & SISTEMAS S/A")",
       {},
       "RC202203.CTR 1"},
      // A short manager's name and no IT adviser or firm (the log keeps 60
      // characters of a fact's name).
      {"'Ana'",
       "NULL",
       "NULL",
       "NULL",
       inicio + R"("ANA")" + contador + R"("52604198706",)" + Brancos(40) + "," + Brancos(25) + "," + Brancos(60),
       {QStringLiteral("3|NOME DO GERSTOR RESPONSÁVEL PELA REMESSA|") + kMinimo +
            QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Ana\""),
        QStringLiteral("11|NOME DO ASSESSOR DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS|") + kMinimo +
            QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO"),
        QStringLiteral("13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS|") + kMinimo +
            QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO")},
       "RC202203.CTR 0"},
  };
  for (const Caso &c : casos) {
    // Labels a failure with the case's manager literal, the one field that differs between the
    // cases.
    SCOPED_TRACE(c.gestor);
    // Each %n takes the case's literal as written, so 'NULL' arrives unquoted and stores SQL NULL.
    // The CNPJ is plain ASCII and goes through fromLatin1; the names carry accents and are read as
    // UTF-8.
    Geracao g(base(
        {QStringLiteral(
             "INSERT INTO KORVI_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_NOME, CONT_CRC, "
             "EMP_CNPJ, EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA) VALUES (1, '204.816.359-98', %1, '01', "
             "'318.204.775-25', 'José Contábil dos Santos', '012345/O-8', '12.345.678/0001-95', "
             "'Escritório Contábil Ltda.', '526.041.987-06', %2, %3, %4)")
             .arg(QString::fromUtf8(c.gestor), QString::fromUtf8(c.assessor), QString::fromLatin1(c.cnpjInformatica),
                  QString::fromUtf8(c.empresaInformatica))}));
    // Body CA with entity '2', send type M and month 3; the month gives the '202203' of the listed
    // name.
    g.escolhe(CA, QStringLiteral("2"), M, 3);
    // Limits the run to file 999, so the list below holds RC202203.CTR alone.
    g.soArquivos({999});
    // Both cases expect false, including the one with three logged faults, so a field fault does
    // not change what gera returns.
    EXPECT_FALSE(g.gera());
    EXPECT_EQ(g.arquivo(999), Linhas({c.linha.c_str()}));
    EXPECT_EQ(g.erros(), c.erros);
    EXPECT_EQ(g.lista(), QStringList{QString::fromLatin1(c.lista)});
  }
}

// With no KORVI_RESP row no file 999 exists. The run still lists RC202203.CTR, with status 3 and
// an empty log.
TEST(CTR, SemResponsaveisNaoHaArquivo) {
  Geracao g(base({}));
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  g.soArquivos({999});
  EXPECT_FALSE(g.gera());
  EXPECT_FALSE(g.existe(999));
  EXPECT_EQ(g.lista(), QStringList{QStringLiteral("RC202203.CTR 3")});
  EXPECT_TRUE(g.erros().isEmpty());
}

// Which files of the four groups a run registers, by body and send type (an
// empty year: every admitted file is listed with status 3).
TEST(CTR, PortaoDosQuatroGrupos) {
  // The five PAT files in the order a run lists them.
  const QStringList pat{"BP.PAT", "BO.PAT", "RB.PAT", "BN.PAT", "RP.PAT"};
  // The same list as rpp without IN.RPP. In the cases below, IN.RPP appears only with send types X
  // and M.
  const QStringList rppSemIN{"CI.RPP", "MI.RPP", "CN.RPP", "ME.RPP", "LR.RPP", "AR.RPP", "PR.RPP", "BS.RPP", "PN.RPP"};
  const QStringList rpp{"CI.RPP", "MI.RPP", "IN.RPP", "CN.RPP", "ME.RPP",
                        "LR.RPP", "AR.RPP", "PR.RPP", "BS.RPP", "PN.RPP"};
  struct Caso {
    Responsavel corpo;
    const char *entidade;
    TipoEnvio envio;
    QStringList arquivos;
  };
  // Read from the cases: TF.OUT comes only with PR, the PAT group with X and E but not with A or
  // M, and RC.CTR with X and M. Send type O admits nothing.
  const Caso casos[] = {
      {PR, "1", X, QStringList{"DA.OUT", "TF.OUT"} + pat + rpp + QStringList{"RC.CTR"}},
      {PR, "1", E, QStringList{"DA.OUT", "TF.OUT"} + pat + rppSemIN},
      {PR, "1", A, QStringList{"DA.OUT", "TF.OUT"} + rppSemIN},
      {PR, "1", M, {"IN.RPP", "RC.CTR"}},
      {PR, "1", O, {}},
      {CA, "2", X, QStringList{"DA.OUT"} + pat + QStringList{"RC.CTR"}},
      {CA, "2", M, {"RC.CTR"}},
      {UG, "4", E, QStringList{"DA.OUT"} + pat + rppSemIN},
      {UG, "4", M, {"IN.RPP", "RC.CTR"}},
  };
  // One Geracao serves every case. Each escolhe and gera round is compared on its own, so a run's
  // list holds only that run's files.
  Geracao g(base({}));
  // Opens the run to the four groups whose files the cases list.
  g.grupos({GrupoTCE::OUT, GrupoTCE::PAT, GrupoTCE::RPP, GrupoTCE::CTR});
  for (const Caso &c : casos) {
    // Responsavel and TipoEnvio print as numbers through std::to_string.
    SCOPED_TRACE(std::to_string(c.corpo) + " " + std::to_string(c.envio));
    g.escolhe(c.corpo, QString::fromLatin1(c.entidade), c.envio, 3);
    EXPECT_FALSE(g.gera());
    QStringList esperado;
    // Builds each expected entry: for 'BP.PAT', left(2) gives 'BP', then comes '202203', then
    // mid(2) gives '.PAT', then ' 3', which yields 'BP202203.PAT 3'.
    for (const QString &a : c.arquivos)
      esperado << a.left(2) + QStringLiteral("202203") + a.mid(2) + QStringLiteral(" 3");
    EXPECT_EQ(g.lista(), esperado);
  }
}

}  // namespace

namespace {

// The demo municipality's March: every file of the four groups with data,
// each group's deliberate fault in the log (the pension-regime group checks
// no field: its member of a missing council is simply not sent).
TEST(CTR, MunicipioDeDemonstracaoEmMarco) {
  Geracao g({}, true);
  g.grupos({GrupoTCE::OUT, GrupoTCE::PAT, GrupoTCE::RPP, GrupoTCE::CTR});
  g.escolhe(PR, QStringLiteral("1"), X, 3);
  EXPECT_FALSE(g.gera());
  // Three entries carry status 0, as many as the log rows below. BS.RPP and PN.RPP keep the 3 seen
  // for every file of the empty year above.
  EXPECT_EQ(g.lista(),
            QStringList({"DA202203.OUT 0", "TF202203.OUT 1", "BP202203.PAT 0", "BO202203.PAT 1", "RB202203.PAT 1",
                         "BN202203.PAT 1", "RP202203.PAT 1", "CI202203.RPP 1", "MI202203.RPP 1", "IN202203.RPP 1",
                         "CN202203.RPP 1", "ME202203.RPP 1", "LR202203.RPP 1", "AR202203.RPP 1", "PR202203.RPP 1",
                         "BS202203.RPP 3", "PN202203.RPP 3", "RC202203.CTR 0"}));
  // Each row has five '|'-separated parts: a number, the fact, the problem, a hint that may be
  // empty and the kind of fault, which may also be empty.
  EXPECT_EQ(g.erros(),
            QStringList({QStringLiteral("7|EMPENHO: 2002 - ENTIDADE: 1|Numero da Portaria da Diária não foi Informado.|"
                                        "Verifique a Diária no Sistema de Contas > Liquidação ou no Menu Cadastro > "
                                        "Diárias deste Sistema.|"),
                         QStringLiteral("6|DESCRIÇÃO DO BEM|") + kMinimo +
                             QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Mesa\""),
                         QStringLiteral("13|NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS|") + kMinimo +
                             QStringLiteral("||CAMPO COM TAMANHO INVÁLIDO")}));
  // The plot of land bought in March, with its address and position.
  EXPECT_TRUE(g.arquivo(980).contains(
      R"("980","123","00000000000000002005",202203,20220322,"TERRENO URBANO PARA A FUTURA SEDE DA SECRETARIA DE )"
      R"(ADMINISTRACAO",4,1,202200,"01","03","31820477525","N","E","          ",96000.00,0.00,96000.00,"00",)"
      R"("RUA DAS ACACIAS 310 BA CENTRO CD/UF VILA SERENA DO NORTE/XX CEP ","CENTRO","-5.124","-39.98",)"
      R"("R12.901","  ","VILA SERENA DO NORTE","450 M2")"
      "\r\n"));
  // The IT firm's name, which the log rejects as too short, is sent as Brancos(60), as in the NULL
  // case of the first test.
  const std::string responsaveis =
      R"("999","20481635998","HELENA DUARTE PRADO","01","42761509307","XX012345 O8","JOANA MARTINS RIBEIRO",)"
      R"("56789012000134","RIBEIRO & MARTINS CONTABILIDADE PUBLICA LTDA.","64519832764","RAFAEL SOUZA LIMA",)"
      R"("67890123000145",)" +
      Brancos(60);
  EXPECT_EQ(g.arquivo(999), Linhas({responsaveis.c_str()}));
}

}  // namespace
