// Procurement and contract files: processes (LI 501), their publications
// (PE 502), commissions (CL 503) and members (MC 504), bidders (LT 505),
// items (TL 506), dotations used (DL 507), contracts (CO 511) and contracted
// parties (CT 513).
//
// Every line starts with the file code and the municipality; the last field
// is DataDOC (year and month), except where said. SQL is spliced only from
// the run's own values: the entity numbers, the period literals and the
// municipality code reduced to a number.
#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/Field.h"

namespace {

// The manager whose names sign the legal opinion and the homologation of
// every process.
const QString kUnidadeHomologacao = QStringLiteral("030110");

// Codes the suite's texts map to; a text not listed gives a blank code.
QString Codigo(const QString &valor, std::initializer_list<std::pair<const char *, const char *>> tabela) {
  // Matches are exact and case-sensitive, and the first match wins. For example, "TOM6" gives "2",
  // while "tom6" or a value with trailing spaces gives the blank code.
  for (const auto &[texto, codigo] : tabela)
    if (valor == QString::fromUtf8(texto)) return QString::fromLatin1(codigo);
  return QStringLiteral(" ");
}

// --- LI 501 -----------------------------------------------------------------

void LI501(TDM_GerarArquivos &g) {
  // One line per commission member of each process.
  const QString sql =
      Sql(g, R"(SELECT A.NUMLIC, A.ANO || A.NUMERO || COALESCE(Y.SIGLAMOD, '') AS NUMPROC, A.MODLIC, A.DISCR7,
  A.DTPUB, A.NROPUBL, A.DISCR, A.NUMPRO,
  CASE WHEN A.CARONA = 'S' THEN 'R' WHEN A.MODLIC = 'DIS1' THEN 'D' WHEN A.MODLIC = 'INE9' THEN 'I' ELSE 'N' END AS MODLIC_PROC,
  A.VALOR, A.DTHOM, A.DTENV, A.DATAE, A.HORABE, M.CODCOMISS, M.DATA, B.CPF, B.NOME
FROM CADLIC A
LEFT JOIN LICITCOMISS C ON C.NUMLIC = A.NUMLIC
INNER JOIN COMISSAO M ON M.CODCOMISS = C.CODCOMISS
INNER JOIN MEMBROS B ON B.CODCOMISS = M.CODCOMISS
LEFT JOIN MODLICANO Z ON Z.CODMOD = A.CODMOD AND Z.ANOMOD = A.ANOMOD AND Z.EMPRESA = A.EMPRESA
LEFT JOIN MODLIC Y ON Y.CODMOD = Z.CODMOD
WHERE (A.DTADJ IS NOT NULL) AND {PERIODO:A.DTHOM}
ORDER BY A.NUMLIC, M.CODCOMISS, B.CPF)");

  // Fields 20 to 25 are the same on every line: no amount, four blank texts
  // and the reference.
  const QString fim = FormataValor(0, 2) + g.Barra + CampoTexto(QString(), 510) + g.Barra + CampoTexto(QString(), 510) +
                      g.Barra + CampoTexto(QString(), 255) + g.Barra + CampoTexto(QString(), 255) + g.Barra + g.DataDOC;
  // fim is captured by reference and stays alive until GeraArquivo returns.
  GeraArquivo(
      g, {.codigo = 501,
          .sql = sql,
          .porLinha =
              [&g, &fim](Linha &l) {
                // Each pair of modality codes maps to one court code; unlisted codes, such as
                // "DIS1", give a blank.
                const QString modalidade = Codigo(l.texto("MODLIC"), {{"CCO2", "1"},
                                                                      {"CCO5", "1"},
                                                                      {"TOM3", "2"},
                                                                      {"TOM6", "2"},
                                                                      {"CON4", "3"},
                                                                      {"CON7", "3"},
                                                                      {"PP01", "6"},
                                                                      {"PE01", "6"}});
                // Both lowest-price criteria send "1".
                const QString criterio = Codigo(l.texto("DISCR7"), {{"Menor Preco Unitario", "1"},
                                                                    {"Menor Preco Global", "1"},
                                                                    {"Melhor Tecnica", "2"},
                                                                    {"Tecnica e Preco", "3"}});
                // The opening hour as hh:mm; the colon is no layout character, so four
                // digits remain. No hour reads as midnight.
                const QString abertura = HoraMinuto(l["HORABE"].AsTime());
                // The responsible person's CPF and name appear twice: for the legal opinion and
                // for the homologation. Both come from the g.VarCPF and g.VarNOME that
                // LocalizaGestor left after the query, so every line carries the same signer.
                Registro(g, Registro::SemCampoAno)
                    .data(l["DTENV"])
                    .texto(l["NUMPROC"], 15)
                    .texto(l["MODLIC_PROC"], 1)
                    .texto(l["DISCR"], 510)
                    .valor(l["VALOR"])
                    .codigoDigitos(g.VarCPF, 11)
                    .texto(g.VarNOME, 40)
                    .codigoDigitos(l["CPF"], 11)
                    .data(l["DATA"])
                    .codigoDigitos(l["CODCOMISS"], 2)
                    .codigoDigitos(g.VarCPF, 11)
                    .texto(g.VarNOME, 40)
                    .data(l["DTHOM"])
                    .texto(abertura, 5)
                    .data(l["DATAE"])
                    .texto(modalidade, 1)
                    .texto(criterio, 1)
                    .plano(fim)
                    .grava();
                // The first argument is the field number. Counting the file code and municipality
                // as fields 1 and 2, DISCR is 6, and the two VarNOME fields are 9 and 14. Since a
                // process repeats once per member, each check repeats per member.
                g.VerificaTamanhoMinimo(6, QStringLiteral("Descrição do Objeto do Processo Admin."), l.texto("DISCR"));
                g.VerificaTamanhoMinimo(9, QStringLiteral("Nome do Responsável pelo Parecer Jurídico"), g.VarNOME);
                g.VerificaTamanhoMinimo(14, QStringLiteral("Nome do Responsável pela Homol. Ratif."), g.VarNOME);
              },
          .aposConsulta = [&g] { g.LocalizaGestor(kUnidadeHomologacao); }});
}

// --- PE 502 -----------------------------------------------------------------

void PE502(TDM_GerarArquivos &g) {
  // One line per process: this query has no commission join to multiply the rows.
  const QString sql =
      Sql(g, R"(SELECT A.NUMLIC, A.ANO || A.NUMERO || COALESCE(Y.SIGLAMOD, '') AS NUMPROC, A.DATAE, A.TIPOPUBL,
  A.NOMPUBL, A.DTPUB
FROM CADLIC A
LEFT JOIN MODLICANO Z ON Z.CODMOD = A.CODMOD AND Z.ANOMOD = A.ANOMOD AND Z.EMPRESA = A.EMPRESA
LEFT JOIN MODLIC Y ON Y.CODMOD = Z.CODMOD
WHERE (A.DTADJ IS NOT NULL) AND {PERIODO:A.DTHOM}
ORDER BY A.NUMLIC)");

  // The counter runs over the whole file, not per process, so processes are numbered 01, 02, 03 in
  // NUMLIC order.
  int sequencia = 1;
  GeraArquivo(g, {.codigo = 502, .sql = sql, .porLinha = [&g, &sequencia](Linha &l) {
                    // "Jornal Regional" shares code "3" with the municipal gazette, and an
                    // unlisted vehicle gives a blank.
                    const QString veiculo = Codigo(l.texto("TIPOPUBL"), {{"Diário Oficial da União", "1"},
                                                                         {"Diário Oficial do Estado", "2"},
                                                                         {"Diário Oficial do Município", "3"},
                                                                         {"Jornal de Grande Circulação", "4"},
                                                                         {"Jornal Regional", "3"},
                                                                         {"Quadro de Aviso", "5"},
                                                                         {"Outros", "9"}});
                    // Two characters: the 100th publication is sent as 10.
                    Registro(g, Registro::SemCampoAno)
                        .data(l["DATAE"])
                        .texto(l["NUMPROC"], 15)
                        .texto(QString::number(sequencia).rightJustified(2, QLatin1Char('0')), 2)
                        .texto(veiculo, 1)
                        .texto(l["NOMPUBL"], 255)
                        .data(l["DTPUB"])
                        .plano(g.DataDOC)
                        .grava();
                    // Incremented after writing, so the first line carries "01".
                    ++sequencia;
                    // Field 7 here is NOMPUBL, counting the file code and municipality as 1 and 2.
                    g.VerificaTamanhoMinimo(7, QStringLiteral("DESCRIÇÃO DO VEICULO DE PUBLICAÇÃO"),
                                            l.texto("NOMPUBL"));
                  }});
}

// --- CL 503 -----------------------------------------------------------------

void CL503(TDM_GerarArquivos &g) {
  // Every commission in every month, once per member.
  const QString sql = Sql(g, R"(SELECT M.CPF, C.DATA, C.CODCOMISS, C.PORTARIA, C.TIPO, C.DT_FIM_PI
FROM COMISSAO C
INNER JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS
ORDER BY C.CODCOMISS, M.CPF)");

  // PORTARIA fills two fields.
  GeraArquivo(g, {.codigo = 503, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g, Registro::SemCampoAno)
                        .codigoDigitos(l["CPF"], 11)
                        .data(l["DATA"])
                        .codigo(l["CODCOMISS"], 2)
                        .texto(l["PORTARIA"], 15)
                        .texto(l.texto("TIPO") == QLatin1String("P") ? QStringLiteral("1") : QStringLiteral("2"), 1)
                        .data(l["DT_FIM_PI"])
                        .texto(l["PORTARIA"], 15)
                        .plano(g.DataDOC)
                        .grava();
                  }});
}

