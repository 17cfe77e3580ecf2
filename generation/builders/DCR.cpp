// Revenue-receipt files: budget receipts (TR 401) and their annulments
// (AT 402), extra-budget receipts (TX 403) and their annulments (AX 404).
//
// SQL is spliced only from what the run built itself: the entity numbers of
// FiltroEmpresas() and the period of the reference month.
#include "core/funcoes.h"
#include "generation/ContaTCE.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"

namespace {

const QString kDiversos = QStringLiteral("DIVERSOS CONTRIBUINTES");

// The court code of an extra-budget account: nine digits, unquoted.
QString ContaExtra(const QString &codTce) {
  // Used by TX 403 and AX 404 for the account field of each line. The court code goes through
  // ConverteConta, keeps only its digits and is padded by ZerosSemPontos to the width of 9. It is
  // then written with plano, so the builder adds no quotes around it.
  return ZerosSemPontos(SomenteDigitos(ConverteConta(codTce, QStringLiteral("QZ"), QString())), 9);
}

// How a receipt was paid into the account, prepared before its line.
struct Pagamento {
  // The account's bank as read from the line. PreparaPagamento replaces it with "9999" when the
  // account's ledger code starts with "3111".
  QString banco;
  // Starts as "2". The cash test sets "9", and a valid cheque then sets "1" over either value.
  QString forma;      // "1" cheque, "2" other, "9" cash
  // Written to the 20-character payment-document field of TR 401 and TX 403.
  QString documento;  // the cheque with its check digit, or the entry number
  // Trimmed before the test, so a name of only spaces also falls back to kDiversos.
  QString pagador;    // the payer's name, or the generic one
};

// A cheque is a number typed with digits only that is not zero.
bool EhCheque(const QString &cheque) {
  // An empty string is no cheque. The caller trims first, so a field of only spaces also lands
  // here.
  if (cheque.isEmpty()) return false;
  // Tracks whether a non-zero digit appeared. For example, "00123" is a cheque but "0000" is not.
  bool algumNaoZero = false;
  for (QChar c : cheque) {
    // Any non-digit rejects the whole value, including a space inside it. For example, "12 34" and
    // "12A" both give entry-number documents.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    if (c != QLatin1Char('0')) algumNaoZero = true;
  }
  return algumNaoZero;
}

// balcoDaConta names the column that holds the bank account's ledger code. It is "BALCO" in TR 401
// and "BALCO_CONTA" in TX 403, where BALCO is the receipt record's own account. The cash test runs
// before the cheque test, so a cash account with cheque "123" keeps bank "9999" but gets form "1"
// and document "123" followed by its check digit.
Pagamento PreparaPagamento(Linha &l, const char *balcoDaConta) {
  Pagamento p{l.texto("BANCO"), QStringLiteral("2"), QString(), l.texto("NOME").trimmed()};
  // Cash accounts: no bank, paid in cash, unless a cheque says otherwise.
  if (l.texto(balcoDaConta).startsWith(QLatin1String("3111"))) {
    p.banco = QStringLiteral("9999");
    p.forma = QStringLiteral("9");
  }
  const QString cheque = l.texto("CHEQUE").trimmed();
  if (EhCheque(cheque)) {
    p.forma = QStringLiteral("1");
    // The check digit comes from DigitoModulo11 over the trimmed cheque and is appended, not
    // inserted.
    p.documento = cheque + DigitoModulo11(cheque);
  } else {
    // Without a valid cheque, the entry number identifies the payment. This holds for cash
    // accounts too.
    p.documento = l.texto("NLANC");
  }
  if (p.pagador.isEmpty()) p.pagador = kDiversos;
  return p;
}

// The annulments' "HISTO" check, the same in both files.
void VerificaHistoricoAnulacao(TDM_GerarArquivos &g, Linha &l) {
  // Both annulment builders call this right after writing each line, so every line is checked.
  // Each report carries the same number and label in 402 and 404.
  g.VerificaTamanhoMinimo(13, QStringLiteral("HISTORICO DA ANULAÇÃO"), l.texto("HISTO"));
}

// --- TR 401 -----------------------------------------------------------------

// The month's budget receipts must add up to the month's revenue that BR 301
// declared in this run; the fault row names no line.
void ConfereComBalancete(TDM_GerarArquivos &g) {
  // Without a BR 301 in this run there is no declared revenue to compare with, so no fault is
  // raised.
  if (!g.Gerou301) return;
  // CacheVALOR is the sum added per line in TR401's porLinha, so this check only makes sense after
  // all lines are written.
  const double total = g.CacheVALOR, balancete = g.ValorCampo12Arq301;
  const QString mascara = QStringLiteral("##0,00");
  // Both values are formatted to two decimals before comparing. Differences that vanish at the
  // cent are therefore not faults: for example, 1000.004 and 1000.001 both give "1000,00".
  if (FormataMascara(mascara, total) == FormataMascara(mascara, balancete)) return;
  const QString aspas = QStringLiteral("\"");
  const QString valor = QStringLiteral("###.###.##0,00");
  // The difference is the declared value minus the sum. For example, a sum of 1.000,00 against a
  // declared 1.250,50 reports "250,50", and a sum above the declared value reports a negative
  // difference.
  const QString corrigir =
      QStringLiteral("VALOR REG. 401: ") + aspas + RetiraEspacos(FormataMascara(valor, total)) + aspas +
      QStringLiteral(" - VALOR REG. 301: ") + aspas + RetiraEspacos(FormataMascara(valor, balancete)) + aspas +
      QStringLiteral(" = Diferença: ") + aspas +
      RetiraEspacos(FormataMascara(QStringLiteral("###.###.###.##0,00"), balancete - total)) + aspas;
  // Emptied before Falha so that the fault is not attached to the last receipt written.
  g.LinhaATUAL.clear();
  Falha(g, 12, QStringLiteral("VALOR DA RECEITA"), QStringLiteral(" ---- "), corrigir,
        QStringLiteral("SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 12 DO REGISTRO 301."));
}

void TR401(TDM_GerarArquivos &g) {
  // Budget receipts (EXTRA 'N') of the period for the run's entities. All columns but the amount
  // are grouped, so RECEIT rows that share them merge into one line with their VAREC summed. ORGAO
  // falls back to the entity number when CODAUDESP is null. The query applies no filter on the
  // amount's sign.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, C.ORGAOCC AS UNIDADE, R.CODRE, A.NLANC, A.DTLAN, A.HISTO,
           A.DTREC, C.BANCO, C.AGENCIA, C.CONTAC, C.BALCO, A.CHEQUE, F.INSMF, F.NOME,
           R.FONGRUPO AS GRUPOFONTE, R.FONRO AS ESPECFONTE, SUM(A.VAREC) AS VAREC
    FROM RECEIT A
    INNER JOIN RECDIS R ON R.FICHA = A.FICHA
    INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
    INNER JOIN DESCON C ON C.CONTA = A.CONTA
    LEFT JOIN DESFOR F ON F.CODIF = A.CODIF
    WHERE (R.EXTRA = 'N') AND {PERIODO:A.DTLAN} AND R.EMPRESA IN ({ENTIDADES})
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16
    ORDER BY 1, 2, 4, 3, 5, 16, 12)");

