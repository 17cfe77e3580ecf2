// Per-diem and transfer files: DA 805 and TF 807.
//
// SQL is spliced only from what the run built itself (see Vocabulario.h).
#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"

namespace {

// --- DA 805 -----------------------------------------------------------------

void DA805(TDM_GerarArquivos &g) {
  // The payments of the month come from the suite's procedure, called with the
  // run's own first and last day.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, C.ORGAO AS UNIDADE, Z.EMPRESA, D.CPF, D.PORTARIA,
           D.DT_PORTARIA, EXTRACT(YEAR FROM P.DTPAG) AS ANO, EXTRACT(MONTH FROM P.DTPAG) AS MES, D.MOTIVO,
           D.CIDADE, D.UF, D.DT_SAIDA, D.DT_CHEGADA, D.QTD, D.VLR_UNI, D.VLR_TOTAL, B.DATAE AS DTEMP,
           B.NEMPG, P.NUMSUB, P.ORDPG
    FROM KORVI_DIARIA D
    INNER JOIN VIEWLIQ A ON D.PKEMP = A.PKEMP AND D.NUMSUB = A.NUMSUB
    INNER JOIN DESSUB ON DESSUB.PKEMP = A.PKEMP AND DESSUB.NUMLIQ = A.NUMSUB
    INNER JOIN VIEWVAPAG_ORDPG({INICIO}, {FIM}) P ON P.PKEMP = DESSUB.PKEMP AND P.NUMSUB = DESSUB.NUMSUB
    INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
    INNER JOIN DESDIS C ON C.FICHA = B.FICHA
    INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA
    WHERE {PERIODO:A.DATAE} AND (Z.EMPRESA IN ({ENTIDADES})) AND (C.EXTRA = 'N')
    ORDER BY 1, 2, 6, 18, B.PKEMP, 19, 20, 4)");

  // ANO and MES come from the payment date P.DTPAG, not from the liquidation date A.DATAE that the
  // period filters on, so the AnoMes field below follows the payment. Only distributions with
  // EXTRA 'N' of the run's entities are read. Lines come out by organ, unit, ordinance date and
  // commitment, then by sub-commitment, payment order and CPF.
  GeraArquivo(
      g, {.codigo = 805, .sql = sql, .porLinha = [&g](Linha &l) {
            // The quantity goes through valor with a second argument of 1, unlike the three
            // amounts after it.
            Registro(g)
                .codigo(l["ORGAO"], 2)
                .codigo(l["UNIDADE"], 2)
                .digitos(l["CPF"], 11)
                .texto(l["PORTARIA"], 10)
                .data(l["DT_PORTARIA"])
                .plano(AnoMes(l))
                .texto(l["MOTIVO"], 255)
                .texto(l["CIDADE"], 40)
                .texto(l["UF"], 2)
                .data(l["DT_SAIDA"])
                .data(l["DT_CHEGADA"])
                .valor(l["QTD"], 1)
                .valor(l["VLR_UNI"])
                .valor(l["VLR_TOTAL"])
                .data(l["DTEMP"])
                .codigoDigitos(l["NEMPG"], 8)
                .codigo(l["NUMSUB"], 3)
                .digitos(l["ORDPG"], 8)
                .grava();

            // The ordinance is checked after the line is written, so a line with an empty
            // ordinance still goes out. The fault names the commitment and the entity so the per
            // diem can be found, and it reports the empty value itself as the value found.
            const QString portaria = l.texto("PORTARIA");
            if (Vazio(portaria))
              Falha(
                  g, 7,
                  QStringLiteral("EMPENHO: ") + l.texto("NEMPG") + QStringLiteral(" - ENTIDADE: ") + l.texto("EMPRESA"),
                  QStringLiteral(
                      "Verifique a Diária no Sistema de Contas > Liquidação ou no Menu Cadastro > Diárias deste "
                      "Sistema."),
                  portaria, QStringLiteral("Numero da Portaria da Diária não foi Informado."));
            g.VerificaTamanhoMinimo(10, QStringLiteral("DESCRIÇÃO DO MOTIVO DA DIÁRIA"), l.texto("MOTIVO"));
            g.VerificaTamanhoMinimo(11, QStringLiteral("NOME DA CIDADE DESTINO DA DIÁRIA"), l.texto("CIDADE"));
          }});
}

// --- TF 807 -----------------------------------------------------------------

