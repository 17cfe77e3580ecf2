// Budget files: budget (DO 200), revenue estimate (RE 201), expenditure
// estimate (DE 202), programmes and actions (PA 203, EP 204, PG 205).
//
// SQL is spliced only from what the run built itself: the entity numbers of
// FiltroEmpresas().
#include "core/funcoes.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"

namespace {

// Solution texts of the organ and unit faults, which FaltasDaFicha passes for each RE 201 and EP
// 204 row that lacks the column.
const QString kSemOrgao = QStringLiteral("INFORME NO MENU RELACIONAMENTOS > ORGÃOS ");
const QString kSemUnidade = QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA ");

// The organ, unit and source faults of a budget row, checked on its line
// before it is written.
void FaltasDaFicha(TDM_GerarArquivos &g, Linha &l, int seqFonte, const QString &solucaoFonte,
                   const QString &erroFonte) {
  // The three checks are independent, so a row lacking organ, unit and source raises three faults.
  // Organ and unit are always reported as fields 4 and 5. The source's number, solution and
  // message come from the caller: field 8 for RE 201 and 14 for EP 204.
  if (Vazio(l.texto("ORGAO"))) FaltaOrgao(g, 4, kSemOrgao);
  if (Vazio(l.texto("UNIDADE"))) FaltaUnidade(g, 5, kSemUnidade);
  if (Vazio(l.texto("ESPECFONTE")))
    Falha(g, seqFonte, QStringLiteral("ESPECIFICAÇÃO DA FONTE"), solucaoFonte, kCampoVazio, erroFonte);
}

// --- DO 200 -----------------------------------------------------------------

void DO200(TDM_GerarArquivos &g) {
  // Every entity's budget; the law's parameters from one row of PARAMORC,
  // the four sub-selects taking the same row by one order over its own
  // columns.
  const QString sql = Sql(g, R"(
    SELECT (SELECT FIRST 1 P.LEI || '/' || EXTRACT(YEAR FROM P.DTLEI) FROM PARAMORC P {ORDEM}) AS NUM_LEI,
           SUM(DESORC.DOTAC) AS VALOR,
           (SELECT FIRST 1 P.PERCE FROM PARAMORC P {ORDEM}) AS PERC,
           (SELECT FIRST 1 P.DTLEI FROM PARAMORC P {ORDEM}) AS DTLEI,
           (SELECT FIRST 1 P.DTPUBLICACAO FROM PARAMORC P {ORDEM}) AS DTPUBLIC
    FROM DESORC)",
                          {{"ORDEM", QStringLiteral("ORDER BY P.LEI NULLS LAST, P.DTLEI NULLS LAST, "
                                                    "P.DTPUBLICACAO NULLS LAST, P.PERCE NULLS LAST")}});

  // The outer SUM has no GROUP BY and the statement has no entity filter, so it yields exactly one
  // row and this lambda runs once, even over an empty DESORC, where VALOR is null. All four
  // PARAMORC sub-selects share {ORDEM}, so they read one row, with NULLS LAST preferring rows
  // whose law is filled.
  GeraArquivo(g, {.codigo = 200, .sql = sql, .porLinha = [&g](Linha &l) {
                    const double valor = l["VALOR"].AsFloat();
                    // A missing percentage counts as zero and leaves the supplemented value equal
                    // to the budget. PERC 10 on a valor of 1000000 gives 10 and 1100000, both
                    // formatted to two places. A null PERC gives 0 and 1000000.
                    const bool semPercentual = Vazio(l.texto("PERC"));
                    const double percentual = semPercentual ? 0 : l["PERC"].AsFloat();
                    const QString textoPercentual = FormataValor(percentual, 2);
                    const QString suplementado =
                        FormataValor(semPercentual ? valor : valor + valor * percentual / 100, 2);
                    // The law date fills two consecutive fields, followed by the publication date.
                    // Null dates are still written through data() and are reported below.
                    Registro(g)
                        .texto(ZerosEsquerdaCorta(10, l.texto("NUM_LEI")), 10)
                        .valor(valor)
                        .plano(textoPercentual)
                        .plano(suplementado)
                        .data(l["DTLEI"])
                        .data(l["DTLEI"])
                        .data(l["DTPUBLIC"])
                        .grava();

                    // The faults are raised after grava(), so the line is written whatever they
                    // find. All three point the user to the same parameter screen.
                    const QString solucao = QStringLiteral("INFORME NO MODULO \"ORÇAMENTO\"> PARÂMETROS> ORÇAMENTÁRIO");
                    // The comparison is on the formatted text, so a null PERC, a stored zero and
                    // any percentage that rounds to 0.00 all raise this fault.
                    if (textoPercentual.trimmed() == QLatin1String("0.00"))
                      Falha(g, 6, QStringLiteral("VALOR DO PERCENTUAL"), solucao, QStringLiteral("0.00"),
                            QStringLiteral("VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO INFORMADO"));
                    // Each date is checked on its own, so a row with neither date raises both
                    // faults, numbered 8 and 10.
                    if (l["DTLEI"].IsNull())
                      Falha(g, 8, QStringLiteral("DATA DA LEI"), solucao, kCampoVazio,
                            QStringLiteral("DATA DA LEI NÃO PREENCHIDA"));
                    if (l["DTPUBLIC"].IsNull())
                      Falha(g, 10, QStringLiteral("DATA DA PUBLICAÇÃO"), solucao, kCampoVazio,
                            QStringLiteral("DATA DA PUBLICAÇÃO NÃO PREENCHIDA"));
                  }});
}

