// Expenditure files, second part: payment notes (NP 604) and their cheques
// (CP 605), deductions (DP 609), reversals of liquidations (EL 610) and of
// payments (EG 611), liquidations (LQ 612) and payroll payment notes
// (PF 613).
#include "core/funcoes.h"
#include "generation/ContaTCE.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/DCD.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace {

// NP 604 and CP 605 send no row of the organ "99".
bool OrgaoNaoEnviado(Linha &l) { return l.texto("ORGAO").trimmed() == QLatin1String("99"); }

// The cover-letter row of a file that skips rows: the lines it wrote, and no
// row at all when it wrote none (the file is then deleted).
void OficioDasLinhasGravadas(TDM_GerarArquivos &g) {
  // The cover-letter row is item 1 with an empty label and a zero value, with the count of written
  // lines as the last argument; NP 604 and CP 605 use this count because their skipped rows of
  // organ "99" appear in the query but not in the file.
  if (g.LinhasGravadas() > 0) g.RegistraOficio(1, QString(), 0, g.LinhasGravadas());
}

// Builds the identification shown in a CP 605 fault. For example, NEMPG 123 and EMPRESA 2 give
// "EMPENHO: 123 - ENTIDADE: 2".
QString IdEmpenho(Linha &l) {
  return QStringLiteral("EMPENHO: ") + l.texto("NEMPG") + QStringLiteral(" - ENTIDADE: ") + l.texto("EMPRESA");
}

// --- NP 604 ---------------------------------------------------------------------

void NP604(TDM_GerarArquivos &g) {
  // Gives one row per payment note of a commitment (PKEMP and NUMSUB) and payment date. VAPAG is
  // the summed payment and PAGAR is the sum of APAGAR from SITUACAO at the period's end. Only
  // commitments with a positive VADEM are read, ordered by organ, unit, commitment number,
  // sub-number and key.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, C.ORGAO AS UNIDADE, Z.EMPRESA, B.DATAE AS DTEMP, B.NEMPG,
       A.NUMSUB, A.PKEMP, EXTRACT(YEAR FROM A.DTPAG) AS ANO, EXTRACT(MONTH FROM A.DTPAG) AS MES, A.DTPAG, C.CODLO,
       W.ORDPG, SUM(A.VAPAG) AS VAPAG, SUM(S.APAGAR) AS PAGAR
FROM VIEWVAPAG A
INNER JOIN SITUACAO({FIM}) S ON S.PKEMP = A.PKEMP
INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
INNER JOIN DESFOR D ON D.CODIF = B.CODIF
INNER JOIN DESDIS C ON C.FICHA = B.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA
INNER JOIN SUBORD W ON W.PKEMP = A.PKEMP AND W.NUMSUB = A.NUMSUB
WHERE (C.EXTRA = 'N') AND {PERIODO:A.DTPAG} AND Z.EMPRESA IN ({ENTIDADES})
  AND ((C.EXTRA = 'N') OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%')) AND (B.VADEM > 0)
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12
ORDER BY 1, 2, 5, 6, 7)");

  // The cover letter is passed in explicitly so that it counts the lines actually written rather
  // than the rows the query returned.
  GeraArquivo(g, {.codigo = 604,
                  .sql = sql,
                  .porLinha =
                      [&g](Linha &l) {
                        // A row of organ "99" returns before the manager lookup, so it writes
                        // nothing and is left out of the line count.
                        if (OrgaoNaoEnviado(l)) return;
                        // Looks up the manager of the unit's CODLO, which fills the g.VarCPF and
                        // g.VarNOME read by the record's last two fields. It must run before the
                        // Registro is built.
                        g.LocalizaGestor(l.texto("CODLO"));
                        // The order number and the commitment key are written as plain digits of
                        // width 8. The two values are the amount paid and the amount still
                        // payable.
                        Registro(g)
                            .codigo(l["ORGAO"], 2)
                            .codigo(l["UNIDADE"], 2)
                            .data(l["DTEMP"])
                            .codigoDigitos(l["NEMPG"], 8)
                            .codigo(l["NUMSUB"], 3)
                            .digitos(l["ORDPG"], 8)
                            .plano(AnoMes(l))
                            .digitos(l["PKEMP"], 8)
                            .data(l["DTPAG"])
                            .valor(l["VAPAG"])
                            .valor(l["PAGAR"])
                            .digitos(g.VarCPF, 11)
                            .texto(g.VarNOME, 40)
                            .grava();
                      },
                  .oficio = [&g] { OficioDasLinhasGravadas(g); }});
}

