// Pension-regime files: CI 965, MI 966, IN 967, CN 968, ME 969, LR 970,
// AR 971 and PR 972 (BS 973 and PN 974 have no data source yet).
//
// Each record is sent in the month of its reference date (DATA_REF); the
// legislation in the month it was published or revoked. IN, LR, AR and PR
// carry the court codes of the revenue budget unit, written from the run's
// fields. SQL is spliced only from what the run built itself (see
// Vocabulario.h).
#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/Field.h"

namespace {

// Year + "00", then the revenue unit's organ and unit codes.
Registro ComUnidadeReceita(TDM_GerarArquivos &g) {
  Registro r(g);
  r.codigo(g.CodOrgaoTCE, 2).codigo(g.CodUnidaTCE, 2);
  return r;
}

// A committee or council code: zero-padded to two, then cut to two.
QString Codigo2(Linha &l, const char *coluna) { return CampoTexto(CompletaZeros(l.texto(coluna), 2), 2); }

// The row's date as "yyyymm": a DATA_REF of 15.03.2022 gives "202203". A null column, or the zero
// date 30.12.1899, gives "0". A number is read as a day count from that zero date.
QString Mes(Linha &l, const char *coluna) { return DataAAAAMM(l[coluna].Value()); }

// --- CI 965 -----------------------------------------------------------------

void CI965(TDM_GerarArquivos &g) {
  // Both LEFT JOINs keep a committee whose act is missing from RPPS_LEGISLACAO; its publication
  // date and type are then null. RPPS_LEGISLACAO is joined twice: L for the creating act and LE
  // for the extinction act. The AS names stop LE's columns from clashing with L's, so the row can
  // be read by DATA_PUBL_EXTINCAO and NUM_INSTR_LEGAL_EXTINCAO. {PERIODO:C.DATA_REF} becomes
  // "(C.DATA_REF >= first day AND C.DATA_REF < first day of next month)".
  const QString sql = Sql(g, R"(
    SELECT C.COD_COMITE, C.ENTIDADE, C.DATA_CRIACAO, C.CPF_GESTOR, C.NUM_INSTR_LEGAL, L.DATA_PUBL, L.TIPO,
           C.DATA_EXTINCAO, LE.NUM_INSTR_LEGAL AS NUM_INSTR_LEGAL_EXTINCAO, LE.DATA_PUBL AS DATA_PUBL_EXTINCAO,
           C.DATA_REF
    FROM RPPS_COMITE C
    LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL
    LEFT JOIN RPPS_LEGISLACAO LE ON LE.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL_EXTINCAO
    WHERE (C.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:C.DATA_REF}
    ORDER BY C.COD_COMITE)");

  // The lambda captures the run by reference, so the run must outlive GeraArquivo. Each row of the
  // statement is formatted and written by grava; nothing is kept between rows.
  GeraArquivo(g, {.codigo = 965, .sql = sql, .porLinha = [&g](Linha &l) {
                    // Built with Registro::SemCampoAno rather than through ComUnidadeReceita, so
                    // the record does not open with the revenue unit's organ and unit codes. The
                    // committee code goes through Codigo2: "7" gives "07", and "123" is cut to
                    // "12".
                    Registro(g, Registro::SemCampoAno)
                        .digitos(l["CPF_GESTOR"], 11)
                        .data(l["DATA_CRIACAO"])
                        .plano(Codigo2(l, "COD_COMITE"))
                        .texto(l["NUM_INSTR_LEGAL"], 15)
                        .data(l["DATA_PUBL"])
                        .texto(l["TIPO"], 1)
                        .data(l["DATA_EXTINCAO"])
                        .texto(l["NUM_INSTR_LEGAL_EXTINCAO"], 15)
                        .data(l["DATA_PUBL_EXTINCAO"])
                        .plano(Mes(l, "DATA_REF"))
                        .grava();
                  }});
}

// --- MI 966 -----------------------------------------------------------------

void MI966(TDM_GerarArquivos &g) {
  // The INNER JOIN drops any member whose committee is not in RPPS_COMITE. The entity filter is on
  // the committee (C.ENTIDADE), since the member row is filtered only by its own DATA_REF.
  const QString sql = Sql(g, R"(
    SELECT CM.COD_MEMBRO, C.CPF_GESTOR, C.DATA_CRIACAO, CM.COD_COMITE, CM.CPF, CM.NOME, CM.ENDERECO, CM.EMAIL,
           CM.TELEFONE, CM.DATA_ADMISSAO, CM.DATA_DEMISSAO, CM.NUM_INSTR_LEGAL, L.DATA_PUBL, L.TIPO,
           CM.DATA_PUBL_EXTINCAO, CM.DATA_REF
    FROM RPPS_COMITE_MEMBROS CM
    INNER JOIN RPPS_COMITE C ON C.COD_COMITE = CM.COD_COMITE
    LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = CM.NUM_INSTR_LEGAL
    WHERE (C.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:CM.DATA_REF}
    ORDER BY CM.COD_COMITE, CM.COD_MEMBRO)");

  GeraArquivo(g, {.codigo = 966, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The committee's manager CPF, creation date and code open the member record,
                    // in the same order as the CI record, ahead of the member's own fields.
                    Registro(g, Registro::SemCampoAno)
                        .digitos(l["CPF_GESTOR"], 11)
                        .data(l["DATA_CRIACAO"])
                        .plano(Codigo2(l, "COD_COMITE"))
                        .digitos(l["CPF"], 11)
                        .texto(l["NOME"], 60)
                        .texto(l["ENDERECO"], 255)
                        .texto(l["EMAIL"], 100)
                        .texto(l["TELEFONE"], 11)
                        .data(l["DATA_ADMISSAO"])
                        .data(l["DATA_DEMISSAO"])
                        .texto(l["NUM_INSTR_LEGAL"], 15)
                        .data(l["DATA_PUBL"])
                        .texto(l["TIPO"], 1)
                        .plano(Mes(l, "DATA_REF"))
                        .grava();
                  }});
}

