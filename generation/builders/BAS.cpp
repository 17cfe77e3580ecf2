// Basic-data files: managers (GE 101), bodies (OR 103), budget units
// (UO 104), bank accounts (CB 106), extra-budget accounts (XC 107), managing
// units (UG 108) and ordering officers (OD 109).
#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "generation/ContaTCE.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/Field.h"

namespace {

// --- GE 101 -----------------------------------------------------------------

void GE101(TDM_GerarArquivos &g) {
  // Selects managers whose start date falls in the run's period, reached through the budget units
  // of the entities' non-extra dotations. DISTINCT keeps one line when several dotations share a
  // unit. ORDER BY 3 sorts by the unit's court code.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, T.CODTCE AS UG,
           G.CPF, G.INGRESSO, G.VINCULO, G.NUMEXP, G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,
           EXTRACT(YEAR FROM G.DT_INICIO) AS ANO, EXTRACT(MONTH FROM G.DT_INICIO) AS MES
    FROM TABUNIDADE T
    INNER JOIN DESDIS D ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE
    INNER JOIN KORVI_GEST G ON G.CODLO = T.CODLO
    INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
    INNER JOIN TABORGAO O ON O.PODER = T.PODER AND O.ORGAO = T.ORGAO
    WHERE (D.EXTRA = 'N') AND (D.EMPRESA IN ({ENTIDADES})) AND {PERIODO:G.DT_INICIO}
    ORDER BY 3)");

  GeraArquivo(
      g, {.codigo = 101,
          .sql = sql,
          .porLinha =
              [&g](Linha &l) {
                // When InteiroTCE returns no value, the field is written empty and FaltaCodigoUG
                // is called below.
                const QString ug = InteiroTCE(l.texto("UG")).value_or(QString());
                // Each row overwrites VarUG, so after the file it holds the code of the last row
                // in UG order. The accounting balances of BAL use g.VarUG for their first field.
                g.VarUG = ug;
                g.GerouUG = true;
                const QString orgao = l.texto("ORGAO");
                const QString unidade = l.texto("UNIDADE");
                // TIPO is written as 1 only when its trimmed text is exactly 1; empty or any other
                // value gives 0. DT_FIM follows the name, after the start date and the year-month.
                Registro(g)
                    .plano(ug)
                    .codigo(orgao, 2)
                    .codigo(unidade, 2)
                    .digitos(l["CPF"], 11)
                    .texto(l["INGRESSO"], 1)
                    .texto(l["VINCULO"], 1)
                    .texto(l["NUMEXP"], 10)
                    .data(l["DT_INICIO"])
                    .plano(AnoMes(l))
                    .texto(l["NOME"], 40)
                    .data(l["DT_FIM"])
                    .codigo(l["CARGO"], 2)
                    .plano(l.texto("TIPO").trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"))
                    .grava();

                if (ug.isEmpty()) FaltaCodigoUG(g);
                // The body, unit and appointment-number faults pass Efeito::Parar; the UG fault
                // goes through FaltaCodigoUG.
                if (Vazio(orgao))
                  Falha(g, 5, kIdOrgao, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > ORGÃOS "), kCampoVazio,
                        kErroOrgao, Efeito::Parar);
                if (Vazio(unidade))
                  Falha(g, 6, kIdUnidade, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA "),
                        kCampoVazio, kErroUnidade, Efeito::Parar);
                // The message carries the row's CPF.
                if (Vazio(l.texto("NUMEXP")))
                  Falha(g, 10, QStringLiteral("NOMEAÇÃO OU POSSE"),
                        QStringLiteral("INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"), kCampoVazio,
                        QStringLiteral("O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO CPF ") + l.texto("CPF") +
                            QStringLiteral(" NÃO FOI INFORMADO"),
                        Efeito::Parar);
                // The name is checked with VerificaTamanhoMinimo after the record is written.
                g.VerificaTamanhoMinimo(13, QStringLiteral("NOME DO GESTOR"), l.texto("NOME"));
              },
          .solucaoSemRegistro = QStringLiteral("VERIFIQUE O CADASTRO DOS GESTORES PARA ESTA ENTIDADE NO MENU "
                                               "\"CADASTRO > GESTORES E ORDENADORES\" DESTE SISTEMA.")});
}

// --- OR 103 -----------------------------------------------------------------

void OR103(TDM_GerarArquivos &g) {
  // An entity without a district keeps its street: only the district part
  // falls back to empty.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, E.TIPO_TCE, E.CODMUNTCE, E.CGC, E.NOME,
           CAST(E.ENDERECO || COALESCE(', ' || E.BAIRRO, '') AS VARCHAR(320)) AS ENDERECO,
           E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA
    FROM TABEMPRESA E
    INNER JOIN DESORC D ON D.EMPRESA = E.EMPRESA
    WHERE (E.EMPRESA IN ({ENTIDADES}))
    UNION
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, E.TIPO_TCE, E.CODMUNTCE, E.CGC, E.NOME,
           CAST(E.ENDERECO || COALESCE(', ' || E.BAIRRO, '') AS VARCHAR(320)) AS ENDERECO,
           E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA
    FROM TABEMPRESA E
    INNER JOIN DESDIS D ON D.EMPRESA = E.EMPRESA
    WHERE (D.EXTRA = 'N') AND (E.EMPRESA IN ({ENTIDADES}))
    ORDER BY 1)");

