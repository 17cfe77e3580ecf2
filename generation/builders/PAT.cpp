// Asset files: BP 980, BO 981, RB 982, BN 983 and RP 984.
//
// Every statement ends with the group's period on the movement date, which
// the run sets before the group (VarWHERE: January takes every movement up
// to its last day, earlier years included; any other month only its own).
// SQL is spliced only from what the run built itself (see Vocabulario.h).
#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"

namespace {

// The joins every asset statement shares.
constexpr const char *kDeBens = R"(
    FROM PT_MOVBEM M
    INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV
    INNER JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT
    INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET
    INNER JOIN TABEMPRESA Z ON Z.EMPRESA = P.EMPRESA_PAT)";

// The value the court calls the asset's depreciation: its movements on the
// registration day up to its last revaluation that is no depreciation, those
// before registration, and its incorporations.
constexpr const char *kValorDepreciacao = R"(
    (SELECT SUM(MM.VALOR_MOV) FROM PT_MOVBEM MM
       INNER JOIN PT_CADPAT PT ON PT.CODIGO_PAT = MM.CODIGO_PAT_MOV
     WHERE MM.CODIGO_PAT_MOV = M.CODIGO_PAT_MOV
       AND ((MM.DATA_MOV = PT.DTLAN_PAT
             AND MM.CODIGO_MOV <= COALESCE((SELECT MAX(M2.CODIGO_MOV) FROM PT_MOVBEM M2
                                            WHERE M2.CODIGO_PAT_MOV = MM.CODIGO_PAT_MOV AND M2.TIPO_MOV = 'R'
                                              AND COALESCE(M2.DEPRECIACAO_MOV, 'N') <> 'S'), 0))
            OR (MM.DATA_MOV < PT.DTLAN_PAT)
            OR (MM.TIPO_MOV = 'A'))) AS VALORDEPRECIACAO)";

// The address and land-registry columns of real estate.
constexpr const char *kImovel = R"(
    RU.DESCRICAO AS ENDERECO, P.NUMERO_RUA_PAT AS NUMERO, CB.DESCRICAO AS BAIRRO, P.CIDADE_PAT AS CIDADE,
    P.UF_PAT AS ESTADO, '' AS CEP, P.LATITUDE_PAT AS LATITUDE, P.LONGITUDE_PAT AS COORDENADA,
    P.NREGIS_PAT AS MATIMOVEL, '' AS ZONAIMOVEL, DF.CEPCI AS MUNICIPIO, P.AREATOT_PAT AS AREAIMOVEL)";
// These are LEFT JOINs, so an asset without a street, district or DESFOR row keeps its line with
// null columns. kImovel reads the aliases RU, CB and DF, so any statement taking kImovel must take
// these joins too, as BP 980 and RP 984 do.
constexpr const char *kJuncoesImovel = R"(
    LEFT JOIN CADRUA RU ON RU.CODIGO = P.CODIGO_RUA_PAT
    LEFT JOIN CADBAIRRO CB ON CB.CODIGO = P.CODIGO_BAIRRO_PAT
    LEFT JOIN DESFOR DF ON DF.CODIF = P.CODIGO_CAR_PAT)";

// One asset statement: the shared columns, the file's own, the shared joins
// and the file's, the movement kinds, the entities and the group's period.
QString SqlBens(const TDM_GerarArquivos &g, const QString &colunas, const QString &juncoes, const QString &movimentos,
                const QString &ordem, bool comUnidade = true) {
  // {CODLO} carries its own trailing comma, so with comUnidade false it vanishes and the SELECT
  // still parses. CODLO joins power, organ and unit for LocalizaGestor. VarWHERE is spliced raw
  // after the entity test with no connective, so it must be empty or begin with one such as AND.
  // DISTINCT drops rows repeated by the joins.
  return Sql(
      g, R"(
    SELECT DISTINCT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, D.ORGAO_DES AS UNIDADE, M.CODIGO_PAT_MOV, M.DATA_MOV,
           {CODLO}EXTRACT(YEAR FROM M.DATA_MOV) AS ANO, EXTRACT(MONTH FROM M.DATA_MOV) AS MES, {COLUNAS}
    {DE} {JUNCOES}
    WHERE {MOVIMENTOS} AND (Z.EMPRESA IN ({ENTIDADES})) {PERIODO_BENS}
    ORDER BY {ORDEM})",
      {{"CODLO", comUnidade ? QStringLiteral("(D.PODER_DES || D.ORGAO_DES || D.UNIDADE_DES) AS CODLO, ") : QString()},
       {"COLUNAS", colunas},
       {"DE", QString::fromUtf8(kDeBens)},
       {"JUNCOES", juncoes},
       {"MOVIMENTOS", movimentos},
       {"PERIODO_BENS", g.VarWHERE},
       {"ORDEM", ordem}});
}