// --- CP 605 ---------------------------------------------------------------------

void CP605(TDM_GerarArquivos &g) {
  // Spelled out: the file is mandatory with a fault of its own, and skips
  // the organ "99".
  if (!g.PodeGerar(605)) return;
  // This query runs straight into the auxiliary data set rather than through GeraArquivo. Grouping
  // by A.ID keeps each cheque split on its own row, ordered by split within its commitment and
  // sub-number. Accounts of bank "000" are excluded.
  g.ExecutaSQL(Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, S.ORGAOCC AS UNIDADE, Z.EMPRESA, B.DATAE AS DTEMP, B.NEMPG,
       A.NUMSUB, A.PKEMP, EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES, A.DTLAN,
       A.ORDPG, A.ORDPGSEQ AS ORDEM, S.BANCO, S.AGENCIA, S.CONTAC, A.CHEQN, A.ID, S.BALCO, SUM(A.VALOR) AS VALOR
FROM RATEIO_PAGAMENTO A
INNER JOIN DESCON S ON S.CONTA = A.CONTA
INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
INNER JOIN DESFOR D ON D.CODIF = B.CODIF
INNER JOIN DESDIS C ON C.FICHA = B.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA
WHERE {PERIODO:A.DTLAN} AND Z.EMPRESA IN ({ENTIDADES})
  AND ((C.EXTRA = 'N') OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%')) AND (B.VADEM > 0) AND (S.BANCO <> '000')
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18
ORDER BY 1, 2, 5, 6, 17)"));

  // An empty result produces fault 6 with instructions to split the cheques, and no record is
  // written. The file is still closed below.
  if (g.Aux().RecordCount() < 1) {
    Falha(g, 6, QStringLiteral("TABELA 605 - CHEQUES DAS NOTAS DE PAGAMENTOS"),
          QStringLiteral("FAÇA O RATEIO NO MENU DO SISTEMA CONTAS > CONTA CORRENTE > 6-ORDEM DE PAGAMENTO > "
                         "8-EFETUAR RATEIO DOS CHEQUES"),
          QStringLiteral("TABELA VAZIA"), QStringLiteral("ESTA TABELA PRECISA SER PREENCHIDA"));
  } else {
    // Prepares the file for records before the loop. The Linha is bound to the auxiliary data set,
    // so each read follows the current record as ProximoRegistro moves it.
    g.IniciaRegistros();
    Linha l(g.Aux());
    // This suffix is appended to each bank, agency and account fault, pointing to where the
    // commitment is maintained.
    const QString manutencao = QStringLiteral(" DESTE EMPENHO NO MODULO \"CONTAS\" > CONTA CORRENTE > 1-MANUTENÇÃO.");
    // The advance sits in the for header, so the continue below still moves to the next record and
    // the loop cannot stall.
    for (; !g.Aux().Eof(); g.ProximoRegistro()) {
      // A skipped row gets neither a record nor any of the checks below.
      if (OrgaoNaoEnviado(l)) continue;
      // Read once, the bank is used both for the written field and for the blank-or-"000" check.
      const QString banco = l.texto("BANCO");
      // ORDPGSEQ (ORDEM) fills the 20-digit document field, and the final field is always "2".
      Registro(g)
          .codigo(l["ORGAO"], 2)
          .codigo(l["UNIDADE"], 2)
          .data(l["DTEMP"])
          .codigoDigitos(l["NEMPG"], 8)
          .codigo(l["NUMSUB"], 3)
          .codigoDigitos(l["ORDPG"], 8)
          .codigo(banco, 4)
          .codigoDigitos(l["AGENCIA"], 6)
          .codigoDigitos(l["CONTAC"], 10)
          .codigoDigitos(l["ORDEM"], 20)
          .plano(AnoMes(l))
          .data(l["DTLAN"])
          .valor(l["VALOR"])
          .plano(QStringLiteral("2"))
          .grava();

      // The checks run after grava, so a row with missing bank data is still written and a fault
      // is recorded beside it. The identification names the commitment and entity.
      const QString id = IdEmpenho(l);
      // A missing organ is fault 5 and a missing unit is fault 6; both point to the bank-account
      // relationship menu.
      if (Vazio(l.texto("ORGAO")))
        FaltaOrgao(g, 5, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA "));
      if (Vazio(l.texto("UNIDADE")))
        FaltaUnidade(g, 6, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA"));
      // A blank bank, or one that trims to "000", is reported as field 10 with the value as it was
      // read.
      if (Vazio(banco) || banco.trimmed() == QLatin1String("000"))
        Falha(g, 10, id, QStringLiteral("INFORME O BANCO") + manutencao, banco,
              QStringLiteral("O NUMERO DO BANCO NÃO INFORMADO"));
      // The agency and account faults (fields 11 and 12) report the kCampoVazio marker instead of
      // the value.
      if (Vazio(l.texto("AGENCIA")))
        Falha(g, 11, id, QStringLiteral("INFORME A AGENCIA") + manutencao, kCampoVazio,
              QStringLiteral("O NUMERO DA AGENCIA NÃO INFORMADO"));
      if (Vazio(l.texto("CONTAC")))
        Falha(g, 12, id, QStringLiteral("INFORME O NUMERO DA CONTA") + manutencao, kCampoVazio,
              QStringLiteral("O NUMERO DA CONTA CORRENTE NÃO INFORMADO"));
    }
    // Runs only when the table had rows. If every row was of organ "99", no cover-letter row is
    // written.
    OficioDasLinhasGravadas(g);
  }
  // Both branches reach this close, including the empty-table fault.
  g.FechaArquivo();
}

// --- DP 609 ---------------------------------------------------------------------

void DP609(TDM_GerarArquivos &g) {
  // Each deduction with every payment of its commitment in the month; only
  // deductions credited to extra-budget revenue are sent. Rows equal in the
  // file's order come in the order of the rest of their columns.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, D.ORGAOCC AS UNIDADE, Z.EMPRESA, B.DTPAG AS DTEMP, B.NEMPG,
       A.NUMSUB, A.PKEMP, R.BALCO_TCE AS COD_TCE, EXTRACT(YEAR FROM A.DTPAG) AS ANO,
       EXTRACT(MONTH FROM A.DTPAG) AS MES, E.VALOR, R.EXTRA, W.ORDPG
FROM DESCSUB E
INNER JOIN VIEWVAPAG A ON A.PKEMP = E.PKEMP
INNER JOIN SUBORD W ON W.PKEMP = A.PKEMP AND W.NUMSUB = A.NUMSUB
INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
INNER JOIN DESCON D ON D.CONTA = E.CONTA
INNER JOIN RECDIS R ON R.FICHA = E.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = R.EMPRESA
WHERE {PERIODO:A.DTPAG} AND Z.EMPRESA IN ({ENTIDADES}) AND (R.EXTRA = 'S')
ORDER BY 1, 2, 5, 6, 3, 4, 7, 8, 9, 10, 11, 12, 13)");

  // The account is converted with "QZ" and an empty year, so the year of a remaining payable plays
  // no part here. Every record ends with the fixed type "E".
  GeraArquivo(g, {.codigo = 609, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DTEMP"])
                        .codigoDigitos(l["NEMPG"], 8)
                        .codigo(l["NUMSUB"], 3)
                        .digitos(l["ORDPG"], 8)
                        .plano(SomenteDigitos(ConverteConta(l.texto("COD_TCE"), QStringLiteral("QZ"), QString())))
                        .plano(AnoMes(l))
                        .valor(l["VALOR"])
                        .texto(QStringLiteral("E"), 1)
                        .grava();
                  }});
}

// --- EL 610 ---------------------------------------------------------------------

void EL610(TDM_GerarArquivos &g) {
  // Reads liquidation reversals (negative VADEM). The left join finds the liquidation whose
  // NUMSUBA matches the reversal's sub-number, which supplies DTLIQ; that field is null when there
  // is none.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, B.CODLO, D.DATAE AS DTEMP, D.NEMPG,
       Q.DATAE AS DTLIQ, A.DATAE AS DTEST, EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,
       SUM(A.VADEM * -1) AS VALOR
FROM VIEWLIQ A
INNER JOIN DESPES D ON D.PKEMP = A.PKEMP
INNER JOIN DESDIS B ON B.FICHA = D.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESFOR C ON C.CODIF = D.CODIF
LEFT JOIN VIEWLIQ Q ON Q.PKEMP = A.PKEMP AND Q.NUMSUBA = A.NUMSUB
WHERE {PERIODO:A.DATAE} AND (A.VADEM < 0) AND Z.EMPRESA IN ({ENTIDADES})
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9
ORDER BY 1, 2, 5, 4, 7, 6, 3, 8, 9)");

  // The reversal's responsible person is the manager of the unit's CODLO, looked up per row before
  // the record is built.
  GeraArquivo(g, {.codigo = 610, .sql = sql, .porLinha = [&g](Linha &l) {
                    g.LocalizaGestor(l.texto("CODLO"));
                    // Every record carries the same fixed justification text, padded to 255
                    // characters.
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DTEMP"])
                        .codigoDigitos(l["NEMPG"], 8)
                        .data(l["DTLIQ"])
                        .data(l["DTEST"])
                        .plano(AnoMes(l))
                        .texto(g.VarNOME, 40)
                        .texto(QStringLiteral("ESTORNO DE LIQUIDACAO"), 255)
                        .grava();
                  }});
}