  // UNION, not UNION ALL, drops the repeat when an entity appears through both budget and dotation
  // rows with the same fields, so such a body is written once.
  GeraArquivo(g, {.codigo = 103,
                  .sql = sql,
                  .porLinha =
                      [&g](Linha &l) {
                        // Phone and fax go through codigoDigitos at 11 positions, the address at
                        // 255 and the e-mail at 50.
                        Registro(g)
                            .codigo(l["ORGAO"], 2)
                            .codigo(l["TIPO_TCE"], 2)
                            .texto(l["NOME"], 80)
                            .digitos(l["CGC"], 14)
                            .texto(l["ENDERECO"], 255)
                            .texto(l["CEP"], 8)
                            .codigoDigitos(l["FONE"], 11)
                            .codigoDigitos(l["FAX"], 11)
                            .texto(l["EMAIL_EMPRESA"], 50)
                            .grava();

                        // Suffix shared by the three messages below: the body's code and name in
                        // quotes, followed by PRECISA SER INFORMADO.
                        const QString orgao = QLatin1Char('"') + l.texto("ORGAO") + QLatin1Char('-') + l.texto("NOME") +
                                              QStringLiteral("\" PRECISA SER INFORMADO");
                        // The three faults differ only in sequence, identifier and opening words;
                        // the solution text and suffix are shared.
                        const auto falta = [&g, &orgao](int seq, const QString &id, const QString &inicio) {
                          Falha(g, seq, id,
                                QStringLiteral("INFORME NO MENU CADASTROS > DADOS DOS ORGÃOS (OR.BAS - 103)"),
                                kCampoVazio, inicio + orgao);
                        };
                        // CNPJ and CEP count as missing when they hold no digits at all, so a
                        // value made only of punctuation is reported. The address uses Vazio
                        // instead.
                        if (SoNumeros(l.texto("CGC")).isEmpty())
                          falta(7, QStringLiteral("NUMERO CNPJ DO ORGÃO"), QStringLiteral("O CNPJ DO ORGÃO "));
                        if (Vazio(l.texto("ENDERECO")))
                          falta(8, QStringLiteral("ENDEREÇO DO ORGÃO"), QStringLiteral("O ENDEREÇO DO ORGÃO "));
                        if (SoNumeros(l.texto("CEP")).isEmpty())
                          falta(9, QStringLiteral("CEP DO ORGÃO"), QStringLiteral("O CEP DO ORGÃO "));
                        // Both length checks run for every row, after the record is written.
                        g.VerificaTamanhoMinimo(6, QStringLiteral("NOME DO ORGÃO"), l.texto("NOME"));
                        g.VerificaTamanhoMinimo(8, QStringLiteral("ENDERECO DO ORGÃO"), l.texto("ENDERECO"));
                      },
                  // The file list shows the bodies as generated; their faults stay in the log.
                  .aposOficio = [&g] { g.STATUS_TXT = QStringLiteral("1"); }});
}

// --- UO 104 -----------------------------------------------------------------