  GeraArquivo(g, {.codigo = 401,
                  .sql = sql,
                  .porLinha =
                      [&g](Linha &l) {
                        // The cash test reads the bank account's ledger code from DESCON, selected
                        // as BALCO.
                        const Pagamento p = PreparaPagamento(l, "BALCO");
                        const QString nlanc = l.texto("NLANC");
                        // Only the digits of the supplier's document count. A receipt with no
                        // supplier (LEFT JOIN) gives an empty string and the entry-number text.
                        const QString cpfCnpj = SoNumeros(l.texto("INSMF"));
                        const QString documento = cpfCnpj.isEmpty() ? QStringLiteral("LANCMENTO ") + nlanc : cpfCnpj;
                        // The type follows the digit count: 11 gives "2" and 14 gives "1". Any
                        // other count, including none, gives "7". For example,
                        // "12.345.678/0001-90" has 14 digits and gives "1".
                        const QString tipo = cpfCnpj.size() == 11   ? QStringLiteral("2")
                                             : cpfCnpj.size() == 14 ? QStringLiteral("1")
                                                                    : QStringLiteral("7");
                        // Read once because it feeds both the source field and the quoted source
                        // detail at the end of the line.
                        const QString fonte = l.texto("ESPECFONTE");
                        Registro r(g);
                        r.codigo(l["ORGAO"], 2)
                            .codigo(l["UNIDADE"], 2)
                            .texto(CodigoReceita(l.texto("CODRE")), 15)
                            .fonteRecurso(fonte)
                            .texto(nlanc, 8)
                            .data(l["DTLAN"])
                            .plano(g.DataREF)
                            .valor(l["VAREC"])
                            .texto(l["HISTO"], 255)
                            .texto(tipo, 1)
                            .texto(documento, 25)
                            .texto(p.pagador, 60)
                            .codigo(p.banco, 4)
                            .texto(l.texto("AGENCIA").trimmed(), 6)
                            .codigo(l["CONTAC"], 10)
                            .texto(ZerosEsquerdaLimpo(20, p.documento).trimmed(), 20)
                            .data(l["DTREC"])
                            .plano(p.forma)
                            .limpoEntreAspas(DetalheDaFonte(fonte))
                            .grava();

                        // The running total is added after the line is written. The oficio and
                        // ConfereComBalancete both read it.
                        g.CacheVALOR += l["VAREC"].AsFloat();
                        g.VerificaTamanhoMinimo(11, QStringLiteral("HISTORICO DA RECEITA ORÇAMENTÁRIA"),
                                                l.texto("HISTO"));
                      },
                  .oficio =
                      [&g] {
                        // The comparison with BR 301 runs before the oficio is registered, and
                        // both use the same CacheVALOR.
                        ConfereComBalancete(g);
                        g.RegistraOficio(1, QString(), g.CacheVALOR);
                      }});
}