// --- EG 611 ---------------------------------------------------------------------

void EG611(TDM_GerarArquivos &g) {
  // Reads payment reversals of commitments with negative VADEM; the sum flips VAPAG's sign so that
  // it is positive.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, C.ORGAO AS UNIDADE, C.CODLO, B.DATAE AS DTEMP, B.NEMPG,
       A.NUMSUB, A.PKEMP, EXTRACT(YEAR FROM A.DTPAG) AS ANO, EXTRACT(MONTH FROM A.DTPAG) AS MES, A.DTPAG,
       W.ORDPG, SUM(A.VAPAG * -1) AS VAPAG
FROM VIEWVAPAG A
INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
INNER JOIN DESFOR D ON D.CODIF = B.CODIF
INNER JOIN DESDIS C ON C.FICHA = B.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA
INNER JOIN SUBORD W ON W.PKEMP = A.PKEMP AND W.NUMSUB = A.NUMSUB
WHERE {PERIODO:A.DTPAG} AND Z.EMPRESA IN ({ENTIDADES}) AND (C.EXTRA = 'N') AND (B.VADEM < 0)
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
ORDER BY 1, 2, 5, 6, 7)");

  // As in EL 610, the manager's name comes from CODLO and the justification is a fixed text.
  GeraArquivo(g, {.codigo = 611, .sql = sql, .porLinha = [&g](Linha &l) {
                    g.LocalizaGestor(l.texto("CODLO"));
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DTEMP"])
                        .codigoDigitos(l["NEMPG"], 8)
                        .codigo(l["NUMSUB"], 3)
                        .digitos(l["ORDPG"], 8)
                        .data(l["DTPAG"])
                        .plano(AnoMes(l))
                        .texto(g.VarNOME, 40)
                        .texto(QStringLiteral("ESTORNO DO PAGAMENTO"), 255)
                        .grava();
                  }});
}