void UO104(TDM_GerarArquivos &g) {
  // The first matching CASE branch wins. SECRETARIA DE SAUDE gives 03. FUNDO MUNICIPAL DE SAUDE
  // gives 04, since it has no SEC. A name that matches none gives 90. The third statement adds one
  // fixed row from CADCLI with body and unit AA, type 00 and ADM D. ADM falls back to D when the
  // entity leaves it NULL.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.NOME, {TIPO},
           COALESCE(E.ADM, 'D') AS ADM
    FROM TABEMPRESA E
    INNER JOIN DESORC D ON D.EMPRESA = E.EMPRESA
    INNER JOIN TABORGAO O ON O.PODER = D.PODER AND O.ORGAO = D.ORGAO
    WHERE (E.EMPRESA IN ({ENTIDADES}))
    UNION
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, O.NOME, {TIPO},
           COALESCE(E.ADM, 'D') AS ADM
    FROM TABEMPRESA E
    INNER JOIN DESDIS D ON D.EMPRESA = E.EMPRESA
    INNER JOIN TABUNIDADE O ON O.PODER = D.PODER AND O.ORGAO = D.ORGAO
    WHERE (D.EXTRA = 'N') AND (E.EMPRESA IN ({ENTIDADES}))
    UNION
    SELECT 'AA', 'AA', C.CLNT1, '00', 'D' FROM CADCLI C
    ORDER BY 1, 2)",
                          {{"TIPO", QStringLiteral(R"(CASE WHEN UPPER(O.NOME) LIKE '%GABINETE%PREFEITO%' THEN '01'
                WHEN UPPER(O.NOME) LIKE '%CAMARA%' THEN '02'
                WHEN UPPER(O.NOME) LIKE '%SEC%' THEN '03'
                WHEN UPPER(O.NOME) LIKE '%FUNDO%' THEN '04'
                WHEN UPPER(O.NOME) LIKE '%RESERVA%CONTI%' THEN '99'
                ELSE '90' END AS TIPO_TCE)")}});

  // Fields: body, unit and type as two-position codes, then the name at 80 and ADM at 1.
  GeraArquivo(g, {.codigo = 104, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .codigo(l["TIPO_TCE"], 2)
                        .texto(l["NOME"], 80)
                        .texto(l["ADM"], 1)
                        .grava();
                    // Runs for every row, including the AA row.
                    g.VerificaTamanhoMinimo(7, QStringLiteral("NOME DA UNIDADE ORÇAMENTÁRIA"), l.texto("NOME"));
                  }});
}

// --- CB 106 -----------------------------------------------------------------

void CB106(TDM_GerarArquivos &g) {
  // DTLAN is a date and time: the whole last day of the month is inside.
  const QString sql = Sql(g, R"(
    SELECT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, O.ORGAO AS UNIDADE, C.BANCO, C.AGENCIA, C.CONTA,
           C.CONTAC, C.DTLAN, C.SALDOINICIAL, C.TIPO, C.BALCO, C.RECUR AS DESCRICAO, C.COD_RELACIONAMENTO_TCE
    FROM DESCON C
    LEFT JOIN VINGRUPO G ON G.VINGRUPO = C.VINGRUPO
    LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO
    LEFT JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA
    LEFT JOIN TABORGAO O ON O.PODER = C.PODERCC AND O.ORGAO = C.ORGAOCC
    WHERE (C.SALDOINICIAL > 0) AND (C.EMPRESA IN ({ENTIDADES})) AND {PERIODO:C.DTLAN} AND (C.BANCO <> '000')
    ORDER BY 3, 4, 5, 6)");

  // Only accounts with a positive opening balance, a bank other than 000 and DTLAN in the period
  // are selected. The entity and body joins are LEFT JOINs, so ORGAO or UNIDADE come back NULL
  // when no row matches; the checks below report that.
  GeraArquivo(g, {.codigo = 106, .sql = sql, .porLinha = [&g](Linha &l) {
                    // Accounts of "3121" are of kind 2 and carry no relationship or description.
                    const bool tipo2 = l.texto("BALCO").startsWith(QLatin1String("3121"));
                    const QString orgao = l.texto("ORGAO");
                    const QString unidade = l.texto("UNIDADE");
                    // After the account come the run's PREFIXO, the date, the opening balance and
                    // the kind. Kind-2 accounts get empty quoted text in the last two fields
                    // instead of the relationship code and description.
                    Registro(g)
                        .codigo(orgao, 2)
                        .codigo(unidade, 2)
                        .codigo(l["BANCO"], 4)
                        .codigoDigitos(l["AGENCIA"], 6)
                        .codigo(l["CONTAC"], 10)
                        .plano(g.PREFIXO)
                        .data(l["DTLAN"])
                        .valor(l["SALDOINICIAL"])
                        .plano(tipo2 ? QStringLiteral("2") : QStringLiteral("1"))
                        .plano(tipo2 ? QStringLiteral("\"\"") : CampoCodigo(l.texto("COD_RELACIONAMENTO_TCE"), 2))
                        .plano(tipo2 ? QStringLiteral("\"\"") : CampoTexto(l.texto("DESCRICAO"), 255))
                        .grava();

                    // The body and unit faults share this solution text.
                    const QString solucao = QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA");
                    if (Vazio(orgao)) FaltaOrgao(g, 5, solucao);
                    if (Vazio(unidade)) FaltaUnidade(g, 6, solucao);
                  }});
}

