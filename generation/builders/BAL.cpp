// Balance files: budget revenue (BR 301), budget expenditure (BD 302),
// extra-budget revenue and expenditure (RX 303, DX 304) and the accounting
// balances of the court's chart (BC 305, BB 306, BE 307, BA 308).
//
// SQL is spliced only from what the run built itself: the entity numbers
// and the period literals of the Sql() slots.
#include <cmath>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "generation/ContaTCE.h"
#include "generation/Tela.h"
#include "generation/UBalanceteDespesa.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"

namespace {

// A field cut to n and padded with zeros on the right, quoted (accounts and
// bank codes of the accounting balances).
QString direita(const QString &valor, int largura) { return CampoTexto(ZerosDireita(largura, valor), largura); }

// A balance's nature and its amount without sign. `positiva` is the nature
// of a balance above zero (as a currency value, four decimals); zero and
// below take the other one.
struct Saldo {
  QString natureza;
  double valor;
};
// The sign test uses the balance rounded to four decimals, but the amount returned is the
// unrounded input. 0.00004 gives 0.4, llround 0, so it takes `outra` with -0.00004. 0.00005 gives
// 0.5, llround 1 (halves round away from zero), so it takes `positiva`. -150.25 comes back as
// `outra` with 150.25, and zero comes back as `outra` with zero.
Saldo saldo(double balanco, const char *positiva, const char *outra) {
  if (std::llround(balanco * 10000.0) > 0) return {QString::fromLatin1(positiva), balanco};
  return {QString::fromLatin1(outra), balanco * -1};
}
// Appends two fields and returns the same record, so callers keep chaining. The first is the
// nature, passed through ZerosDireita and texto at width 1. The second is the unsigned amount.
// Every caller in this file passes the one-letter natures "D" and "C".
Registro &natureza(Registro &r, const Saldo &s) { return r.texto(ZerosDireita(1, s.natureza), 1).valor(s.valor); }

// --- BR 301 -----------------------------------------------------------------

void BR301(TDM_GerarArquivos &g) {
  // A record's annulled receipts of the month come again on a line of their
  // own (the second statement).
  const QString sql = Sql(g, R"(SELECT A.FICHA, COALESCE(A.N7, A.N6, A.N5, A.N4, A.N3, A.N2) AS CODRE,
  R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, R.FONGRUPO AS GrupoFonte, R.FONRO AS EspecFonte,
  CAST(SUM(A.ORCADA_INICIAL) AS DOUBLE PRECISION) AS ORCADA_INICIAL,
  CAST(SUM(A.MES) AS DOUBLE PRECISION) AS MES, CAST(SUM(A.ATUAL) AS DOUBLE PRECISION) AS ATUAL,
  CAST(0 AS DOUBLE PRECISION) AS MES_ANULA, CAST(0 AS DOUBLE PRECISION) AS ATUAL_ANULA
FROM RECEITA_NIVEL({INICIO}, {FIM}) A
INNER JOIN RECDIS R ON R.FICHA = A.FICHA
INNER JOIN RECTAB T ON T.CODRE = R.CODRE
INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
WHERE (R.EXTRA = 'N') AND (E.EMPRESA IN ({ENTIDADES}))
GROUP BY 1, 2, 3, 4, 5, 6
UNION ALL
SELECT A.FICHA, COALESCE(A.N7, A.N6, A.N5, A.N4, A.N3, A.N2) AS CODRE,
  R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, R.FONGRUPO AS GrupoFonte, R.FONRO AS EspecFonte,
  CAST(SUM(A.ORCADA_INICIAL) AS DOUBLE PRECISION) AS ORCADA_INICIAL,
  CAST(0 AS DOUBLE PRECISION) AS MES, CAST(0 AS DOUBLE PRECISION) AS ATUAL,
  CAST(SUM(A.MES) AS DOUBLE PRECISION) AS MES_ANULA, CAST(SUM(A.ATUAL) AS DOUBLE PRECISION) AS ATUAL_ANULA
FROM RECEITA_NIVEL({INICIO}, {FIM}) A
INNER JOIN RECDIS R ON R.FICHA = A.FICHA
INNER JOIN RECTAB T ON T.CODRE = R.CODRE
INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
WHERE (R.EXTRA = 'N') AND (E.EMPRESA IN ({ENTIDADES})) AND (A.MES < 0)
GROUP BY 1, 2, 3, 4, 5, 6
HAVING SUM(A.ORCADA_INICIAL) > 0
ORDER BY 1, 2, 3, 4, 5, 6, 10 DESC)");

  // Each row of the union writes one record. A fiche with annulled receipts in the month gets two
  // records with the same key, and the receipts line comes first: ORDER BY 10 DESC puts MES_ANULA
  // 0 ahead of the negative annulment sums. The annulment statement keeps only keys with a
  // positive initial budget, and it repeats that budget on its own line.
  GeraArquivo(
      g,
      {.codigo = 301,
       .sql = sql,
       .porLinha =
           [&g](Linha &l) {
             // Read once, so the written field and the empty check below see the same text.
             const QString especificacao = l.texto("EspecFonte");
             // Field order of the 301 line: body and unit codes in two positions each, then the
             // revenue code's digits followed by three zeros in 15 (1.1.1.2.50 gives 111250000),
             // the source, the reference, the balance kind, the initial budget, the month's and
             // to-date annulments, and the month's and to-date receipts.
             Registro r(g);
             r.codigo(l["ORGAO"], 2)
                 .codigo(l["UNIDADE"], 2)
                 .texto(SomenteDigitos(l.texto("CODRE")) + QStringLiteral("000"), 15)
                 .fonteRecurso(especificacao)
                 .plano(g.DataREF)
                 .texto(g.VarTipoBal, 1)
                 .valor(l["ORCADA_INICIAL"])
                 .valor(l["MES_ANULA"])
                 .valor(l["ATUAL_ANULA"])
                 .valor(l["MES"])
                 .valor(l["ATUAL"])
                 .grava();

             // The checks run after the record is written. A missing body, unit or source still
             // leaves its line in the file and only leads to a call to Falha.
             if (Vazio(l.texto("ORGAO")) || Vazio(l.texto("UNIDADE")))
               Falha(g, 4, QStringLiteral("CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA"),
                     QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA P/ RECEITAS "), kCampoVazio,
                     QStringLiteral(
                         "O CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO PARA AS RECEITAS"));
             if (Vazio(especificacao))
               Falha(
                   g, 8, QStringLiteral("ESPECIFICAÇÃO DA FONTE"),
                   QStringLiteral("INFORME NA FICHA DA RECEITA UMA FONTE VÁLIDA"), kCampoVazio,
                   QStringLiteral("O CÓDIGO DA FONTE DE RECURSO (FONTE QZ) PRECISA SER PARAMETRIZADO PARA A FICHA: ") +
                       l.texto("FICHA"));

             // Only first-statement rows move these totals, because annulment rows carry MES and
             // ATUAL as zero. The first statement's sums take negative entries as they come: level
             // rows of 300 and -20 add 280 here, while the annulment line shows -20.
             g.ValorCampo12Arq301 += l["MES"].AsFloat();
             // CacheVALOR takes the to-date receipts here; LinhaExtraOrcamentaria adds the to-date
             // amounts of the 303 and 304 lines to the same field.
             g.CacheVALOR += l["ATUAL"].AsFloat();
           },
       // The month's total TR 401 compares with starts here, rows or none.
       .aposConsulta =
           [&g] {
             // Runs whether or not rows came back, so Gerou301 marks the file as built even for an
             // empty result.
             g.ValorCampo12Arq301 = 0;
             g.Gerou301 = true;
           }});
}

// --- BD 302 -----------------------------------------------------------------

void BD302(TDM_GerarArquivos &g) {
  // This builder does not use GeraArquivo. It walks a dataset filled by
  // TBalanceteDespesa::GeraQuadro and calls PodeGerar, IniciaRegistros, Avanca and FechaArquivo
  // itself. When PodeGerar refuses, nothing of the file is touched.
  if (!g.PodeGerar(302)) return;
  // The dataset belongs to g. GeraQuadro fills it and the loop below reads it through this
  // reference.
  vorda::data::ClientDataSet &quadro = *g.cdsXML;
  // The period globals are assigned before GeraQuadro runs, so they hold this run's start and end
  // dates while the table is built.
  DataInicialBalancete = g.SDtIni;
  DataFinalBalancete = g.SDtFim;
  const QString cabecalho = QStringLiteral(" \n-- ############ ") + g.CodARQ + QStringLiteral(" - ") + g.DescrARQ +
                            QStringLiteral(" (BD.BAL) ############\n \n");
  // Every SQL text GeraQuadro hands to the callback is appended to Memo1 under the file's header
  // line.
  TBalanceteDespesa::GeraQuadro(quadro, g.FiltroEmpresas(), [&g, &cabecalho](const QString &sql) {
    QVariant nada;
    ComandoTela(QStringLiteral("MEMO"), QStringLiteral("ADD"), nada, cabecalho + sql, g.Tela.Memo1);
  });

  // An empty table writes no record, sets STATUS_TXT to 3 and registers no cover-letter amounts.
  // FechaArquivo still runs on both paths.
  if (quadro.RecordCount() < 1) {
    g.STATUS_TXT = QStringLiteral("3");
  } else {
    // The row count is given up front and matched by one Avanca per row.
    g.IniciaRegistros(quadro.RecordCount());
    double empenhado = 0, liquidado = 0, pago = 0, suplementado = 0, anulado = 0;
    // One Linha over the dataset serves every pass of the loop. Each read happens after First or
    // Next has placed the cursor.
    Linha l(quadro);
    for (quadro.First(); !quadro.Eof(); quadro.Next()) {
      // Field order: the classification read from the row, the source, the reference digits and
      // the balance kind. Then come every column of ColunasDeValorBalancete in its order, and four
      // zero amounts last.
      Registro r(g);
      r.classificacaoDespesa(l)
          .fonteRecurso(l.texto("EspecFonte"))
          .plano(SomenteDigitos(l.texto("REFERENCIA")))
          .texto(g.VarTipoBal, 1);
      for (const char *campo : ColunasDeValorBalancete()) r.valor(l[campo]);
      r.valor(0).valor(0).valor(0).valor(0).grava();

      // Month totals for the cover letter, summed from the same rows that were written.
      empenhado += l["VLREMPENHO_MES"].AsFloat();
      liquidado += l["VLRLIQ_MES"].AsFloat();
      pago += l["VLRPAGO_MES"].AsFloat();
      suplementado += l["VLRSUPLEMENTADO_MES"].AsFloat();
      anulado += l["VLRANULACAODOTAC_MES"].AsFloat();
      g.Avanca();
    }
    // Slots 2 to 6 are registered only when the table had rows.
    g.RegistraOficio(2, QStringLiteral("Empenhado"), empenhado);
    g.RegistraOficio(3, QStringLiteral("Liquidado"), liquidado);
    g.RegistraOficio(4, QStringLiteral("Pago"), pago);
    g.RegistraOficio(5, QStringLiteral("Suplementado"), suplementado);
    g.RegistraOficio(6, QStringLiteral("Dot. anulação"), anulado);
  }
  g.FechaArquivo();
}

// A line of the extra-budget balances (RX 303, DX 304): the account's court
// code under the run's reference and balance kind, the amount of the month
// from column `mes` and the amount to date, which the cover letter sums.
void LinhaExtraOrcamentaria(TDM_GerarArquivos &g, Linha &l, const QString &anoResto, const char *mes) {
  // Two zero amounts come before the month and to-date amounts. COD_TCE goes through ConverteConta
  // with QZ and `anoResto` and keeps only its digits. RX 303 passes an empty `anoResto`, DX 304
  // the row's ANO_RESTO.
  Registro(g)
      .codigo(l["ORGAO"], 2)
      .codigo(l["UNIDADE"], 2)
      .plano(SomenteDigitos(ConverteConta(l.texto("COD_TCE"), QStringLiteral("QZ"), anoResto)))
      .plano(g.DataREF)
      .texto(g.VarTipoBal, 1)
      .valor(0)
      .valor(0)
      .valor(l[mes])
      .valor(l["ACUMULADO"])
      .grava();
  // Added once per line, so every written to-date amount also lands in CacheVALOR.
  g.CacheVALOR += l["ACUMULADO"].AsFloat();
}

// --- RX 303 -----------------------------------------------------------------

void RX303(TDM_GerarArquivos &g) {
  // Both statements take only positive VAREC of extra-budget fiches. The first sums everything
  // before {SEGUINTE} into ACUMULADO, the second sums the period into MES. The outer GROUP BY
  // merges them into one row per entity, account, body and unit. Receipts of 100 in earlier months
  // and 40 in this one give ACUMULADO 140 and MES 40. A receipt-only account gets MES 0.
  const QString sql = Sql(g, R"(WITH PAGAMENTO AS (
SELECT E.EMPRESA, COALESCE(R.BALCO_TCE, R.BALCO) AS COD_TCE, COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO,
  O.ORGAO AS UNIDADE, CAST(SUM(A.VAREC) AS DOUBLE PRECISION) AS ACUMULADO, CAST(0 AS DOUBLE PRECISION) AS MES
FROM RECEIT A
INNER JOIN RECDIS R ON R.FICHA = A.FICHA
INNER JOIN RECTAB T ON T.CODRE = R.CODRE
INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
INNER JOIN DESCON D ON D.CONTA = A.CONTA
LEFT JOIN TABORGAO O ON O.PODER = D.PODERCC AND O.ORGAO = D.ORGAOCC
WHERE (R.EXTRA = 'S') AND (E.EMPRESA IN ({ENTIDADES})) AND R.BALCO NOT LIKE '3237%' AND (A.VAREC > 0)
  AND A.DTLAN < {SEGUINTE}
GROUP BY 1, COALESCE(R.BALCO_TCE, R.BALCO), 3, 4
UNION ALL
SELECT E.EMPRESA, COALESCE(R.BALCO_TCE, R.BALCO) AS COD_TCE, COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO,
  O.ORGAO AS UNIDADE, CAST(0 AS DOUBLE PRECISION) AS ACUMULADO, CAST(SUM(A.VAREC) AS DOUBLE PRECISION) AS MES
FROM RECEIT A
INNER JOIN RECDIS R ON R.FICHA = A.FICHA
INNER JOIN RECTAB T ON T.CODRE = R.CODRE
INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
INNER JOIN DESCON D ON D.CONTA = A.CONTA
LEFT JOIN TABORGAO O ON O.PODER = D.PODERCC AND O.ORGAO = D.ORGAOCC
WHERE (R.EXTRA = 'S') AND (E.EMPRESA IN ({ENTIDADES})) AND R.BALCO NOT LIKE '3237%' AND (A.VAREC > 0)
  AND {PERIODO:A.DTLAN}
GROUP BY 1, COALESCE(R.BALCO_TCE, R.BALCO), 3, 4)
SELECT EMPRESA, COD_TCE, ORGAO, UNIDADE, SUM(ACUMULADO) AS ACUMULADO, SUM(MES) AS MES
FROM PAGAMENTO
GROUP BY 1, 2, 3, 4
ORDER BY 3, 4, 2, 1)");