// --- LQ 612 ---------------------------------------------------------------------

// The total of a payroll kind FP 958 compares with; null for another kind.
double *TotalDaFolha(TDM_GerarArquivos &g, const QString &tipo) {
  // Maps each of the nine payroll kinds to its total's member pointer. Being static, the table is
  // built once and can serve any TDM_GerarArquivos.
  static const struct {
    const char *tipo;
    double TDM_GerarArquivos::*total;
  } totais[] = {
      {"AN", &TDM_GerarArquivos::ValorCampo17Arq612_AN}, {"AC", &TDM_GerarArquivos::ValorCampo17Arq612_AC},
      {"AD", &TDM_GerarArquivos::ValorCampo17Arq612_AD}, {"IN", &TDM_GerarArquivos::ValorCampo17Arq612_IN},
      {"IC", &TDM_GerarArquivos::ValorCampo17Arq612_IC}, {"ID", &TDM_GerarArquivos::ValorCampo17Arq612_ID},
      {"PN", &TDM_GerarArquivos::ValorCampo17Arq612_PN}, {"PC", &TDM_GerarArquivos::ValorCampo17Arq612_PC},
      {"PD", &TDM_GerarArquivos::ValorCampo17Arq612_PD},
  };
  // A linear, exact and case-sensitive search: "IC" returns &g.ValorCampo17Arq612_IC, while "ic"
  // or "XX" finds nothing.
  for (const auto &t : totais)
    if (tipo == QLatin1String(t.tipo)) return &(g.*t.total);
  // For any kind outside the nine, the caller adds to no kind total.
  return nullptr;
}