// --- XC 107 -----------------------------------------------------------------

void XC107(TDM_GerarArquivos &g) {
  // Every entity's accounts, whatever the run's entities.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT E.BALCO, E.EXTRA, E.BALCO_TCE, E.DESCRICAO, E.SALDO_INICIAL AS SALDO
    FROM EXTRA E
    LEFT JOIN DESDIS D ON D.FICHA_EXTRA = E.EXTRA AND D.EMPRESA = E.EMPRESA
    LEFT JOIN RECDIS R ON R.FICHA_EXTRA = E.EXTRA AND R.EMPRESA = E.EMPRESA
    WHERE R.EXTRA = 'S' AND D.EXTRA = 'S')");

  // The WHERE tests columns of both LEFT JOINs, so an account is listed only when it has a
  // dotation and a revenue fiche marked S on the same extra and entity. DISTINCT keeps one line
  // per account when several fiches match.
  GeraArquivo(
      g, {.codigo = 107, .sql = sql, .porLinha = [&g](Linha &l) {
            // The court account goes through ConverteConta with QZ and no rest year, and only its
            // digits are kept. It is then zero-padded on the left to nine for the first field.
            const QString conta = SomenteDigitos(ConverteConta(l.texto("BALCO_TCE"), QStringLiteral("QZ"), QString()));
            // SDtIni is 'DD.MM.YYYY': the month is at 4.
            Registro(g)
                .plano(ZerosEsquerdaLimpo(9, conta))
                .plano(AnoExercicio + g.SDtIni.mid(4, 2))
                .texto(DescricaoExtraEspecial(conta, l.texto("DESCRICAO"), g.ComboResponsavel), 60)
                .valor(l["SALDO"])
                .grava();

            // The record is written before this check, so an account without BALCO_TCE still gets
            // a line, built from an empty code.
            if (Vazio(l.texto("BALCO_TCE")))
              Falha(g, 8, QStringLiteral("BALCO: ") + l.texto("BALCO") + QLatin1Char('-') + l.texto("DESCRICAO"),
                    QStringLiteral("PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"), kCampoVazio,
                    QStringLiteral("A CONTA NÃO FOI PARAMETRIZADA."));
          }});
}

// --- UG 108 -----------------------------------------------------------------