// --- MC 504 -----------------------------------------------------------------

// The member's role: the word found in the role text ("Presidente da
// Comissão" is a president), else the role text found in the word (an
// abbreviation such as "M"); no role is blank.
QString Funcao(const QString &cargo) {
  // Trimmed and uppercased before matching, so "presidente " matches.
  const QString texto = cargo.trimmed().toUpper();
  if (texto.isEmpty()) return QStringLiteral(" ");
  static const std::pair<QString, QString> funcoes[] = {
      {QStringLiteral("PRESIDENTE"), QStringLiteral("1")},
      {QStringLiteral("MEMBRO"), QStringLiteral("2")},
      {QStringLiteral("SUPLENTE"), QStringLiteral("3")},
  };
  // The first pass goes in table order. For example, "MEMBRO SUPLENTE" gives "2", because MEMBRO
  // is tried before SUPLENTE.
  for (const auto &[palavra, codigo] : funcoes)
    if (texto.contains(palavra)) return codigo;
  // The second pass only runs when no word was found in the text. For example, "M" is in "MEMBRO"
  // and gives "2", while "S" first hits "PRESIDENTE" and gives "1".
  for (const auto &[palavra, codigo] : funcoes)
    if (palavra.contains(texto)) return codigo;
  // A text found in neither direction, such as "SECRETARIO", gives a blank.
  return QStringLiteral(" ");
}