void LQ612(TDM_GerarArquivos &g) {
  // A null KORVI_TIPOFOLHA is coalesced to "00", so a null kind and "00" both take the non-payroll
  // branch. Rows are grouped by commitment, sub-number and liquidation date.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, D.CATEC, B.CODLO, Z.EMPRESA, D.DATAE,
       D.NEMPG, D.CATEGORIA, D.GRUPO, A.DATAE AS DTLIQ, EXTRACT(YEAR FROM A.DATAE) AS ANO,
       EXTRACT(MONTH FROM A.DATAE) AS MES, A.NUMSUB, CAST(COALESCE(D.KORVI_TIPOFOLHA, '00') AS VARCHAR(2)) AS TIPO,
       SUM(A.VADEM) AS VADEM
FROM VIEWLIQ A
INNER JOIN DESPES D ON D.PKEMP = A.PKEMP
INNER JOIN DESDIS B ON B.FICHA = D.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESFOR C ON C.CODIF = D.CODIF
WHERE {PERIODO:A.DATAE} AND (B.EXTRA = 'N') AND (A.VADEM > 0) AND Z.EMPRESA IN ({ENTIDADES})
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
ORDER BY 1, 2, 7, 5, 13, 10, 3, 4, 6, 8, 9, 11, 12, 14)");

  GeraArquivo(g, {.codigo = 612,
                  .sql = sql,
                  .porLinha =
                      [&g](Linha &l) {
                        // The unit code is kept so that the fault for a missing manager can name
                        // it.
                        const QString codlo = l.texto("CODLO");
                        g.LocalizaGestor(codlo);
                        // Read once, the value is used for the record fields and for every total.
                        const double vadem = l["VADEM"].AsFloat();
                        const QString tipo = l.texto("TIPO").trimmed();
                        // A named Registro is used because the last four fields depend on whether
                        // the liquidation is of a payroll.
                        Registro r(g);
                        r.codigo(l["ORGAO"], 2)
                            .codigo(l["UNIDADE"], 2)
                            .data(l["DATAE"])
                            .codigoDigitos(l["NEMPG"], 8)
                            .data(l["DTLIQ"])
                            .plano(AnoMes(l))
                            .digitos(g.VarCPF, 11)
                            .texto(g.VarNOME, 40)
                            .codigo(l["NUMSUB"], 3)
                            .valor(vadem);
                        // For a payroll liquidation, the period, kind, liquidation date and value
                        // follow. The value is also added to the payroll total, the overall
                        // field-17 total and its kind's total. For example, kind "PN" with 1500.25
                        // adds 1500.25 to each of the three.
                        if (!tipo.isEmpty() && tipo != QLatin1String("00")) {
                          r.plano(AnoMes(l)).texto(tipo, 2).data(l["DTLIQ"]).valor(vadem);
                          SomaEmCentavos(g.CacheVALOR1, vadem);
                          SomaEmCentavos(g.ValorCampo17Arq612, vadem);
                          if (double *total = TotalDaFolha(g, tipo)) SomaEmCentavos(*total, vadem);
                        } else {
                          // For a non-payroll liquidation, the same four positions hold "0", an
                          // empty field, "0" and "0.00".
                          r.plano(QStringLiteral("0")).vazio().plano(QStringLiteral("0")).plano(QStringLiteral("0.00"));
                        }
                        // The record is written after either branch has completed its last four
                        // fields.
                        r.grava();
                        // Every liquidation, payroll or not, goes into the total that the cover
                        // letter reports as "Total".
                        SomaEmCentavos(g.CacheVALOR, vadem);

                        // An empty manager name is recorded as fault 10 naming the unit. Otherwise
                        // only the name's minimum length is checked.
                        if (!g.VarNOME.isEmpty())
                          g.VerificaTamanhoMinimo(10, QStringLiteral("NOME DO RESPONSAVEL PELA LIQUIDAÇÃO DA DESPESA"),
                                                  g.VarNOME);
                        else
                          Falha(g, 10, QStringLiteral("VAZIO"), QString(), QStringLiteral("VAZIO"),
                                QStringLiteral("GESTOR NÃO CADASTRADO PARA A UNIDADE ") + codlo);
                      },
                  // The totals are this run's from the query on, rows or none.
                  .aposConsulta =
                      [&g] {
                        // The field-17 totals are cleared after the query and before the first
                        // row, so an earlier run's sums cannot leak in.
                        g.ValorCampo17Arq612 = g.ValorCampo17Arq612_AN = g.ValorCampo17Arq612_AC =
                            g.ValorCampo17Arq612_AD = 0;
                        g.ValorCampo17Arq612_IN = g.ValorCampo17Arq612_IC = g.ValorCampo17Arq612_ID = 0;
                        g.ValorCampo17Arq612_PN = g.ValorCampo17Arq612_PC = g.ValorCampo17Arq612_PD = 0;
                        // Marks that LQ 612 ran in this generation, even when it returned no rows,
                        // so its totals can be compared.
                        g.Gerou612 = true;
                      },
                  .oficio =
                      [&g] {
                        // Cover-letter items 2 and 3 carry the overall sum and the payroll-only
                        // sum gathered by the rows.
                        g.RegistraOficio(2, QStringLiteral("Total"), g.CacheVALOR);
                        g.RegistraOficio(3, QStringLiteral("Folha"), g.CacheVALOR1);
                      }});
}