// --- AT 402 -----------------------------------------------------------------

void AT402(TDM_GerarArquivos &g) {
  // Annulments keep only negative amounts. The sum is negated, so lines carry positive values: for
  // example, -50 and -30 on one entry give 80. COALESCE turns a null sum into 0. The entity and
  // unit come from the revenue record's ORGAOREC and UNIDADEREC rather than from the entity and
  // the bank account, as in TR 401.
  const QString sql = Sql(g, R"(
    SELECT R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, R.CODRE, A.NLANC, A.DTLAN, A.HISTO, A.DTREC,
           R.FONGRUPO AS GRUPOFONTE, R.FONRO AS ESPECFONTE, COALESCE(SUM(A.VAREC) * -1, 0) AS VAREC
    FROM RECEIT A
    INNER JOIN RECDIS R ON R.FICHA = A.FICHA
    INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
    INNER JOIN DESCON C ON C.CONTA = A.CONTA
    WHERE (R.EXTRA = 'N') AND {PERIODO:A.DTLAN} AND E.EMPRESA IN ({ENTIDADES}) AND (A.VAREC < 0)
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9
    ORDER BY 1, 2, 4, 3, 5, 9, 8)");

  // Unlike TR 401, this builder has no oficio and keeps no running total.
  GeraArquivo(g, {.codigo = 402, .sql = sql, .porLinha = [&g](Linha &l) {
                    const QString fonte = l.texto("ESPECFONTE");
                    Registro r(g);
                    r.codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .texto(CodigoReceita(l.texto("CODRE")), 15)
                        .fonteRecurso(fonte)
                        .texto(l["NLANC"], 8)
                        .data(l["DTLAN"])
                        .data(l["DTREC"])
                        .plano(g.DataREF)
                        .texto(QStringLiteral("T"), 1)
                        .valor(l["VAREC"])
                        .texto(l["HISTO"], 255)
                        .limpoEntreAspas(DetalheDaFonte(fonte))
                        .grava();
                    VerificaHistoricoAnulacao(g, l);
                  }});
}

// --- TX 403 -----------------------------------------------------------------