// One line per member of every commission, with no period or entity filter. The member's CPF fills
// fields 3 and 6.
void MC504(TDM_GerarArquivos &g) {
  const QString sql = Sql(g, R"(SELECT M.CPF, C.DATA, C.CODCOMISS, M.NOME, M.ENDERECO, M.TELEFONE, M.CARGO, C.DT_INI_PI,
  C.DT_FIM_PI
FROM MEMBROS M
INNER JOIN COMISSAO C ON M.CODCOMISS = C.CODCOMISS
ORDER BY C.CODCOMISS, M.CPF)");

  GeraArquivo(g, {.codigo = 504, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g, Registro::SemCampoAno)
                        .codigoDigitos(l["CPF"], 11)
                        .data(l["DATA"])
                        .codigo(l["CODCOMISS"], 2)
                        .codigoDigitos(l["CPF"], 11)
                        .texto(l["NOME"], 60)
                        .texto(l["ENDERECO"], 255)
                        .texto(l["TELEFONE"], 11)
                        .texto(Funcao(l.texto("CARGO")), 1)
                        .data(l["DT_INI_PI"])
                        .data(l["DT_FIM_PI"])
                        .plano(g.DataDOC)
                        .grava();
                    // NOME is field 7 and ENDERECO is field 8, counting the file code and
                    // municipality as 1 and 2.
                    g.VerificaTamanhoMinimo(7, QStringLiteral("NOME DO MEMBRO DA COMISSÃO DE LICITAÇÃO"),
                                            l.texto("NOME"));
                    g.VerificaTamanhoMinimo(8, QStringLiteral("ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO"),
                                            l.texto("ENDERECO"));
                  }});
}

// --- LT 505 -----------------------------------------------------------------