// --- IN 967 -----------------------------------------------------------------

void IN967(TDM_GerarArquivos &g) {
  // The LEFT JOIN on DESCON keeps an investment whose account has no DESCON row; its bank, branch
  // and account number are then null.
  const QString sql = Sql(g, R"(
    SELECT I.COD_INVEST, I.ENTIDADE, I.COD_CONTA, D.BANCO, D.AGENCIA, D.CONTAC, I.CNPJ_FUNDO, I.DATA_REF,
           I.DESCR_INVEST, I.ALOCACAO, I.VALOR_APLIC, I.VALOR_RESGATE, I.VALOR_RENDIMENTO, I.SALDO_ATUAL
    FROM RPPS_INVESTIMENTO I
    LEFT JOIN DESCON D ON D.CONTA = I.COD_CONTA
    WHERE (I.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:I.DATA_REF}
    ORDER BY I.COD_INVEST)");

  GeraArquivo(g, {.codigo = 967, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The fixed "0.00" sits between ALOCACAO and VALOR_APLIC and is written
                    // through plano, as the text is given. It is the same for every row.
                    ComUnidadeReceita(g)
                        .codigo(l["BANCO"], 4)
                        .codigo(l["AGENCIA"], 6)
                        .texto(l["CONTAC"], 10)
                        .digitos(l["CNPJ_FUNDO"], 14)
                        .plano(Mes(l, "DATA_REF"))
                        .texto(l["DESCR_INVEST"], 50)
                        .texto(l["ALOCACAO"], 3)
                        .plano(QStringLiteral("0.00"))
                        .valor(l["VALOR_APLIC"])
                        .valor(l["VALOR_RESGATE"])
                        .valor(l["VALOR_RENDIMENTO"])
                        .valor(l["SALDO_ATUAL"])
                        .grava();
                  }});
}

// --- CN 968 -----------------------------------------------------------------

void CN968(TDM_GerarArquivos &g) {
  // Unlike CI, the extinction act's number comes from the council row itself. LE supplies only its
  // publication date, so a number with no RPPS_LEGISLACAO row is still sent, with a null date.
  const QString sql = Sql(g, R"(
    SELECT C.COD_CONSELHO, C.ENTIDADE, C.DATA_CRIACAO, C.CPF_GESTOR, C.NUM_INSTR_LEGAL, L.DATA_PUBL, L.TIPO,
           C.TIPO_CONSELHO, C.DATA_EXTINCAO, C.NUM_INSTR_LEGAL_EXTINCAO, LE.DATA_PUBL AS DATA_PUBL_EXTINCAO,
           C.DATA_REF
    FROM RPPS_CONSELHO C
    LEFT JOIN RPPS_LEGISLACAO L ON L.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL
    LEFT JOIN RPPS_LEGISLACAO LE ON LE.NUM_INSTR_LEGAL = C.NUM_INSTR_LEGAL_EXTINCAO
    WHERE (C.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:C.DATA_REF}
    ORDER BY C.COD_CONSELHO)");

  GeraArquivo(g, {.codigo = 968, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The same layout as the CI record, with TIPO_CONSELHO added after the
                    // creating act's type.
                    Registro(g, Registro::SemCampoAno)
                        .digitos(l["CPF_GESTOR"], 11)
                        .data(l["DATA_CRIACAO"])
                        .plano(Codigo2(l, "COD_CONSELHO"))
                        .texto(l["NUM_INSTR_LEGAL"], 15)
                        .data(l["DATA_PUBL"])
                        .texto(l["TIPO"], 1)
                        .texto(l["TIPO_CONSELHO"], 1)
                        .data(l["DATA_EXTINCAO"])
                        .texto(l["NUM_INSTR_LEGAL_EXTINCAO"], 15)
                        .data(l["DATA_PUBL_EXTINCAO"])
                        .plano(Mes(l, "DATA_REF"))
                        .grava();
                  }});
}

