// Expenditure files, third part: reversals and transfers between bank
// accounts (EF 607), extra-budget expenditure (XD 614) and its reversals
// (XE 615).
//
// A payment's document number is its cheque with the check digit, or the
// entry or split number when it has no cheque; zero-padded to 20.
#include "generation/ContaTCE.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/DCD.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/Field.h"

namespace {

// The court code of an extra-budget record's account (its own court code,
// else its account code), converted with the year of a remaining payable
// and reduced to 9 digits.
QString ContaExtraTCE(Linha &l) {
  return ZerosEsquerdaLimpo(
      9, SomenteDigitos(ConverteConta(l.texto("COD_TCE"), QStringLiteral("QZ"), l.texto("ANO_RESTO"))));
}

// --- EF 607 ---------------------------------------------------------------------

void EF607(TDM_GerarArquivos &g) {
  // Both sources in one day order: transfers within an entity, then between
  // entities, each by entry number. The texts are cut to the field's width
  // in the statement so that a longer one cannot fail the cast.
  const QString sql = Sql(g, R"(
SELECT CAST(T.NTRANSF AS INTEGER) AS LANC, CAST(T.DTLAN AS DATE) AS DATA, CAST('T' AS VARCHAR(1)) AS TIPO,
       CAST(CO.BANCO AS VARCHAR(4)) AS BANCO_ORIG, CAST(CO.AGENCIA AS VARCHAR(20)) AS AGENCIA_ORIG,
       CAST(CO.CONTAC AS VARCHAR(20)) AS CONTA_ORIG, CAST(T.CHEQN AS VARCHAR(30)) AS CHEQUE,
       CAST(CD.BANCO AS VARCHAR(4)) AS BANCO_DEST, CAST(CD.AGENCIA AS VARCHAR(20)) AS AGENCIA_DEST,
       CAST(CD.CONTAC AS VARCHAR(20)) AS CONTA_DEST, CAST(T.VALOR AS DOUBLE PRECISION) AS VALOR,
       CAST(SUBSTRING(T.NOME FROM 1 FOR 255) AS VARCHAR(255)) AS HISTO, 1 AS ORIGEM
FROM TRANSFERENCIA T
INNER JOIN DESCON CO ON CO.CONTA = T.CONTAORIGEM
INNER JOIN DESCON CD ON CD.CONTA = T.CONTADESTINO
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = CO.EMPRESA
WHERE {PERIODO:T.DTLAN} AND Z.EMPRESA IN ({ENTIDADES}) AND (CO.BANCO <> '000')
UNION ALL
SELECT CAST(T.TRANSFENTIDADE AS INTEGER), CAST(T.DTLAN AS DATE), CAST('T' AS VARCHAR(1)),
       CAST(CO.BANCO AS VARCHAR(4)), CAST(CO.AGENCIA AS VARCHAR(20)), CAST(CO.CONTAC AS VARCHAR(20)),
       CAST(T.CHEQUE AS VARCHAR(30)), CAST(CD.BANCO AS VARCHAR(4)), CAST(CD.AGENCIA AS VARCHAR(20)),
       CAST(CD.CONTAC AS VARCHAR(20)), CAST(T.VALOR AS DOUBLE PRECISION),
       CAST(SUBSTRING(T.HISTO FROM 1 FOR 255) AS VARCHAR(255)), 2
FROM TRANSFENTIDADE T
INNER JOIN DESCON CO ON CO.CONTA = T.CONTAORIGEM
INNER JOIN DESCON CD ON CD.CONTA = T.CONTADESTINO
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = CO.EMPRESA
WHERE {PERIODO:T.DTLAN} AND Z.EMPRESA IN ({ENTIDADES}) AND (CO.BANCO <> '000')
ORDER BY 2, 13, 1)");

  // The sequence number counts the entries of one day.
  QString diaAnterior;
  int sequencia = 0;
  GeraArquivo(g, {.codigo = 607, .sql = sql, .porLinha = [&](Linha &l) {
                    const QString dia = DataAAAAMMDD(l["DATA"].Value());
                    sequencia = dia == diaAnterior ? sequencia + 1 : 1;
                    diaAnterior = dia;
                    const QString cheque = l.texto("CHEQUE");
                    const bool comCheque = EhChequeNaoNulo(cheque);
                    const QString histo = l.texto("HISTO");
                    Registro(g, Registro::SemCamposComuns)
                        .texto(g.CodARQ, 3)
                        .texto(g.CodMunicipio, 3)
                        .plano(dia)
                        .plano(QString::number(sequencia))
                        .texto(l["TIPO"], 1)
                        .codigo(l["BANCO_ORIG"], 4)
                        .codigoDigitos(l["AGENCIA_ORIG"], 6)
                        .codigoDigitos(l["CONTA_ORIG"], 10)
                        .codigo(comCheque ? DocumentoDoCheque(cheque, QString()) : l.texto("LANC"), 20)
                        .codigo(l["BANCO_DEST"], 4)
                        .codigoDigitos(l["AGENCIA_DEST"], 6)
                        .codigoDigitos(l["CONTA_DEST"], 10)
                        .valor(l["VALOR"])
                        .texto(histo, 255)
                        .plano(comCheque ? QStringLiteral("1") : QStringLiteral("2"))
                        .plano(g.DataDOC)
                        .grava();
                    g.VerificaTamanhoMinimo(
                        14, QStringLiteral("DESCRIÇÃO DO MOTIVO P/ O ESTORNO OU TRANSFERENCIA FINANCEIRA"), histo);
                  }});
}

// --- XD 614 ---------------------------------------------------------------------

void XD614(TDM_GerarArquivos &g) {
  // Each paid split of an extra-budget payment with the discounts of its
  // payment order beside it. A discount split is tied to the first paid split
  // of its order (its cheque and ID); its own ID (RATEIO) keeps two equal
  // discounts apart until they are summed. A split without cheque column is
  // a paid one. The splits of one order are few and sorted ("+ 0"): read in
  // the order of the split key, the first of them would be sought past every
  // split before it. Only dotations that are an extra-budget account (EXTRA
  // numbered as the dotation) count; a condition, not a join, so accounts of
  // that number in several entities never multiply the sums.
  const QString sql = Sql(g, R"(
WITH RECURSIVE PAGAMENTO AS (
SELECT DISTINCT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, A.NEMPG, Z.CODIGO_ORG, Z.EMPRESA,
       D.BANCO, D.AGENCIA, D.CONTAC, COALESCE(B.BALCO_TCE, B.BALCO) AS COD_TCE, R.CHEQN, R.ID, R.ID AS RATEIO,
       EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, R.DTLAN, D.BALCO AS BALCO_CONTA,
       F.NOME, A.ANO_RESTO, CAST(0 AS NUMERIC(15,2)) AS DESCO, R.VALOR
FROM DESPES A
INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = A.PKEMP
INNER JOIN DESCON D ON D.CONTA = R.CONTA
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESFOR F ON F.CODIF = A.CODIF
WHERE (B.EXTRA = 'S') AND Z.EMPRESA IN ({ENTIDADES}) AND {PERIODO:R.DTLAN}
  AND EXISTS (SELECT 1 FROM EXTRA X WHERE X.EXTRA = B.FICHA)
  AND (UPPER(COALESCE(R.CHEQN, '')) <> 'DESCONTO')
UNION ALL
SELECT DISTINCT COALESCE(Z.CODAUDESP, Z.EMPRESA), B.ORGAO, A.NEMPG, Z.CODIGO_ORG, Z.EMPRESA,
       D.BANCO, D.AGENCIA, D.CONTAC, COALESCE(B.BALCO_TCE, B.BALCO),
       (SELECT FIRST 1 W.CHEQN FROM RATEIO_PAGAMENTO W
         WHERE W.ORDPG = R.ORDPG AND W.PKEMP = R.PKEMP AND W.NEMPG = R.NEMPG AND W.NUMSUB = R.NUMSUB
           AND (UPPER(COALESCE(W.CHEQN, '')) <> 'DESCONTO') ORDER BY W.ID + 0),
       (SELECT FIRST 1 W.ID FROM RATEIO_PAGAMENTO W
         WHERE W.ORDPG = R.ORDPG AND W.PKEMP = R.PKEMP AND W.NEMPG = R.NEMPG AND W.NUMSUB = R.NUMSUB
           AND (UPPER(COALESCE(W.CHEQN, '')) <> 'DESCONTO') ORDER BY W.ID + 0),
       R.ID, EXTRACT(YEAR FROM A.DATAE), EXTRACT(MONTH FROM A.DATAE), R.DTLAN, D.BALCO,
       F.NOME, A.ANO_RESTO, R.VALOR, CAST(0 AS NUMERIC(15,2))
FROM DESPES A
INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = A.PKEMP
INNER JOIN DESCON D ON D.CONTA = R.CONTA
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESFOR F ON F.CODIF = A.CODIF
WHERE (B.EXTRA = 'S') AND Z.EMPRESA IN ({ENTIDADES}) AND {PERIODO:R.DTLAN}
  AND EXISTS (SELECT 1 FROM EXTRA X WHERE X.EXTRA = B.FICHA)
  AND (UPPER(COALESCE(R.CHEQN, '')) = 'DESCONTO'))
SELECT ORGAO, UNIDADE, COD_TCE, ID, NEMPG, CODIGO_ORG, EMPRESA, BANCO, AGENCIA, CONTAC, CHEQN, ANO, MES, DTLAN,
       BALCO_CONTA, NOME, ANO_RESTO, SUM(DESCO) AS DESCO, SUM(VALOR) AS VALOR
FROM PAGAMENTO
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17
ORDER BY 1, 2, 14, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17)");

  GeraArquivo(g, {.codigo = 614, .sql = sql, .porLinha = [&g](Linha &l) {
                    // A cash account has no bank: all nines and payment form 9.
                    const bool caixa = l.texto("BALCO_CONTA").trimmed().startsWith(QLatin1String("3111"));
                    const QString cheque = l.texto("CHEQN");
                    const QString forma = EhCheque(cheque) ? QStringLiteral("1")
                                          : caixa          ? QStringLiteral("9")
                                                           : QStringLiteral("2");
                    const QString nome = l.texto("NOME");
                    const double valor = l["VALOR"].AsFloat();
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .plano(ContaExtraTCE(l))
                        .codigo(caixa ? QStringLiteral("9999") : l.texto("BANCO"), 4)
                        .codigo(caixa ? QStringLiteral("999999") : SomenteDigitos(l.texto("AGENCIA")), 6)
                        .codigo(caixa ? QStringLiteral("9999999999") : SomenteDigitos(l.texto("CONTAC")), 10)
                        .codigo(DocumentoDoCheque(cheque, l.texto("ID")), 20)
                        .plano(AnoMes(l))
                        .texto(l["ID"], 8)
                        .data(l["DTLAN"])
                        .valor(valor)
                        .valor(l["DESCO"])
                        .plano(forma)
                        .texto(nome, 60)
                        .plano(AnoMes(l))
                        .valor(valor)
                        .valor(valor)
                        .grava();
                    SomaEmCentavos(g.CacheVALOR, valor);
                    g.VerificaTamanhoMinimo(17, QStringLiteral("NOME DO CREDOR"), nome);
                  }});
}

// --- XE 615 ---------------------------------------------------------------------

void XE615(TDM_GerarArquivos &g) {
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, Z.EMPRESA,
       COALESCE(B.BALCO_TCE, B.BALCO) AS COD_TCE, D.BANCO, D.AGENCIA, D.CONTAC, R.CHEQN,
       EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, R.DTLAN, R.ID, R.VALOR, A.PRODU,
       B.CODLO, A.ANO_RESTO
FROM DESPES A
INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = A.PKEMP
INNER JOIN DESCON D ON D.CONTA = R.CONTA
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
WHERE (B.EXTRA = 'S') AND (A.VADEM < 0) AND Z.EMPRESA IN ({ENTIDADES}) AND {PERIODO:A.DATAE}
ORDER BY 1, 2, R.ID)");