void LT505(TDM_GerarArquivos &g) {
  // One line per bidder of each process homologated in the period. The bidder's name comes from
  // PROLIC, but the document, address and contact come from DESFOR. The inner join drops bidders
  // with no supplier record.
  const QString sql =
      Sql(g, R"(SELECT PROLIC.NUMLIC, CADLIC.ANO || CADLIC.NUMERO || COALESCE(MODLIC.SIGLAMOD, '') AS NUMPROC,
  CADLIC.DATAE, CAST(DESFOR.CODTIP AS INTEGER) AS TIPO_EMPRESA, DESFOR.INSMF, PROLIC.NOME, DESFOR.ENDER,
  DESFOR.TELEF, DESFOR.CEP, DESFOR.CEPCI, DESFOR.UF
FROM PROLIC
INNER JOIN CADLIC ON CADLIC.NUMLIC = PROLIC.NUMLIC
INNER JOIN DESFOR ON DESFOR.CODIF = PROLIC.CODIF
LEFT JOIN MODLICANO ON MODLICANO.CODMOD = CADLIC.CODMOD AND MODLICANO.ANOMOD = CADLIC.ANOMOD
  AND MODLICANO.EMPRESA = CADLIC.EMPRESA
LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD
WHERE (CADLIC.DTHOM IS NOT NULL) AND {PERIODO:CADLIC.DTHOM}
ORDER BY PROLIC.NUMLIC, DESFOR.NOME, DESFOR.CODIF)");

  // TIPO_EMPRESA is cast to an integer in SQL and written as a single character.
  GeraArquivo(g, {.codigo = 505, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g, Registro::SemCampoAno)
                        .data(l["DATAE"])
                        .texto(l["NUMPROC"], 15)
                        .texto(l["TIPO_EMPRESA"], 1)
                        .digitos(l["INSMF"], 25)
                        .texto(l["NOME"], 60)
                        .texto(l["ENDER"], 255)
                        .texto(l["TELEF"], 11)
                        .texto(l["CEP"], 8)
                        .texto(l["CEPCI"], 30)
                        .texto(l["UF"], 2)
                        .plano(g.DataDOC)
                        .grava();
                    // NOME is field 7 and ENDER is field 8 in this layout.
                    g.VerificaTamanhoMinimo(7, QStringLiteral("NOME DO LICITANTE OU FORNECEDOR"), l.texto("NOME"));
                    g.VerificaTamanhoMinimo(8, QStringLiteral("ENDEREÇO DO LICITANTE OU FORNECEDOR"), l.texto("ENDER"));
                  }});
}

// --- TL 506 -----------------------------------------------------------------

void TL506(TDM_GerarArquivos &g) {
  // The items won (SUBEM 1) of the processes homologated in the month.
  const QString sql = Sql(g, R"(SELECT CADLIC.DATAE, CADPRO.NUMLIC, DESFOR.INSMF, CADPRO.ITEM, CADEST.DISC1,
  CAST(DESFOR.CODTIP AS INTEGER) AS "TIPO_EMPRESA",
  CADLIC.ANO || CADLIC.NUMERO || COALESCE(MODLIC.SIGLAMOD, '') AS NUMPROC, CADEST.UNID1, CADPRO.QUAN1, CADPRO.VAUN1,
  COALESCE((CADPRO.QUAN1 * CADPRO.VAUN1), 0) AS VALOR
FROM CADPRO
INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC
INNER JOIN CADEST ON CADPRO.CADPRO = CADEST.CADPRO
INNER JOIN DESFOR ON DESFOR.CODIF = CADPRO.CODIF
LEFT JOIN MODLICANO ON MODLICANO.CODMOD = CADLIC.CODMOD AND MODLICANO.ANOMOD = CADLIC.ANOMOD
  AND MODLICANO.EMPRESA = CADLIC.EMPRESA
LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD
WHERE (CADLIC.DTADJ IS NOT NULL) AND (CADPRO.SUBEM = 1) AND {PERIODO:CADLIC.DTHOM}
ORDER BY CADLIC.DATAE, CADPRO.NUMLIC, DESFOR.INSMF, CADPRO.ITEM, CADEST.DISC1, DESFOR.TIPO_EMPRESA, DESFOR.INSMF,
  CADPRO.CODIF)");

  // ITEM is written with plano, without the text formatting. VAUN1 is the only value passed 6 as
  // its second argument.
  GeraArquivo(g, {.codigo = 506, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g, Registro::SemCampoAno)
                        .data(l["DATAE"])
                        .texto(l["NUMPROC"], 15)
                        .plano(l.texto("ITEM"))
                        .texto(l["DISC1"], 255)
                        .texto(l["UNID1"], 10)
                        .valor(l["QUAN1"])
                        .valor(l["VAUN1"], 6)
                        .valor(l["VALOR"])
                        .texto(l["TIPO_EMPRESA"], 1)
                        .digitos(l["INSMF"], 25)
                        .plano(g.DataDOC)
                        .grava();
                    // DISC1 is field 6: the file code, municipality, DATAE, NUMPROC and ITEM come
                    // before it.
                    g.VerificaTamanhoMinimo(6, QStringLiteral("DESCRIÇÃO DO ITEM QUE COMPÕE O BEM OU SERVIÇO"),
                                            l.texto("DISC1"));
                  }});
}