  // Revenue rows carry no rest year, so ConverteConta gets an empty one, and the month's amount
  // comes from MES.
  GeraArquivo(
      g, {.codigo = 303, .sql = sql, .porLinha = [&g](Linha &l) { LinhaExtraOrcamentaria(g, l, QString(), "MES"); }});
}

// --- DX 304 -----------------------------------------------------------------

void DX304(TDM_GerarArquivos &g) {
  // One line per payment split paid up to the end of the month, with its
  // amount of the month when it was paid in the month.
  const char *colunas = R"(B.CODLO, B.FICHA_EXTRA, COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE,
  A.NEMPG, Z.CODIGO_ORG, Z.EMPRESA, D.BANCO, D.AGENCIA, D.CONTAC, COALESCE(B.BALCO_TCE, B.BALCO) AS COD_TCE,
  R.CHEQN, EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, R.DTLAN, R.ID,
  D.BALCO AS BALCO_CONTA, F.NOME, A.ANO_RESTO)";
  // ORIGEM goes through its own Sql call before it is inserted, so its {ENTIDADES} slot is filled.
  // COLUNAS has no slots and goes in as written.
  const char *origem = R"(FROM DESPES A
INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = A.PKEMP
INNER JOIN DESCON D ON D.CONTA = R.CONTA
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
INNER JOIN EXTRA X ON X.EXTRA = B.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESFOR F ON F.CODIF = A.CODIF
WHERE (B.EXTRA = 'S') AND (Z.EMPRESA IN ({ENTIDADES})))";
  // R.ID is among the grouped columns, so each payment split stays on its own line; DISTINCT
  // collapses only repeats of the same split within a branch. A split of 500 paid in the month
  // gives ACUMULADO 500 and VALOR_MES 500. One paid in an earlier month gives 500 and 0.
  const QString sql = Sql(g, R"(WITH PAGAMENTO AS (
SELECT DISTINCT {COLUNAS}, CAST(0 AS DOUBLE PRECISION) AS ACUMULADO, CAST(R.VALOR AS DOUBLE PRECISION) AS VALOR
{ORIGEM} AND {PERIODO:R.DTLAN}
UNION ALL
SELECT DISTINCT {COLUNAS}, CAST(R.VALOR AS DOUBLE PRECISION) AS ACUMULADO, CAST(0 AS DOUBLE PRECISION) AS VALOR
{ORIGEM} AND R.DTLAN < {SEGUINTE})
SELECT CODLO, EMPRESA, FICHA_EXTRA, ORGAO, UNIDADE, COD_TCE, NEMPG, CODIGO_ORG, BANCO, AGENCIA, CONTAC, CHEQN,
  ANO, MES, DTLAN, ID, BALCO_CONTA, NOME, ANO_RESTO, SUM(ACUMULADO) AS ACUMULADO, SUM(VALOR) AS VALOR_MES