void UG108(TDM_GerarArquivos &g) {
  // Only units with a court code that is neither NULL nor empty are selected, and they come sorted
  // by that code.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, T.ORGAO AS UNIDADE, T.CODTCE AS UG, T.NOME,
           T.LEI_NUMERO, EXTRACT(YEAR FROM T.DT_LEI) AS DT_LEI
    FROM TABUNIDADE T
    INNER JOIN DESDIS D ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE
    INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
    WHERE (D.EXTRA = 'N') AND (D.EMPRESA IN ({ENTIDADES})) AND (T.CODTCE IS NOT NULL AND T.CODTCE <> '')
    ORDER BY 3)");

  GeraArquivo(g, {.codigo = 108, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The law number and year go through CompletaZeros at 3 and 4 positions and
                    // are joined with a slash, then written with texto at width 10.
                    const QString lei = CompletaZeros(l.texto("LEI_NUMERO"), 3) + QLatin1Char('/') +
                                        CompletaZeros(l.texto("DT_LEI"), 4);
                    // The council sends its single managing unit as "99".
                    const bool camara = g.ComboResponsavel.left(2) == QLatin1String("CA");
                    // The council always has a code, so FaltaCodigoUG is never called for it. For
                    // other responsibles the code comes from InteiroTCE and may be missing.
                    const std::optional<QString> ug = camara ? QStringLiteral("99") : InteiroTCE(l.texto("UG"));
                    // As in GE 101, each row overwrites VarUG and sets GerouUG.
                    g.VarUG = ug.value_or(QString());
                    g.GerouUG = true;
                    // DataINC is written twice, around the reference and the name.
                    Registro(g)
                        .plano(g.VarUG)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .plano(g.DataINC)
                        .plano(g.DataREF)
                        .texto(l["NOME"], 80)
                        .plano(g.DataINC)
                        .texto(lei, 10)
                        .grava();

                    // Only a missing InteiroTCE result is a fault; the council's fixed code never
                    // is.
                    if (!ug) FaltaCodigoUG(g);
                    g.VerificaTamanhoMinimo(9, QStringLiteral("NOME DA UNIDADE GESTORA"), l.texto("NOME"));
                  }});
}

// --- OD 109 -----------------------------------------------------------------

void OD109(TDM_GerarArquivos &g) {
  // Takes only managers with TIPO 1. Unlike GE 101, it has no period filter and no body join, and
  // it is sorted by the unit's court code.
  const QString sql = Sql(g, R"(
    SELECT DISTINCT COALESCE(E.CODAUDESP, E.EMPRESA) AS ORGAO, T.ORGAO AS UNIDADE, T.CODTCE AS UG,
           G.CPF, G.INGRESSO, G.VINCULO, G.NUMEXP, G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,
           EXTRACT(YEAR FROM G.DT_INICIO) AS ANO, EXTRACT(MONTH FROM G.DT_INICIO) AS MES
    FROM TABUNIDADE T
    INNER JOIN DESDIS D ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE
    INNER JOIN KORVI_GEST G ON G.CODLO = T.CODLO
    INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
    WHERE (D.EXTRA = 'N') AND (G.TIPO = '1') AND (D.EMPRESA IN ({ENTIDADES}))
    ORDER BY 3)");

  GeraArquivo(
      g, {.codigo = 109,
          .sql = sql,
          .porLinha =
              [&g](Linha &l) {
                // A unit without court code (NULL) is sent as "0"; an empty or
                // non-numeric code is the blank-code fault, as in GE 101.
                const std::optional<QString> ug = l["UG"].IsNull() ? QStringLiteral("0") : InteiroTCE(l.texto("UG"));
                // DT_INICIO is written twice, before the CPF and after the appointment number.
                Registro(g)
                    .plano(ug.value_or(QString()))
                    .codigo(l["ORGAO"], 2)
                    .codigo(l["UNIDADE"], 2)
                    .data(l["DT_INICIO"])
                    .digitos(l["CPF"], 11)
                    .texto(l["INGRESSO"], 1)
                    .texto(l["VINCULO"], 1)
                    .texto(l["NUMEXP"], 10)
                    .data(l["DT_INICIO"])
                    .plano(AnoMes(l))
                    .texto(l["NOME"], 40)
                    .data(l["DT_FIM"])
                    .codigo(l["CARGO"], 2)
                    .grava();

                // A NULL UG became "0" above and raises no fault here.
                if (!ug) FaltaCodigoUG(g);
                g.VerificaTamanhoMinimo(14, QStringLiteral("NOME DO ORDENADOR"), l.texto("NOME"));
              },
          .solucaoSemRegistro = QStringLiteral("VERIFIQUE O CADASTRO DOS ORDENADORES PARA ESTA ENTIDADE NO MENU "
                                               "\"CADASTRO > GESTORES E ORDENADORES\" DESTE SISTEMA.")});
}

}  // namespace

// Maps each file code to its builder, replacing whatever was stored under that code before.
void RegistraConstrutoresBAS(TDM_GerarArquivos &g) {
  g.Construtores[101] = GE101;
  g.Construtores[103] = OR103;
  g.Construtores[104] = UO104;
  g.Construtores[106] = CB106;
  g.Construtores[107] = XC107;
  g.Construtores[108] = UG108;
  g.Construtores[109] = OD109;
}