// --- ME 969 -----------------------------------------------------------------

void ME969(TDM_GerarArquivos &g) {
  // A member whose council is missing has no entity and is not sent.
  const QString sql = Sql(g, R"(
    SELECT CM.COD_MEMBROS, CM.COD_CONSELHO, C.CPF_GESTOR, C.DATA_CRIACAO, CM.CPF, CM.TIPO_REPRES, CM.NOME,
           CM.ENDERECO, CM.EMAIL, CM.TELEFONE, CM.DATA_ADMISSAO, CM.DATA_DEMISSAO, CM.DATA_REF
    FROM RPPS_CONSELHO_MEMBROS CM
    LEFT JOIN RPPS_CONSELHO C ON C.COD_CONSELHO = CM.COD_CONSELHO
    WHERE (C.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:CM.DATA_REF}
    ORDER BY CM.COD_CONSELHO, CM.COD_MEMBROS)");

  GeraArquivo(g, {.codigo = 969, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The council's manager CPF and creation date come from the joined council
                    // row. A member only reaches this point when that row matched the entity
                    // filter.
                    Registro(g, Registro::SemCampoAno)
                        .digitos(l["CPF_GESTOR"], 11)
                        .data(l["DATA_CRIACAO"])
                        .plano(Codigo2(l, "COD_CONSELHO"))
                        .digitos(l["CPF"], 11)
                        .texto(l["TIPO_REPRES"], 1)
                        .texto(l["NOME"], 60)
                        .texto(l["ENDERECO"], 255)
                        .texto(l["EMAIL"], 100)
                        .texto(l["TELEFONE"], 11)
                        .data(l["DATA_ADMISSAO"])
                        .data(l["DATA_DEMISSAO"])
                        .plano(Mes(l, "DATA_REF"))
                        .grava();
                  }});
}

// --- LR 970 -----------------------------------------------------------------

void LR970(TDM_GerarArquivos &g) {
  // The regime's legislation is the municipality's: no entity condition.
  const QString sql = Sql(g, R"(
    SELECT L.NUM_INSTR_LEGAL, L.DATA_PUBL, L.FUNCAO, L.EMENTA, L.TIPO, L.NUM_LEGIS_REVOG, L.DATA_LEGIS_REVOG
    FROM RPPS_LEGISLACAO L
    WHERE {PERIODO:L.DATA_PUBL} OR {PERIODO:L.DATA_LEGIS_REVOG}
    ORDER BY L.NUM_INSTR_LEGAL)");

  // PERIODO is applied to both dates. An act published in February and revoked in March is
  // therefore sent in both runs. An act with no revocation date depends only on DATA_PUBL.
  GeraArquivo(g, {.codigo = 970, .sql = sql, .porLinha = [&g](Linha &l) {
                    // No DATA_REF field here: the month is carried by the publication and
                    // revocation dates.
                    ComUnidadeReceita(g)
                        .texto(l["NUM_INSTR_LEGAL"], 10)
                        .data(l["DATA_PUBL"])
                        .texto(l["FUNCAO"], 1)
                        .texto(l["EMENTA"], 200)
                        .texto(l["TIPO"], 1)
                        .texto(l["NUM_LEGIS_REVOG"], 10)
                        .data(l["DATA_LEGIS_REVOG"])
                        .grava();
                  }});
}

// --- AR 971 -----------------------------------------------------------------