// --- PF 613 ---------------------------------------------------------------------

void PF613(TDM_GerarArquivos &g) {
  // Payments of personnel commitments whose liquidation is of a payroll.
  const QString sql = Sql(g, R"(
SELECT DISTINCT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, C.ORGAO AS UNIDADE, Z.EMPRESA, B.DATAE AS DTEMP,
       B.NEMPG, A.NUMSUB, A.PKEMP, EXTRACT(YEAR FROM A.DTPAG) AS ANO, EXTRACT(MONTH FROM A.DTPAG) AS MES,
       A.DTPAG, Z.CPF_ORDENA, Z.NOME_ORDENA, F.KORVI_TIPOFOLHA AS TIPO, W.ORDPG, SUM(A.VAPAG) AS VAPAG
FROM VIEWVAPAG A
INNER JOIN DESPES B ON B.PKEMP = A.PKEMP
INNER JOIN DESFOR D ON D.CODIF = B.CODIF
INNER JOIN DESDIS C ON C.FICHA = B.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA
INNER JOIN DESSUB E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUB
INNER JOIN SUBORD W ON W.PKEMP = A.PKEMP AND W.NUMSUB = A.NUMSUB
INNER JOIN VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ
WHERE {PERIODO:A.DTPAG} AND Z.EMPRESA IN ({ENTIDADES}) AND (B.VADEM > 0)
  AND (SUBSTRING(B.CATEC FROM 1 FOR 3) = '3.1') AND (F.KORVI_TIPOFOLHA IS NOT NULL) AND (F.KORVI_TIPOFOLHA <> '')
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
ORDER BY 1, 2, 5, 6, 7)");

  // The payroll kind comes from the liquidation joined through DESSUB (NUMLIQ), and only personnel
  // expenditure (CATEC starting "3.1") is read.
  GeraArquivo(g, {.codigo = 613, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DTEMP"])
                        .codigoDigitos(l["NEMPG"], 8)
                        .codigo(l["NUMSUB"], 3)
                        .digitos(l["ORDPG"], 8)
                        .plano(AnoMes(l))
                        .texto(l["TIPO"], 2)
                        .data(l["DTPAG"])
                        .plano(AnoMes(l))
                        .valor(l["VAPAG"])
                        .grava();
                  }});
}

}  // namespace

// Maps each file code to its builder. Assigning again under the same code replaces whatever
// builder was registered there before.
void RegistraConstrutoresDCDPagamentos(TDM_GerarArquivos &g) {
  g.Construtores[604] = NP604;
  g.Construtores[605] = CP605;
  g.Construtores[609] = DP609;
  g.Construtores[610] = EL610;
  g.Construtores[611] = EG611;
  g.Construtores[612] = LQ612;
  g.Construtores[613] = PF613;
}