// Incorporation movements, type A. BP 980, BO 981 and BN 983 read only these.
const QString kIncorporacoes = QStringLiteral("(M.TIPO_MOV = 'A')");

// The manager of the asset's budget unit: CPF (digits), entry, bond and
// appointment; blank fields when the unit has none.
Registro &Gestor(TDM_GerarArquivos &g, Registro &r) {
  // Reads the run's VarCPF, VarINGRESSO, VarVINCULO and VarNOMEACAO as they stand. For that reason
  // every caller first calls LocalizaGestor with the row's CODLO, so the line carries that unit's
  // manager rather than whatever values those fields held.
  return r.digitos(g.VarCPF, 11).texto(g.VarINGRESSO, 1).texto(g.VarVINCULO, 1).digitos(g.VarNOMEACAO, 10);
}

// The movement's fields of BO 981 and RB 982: asset code, movement date,
// its year and month, the budget reference, organ and unit, then the manager.
Registro &Movimento(TDM_GerarArquivos &g, Registro &r, Linha &l) {
  // Appends to the caller's Registro and returns it, so a caller can chain its own fields after
  // the manager. RB 982 adds kind and values; BO 981 writes at once.
  r.codigo(l["CODIGO_PAT_MOV"], 20)
      .data(l["DATA_MOV"])
      .plano(AnoMes(l))
      .plano(AnoZeroZero())
      .codigo(l["ORGAO"], 2)
      .codigo(l["UNIDADE"], 2);
  return Gestor(g, r);
}

// A coordinate keeps its sign (every longitude of the country is negative):
// the text field of the digits, one character narrower, after a minus.
QString Coordenada(const QString &valor, int largura) {
  // Without a leading minus, the plain text field of width largura is returned, empty input
  // included. With a minus, the digits go into a field one narrower, and its first character is
  // replaced by a quote and the minus, so the sign takes the freed place.
  const QString v = valor.trimmed();
  const QString campo = CampoTexto(v, largura);
  if (!v.startsWith(QLatin1Char('-'))) return campo;
  const QString semSinal = CampoTexto(v.mid(1), largura - 1);
  // If only blanks lie between the narrow field's first and last characters, as for a lone minus,
  // the plain field of the whole text is returned instead.
  if (semSinal.mid(1, semSinal.size() - 2).trimmed().isEmpty()) return campo;
  return QStringLiteral("\"-") + semSinal.mid(1);
}

// --- BP 980 -----------------------------------------------------------------