void AR971(TDM_GerarArquivos &g) {
  // These are the percentage columns in the record's field order. The loop writes them in this
  // array's order, so reordering the array reorders the record. Every name must also be in the
  // SELECT below.
  static const char *const kPercentuais[] = {
      "PERC_TES_NAC",
      "PERC_TIT_TN",
      "PERC_OPER_COMPROM",
      "PERC_RENDAFIXA_REF",
      "PERC_RENDA_FIXA",
      "PERC_POUPANCA",
      "PERC_DIREITOS_CRED_ABERTO",
      "PERC_DIREITOS_CRED_FECHADO",
      "PERC_RENDA_FIXA_PRIVADO",
      "PERC_ACOES_REFER",
      "PERC_IND_REFER_ACOES",
      "PERC_ACOES",
      "PERC_MULTIMERCADO",
      "PERC_PARTICIPACOES",
      "PERC_IMOBILIARIO",
      "PERC_OUTROS_INVESTIMENTOS",
  };
  const QString sql = Sql(g, R"(
    SELECT AR.ENTIDADE, AR.DATA_APROV, AR.PERC_TES_NAC, AR.PERC_TIT_TN, AR.PERC_OPER_COMPROM, AR.PERC_RENDAFIXA_REF,
           AR.PERC_RENDA_FIXA, AR.PERC_POUPANCA, AR.PERC_DIREITOS_CRED_ABERTO, AR.PERC_DIREITOS_CRED_FECHADO,
           AR.PERC_RENDA_FIXA_PRIVADO, AR.PERC_ACOES_REFER, AR.PERC_IND_REFER_ACOES, AR.PERC_ACOES,
           AR.PERC_MULTIMERCADO, AR.PERC_PARTICIPACOES, AR.PERC_IMOBILIARIO, AR.PERC_OUTROS_INVESTIMENTOS,
           AR.DATA_REF
    FROM RPPS_ALOCACAO_RECURSOS AR
    WHERE (AR.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:AR.DATA_REF}
    ORDER BY AR.ENTIDADE, AR.DATA_APROV)");

  GeraArquivo(g, {.codigo = 971, .sql = sql, .porLinha = [&g](Linha &l) {
                    // A named Registro is needed here because the loop cannot sit inside a call
                    // chain.
                    Registro r = ComUnidadeReceita(g);
                    r.data(l["DATA_APROV"]);
                    for (const char *percentual : kPercentuais) r.valor(l[percentual]);
                    // After the month, a zero value with two decimals is written, then an empty
                    // text of width 3. The same two fields follow on every row.
                    r.plano(Mes(l, "DATA_REF")).plano(FormataValor(0, 2)).texto(QString(), 3).grava();
                  }});
}

// --- PR 972 -----------------------------------------------------------------

void PR972(TDM_GerarArquivos &g) {
  // Ordered by entity, then law number, so the records of one entity stay together.
  const QString sql = Sql(g, R"(
    SELECT PR.NUMERO_LEI, PR.ENTIDADE, PR.DATA_PUBL, PR.NUMERO_TERMO, PR.DATA_TERMO, PR.COMPET_PARC,
           PR.VALOR_PARCELA, PR.NUMERO_TERMO_REVOG, PR.DATA_REVOG_PARC, PR.DATA_REF
    FROM RPPS_PARCELAMENTO PR
    WHERE (PR.ENTIDADE IN ({ENTIDADES})) AND {PERIODO:PR.DATA_REF}
    ORDER BY PR.ENTIDADE, PR.NUMERO_LEI)");

  GeraArquivo(g, {.codigo = 972, .sql = sql, .porLinha = [&g](Linha &l) {
                    // DATA_REF is written twice, first as "yyyymm" and then through data.
                    // VALOR_PARCELA is also written twice, around the fixed "001".
                    ComUnidadeReceita(g)
                        .texto(l["NUMERO_LEI"], 10)
                        .data(l["DATA_PUBL"])
                        .texto(l["NUMERO_TERMO"], 10)
                        .data(l["DATA_TERMO"])
                        .texto(l["COMPET_PARC"], 200)
                        .valor(l["VALOR_PARCELA"])
                        .texto(l["NUMERO_TERMO_REVOG"], 10)
                        .data(l["DATA_REVOG_PARC"])
                        .plano(Mes(l, "DATA_REF"))
                        .plano(QStringLiteral("001"))
                        .data(l["DATA_REF"])
                        .valor(l["VALOR_PARCELA"])
                        .grava();
                  }});
}

}  // namespace

// Each key is the same code that the builder passes as .codigo to GeraArquivo. A builder added
// here must use the code it is filed under.
void RegistraConstrutoresRPP(TDM_GerarArquivos &g) {
  g.Construtores[965] = CI965;
  g.Construtores[966] = MI966;
  g.Construtores[967] = IN967;
  g.Construtores[968] = CN968;
  g.Construtores[969] = ME969;
  g.Construtores[970] = LR970;
  g.Construtores[971] = AR971;
  g.Construtores[972] = PR972;
}