  GeraArquivo(g, {.codigo = 615, .sql = sql, .porLinha = [&g](Linha &l) {
                    g.LocalizaGestor(l.texto("CODLO"));
                    const QString produ = l.texto("PRODU");
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .plano(ContaExtraTCE(l))
                        .codigo(l["BANCO"], 4)
                        .codigoDigitos(l["AGENCIA"], 6)
                        .codigoDigitos(l["CONTAC"], 10)
                        .codigo(DocumentoDoCheque(l.texto("CHEQN"), l.texto("ID")), 20)
                        .data(l["DTLAN"])
                        .plano(AnoMes(l))
                        .texto(g.VarNOME, 40)
                        .texto(produ, 255)
                        .grava();
                    g.VerificaTamanhoMinimo(13, QStringLiteral("NOME DO RESPONSAVEL PELO ESTORNO"), g.VarNOME);
                    g.VerificaTamanhoMinimo(14, QStringLiteral("JUSTIFICATIVA PARA O ESTORNO DA DESPESA EXTRA"), produ);
                  }});
}

}  // namespace

void RegistraConstrutoresDCDExtra(TDM_GerarArquivos &g) {
  g.Construtores[607] = EF607;
  g.Construtores[614] = XD614;
  g.Construtores[615] = XE615;
}