// --- RE 201 -----------------------------------------------------------------

void RE201(TDM_GerarArquivos &g) {
  // Sums TOTOR per revenue code, name, source group, source specification, organ and unit of the
  // run's entities. The ordinals count the SELECT list, so lines come out by organ, unit and code,
  // with the specification before the group.
  const QString sql = Sql(g, R"(
    SELECT RC.CODRE, RECTAB.NOMRE, RC.FONINDUSO AS GRUPOFONTE, RC.FONRO AS ESPECFONTE,
           RC.ORGAOREC AS ORGAO, RC.UNIDADEREC AS UNIDADE, SUM(RC.TOTOR) AS TOTOR
    FROM RECORC RC
    INNER JOIN RECTAB ON RECTAB.CODRE = RC.CODRE
    INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = RC.EMPRESA
    WHERE TABEMPRESA.EMPRESA IN ({ENTIDADES})
    GROUP BY 1, 2, 3, 4, 5, 6
    ORDER BY 5, 6, 1, 4, 3)");

  GeraArquivo(g, {.codigo = 201, .sql = sql, .porLinha = [&g](Linha &l) {
                    // A named Registro is needed because the line is finished with atual(), then
                    // the row's faults are checked, and only then is it written with grava().
                    Registro r(g);
                    r.codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .texto(CodigoReceita(l.texto("CODRE")), 15)
                        .fonteRecurso(l.texto("ESPECFONTE"))
                        .texto(l["NOMRE"], 120)
                        .valor(l["TOTOR"])
                        .atual();

                    FaltasDaFicha(
                        g, l, 8, QStringLiteral("ACESSE O MÓDULO NO ORÇAMENTO E VERIFIQUE A MESMA!"),
                        QStringLiteral("O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER PARAMETRIZADO NA FICHA DO "
                                       "ORÇAMENTO DA RECEITA"));
                    r.grava();
                    // Checked after the line is written; 7 is the revenue name's field number in
                    // the court's layout.
                    g.VerificaTamanhoMinimo(7, QStringLiteral("DESCRIÇÃO DA SUB-RUBRICA"), l.texto("NOMRE"));
                  }});
}

// --- DE 202 -----------------------------------------------------------------

void DE202(TDM_GerarArquivos &g) {
  // ORGAO is the entity's court code, or its entity number when CODAUDESP is null, and UNIDADE is
  // DESORC's own ORGAO. The LEFT JOIN keeps an element absent from TABCATEC with a null NOME, and
  // the grouping sums DOTAC per organ, unit and element.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.CATEC, C.NOME, SUM(O.DOTAC) AS DOTAC
    FROM DESORC O
    LEFT JOIN TABCATEC C ON C.CATEC = O.CATEC
    INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA
    WHERE O.EMPRESA IN ({ENTIDADES})
    GROUP BY 1, 2, 3, 4
    ORDER BY 1, 2, 3)");

  GeraArquivo(g, {.codigo = 202, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .digitos(l["CATEC"], 8)
                        .texto(l["NOME"], 120)
                        .valor(l["DOTAC"])
                        .grava();
                    // NOME is null for an element absent from TABCATEC, so such a row reaches this
                    // check with empty text.
                    g.VerificaTamanhoMinimo(7, QStringLiteral("DESCRIÇÃO DO ELEMENTO DE DESPESA"), l.texto("NOME"));
                  }});
}

// --- PA 203 -----------------------------------------------------------------