void TX403(TDM_GerarArquivos &g) {
  // The payer is the creditor of the commitment the receipt withholds from,
  // else the receipt's own supplier. Accounts of "3237" are not sent here.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, C.ORGAOCC AS UNIDADE, E.EMPRESA, R.BALCO_TCE AS COD_TCE,
           R.BALCO, A.NLANC, A.DTLAN, A.HISTO, A.DTREC, C.BANCO, C.AGENCIA, C.CONTAC, C.BALCO AS BALCO_CONTA,
           A.CHEQUE, COALESCE(G.INSMF, F.INSMF) AS INSMF, COALESCE(G.NOME, F.NOME) AS NOME, A.FICHA,
           SUM(A.VAREC) AS VAREC
    FROM RECEIT A
    INNER JOIN RECDIS R ON R.FICHA = A.FICHA
    INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
    INNER JOIN DESCON C ON C.CONTA = A.CONTA
    LEFT JOIN DESFOR F ON F.CODIF = A.CODIF
    LEFT JOIN DESPES H ON H.PKEMP = A.PKEMP
    LEFT JOIN DESFOR G ON G.CODIF = H.CODIF
    WHERE (R.EXTRA = 'S') AND R.BALCO NOT LIKE '3237%' AND {PERIODO:A.DTLAN} AND E.EMPRESA IN ({ENTIDADES})
      AND (A.VAREC > 0)
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17
    ORDER BY 1, 2, 4, 6, 7, 17, 14)");

  // Only positive extra-budget amounts are selected. FICHA is grouped too, so receipts of
  // different records under one entry stay apart.
  GeraArquivo(
      g, {.codigo = 403, .sql = sql, .porLinha = [&g](Linha &l) {
            // "BALCO_CONTA" is the bank account's ledger code, because in this query BALCO holds
            // the receipt record's own account.
            const Pagamento p = PreparaPagamento(l, "BALCO_CONTA");
            const QString cpfCnpj = SoNumeros(l.texto("INSMF"));
            // Chosen only when the document has neither 11 nor 14 digits. A payer that fell back
            // to kDiversos, or is literally named so, gives "7"; any other name gives "6".
            const QString semDocumento = p.pagador == kDiversos ? QStringLiteral("7") : QStringLiteral("6");
            const QString documento = cpfCnpj.isEmpty() ? QStringLiteral("LANCAMENTO ") + l.texto("NLANC") : cpfCnpj;
            const QString tipo = cpfCnpj.size() == 11   ? QStringLiteral("2")
                                 : cpfCnpj.size() == 14 ? QStringLiteral("1")
                                                        : semDocumento;
            Registro(g)
                .codigo(l["ORGAO"], 2)
                .codigo(l["UNIDADE"], 2)
                .plano(ContaExtra(l.texto("COD_TCE")))
                .texto(l["NLANC"], 8)
                .data(l["DTLAN"])
                .plano(g.DataREF)
                .valor(l["VAREC"])
                .texto(l["HISTO"], 255)
                .texto(tipo, 1)
                .texto(documento, 25)
                .texto(p.pagador, 60)
                .codigo(p.banco, 4)
                .texto(l.texto("AGENCIA").trimmed(), 6)
                .codigo(l["CONTAC"], 10)
                .texto(p.documento.trimmed(), 20)
                .data(l["DTREC"])
                .plano(p.forma)
                .grava();

            g.VerificaTamanhoMinimo(11, QStringLiteral("HISTORICO DA RECEITA EXTRA-ORÇAMENTÁRIA"), l.texto("HISTO"));
            // The check runs on the payer after the fallback, so a blank name is checked as
            // kDiversos.
            g.VerificaTamanhoMinimo(14, QStringLiteral("NOME OU RAZÃO SOCIAL DO CONTRIBUINTE"), p.pagador);
          }});
}

// --- AX 404 -----------------------------------------------------------------

void AX404(TDM_GerarArquivos &g) {
  // Only records that are an extra-budget account (EXTRA numbered as the
  // record); the test is a condition, not a join, so accounts of that number
  // in several entities never multiply the sums.
  const QString sql = Sql(g, R"(
    SELECT R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, E.EMPRESA, R.BALCO_TCE AS COD_TCE, R.BALCO, A.NLANC,
           A.DTLAN, A.HISTO, A.DTREC, A.FICHA, COALESCE(SUM(A.VAREC) * -1, 0) AS VAREC
    FROM RECEIT A
    INNER JOIN RECDIS R ON R.FICHA = A.FICHA
    INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
    INNER JOIN DESCON C ON C.CONTA = A.CONTA
    WHERE (R.EXTRA = 'S') AND {PERIODO:A.DTLAN} AND E.EMPRESA IN ({ENTIDADES}) AND (A.VAREC < 0)
      AND EXISTS (SELECT 1 FROM EXTRA X WHERE X.EXTRA = R.FICHA)
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
    ORDER BY 1, 2, 4, 6, 7, 10)");

  // Like AT 402, the amounts arrive already negated by the query. This builder writes no source
  // fields and has no oficio.
  GeraArquivo(g, {.codigo = 404, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .plano(ContaExtra(l.texto("COD_TCE")))
                        .texto(l["NLANC"], 8)
                        .data(l["DTLAN"])
                        .data(l["DTREC"])
                        .plano(g.DataREF)
                        .texto(QStringLiteral("T"), 1)
                        .valor(l["VAREC"])
                        .texto(l["HISTO"], 255)
                        .grava();
                    VerificaHistoricoAnulacao(g, l);
                  }});
}

}  // namespace

// Each builder is stored under its file code, and assigning a code again replaces the earlier
// builder.
void RegistraConstrutoresDCR(TDM_GerarArquivos &g) {
  g.Construtores[401] = TR401;
  g.Construtores[402] = AT402;
  g.Construtores[403] = TX403;
  g.Construtores[404] = AX404;
}
