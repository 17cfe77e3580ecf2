// Additional-credit files: credits opened (CA 701), dotations annulled to
// fund them (FA 702), reallocations taken from (RT 703) and given to (DT 704)
// dotations, and movements between funding sources (MF 705). All read the
// dotation changes of the month with their decree; the kind of change and
// the sign of the amount tell the files apart.
//
// SQL is spliced only from the run's entity numbers and period literals.
#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/Field.h"

namespace {

// The statement every file shares; {COLUNAS} adds a file's own columns and
// {CONDICAO} its kinds and sign, {ORDEM} its order, which ends with every
// selected column so that equal rows come in one fixed order.
const char *const kMovimentos =
    R"(SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, I.ORGAO AS UNIDADE, S.DTLAN, Z.EMPRESA,
  I.FUNCAO, I.SUBFUNCAO, I.PROGRAMA, SUBSTRING(I.PROJATIV FROM 1 FOR 1) AS PROJTIP,
  SUBSTRING(I.PROJATIV FROM 2 FOR 3) AS PROJATIV, I.ACAO, I.CATEC, I.FONGRUPO AS GRUPOFONTE, I.FONRO AS ESPECFONTE,
  S.VALOR{COLUNAS}
FROM DESALD S
INNER JOIN CADDECRETO C ON S.DECRETO = C.DECRETO
INNER JOIN DESDIS I ON I.FICHA = S.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = I.EMPRESA
WHERE {PERIODO:S.DTLAN} AND (Z.EMPRESA IN ({ENTIDADES})) AND {CONDICAO}
ORDER BY {ORDEM})";

// Columns of the shared statement before a file's own ones.
constexpr int kColunasComuns = 14;

const QString kAnoMes = QStringLiteral(", EXTRACT(YEAR FROM S.DTLAN) AS ANO, EXTRACT(MONTH FROM S.DTLAN) AS MES");

// The file's order (positions), then every other selected column by position.
QString Ordem(const QString &colunas, const char *ordem) {
  int total = kColunasComuns;
  int nivel = 0;
  bool texto = false;
  for (const QChar c : colunas) {
    if (c == QLatin1Char('\'')) texto = !texto;
    if (texto) continue;
    if (c == QLatin1Char('(')) ++nivel;
    if (c == QLatin1Char(')')) --nivel;
    if (c == QLatin1Char(',') && nivel == 0) ++total;
  }
  QStringList posicoes = QString::fromLatin1(ordem).split(QStringLiteral(", "));
  for (int i = 1; i <= total; ++i)
    if (!posicoes.contains(QString::number(i))) posicoes << QString::number(i);
  return posicoes.join(QStringLiteral(", "));
}

QString Movimentos(const TDM_GerarArquivos &g, const QString &colunas, const QString &condicao,
                   const char *ordem = "1, 2, 3") {
  return Sql(g, kMovimentos, {{"COLUNAS", colunas}, {"CONDICAO", condicao}, {"ORDEM", Ordem(colunas, ordem)}});
}

// Field 5: the movement's number within its date, counted along the file's
// order (1 again whenever the date changes from the line before).
class Sequencia {
 public:
  QString proxima(const vorda::data::Field &data) {
    const QString dia = DataAAAAMMDD(data.Value());
    numero_ = dia == anterior_ ? numero_ + 1 : 1;
    anterior_ = dia;
    return QString::number(numero_);
  }

 private:
  QString anterior_;
  int numero_ = 0;
};

// Law or decree number with the two-digit year of its date ("123/21"; "123/0"
// without a date).
QString NumeroComAno(const QString &numero, const vorda::data::Field &data) {
  return numero + QLatin1Char('/') + DataAA(data.Value());
}

// --- CA 701 -----------------------------------------------------------------

void CA701(TDM_GerarArquivos &g) {
  const QString sql = Movimentos(g, kAnoMes + QStringLiteral(", C.LEI, C.DTLEI, C.DECRETO, I.DOTAC, I.CREDITO, S.IE"),
                                 QStringLiteral("(S.VALOR > 0)"), "3, 1, 2");

  Sequencia sequencia;
  double total = 0, suplementar = 0, anulacao = 0;
  GeraArquivo(g, {.codigo = 701,
                  .sql = sql,
                  .porLinha =
                      [&](Linha &l) {
                        // Credit kind: supplementary for a budgeted dotation, special for one
                        // without budget, extraordinary when the dotation says so.
                        QString tipo = l["DOTAC"].AsFloat() != 0 ? QStringLiteral("S") : QStringLiteral("E");
                        if (l.texto("CREDITO") == QLatin1String("EX")) tipo = QStringLiteral("X");
                        // The resource behind the credit and the one amount field it fills (22
                        // surplus, 23 revenue excess, 24 credit operation, 25 annulment); any
                        // other kind has no letter and no amount.
                        const double valor = l["VALOR"].AsFloat();
                        double valores[4] = {0, 0, 0, 0};
                        QString recurso = QStringLiteral(" ");
                        switch (l["IE"].AsInteger()) {
                          case 3:
                          case 5:
                            recurso = QStringLiteral("S");
                            valores[0] = valor;
                            break;
                          case 2:
                            recurso = QStringLiteral("E");
                            valores[1] = valor;
                            suplementar += valor;
                            break;
                          case 4:
                            recurso = QStringLiteral("O");
                            valores[2] = valor;
                            total += valor;
                            break;
                          case 1:
                            recurso = QStringLiteral("A");
                            valores[3] = valor;
                            anulacao += valor;
                            break;
                          default: break;
                        }
                        Registro r(g);
                        r.data(l["DTLAN"])
                            .plano(sequencia.proxima(l["DTLAN"]))
                            .classificacaoDespesa(l)
                            .fonteRecurso(l.texto("ESPECFONTE"))
                            .plano(AnoMes(l))
                            .texto(NumeroComAno(l.texto("LEI"), l["DTLEI"]), 10)
                            .texto(NumeroComAno(l.texto("DECRETO"), l["DTLAN"]), 10)
                            .texto(tipo, 1)
                            .texto(recurso, 1)
                            .valor(valores[0])
                            .valor(valores[1])
                            .valor(valores[2])
                            .valor(valores[3])
                            .grava();
                      },
                  // "Crédito total" sums the credit operations (kind 4) only.
                  .oficio =
                      [&] {
                        g.RegistraOficio(2, QStringLiteral("Crédito total"), total);
                        g.RegistraOficio(3, QStringLiteral("Suplementar"), suplementar);
                        g.RegistraOficio(4, QStringLiteral("Por anulação"), anulacao);
                      }});
}