void PA203(TDM_GerarArquivos &g) {
  // The project code's first character is its kind, the next three its number.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.FUNCAO, O.SUBFUNCAO, O.PROGRAMA,
           SUBSTRING(O.PROJATIV FROM 1 FOR 1) AS PROJTIP, SUBSTRING(O.PROJATIV FROM 2 FOR 3) AS PROJATIV,
           O.ACAO, CASE WHEN O.ESFERA IN (10, 20) THEN 'F' ELSE 'S' END AS ESFERA,
           A.NOME, COALESCE(A.INDICADOR, A.NOME) AS INDICADOR, SUM(O.DOTAC) AS DOTAC
    FROM DESORC O
    LEFT JOIN TABPROJATIV A ON A.PROJATIV = O.PROJATIV
    INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA
    WHERE O.EMPRESA IN ({ENTIDADES})
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
    ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9)");

  // ESFERA 10 or 20 gives F. Any other value, null included, gives S, because a null IN test is
  // not true. The same NOME fills the 120-character name and the 255-character description, so
  // both checks below test one text.
  GeraArquivo(g, {.codigo = 203, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .codigo(l["FUNCAO"], 2)
                        .codigo(l["SUBFUNCAO"], 3)
                        .codigo(l["PROGRAMA"], 4)
                        .texto(l["PROJTIP"], 1)
                        .codigo(l["PROJATIV"], 3)
                        .codigo(l["ACAO"], 4)
                        .texto(l["ESFERA"], 1)
                        .texto(l["NOME"], 120)
                        .texto(l["NOME"], 255)
                        .valor(l["DOTAC"])
                        .grava();
                    g.VerificaTamanhoMinimo(13, QStringLiteral("NOME DO PROJETO OU ATIVIDADE"), l.texto("NOME"));
                    g.VerificaTamanhoMinimo(14, QStringLiteral("DESCRIÇÃO DO PROJETO OU ATIVIDADE"), l.texto("NOME"));
                  }});
}

// --- EP 204 -----------------------------------------------------------------

void EP204(TDM_GerarArquivos &g) {
  // Like PA 203 without the project table, but adding element and source. DOTAC is summed per full
  // classification and source, ordered with the specification before the group.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.FUNCAO, O.SUBFUNCAO, O.PROGRAMA,
           SUBSTRING(O.PROJATIV FROM 1 FOR 1) AS PROJTIP, SUBSTRING(O.PROJATIV FROM 2 FOR 3) AS PROJATIV,
           O.ACAO, O.CATEC, O.FONINDUSO AS GRUPOFONTE, O.FONRO AS ESPECFONTE, SUM(O.DOTAC) AS DOTAC
    FROM DESORC O
    INNER JOIN TABEMPRESA E ON E.EMPRESA = O.EMPRESA
    WHERE O.EMPRESA IN ({ENTIDADES})
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
    ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10)");

  GeraArquivo(g, {.codigo = 204, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro r(g);
                    // Built, checked and written in the same order as RE 201, with the source
                    // fault numbered 14 and its own solution text.
                    r.classificacaoDespesa(l).fonteRecurso(l.texto("ESPECFONTE")).valor(l["DOTAC"]).atual();

                    FaltasDaFicha(g, l, 14, QStringLiteral("INFORME UMA FONTE VÁLIDA NO MÓDULO ORÇAMENTO"),
                                  QStringLiteral(
                                      "O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER PARAMETRIZADO NA DESPESA DO "
                                      "ORÇAMENTO"));
                    r.grava();
                  }});
}

// --- PG 205 -----------------------------------------------------------------

void PG205(TDM_GerarArquivos &g) {
  // DISTINCT is needed because DESDIS can join many rows to one programme. Only programmes
  // distributed to one of the run's entities are sent, each once.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT A.PROGRAMA, A.NOME
    FROM TABPROGRAMA A
    INNER JOIN DESDIS D ON D.PROGRAMA = A.PROGRAMA
    WHERE D.EMPRESA IN ({ENTIDADES})
    ORDER BY 1)");

  GeraArquivo(g, {.codigo = 205, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g).codigo(l["PROGRAMA"], 4).texto(l["NOME"], 120).grava();
                    // Checked as field 5, after the line is written.
                    g.VerificaTamanhoMinimo(5, QStringLiteral("NOME DO PROGRAMA DE GOVERNO"), l.texto("NOME"));
                  }});
}

}  // namespace

// Keys are the file codes the builders pass as .codigo.
void RegistraConstrutoresORC(TDM_GerarArquivos &g) {
  g.Construtores[200] = DO200;
  g.Construtores[201] = RE201;
  g.Construtores[202] = DE202;
  g.Construtores[203] = PA203;
  g.Construtores[204] = EP204;
  g.Construtores[205] = PG205;
}