FROM PAGAMENTO
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19
ORDER BY 4, 5, 6, 7, 15, 16)",
                          {{"COLUNAS", QString::fromLatin1(colunas)}, {"ORIGEM", Sql(g, origem)}});

  // The rest year comes from each row's ANO_RESTO and the month's amount from VALOR_MES.
  GeraArquivo(g, {.codigo = 304, .sql = sql, .porLinha = [&g](Linha &l) {
                    LinhaExtraOrcamentaria(g, l, l.texto("ANO_RESTO"), "VALOR_MES");
                  }});
}

// --- BC 305 -----------------------------------------------------------------

// The accounting balances cover every entity of the database and end with
// one cover-letter row without amount.

void BC305(TDM_GerarArquivos &g) {
  // Always the first month of the year, whatever the reference month.
  const QString sql = QStringLiteral(R"(SELECT A.BALCO, A.MES, A.UG, C.D_C,
  CASE WHEN A.ISF IS NULL THEN '-' ELSE A.ISF END AS ISF, A.SALDO_INICIAL, A.DEBIT,
  (SELECT MIN(W.FONRO) FROM CONDIA_TCE W WHERE W.BALCO = A.BALCO AND W.FONRO IS NOT NULL) AS FONRO,
  A.CREDI, A.SALDO_FINAL
FROM CONPLA_TCE_MES A
INNER JOIN CONPLA_TCE C ON C.BALCO = A.BALCO
WHERE (A.CREDI <> 0 OR A.DEBIT <> 0 OR A.SALDO_FINAL <> 0) AND (A.MES = 1)
  AND (A.BALCO LIKE '1%' OR A.BALCO LIKE '2%' OR A.BALCO LIKE '3%' OR A.BALCO LIKE '4%' OR A.BALCO LIKE '7%'
       OR A.BALCO LIKE '8%')
ORDER BY A.BALCO, A.UG)");

  // The SQL has no Sql() slots, so neither the run's entities nor its period narrow it. Only rows
  // with a debit, a credit or a final balance are written.
  GeraArquivo(g, {.codigo = 305,
                  .sql = sql,
                  .porLinha =
                      [&g](Linha &l) {
                        // Each balance picks its nature by sign: 1200.50 gives D with 1200.50, -80
                        // gives C with 80, zero gives C with zero.
                        const Saldo inicial = saldo(l["SALDO_INICIAL"].AsFloat(), "D", "C");
                        const Saldo final_ = saldo(l["SALDO_FINAL"].AsFloat(), "D", "C");
                        Registro r(g);
                        // Fields: the UG code kept in g, the account zero-padded on the right to
                        // 15, "N", the source, the year and the row's month, "N" and "0".
                        r.plano(g.VarUG)
                            .plano(direita(l.texto("BALCO"), 15))
                            .limpoEntreAspas(QStringLiteral("N"))
                            .fonteRecurso(l.texto("FONRO"))
                            .plano(AnoMes(AnoExercicio, l.texto("MES")))
                            .plano(QStringLiteral("N"))
                            .plano(QStringLiteral("0"));
                        // The debits and credits sit between the two balances; four zero amounts
                        // close the line.
                        natureza(r, inicial).valor(l["DEBIT"]).valor(l["CREDI"]);
                        natureza(r, final_).valor(0).valor(0).valor(0).valor(0).grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

// --- BB 306 -----------------------------------------------------------------

void BB306(TDM_GerarArquivos &g) {
  // Entries of the first month on a bank account's own court account.
  const QString sql = QStringLiteral(R"(SELECT EXTRACT(MONTH FROM TC.DATAE) AS MES, TC.BALCO, A.BANCO, A.AGENCIA,
  A.CONTAC, C.SALDO_INICIAL, C.SALDO_FINAL, SUM(TC.DEBIT) AS DEBITO, SUM(TC.CREDI) AS CREDITO
FROM CONDIA_TCE TC
INNER JOIN DESCON A ON A.CONTA = TC.CONTA
INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
INNER JOIN CONPLA_TCE_MES C ON C.BALCO = TC.BALCO AND C.UG = TC.UG AND C.MES = EXTRACT(MONTH FROM TC.DATAE)
  AND EXTRACT(MONTH FROM TC.DATAE) <= 1 AND EXTRACT(YEAR FROM TC.DATAE) = (SELECT MEXER FROM CADCLI)
  AND A.BALCO_TCE = TC.BALCO AND TC.IE NOT IN ('33', '34') AND A.BANCO <> '000'
GROUP BY 1, 2, 3, 4, 5, 6, 7
ORDER BY 2, 3, 4, 5, 1, 6, 7)");

  // Rows come grouped by month, account and bank data, with the entries' debits and credits
  // summed. Each row carries its month's opening and closing balances from CONPLA_TCE_MES.
  GeraArquivo(g, {.codigo = 306,
                  .sql = sql,
                  .porLinha =
                      [&g](Linha &l) {
                        const Saldo inicial = saldo(l["SALDO_INICIAL"].AsFloat(), "D", "C");
                        const Saldo final_ = saldo(l["SALDO_FINAL"].AsFloat(), "D", "C");
                        Registro r(g);
                        // Bank, agency and account number are zero-padded on the right to 4, 6 and
                        // 10 after the account code.
                        r.plano(g.VarUG)
                            .plano(direita(l.texto("BALCO"), 15))
                            .plano(direita(l.texto("BANCO"), 4))
                            .plano(direita(l.texto("AGENCIA"), 6))
                            .plano(direita(l.texto("CONTAC"), 10))
                            .plano(AnoMes(AnoExercicio, l.texto("MES")));
                        natureza(r, inicial).valor(l["DEBITO"]).valor(l["CREDITO"]);
                        // Unlike BC 305, the final balance ends the line with no further amounts.
                        natureza(r, final_).grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

// --- BE 307 and BA 308 --------------------------------------------------------

// The four amounts of a key for the reference month, credits minus debits:
// the balance before the month, the month's debits and credits, the balance
// at its end. {CASA} ties an entry (x, with its record y) to the key (K) on
// every part with IS NOT DISTINCT FROM: a part the record leaves NULL is a
// value of its own, so its line gets its own entries (with "=" it would get
// none) and stays apart from a line whose part is an empty text.
QString Montantes(const TDM_GerarArquivos &g, const char *origem, const char *casa) {
  // Four correlated subqueries run over the same ORIGEM and CASA with different date windows.
  // COALESCE turns a window without entries into 0 rather than NULL, and NUMERIC(14,2) rounds each
  // amount to cents. Before the month: credits 1000, debits 300, so SALDO_INICIAL is 700. In the
  // month: DEBITO 200, CREDITO 50, so SALDO_FINAL is 1050 - 500 = 550.
  return Sql(g, R"(
  (SELECT CAST(COALESCE(SUM(x.CREDI), 0) - COALESCE(SUM(x.DEBIT), 0) AS NUMERIC(14,2)) {ORIGEM}
     WHERE {CASA} AND x.DATAE < {INICIO}) AS SALDO_INICIAL,
  (SELECT CAST(COALESCE(SUM(x.DEBIT), 0) AS NUMERIC(14,2)) {ORIGEM}
     WHERE {CASA} AND {PERIODO:x.DATAE}) AS DEBITO,
  (SELECT CAST(COALESCE(SUM(x.CREDI), 0) AS NUMERIC(14,2)) {ORIGEM}
     WHERE {CASA} AND {PERIODO:x.DATAE}) AS CREDITO,
  (SELECT CAST(COALESCE(SUM(x.CREDI), 0) - COALESCE(SUM(x.DEBIT), 0) AS NUMERIC(14,2)) {ORIGEM}
     WHERE {CASA} AND x.DATAE < {SEGUINTE}) AS SALDO_FINAL)",
             {{"ORIGEM", QString::fromLatin1(origem)}, {"CASA", QString::fromLatin1(casa)}});
}

void BE307(TDM_GerarArquivos &g) {
  // One line per account, revenue code and funding source with entries up
  // to the reference month, with the reference month's amounts.
  const QString montantes =
      Montantes(g, "FROM CONDIA_TCE x INNER JOIN RECDIS y ON y.FICHA = x.FICHA_REC",
                "x.BALCO IS NOT DISTINCT FROM K.BALCO AND REPLACE(y.CODRE, '.', '') IS NOT DISTINCT FROM K.CODRE "
                "AND y.FONGRUPO IS NOT DISTINCT FROM K.FONGRUPO AND y.FONCODIGO IS NOT DISTINCT FROM K.FONCODIGO");
  const QString sql = Sql(g, R"(SELECT K.BALCO, K.CODTCE, K.CODRE, K.FONGRUPO, K.FONCODIGO, K.FONRO,{MONTANTES}
FROM (SELECT DISTINCT a.BALCO, c.CODTCE, REPLACE(b.CODRE, '.', '') AS CODRE, b.FONGRUPO, b.FONCODIGO, b.FONRO
  FROM CONDIA_TCE a
  INNER JOIN RECDIS b ON b.FICHA = a.FICHA_REC
  INNER JOIN TABUNIDADE c ON c.CODLO = b.CODLOREC
  WHERE a.DATAE < {SEGUINTE} AND (a.BALCO LIKE '5%' OR a.BALCO LIKE '6%') AND a.FICHA_REC IS NOT NULL) K
ORDER BY 1, 3, 4, 5, 6, 2)",
                          {{"MONTANTES", montantes}});

  // Built once for all rows: the exercise year followed by the reference month, passed through
  // ZerosSemPontos at six positions.
  const QString anoMes = ZerosSemPontos(AnoExercicio + g.VarMes, 6);
  GeraArquivo(g, {.codigo = 307,
                  .sql = sql,
                  .porLinha =
                      [&g, &anoMes](Linha &l) {
                        // The amounts are credits minus debits, so a positive balance is C. 550
                        // gives C with 550; -120 gives D with 120; zero gives D.
                        const Saldo inicial = saldo(l["SALDO_INICIAL"].AsFloat(), "C", "D");
                        const Saldo final_ = saldo(l["SALDO_FINAL"].AsFloat(), "C", "D");
                        const QString especificacao = l.texto("FONRO");
                        Registro r(g);
                        r.plano(g.VarUG)
                            .plano(direita(l.texto("BALCO"), 15))
                            .plano(direita(l.texto("CODRE"), 15))
                            .fonteRecurso(especificacao)
                            .plano(anoMes);
                        natureza(r, inicial).valor(l["DEBITO"]).valor(l["CREDITO"]);
                        // The line ends with the final nature and amount, then the detail
                        // DetalheDaFonte derives from FONRO.
                        natureza(r, final_).limpoEntreAspas(DetalheDaFonte(especificacao)).grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

void BA308(TDM_GerarArquivos &g) {
  // As BE 307, by the budget classification of the entry's dotation.
  const QString montantes = Montantes(
      g,
      "FROM CONDIA_TCE x INNER JOIN DESDIS y ON y.FICHA = x.FICHA_DES INNER JOIN TABEMPRESA Z ON Z.EMPRESA = y.EMPRESA",
      "x.BALCO IS NOT DISTINCT FROM K.BALCO AND COALESCE(Z.CODAUDESP, Z.EMPRESA) IS NOT DISTINCT FROM K.ORGAO "
      "AND y.ORGAO IS NOT DISTINCT FROM K.UNIDADE AND y.FUNCAO IS NOT DISTINCT FROM K.FUNCAO "
      "AND y.SUBFUNCAO IS NOT DISTINCT FROM K.SUBFUNCAO AND y.PROGRAMA IS NOT DISTINCT FROM K.PROGRAMA "
      "AND SUBSTRING(y.PROJATIV FROM 1 FOR 1) IS NOT DISTINCT FROM K.TIPO "
      "AND SUBSTRING(y.PROJATIV FROM 2 FOR 3) IS NOT DISTINCT FROM K.PROJATIV AND y.ACAO IS NOT DISTINCT FROM K.ACAO "
      "AND REPLACE(y.CATEC, '.', '') IS NOT DISTINCT FROM K.CATEC AND y.FONGRUPO IS NOT DISTINCT FROM K.FONGRUPO "
      "AND y.FONCODIGO IS NOT DISTINCT FROM K.FONCODIGO");
  const QString sql = Sql(g, R"(SELECT K.BALCO, K.ORGAO, K.UNIDADE, K.CODTCE, K.FUNCAO, K.SUBFUNCAO, K.PROGRAMA,
  K.TIPO, K.PROJATIV, K.ACAO, K.CATEC, K.FONGRUPO, K.FONCODIGO, K.FONRO,{MONTANTES}
FROM (SELECT DISTINCT a.BALCO, COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, b.ORGAO AS UNIDADE, c.CODTCE, b.FUNCAO,
    b.SUBFUNCAO, b.PROGRAMA, SUBSTRING(b.PROJATIV FROM 1 FOR 1) AS TIPO, SUBSTRING(b.PROJATIV FROM 2 FOR 3) AS PROJATIV,
    b.ACAO, REPLACE(b.CATEC, '.', '') AS CATEC, b.FONGRUPO, b.FONCODIGO, b.FONRO
  FROM CONDIA_TCE a
  INNER JOIN DESDIS b ON b.FICHA = a.FICHA_DES
  INNER JOIN TABUNIDADE c ON c.CODLO = b.CODLO
  INNER JOIN TABEMPRESA E ON E.EMPRESA = b.EMPRESA
  WHERE a.DATAE < {SEGUINTE} AND (a.BALCO LIKE '5%' OR a.BALCO LIKE '6%') AND a.FICHA_DES IS NOT NULL) K
ORDER BY 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 4)",
                          {{"MONTANTES", montantes}});

  // Same six-position year and month as BE 307.
  const QString anoMes = ZerosSemPontos(AnoExercicio + g.VarMes, 6);
  GeraArquivo(g, {.codigo = 308,
                  .sql = sql,
                  .porLinha =
                      [&g, &anoMes](Linha &l) {
                        // Credits minus debits here too, so positive balances are C.
                        const Saldo inicial = saldo(l["SALDO_INICIAL"].AsFloat(), "C", "D");
                        const Saldo final_ = saldo(l["SALDO_FINAL"].AsFloat(), "C", "D");
                        const QString especificacao = l.texto("FONRO");
                        Registro r(g);
                        // The budget classification follows the account, each part a code of fixed
                        // width: body 2, unit 2, function 2, subfunction 3, program 4, type 1,
                        // project 3, action 4, economic category 8.
                        r.plano(g.VarUG)
                            .plano(direita(l.texto("BALCO"), 15))
                            .codigo(l["ORGAO"], 2)
                            .codigo(l["UNIDADE"], 2)
                            .codigo(l["FUNCAO"], 2)
                            .codigo(l["SUBFUNCAO"], 3)
                            .codigo(l["PROGRAMA"], 4)
                            .codigo(l["TIPO"], 1)
                            .codigo(l["PROJATIV"], 3)
                            .codigo(l["ACAO"], 4)
                            .codigo(l["CATEC"], 8)
                            .fonteRecurso(especificacao)
                            .plano(anoMes);
                        natureza(r, inicial).valor(l["DEBITO"]).valor(l["CREDITO"]);
                        // After the final balance comes a fixed "0" field, then the source detail.
                        natureza(r, final_)
                            .limpoEntreAspas(QStringLiteral("0"))
                            .limpoEntreAspas(DetalheDaFonte(especificacao))
                            .grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

}  // namespace

// Maps each file code to its builder. Assigning replaces whatever was stored under that code
// before.
void RegistraConstrutoresBAL(TDM_GerarArquivos &g) {
  g.Construtores[301] = BR301;
  g.Construtores[302] = BD302;
  g.Construtores[303] = RX303;
  g.Construtores[304] = DX304;
  g.Construtores[305] = BC305;
  g.Construtores[306] = BB306;
  g.Construtores[307] = BE307;
  g.Construtores[308] = BA308;
}