// --- FA 702 -----------------------------------------------------------------

void FA702(TDM_GerarArquivos &g) {
  const QString sql = Movimentos(g, QString(), QStringLiteral("(S.IE = 1) AND (S.VALOR < 0)"));

  double total = 0;
  GeraArquivo(g, {.codigo = 702,
                  .sql = sql,
                  .porLinha =
                      [&](Linha &l) {
                        const double valor = l["VALOR"].AsFloat();
                        Registro r(g);
                        r.data(l["DTLAN"])
                            .plano(QStringLiteral("1"))
                            .classificacaoDespesa(l)
                            .fonteRecurso(l.texto("ESPECFONTE"))
                            .valor(-valor)
                            .plano(g.DataDOC)
                            .grava();
                        total += valor;
                      },
                  // The annulled amounts as stored: negative.
                  .oficio = [&] { g.RegistraOficio(1, QString(), total); }});
}

// --- RT 703 and DT 704 ------------------------------------------------------

void RT703(TDM_GerarArquivos &g) {
  const QString sql = Movimentos(g, kAnoMes + QStringLiteral(", C.LEI, C.DTLEI, EXTRACT(YEAR FROM C.DTLEI) AS ANO_LEI"),
                                 QStringLiteral("(S.IE = 8 OR S.IE = 9) AND (S.VALOR < 0)"));

  Sequencia sequencia;
  GeraArquivo(g, {.codigo = 703,
                  .sql = sql,
                  .porLinha =
                      [&](Linha &l) {
                        Registro r(g);
                        r.data(l["DTLAN"])
                            .plano(sequencia.proxima(l["DTLAN"]))
                            .classificacaoDespesa(l)
                            .fonteRecurso(l.texto("ESPECFONTE"))
                            .plano(AnoMes(l))
                            .texto(NumeroComAno(l.texto("LEI"), l["DTLEI"]), 10)
                            .texto(QStringLiteral("R"), 1)
                            .valor(l["VALOR"])
                            .grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

void DT704(TDM_GerarArquivos &g) {
  const QString sql = Movimentos(g, kAnoMes, QStringLiteral("(S.IE = 8 OR S.IE = 9) AND (S.VALOR > 0)"));

  Sequencia sequencia;
  GeraArquivo(g, {.codigo = 704,
                  .sql = sql,
                  .porLinha =
                      [&](Linha &l) {
                        Registro r(g);
                        r.data(l["DTLAN"])
                            .plano(sequencia.proxima(l["DTLAN"]))
                            .classificacaoDespesa(l)
                            .fonteRecurso(l.texto("ESPECFONTE"))
                            .plano(AnoMes(l))
                            .valor(l["VALOR"])
                            .grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

// --- MF 705 -----------------------------------------------------------------

void MF705(TDM_GerarArquivos &g) {
  // The source that receives the money: the court code of the first
  // funding-source group (in group order) given a positive amount under the
  // same decree.
  const QString sql = Movimentos(g, kAnoMes + QStringLiteral(R"(,
  (SELECT FIRST 1 FG.FONGRUPOTCE FROM FONGRUPO FG
   WHERE FG.FONGRUPO IN (SELECT Y.FONGRUPO FROM DESALD X INNER JOIN DESDIS Y ON Y.FICHA = X.FICHA
                         WHERE X.DECRETO = S.DECRETO AND X.VALOR > 0.00)
   ORDER BY FG.FONGRUPO) AS ESPECFONTE2)"),
                                 QStringLiteral("(S.IE = 7) AND (S.VALOR < 0.00)"));

  Sequencia sequencia;
  GeraArquivo(g, {.codigo = 705,
                  .sql = sql,
                  .porLinha =
                      [&](Linha &l) {
                        Registro r(g);
                        r.data(l["DTLAN"])
                            .plano(sequencia.proxima(l["DTLAN"]))
                            .plano(QStringLiteral("\"1\""))
                            .classificacaoDespesa(l)
                            .fonteRecurso(l.texto("ESPECFONTE"))
                            .fonteRecurso(l.texto("ESPECFONTE2"))
                            .valor(-l["VALOR"].AsFloat())
                            .plano(AnoMes(l))
                            .grava();
                      },
                  .oficio = [&g] { OficioSemValor(g); }});
}

}  // namespace

void RegistraConstrutoresCRD(TDM_GerarArquivos &g) {
  g.Construtores[701] = CA701;
  g.Construtores[702] = FA702;
  g.Construtores[703] = RT703;
  g.Construtores[704] = DT704;
  g.Construtores[705] = MF705;
}