// --- DL 507 -----------------------------------------------------------------

void DL507(TDM_GerarArquivos &g) {
  // The entities of the municipality, whatever the run's entities: its code
  // compared as a number (the run keeps it as digits only).
  const QString sql =
      Sql(g, R"(SELECT COALESCE(TABEMPRESA.CODAUDESP, TABEMPRESA.EMPRESA) AS ORGAO, DESDIS.ORGAO AS UNIDADE,
  TABEMPRESA.EMPRESA, DESDIS.FUNCAO, DESDIS.SUBFUNCAO, DESDIS.PROGRAMA,
  SUBSTRING(DESDIS.PROJATIV FROM 1 FOR 1) AS PROJTIP, SUBSTRING(DESDIS.PROJATIV FROM 2 FOR 3) AS PROJATIV,
  DESDIS.ACAO, DESDIS.CATEC, CADPRO.NUMLIC,
  CADLIC.ANO || CADLIC.NUMERO || COALESCE(MODLIC.SIGLAMOD, '') AS NUMPROC, CADLIC.DATAE, CADPRO.FICHA,
  DESDIS.FONGRUPO AS GRUPOFONTE, DESDIS.FONRO AS ESPECFONTE, SUM(CADPRO.VATO1) AS VALOR
FROM CADPRO
INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC
INNER JOIN DESDIS ON DESDIS.FICHA = CADPRO.FICHA
INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA
INNER JOIN TABPROJATIV ON TABPROJATIV.PROJATIV = DESDIS.PROJATIV
LEFT JOIN MODLICANO ON MODLICANO.CODMOD = CADLIC.CODMOD AND MODLICANO.ANOMOD = CADLIC.ANOMOD
  AND MODLICANO.EMPRESA = CADLIC.EMPRESA
LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD
WHERE {PERIODO:CADLIC.DATAE} AND (TABEMPRESA.CODMUNTCE = {MUNICIPIO})
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16
ORDER BY 1, 2, 11, 14)",
          {{"MUNICIPIO", QString::number(g.CodMunicipio.toLongLong())}});

  GeraArquivo(g, {.codigo = 507, .sql = sql, .porLinha = [&g](Linha &l) {
                    // classificacaoDespesa reads its fields from the line itself, so the query
                    // must keep those column names.
                    Registro r(g, Registro::SemCampoAno);
                    r.data(l["DATAE"])
                        .texto(l["NUMPROC"], 15)
                        .plano(AnoZeroZero())
                        .classificacaoDespesa(l)
                        .fonteRecurso(l.texto("ESPECFONTE"))
                        .valor(l["VALOR"])
                        .plano(g.DataDOC)
                        .grava();
                  }});
}

// --- CO 511 and CT 513 ------------------------------------------------------

// One line per commitment of each contract published in the month, each
// with the manager of its commitment's budget unit.
const char *const kContratos = R"(SELECT {COLUNAS}
FROM CONTRATOS
INNER JOIN DESPES ON DESPES.CONTRATO = CONTRATOS.CODIGO
INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
{FORNECEDOR}INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONTRATOS.EMPRESA
LEFT JOIN CADOBRA ON CADOBRA.SEQUENCIAL = CONTRATOS.NUMOBRA
WHERE {PERIODO:CONTRATOS.DTPUBL} AND (TABEMPRESA.EMPRESA IN ({ENTIDADES}))
ORDER BY CONTRATOS.CODIGO, DESPES.PKEMP)";