void BP980(TDM_GerarArquivos &g) {
  // Incorporations only, with residual value, useful life, kValorDepreciacao and the real-estate
  // columns. The depreciation sub-select is correlated on the asset. With no revaluation outside
  // depreciation, its MAX is null and COALESCE makes it 0, so only registration-day movements
  // coded 0 or below pass, besides earlier-dated ones and incorporations. With none of these, SUM
  // gives null.
  const QString sql =
      SqlBens(g,
              QStringLiteral("P.DISCR_PAT, P.CODIGO_TIP_PAT, Z.CODIGO_ORG, Z.EMPRESA, M.VALOR_MOV, "
                             "P.VALRES_PAT AS VALORRESIDUAL, P.PERCENQTD_PAT AS VIDAUTIL, ") +
                  QString::fromUtf8(kValorDepreciacao) + QStringLiteral(", ") + QString::fromUtf8(kImovel),
              QString::fromUtf8(kJuncoesImovel), kIncorporacoes,
              QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV, 1, 2, M.VALOR_MOV, P.DISCR_PAT"));

  GeraArquivo(g, {.codigo = 980, .sql = sql, .porLinha = [&g](Linha &l) {
                    // Looked up from the row's CODLO before Gestor reads the manager.
                    g.LocalizaGestor(l.texto("CODLO"));
                    const QString bairro = l.texto("BAIRRO");
                    // Street and number are joined with no separator. CEP is selected as an empty
                    // literal in kImovel, so the address always ends in ", CEP " with nothing
                    // after it.
                    const QString endereco = l.texto("ENDERECO") + l.texto("NUMERO") + QStringLiteral(", BA ") +
                                             bairro + QStringLiteral(", CD/UF ") + l.texto("CIDADE") +
                                             QLatin1Char('/') + l.texto("ESTADO") + QStringLiteral(", CEP ") +
                                             l.texto("CEP");
                    Registro r(g, Registro::SemCampoAno);
                    r.codigo(l["CODIGO_PAT_MOV"], 20)
                        .plano(AnoMes(l))
                        .data(l["DATA_MOV"])
                        .texto(l["DISCR_PAT"], 510)
                        .plano(l.texto("CODIGO_TIP_PAT"))
                        .plano(QStringLiteral("1"))
                        .plano(AnoZeroZero())
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2);
                    // The district goes out twice, inside the address and in its own 150-character
                    // field. Both coordinates pass through Coordenada at width 6, so a negative
                    // one keeps its sign.
                    Gestor(g, r)
                        .valor(l["VALOR_MOV"])
                        .valor(l["VALORRESIDUAL"])
                        .valor(l["VALORDEPRECIACAO"])
                        .codigo(l["VIDAUTIL"], 2)
                        .texto(endereco, 255)
                        .texto(bairro, 150)
                        .plano(Coordenada(l.texto("LATITUDE"), 6))
                        .plano(Coordenada(l.texto("COORDENADA"), 6))
                        .texto(l["MATIMOVEL"], 20)
                        .texto(l["ZONAIMOVEL"], 2)
                        .texto(l["MUNICIPIO"], 30)
                        .texto(l["AREAIMOVEL"], 10)
                        .grava();

                    // Checked as field 6, after the line is written.
                    g.VerificaTamanhoMinimo(6, QStringLiteral("DESCRIÇÃO DO BEM"), l.texto("DISCR_PAT"));
                  }});
}

// --- BO 981 -----------------------------------------------------------------