void TF807(TDM_GerarArquivos &g) {
  // The receipt's dotation is looked up in the expenditure budget (DESORC)
  // for the unit's name, as the suite has always done.
  const QString sql = Sql(g, R"(
    SELECT E.EMPRESA, D.FUNCAO, R.CODRE, A.NLANC, EXTRACT(YEAR FROM A.DTLAN) AS ANO,
           EXTRACT(MONTH FROM A.DTLAN) AS MES, A.HISTO, C.BANCO, C.AGENCIA, C.CONTAC, T.NOME AS NOMEORGAO,
           '1' AS TIPOTRANSF, A.DTLAN AS DATAREF, A.DTREC AS DATAINI, A.DTREC AS DATAFIM, '' AS ORGAOREP,
           '' AS NUMCONV, '' AS NUMOBRA, SUM(R.TOTOR) AS VALORPREV, SUM(A.VAREC) AS VALORCONT
    FROM RECEIT A
    LEFT JOIN RECDIS R ON R.FICHA = A.FICHA
    LEFT JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA
    LEFT JOIN ORGAO_PRESTACAO O ON O.CODIGO_ORG = E.CODIGO_ORG
    LEFT JOIN DESCON C ON C.CONTA = A.CONTA
    LEFT JOIN DESORC D ON D.FICHA = A.FICHA
    LEFT JOIN TABUNIDADE T ON T.PODER = D.PODER AND T.ORGAO = D.ORGAO AND T.UNIDADE = D.UNIDADE
    WHERE (R.EXTRA = 'N') AND {PERIODO:A.DTLAN} AND (R.EMPRESA IN ({ENTIDADES})) AND (A.VAREC > 0)
      AND ((R.CODRE LIKE '1721%') OR (R.CODRE LIKE '1722%')) AND (C.BANCO <> '000')
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18
    ORDER BY 13, 4, 1, 3, 2, 7, 8, 9, 10, 11, 14)");

  // Rows come only from receipts with VAREC above zero, revenue codes 1721 or 1722, and an account
  // whose bank is not 000. TIPOTRANSF is always 1, and the start and end dates are both the
  // receipt date DTREC.
  GeraArquivo(g, {.codigo = 807, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The statement admits only codes starting 1721 or 1722, so FED marks 1721 and
                    // EST marks every other row, that is 1722.
                    const QString codre = l.texto("CODRE");
                    const QString origem =
                        codre.left(4) == QLatin1String("1721") ? QStringLiteral("FED") : QStringLiteral("EST");
                    // The first field is FED or EST followed by the entry number, the exercise
                    // year and the run's month, joined and completed with zeros to 12 by
                    // CompletaZeros, inside a 15-character text. The revenue code keeps only its
                    // digits and gains 000. The reference is ANO followed by MES completed to two.
                    Registro(g, Registro::SemCampoAno)
                        .texto(origem + CompletaZeros(l.texto("NLANC") + AnoExercicio + g.VarMes, 12), 15)
                        .plano(l.texto("ANO") + CompletaZeros(l.texto("MES"), 2))
                        .texto(SoNumeros(codre) + QStringLiteral("000"), 15)
                        .texto(l["FUNCAO"], 2)
                        .plano(l.texto("TIPOTRANSF"))
                        .texto(l["NOMEORGAO"], 60)
                        .texto(l["HISTO"], 255)
                        .codigo(l["BANCO"], 4)
                        .codigoDigitos(l["AGENCIA"], 6)
                        .codigoDigitos(l["CONTAC"], 10)
                        .data(l["DATAREF"])
                        .data(l["DATAINI"])
                        .data(l["DATAFIM"])
                        .valor(l["VALORPREV"])
                        .valor(l["VALORCONT"])
                        .grava();

                    // NOMEORGAO is null when the receipt's fiche has no DESORC row, so such a line
                    // reaches this check with empty text.
                    g.VerificaTamanhoMinimo(8, QStringLiteral("NOME OU RAZÃO SOCIAL DO ORGÃO"), l.texto("NOMEORGAO"));
                    g.VerificaTamanhoMinimo(9, QStringLiteral("DESCRIÇÃO DO OBJETO DE TRANSFERENCIA"),
                                            l.texto("HISTO"));
                  }});
}

}  // namespace

// Registers the two builders under the file codes they pass as .codigo.
void RegistraConstrutoresOUT(TDM_GerarArquivos &g) {
  g.Construtores[805] = DA805;
  g.Construtores[807] = TF807;
}