void CO511(TDM_GerarArquivos &g) {
  const QString sql = Sql(
      g, kContratos,
      {{"COLUNAS",
        QStringLiteral("CONTRATOS.CODIGO, CONTRATOS.DTASSI, CONTRATOS.TIPOCO, CONTRATOS.VIGENI, CONTRATOS.VIGENF, "
                       "CONTRATOS.CONTRATONUM, CONTRATOS.OBJETO, CONTRATOS.VALCON, CONTRATOS.NUMOBRA, CADOBRA.DATAINI, "
                       "CADOBRA.DATACON, DESDIS.CODLO")},
       {"FORNECEDOR", QString()}});

  GeraArquivo(g, {.codigo = 511, .sql = sql, .porLinha = [&g](Linha &l) {
                    // Runs before the line is built, because g.VarCPF fills two fields of it. A
                    // contract with commitments in several budget units can therefore carry a
                    // different manager on each line.
                    g.LocalizaGestor(l.texto("CODLO"));
                    Registro(g, Registro::SemCampoAno)
                        .codigoDigitos(g.VarCPF, 11)
                        .digitos(l["CONTRATONUM"], 15)
                        .data(l["DTASSI"])
                        .texto(l.texto("TIPOCO") == QLatin1String("O1") ? QStringLiteral("E") : QStringLiteral("O"), 1)
                        .texto(QStringLiteral("OR"), 2)
                        .codigoDigitos(g.VarCPF, 11)
                        .digitos(l["CODIGO"], 15)
                        .data(l["DTASSI"])
                        .data(l["VIGENI"])
                        .data(l["VIGENF"])
                        .texto(l["OBJETO"], 255)
                        .valor(l["VALCON"])
                        .data(l["DATAINI"])
                        .texto(QStringLiteral("O"), 1)
                        .codigo(l["NUMOBRA"], 4)
                        .data(l["DATACON"])
                        .plano(g.DataDOC)
                        .grava();
                    // The court's layout numbers the object 12.
                    g.VerificaTamanhoMinimo(12, QStringLiteral("DESCRIÇÃO DO OBJETO DO CONTRATO"), l.texto("OBJETO"));
                  }});
}

void CT513(TDM_GerarArquivos &g) {
  // Same query as CO 511, plus the supplier join and its columns.
  const QString sql = Sql(
      g, kContratos,
      {{"COLUNAS",
        QStringLiteral("CONTRATOS.CODIGO, CONTRATOS.DTASSI, DESFOR.TIPO_EMPRESA, CONTRATOS.CONTRATONUM, DESFOR.INSMF, "
                       "DESFOR.NOME, DESFOR.ENDER, DESFOR.TELEF, DESFOR.CEP, DESFOR.CEPCI, DESFOR.UF, DESDIS.CODLO")},
       {"FORNECEDOR", QStringLiteral("INNER JOIN DESFOR ON DESFOR.CODIF = CONTRATOS.CODIF\n")}});

  GeraArquivo(g, {.codigo = 513, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The manager is looked up per line, as in CO 511, before its CPF is written.
                    g.LocalizaGestor(l.texto("CODLO"));
                    // Fourteen digits make a CNPJ: a company; anything else a person.
                    const QString documento = l.texto("INSMF");
                    Registro(g, Registro::SemCampoAno)
                        .codigoDigitos(g.VarCPF, 11)
                        .digitos(l["CONTRATONUM"], 15)
                        .data(l["DTASSI"])
                        .texto(SomenteDigitos(documento).size() == 14 ? QStringLiteral("1") : QStringLiteral("2"), 1)
                        .digitos(documento, 25)
                        .texto(l["NOME"], 60)
                        .texto(l["ENDER"], 255)
                        .digitos(l["TELEF"], 11)
                        .texto(l["CEP"], 8)
                        .texto(l["CEPCI"], 30)
                        .texto(l["UF"], 2)
                        .plano(g.DataDOC)
                        .grava();
                    // NOME is field 8 and ENDER is field 9, counting the file code and
                    // municipality as 1 and 2.
                    g.VerificaTamanhoMinimo(8, QStringLiteral("NOME DO CONTRATADO"), l.texto("NOME"));
                    g.VerificaTamanhoMinimo(9, QStringLiteral("ENDEREÇO DO CONTRATADO"), l.texto("ENDER"));
                  }});
}

}  // namespace

// Nine codes are registered here. No builder is stored for 508 to 510 or for 512.
void RegistraConstrutoresLCO(TDM_GerarArquivos &g) {
  g.Construtores[501] = LI501;
  g.Construtores[502] = PE502;
  g.Construtores[503] = CL503;
  g.Construtores[504] = MC504;
  g.Construtores[505] = LT505;
  g.Construtores[506] = TL506;
  g.Construtores[507] = DL507;
  g.Construtores[511] = CO511;
  g.Construtores[513] = CT513;
}