void BO981(TDM_GerarArquivos &g) {
  // Same incorporation movements and order as BP 980. Each line holds only the movement fields and
  // the manager.
  const QString sql = SqlBens(g, QStringLiteral("P.DISCR_PAT, P.CODIGO_TIP_PAT, M.VALOR_MOV"), QString(),
                              kIncorporacoes, QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV, 1, 2, M.VALOR_MOV"));

  GeraArquivo(g, {.codigo = 981, .sql = sql, .porLinha = [&g](Linha &l) {
                    g.LocalizaGestor(l.texto("CODLO"));
                    Registro r(g, Registro::SemCampoAno);
                    Movimento(g, r, l).grava();
                  }});
}

// --- RB 982 -----------------------------------------------------------------

void RB982(TDM_GerarArquivos &g) {
  // Revaluations and write-offs, every R movement included whether or not DEPRECIACAO_MOV is S.
  // The order puts the kind right after the date, so an asset's movements of one day stay together
  // by kind.
  const QString sql =
      SqlBens(g,
              QStringLiteral("M.VALOR_MOV, P.VALRES_PAT AS VALORRESIDUAL, P.PERCENQTD_PAT AS VIDAUTIL, M.TIPO_MOV, "
                             "M.HISTORICO_MOV, ") +
                  QString::fromUtf8(kValorDepreciacao),
              QString(), QStringLiteral("(M.TIPO_MOV IN ('R','B'))"),
              QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV, M.TIPO_MOV, 1, 2, M.VALOR_MOV, M.HISTORICO_MOV"));

  GeraArquivo(g, {.codigo = 982, .sql = sql, .porLinha = [&g](Linha &l) {
                    g.LocalizaGestor(l.texto("CODLO"));
                    // 1 a revaluation, 2 a write-off.
                    const QString tipo = l.texto("TIPO_MOV").trimmed();
                    // The type is trimmed first, so a padded value still matches. Any type other
                    // than R or B would write an empty kind, though the statement admits only
                    // these two.
                    const QString especie = tipo == QLatin1String("R")   ? QStringLiteral("1")
                                            : tipo == QLatin1String("B") ? QStringLiteral("2")
                                                                         : QString();
                    Registro r(g, Registro::SemCampoAno);
                    Movimento(g, r, l)
                        .plano(especie)
                        .valor(l["VALOR_MOV"])
                        .texto(l["HISTORICO_MOV"], 255)
                        .valor(l["VALORRESIDUAL"])
                        .valor(l["VALORDEPRECIACAO"])
                        .codigo(l["VIDAUTIL"], 2)
                        .grava();

                    // Checked as field 15, after the line is written.
                    g.VerificaTamanhoMinimo(15, QStringLiteral("DESCRIÇÃO DO MOTIVO DA REAVALIAÇÃO OU BAIXA DO BEM"),
                                            l.texto("HISTORICO_MOV"));
                  }});
}

// --- BN 983 -----------------------------------------------------------------

void BN983(TDM_GerarArquivos &g) {
  // With comUnidade false, CODLO is left out, so ordinals 1 to 4 are organ, unit, asset and date.
  // No manager is looked up or written.
  const QString sql = SqlBens(g, QStringLiteral("P.NEMPG_PAT"), QString(), kIncorporacoes,
                              QStringLiteral("1, 2, 3, 4, P.NEMPG_PAT"), false);

  GeraArquivo(g, {.codigo = 983, .sql = sql, .porLinha = [&g](Linha &l) {
                    Registro(g, Registro::SemCampoAno)
                        .codigo(l["CODIGO_PAT_MOV"], 20)
                        .plano(AnoZeroZero())
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DATA_MOV"])
                        .digitos(l["NEMPG_PAT"], 8)
                        .plano(AnoMes(l))
                        .grava();
                  }});
}

// --- RP 984 -----------------------------------------------------------------

void RP984(TDM_GerarArquivos &g) {
  // Only revaluations marked as depreciation. DEPRECIACAO_MOV must be exactly S, so a null never
  // counts here, whereas kValorDepreciacao takes a null as N.
  const QString sql =
      SqlBens(g,
              QStringLiteral("P.DISCR_PAT, P.CODIGO_TIP_PAT, Z.CODIGO_ORG, Z.EMPRESA, M.VALOR_MOV, M.HISTORICO_MOV, "
                             "P.VALRES_PAT AS VALORRESIDUAL, P.PERCENQTD_PAT AS VIDAUTIL, ") +
                  QString::fromUtf8(kImovel),
              QString::fromUtf8(kJuncoesImovel), QStringLiteral("(M.TIPO_MOV = 'R' AND M.DEPRECIACAO_MOV = 'S')"),
              QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV, 1, 2, M.VALOR_MOV, M.HISTORICO_MOV"));

  GeraArquivo(g, {.codigo = 984, .sql = sql, .porLinha = [&g](Linha &l) {
                    g.LocalizaGestor(l.texto("CODLO"));
                    Registro r(g, Registro::SemCampoAno);
                    // This is Movimento's layout with a constant 1 inserted after the date, so it
                    // is written out here instead of going through Movimento.
                    r.codigo(l["CODIGO_PAT_MOV"], 20)
                        .data(l["DATA_MOV"])
                        .plano(QStringLiteral("1"))
                        .plano(AnoMes(l))
                        .plano(AnoZeroZero())
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2);
                    Gestor(g, r).valor(l["VALOR_MOV"]).texto(l["HISTORICO_MOV"], 255).grava();
                  }});
}

}  // namespace

// Keys are the file codes the builders pass as .codigo.
void RegistraConstrutoresPAT(TDM_GerarArquivos &g) {
  g.Construtores[980] = BP980;
  g.Construtores[981] = BO981;
  g.Construtores[982] = RB982;
  g.Construtores[983] = BN983;
  g.Construtores[984] = RP984;
}
