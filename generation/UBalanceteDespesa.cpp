#include "generation/UBalanceteDespesa.h"

#include <QDate>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <array>
#include <memory>
#include <stdexcept>

#include "components/TEvGauge.h"
#include "core/BaseDados.h"
#include "core/aguarde.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

using vorda::data::ClientDataSet;
using vorda::data::FieldType;

QString DataInicialBalancete;
QString DataFinalBalancete;
int TBalanceteDespesa::Instrucoes_ = 0;

namespace {

// The movement amounts of a dotation, in the order of the table's fields.
// clang-format off
enum Movimento {
  SuplementadoMes, Suplementado,
  AnulacaoDotacMes, AnulacaoDotac,
  SubtraidoMes, Subtraido,
  AcrescimoMes, Acrescimo,
  EmpenhoMes, Empenho,
  AnulacaoEmpMes, AnulacaoEmp,
  LiqMes, Liq,
  EstornoLiqMes, EstornoLiq,
  PagoMes, Pago,
  EstornoPagMes, EstornoPag,
  QtdMovimentos
};
// clang-format on
using Movimentos = std::array<double, QtdMovimentos>;

// The classification that ties a movement to its dotation row: organ, unit,
// entity, function, sub-function, programme, project/activity, action,
// economic category and funding-source detail. NULL is a value of its
// own (it matches NULL, nothing else); trailing blanks do not count, as in
// the database's own comparison.
constexpr int kColunasChave = 10;

QString chave(const vorda::db::Statement &s, const std::array<int, kColunasChave> &colunas) {
  QString k;
  k.reserve(64);
  for (int c : colunas) {
    if (s.isNull(c)) {
      k += QChar(0x1);
    } else {
      QString v = s.getString(c);
      while (v.endsWith(QLatin1Char(' '))) v.chop(1);
      k += QChar(0x2) + v;
    }
    k += QChar(0x1f);
  }
  return k;
}

// The columns of the key, first in every movement statement.
constexpr const char *kChaveMovimento =
    "D.ORGAO, D.UNIDADE, D.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, D.CATEC, D.FONRO";
constexpr std::array<int, kColunasChave> kPosicoesMovimento{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// In the dotation statement the key skips the funding-source group (10):
// the movements of two rows that differ only there are the same.
constexpr std::array<int, kColunasChave> kPosicoesDotacao{0, 1, 2, 3, 4, 5, 6, 7, 8, 10};

// One grouped statement per source of movements. Each amount is a
// conditional sum: the month is [INI, SEG), "to date" everything before SEG
// (the day after the period), so a timestamp on the last day counts.
// Reversals and annulments come out positive.
struct FonteMovimentos {
  Movimento primeiro;  // the statement's amounts fill the fields from here on
  const char *sql;
};

const FonteMovimentos kFontes[] = {
    {SuplementadoMes,
     R"(SELECT %CHAVE%,
  SUM(IIF(S.VALOR > 0 AND (S.IE <> 8 AND S.IE <> 9) AND S.DTLAN >= PER.INI, S.VALOR, 0)),
  SUM(IIF(S.VALOR > 0 AND (S.IE <> 8 AND S.IE <> 9), S.VALOR, 0)),
  -SUM(IIF(S.VALOR < 0 AND (S.IE <> 8 AND S.IE <> 9) AND S.DTLAN >= PER.INI, S.VALOR, 0)),
  -SUM(IIF(S.VALOR < 0 AND (S.IE <> 8 AND S.IE <> 9), S.VALOR, 0)),
  -SUM(IIF(S.VALOR < 0 AND (S.IE = 8 OR S.IE = 9) AND S.DTLAN >= PER.INI, S.VALOR, 0)),
  -SUM(IIF(S.VALOR < 0 AND (S.IE = 8 OR S.IE = 9), S.VALOR, 0)),
  SUM(IIF(S.VALOR > 0 AND (S.IE = 8 OR S.IE = 9) AND S.DTLAN >= PER.INI, S.VALOR, 0)),
  SUM(IIF(S.VALOR > 0 AND (S.IE = 8 OR S.IE = 9), S.VALOR, 0))
FROM DESALD S
INNER JOIN DESDIS D ON D.FICHA = S.FICHA
CROSS JOIN %PERIODO% PER
WHERE D.EMPRESA IN (%ENTIDADES%) AND S.DTLAN < PER.SEG
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"},
    {EmpenhoMes,
     R"(SELECT %CHAVE%,
  SUM(IIF(E.VADEM > 0 AND E.DATAE >= PER.INI, E.VADEM, 0)),
  SUM(IIF(E.VADEM > 0, E.VADEM, 0)),
  -SUM(IIF(E.VADEM < 0 AND E.DATAE >= PER.INI, E.VADEM, 0)),
  -SUM(IIF(E.VADEM < 0, E.VADEM, 0))
FROM DESPES E
INNER JOIN DESDIS D ON D.FICHA = E.FICHA
CROSS JOIN %PERIODO% PER
WHERE D.EMPRESA IN (%ENTIDADES%) AND E.DATAE < PER.SEG
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"},
    // Liquidations of budget dotations only, in the month and to date alike.
    {LiqMes,
     R"(SELECT %CHAVE%,
  SUM(IIF(L.VADEM > 0 AND L.DATAE >= PER.INI, L.VADEM, 0)),
  SUM(IIF(L.VADEM > 0, L.VADEM, 0)),
  -SUM(IIF(L.VADEM < 0 AND L.DATAE >= PER.INI, L.VADEM, 0)),
  -SUM(IIF(L.VADEM < 0, L.VADEM, 0))
FROM VIEWLIQ L
INNER JOIN DESPES P ON P.PKEMP = L.PKEMP
INNER JOIN DESDIS D ON D.FICHA = P.FICHA
CROSS JOIN %PERIODO% PER
WHERE D.EMPRESA IN (%ENTIDADES%) AND D.EXTRA = 'N' AND L.DATAE < PER.SEG
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"},
    {PagoMes,
     R"(SELECT %CHAVE%,
  SUM(IIF(L.VADEM > 0 AND L.DTPAG >= PER.INI, L.VADEM, 0)),
  SUM(IIF(L.VADEM > 0, L.VADEM, 0)),
  -SUM(IIF(L.VADEM < 0 AND L.DTPAG >= PER.INI, L.VADEM, 0)),
  -SUM(IIF(L.VADEM < 0, L.VADEM, 0))
FROM DESSUB L
INNER JOIN DESPES P ON P.PKEMP = L.PKEMP
INNER JOIN DESDIS D ON D.FICHA = P.FICHA
CROSS JOIN %PERIODO% PER
WHERE D.EMPRESA IN (%ENTIDADES%) AND L.DTPAG < PER.SEG
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"},
};

// The two dates of the period, once per statement. They come from dates
// already parsed, never from typed text, so they are written in as literals
// and the SQL memo shows each statement as it ran.
constexpr const char *kPeriodo = "(SELECT DATE '%INI%' AS INI, DATE '%SEG%' AS SEG FROM RDB$DATABASE)";

constexpr const char *kDotacoes =
    R"(SELECT D.ORGAO, D.UNIDADE, E.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, D.CATEC,
  CASE WHEN FGT.FONTIPO = '1' THEN '1' ELSE '2' END AS GrupoFonte, D.FONRO AS EspecFonte, SUM(D.DOTAC) AS DOTAC
FROM DESDIS D
INNER JOIN TABCATEC T ON T.CATEC = D.CATEC
INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
INNER JOIN TABPROJATIV P ON P.PROJATIV = D.PROJATIV
LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = D.FONGRUPO
LEFT JOIN FONGRUPOTIPO FGT ON FGT.FONTIPO = FG.FONTIPO
WHERE (D.EXTRA = 'N') AND (D.EMPRESA IN (%ENTIDADES%))
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)";

// The entity list rebuilt from its whole numbers: only these reach the SQL.
QString entidades(const QString &lista) {
  QStringList numeros;
  for (const QString &parte : lista.split(QLatin1Char(','))) {
    bool ok = false;
    const qint64 n = parte.trimmed().toLongLong(&ok);
    if (ok) numeros << QString::number(n);
  }
  return numeros.isEmpty() ? QStringLiteral("NULL") : numeros.join(QLatin1Char(','));
}

QDate dataDoPeriodo(const QString &texto) {
  QString t = texto.trimmed();
  if (t.startsWith(QLatin1Char('\''))) t = t.mid(1);
  if (t.endsWith(QLatin1Char('\''))) t.chop(1);
  const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
  if (!d.isValid()) throw std::invalid_argument("período do balancete inválido: " + texto.toStdString());
  return d;
}

void defineCampos(ClientDataSet &cds) {
  auto &defs = cds.FieldDefs();
  defs.Clear();
  defs.Add(QStringLiteral("ORGAO"), FieldType::String, 2);
  defs.Add(QStringLiteral("UNIDADE"), FieldType::Integer);
  defs.Add(QStringLiteral("EMPRESA"), FieldType::Integer);
  defs.Add(QStringLiteral("FUNCAO"), FieldType::String, 2);
  defs.Add(QStringLiteral("SUBFUNCAO"), FieldType::String, 3);
  defs.Add(QStringLiteral("PROGRAMA"), FieldType::String, 4);
  defs.Add(QStringLiteral("PROJTIP"), FieldType::String, 1);
  defs.Add(QStringLiteral("PROJATIV"), FieldType::String, 3);
  defs.Add(QStringLiteral("ACAO"), FieldType::String, 4);
  defs.Add(QStringLiteral("CATEC"), FieldType::String, 12);
  defs.Add(QStringLiteral("REFERENCIA"), FieldType::String, 6);
  defs.Add(QStringLiteral("TIPO"), FieldType::String, 1);
  defs.Add(QStringLiteral("GrupoFonte"), FieldType::String, 1);
  defs.Add(QStringLiteral("EspecFonte"), FieldType::String, 10);
  for (const char *campo : ColunasDeValorBalancete()) defs.Add(QString::fromLatin1(campo), FieldType::Float);
}

}  // namespace

void TBalanceteDespesa::GeraQuadro(ClientDataSet &CDS, const QString &EMPRESA,
                                   const std::function<void(const QString &)> &registraSql) {
  auto aguarde = std::make_unique<Tfrmaguarde>();
  // The line break of the message: a label here breaks on a line feed only.
  aguarde->pST->setText(QStringLiteral("Aguarde...\n Processando o Balancete da Despesa"));
  aguarde->show();
  aguarde->repaint();

  // A later call keeps the fields of the first and only drops the rows.
  CDS.Close();
  CDS.setIndexFieldNames(QString());
  if (CDS.FieldDefs().Count() == 0) defineCampos(CDS);
  CDS.CreateDataSet();

  const QDate inicio = dataDoPeriodo(DataInicialBalancete);
  const QDate seguinte = dataDoPeriodo(DataFinalBalancete).addDays(1);
  // REFERENCIA: year and month of the period start ('01.03.2022' gives 202203).
  const QString referencia = DataInicialBalancete.mid(7, 4) + DataInicialBalancete.mid(4, 2);
  // The entity numbers are the only text spliced into these statements.
  const QString filtro = entidades(EMPRESA);
  Instrucoes_ = 0;
  const auto prepara = [&](QString sql) {
    sql.replace(QLatin1String("%CHAVE%"), QLatin1String(kChaveMovimento));
    sql.replace(QLatin1String("%PERIODO%"), QLatin1String(kPeriodo));
    sql.replace(QLatin1String("%ENTIDADES%"), filtro);
    sql.replace(QLatin1String("%INI%"), inicio.toString(Qt::ISODate));
    sql.replace(QLatin1String("%SEG%"), seguinte.toString(Qt::ISODate));
    ++Instrucoes_;
    if (registraSql) registraSql(sql);
    return sql;
  };

  // One snapshot for every statement: the dotations and their movements are
  // read as of the same moment.
  vorda::db::Transaction transacao(dm->Conexao, vorda::db::Transaction::Mode::ReadOnly,
                                   vorda::db::Transaction::Isolation::Snapshot);

  // The dotation rows are read whole first: the gauge needs their count.
  struct Dotacao {
    QList<QVariant> colunas;  // the twelve columns of the statement
    QString chave;
  };
  std::vector<Dotacao> dotacoes;
  {
    vorda::db::Statement s(dm->Conexao, transacao, prepara(QString::fromLatin1(kDotacoes)));
    s.execute();
    while (s.next()) {
      Dotacao d;
      for (int i = 0; i < 12; ++i) d.colunas << s.get(i);
      d.chave = chave(s, kPosicoesDotacao);
      dotacoes.push_back(std::move(d));
    }
  }

  QHash<QString, Movimentos> movimentos;
  if (!dotacoes.empty()) {
    for (const FonteMovimentos &fonte : kFontes) {
      vorda::db::Statement s(dm->Conexao, transacao, prepara(QString::fromLatin1(fonte.sql)));
      s.execute();
      const int quantos = s.columnCount() - kColunasChave;
      while (s.next()) {
        Movimentos &m = movimentos[chave(s, kPosicoesMovimento)];
        for (int i = 0; i < quantos; ++i) m[fonte.primeiro + i] = s.getDouble(kColunasChave + i);
      }
    }
  }
  transacao.commit();

  aguarde->DefineMaximo(int(dotacoes.size()));
  const Movimentos nenhum{};
  int feitas = 0;
  for (const Dotacao &d : dotacoes) {
    const auto it = movimentos.constFind(d.chave);
    const Movimentos &m = it == movimentos.constEnd() ? nenhum : *it;
    const double dotac = d.colunas[11].toDouble();
    const double saldoDotacao = Arredonda(2, dotac + m[Suplementado] + m[Acrescimo] - m[AnulacaoDotac] - m[Subtraido]);
    const double aPagar = Arredonda(2, (m[Empenho] - m[AnulacaoEmp]) - (m[Pago] - m[EstornoPag]));
    const QString projativ = d.colunas[6].toString();

    QList<QVariant> linha;
    linha.reserve(37);
    linha << d.colunas[0] << d.colunas[1] << d.colunas[2] << d.colunas[3] << d.colunas[4] << d.colunas[5]
          << projativ.left(1) << projativ.mid(1, 3) << d.colunas[7] << d.colunas[8] << referencia << QStringLiteral("C")
          << d.colunas[9] << d.colunas[10] << dotac;
    for (int i = SuplementadoMes; i <= Acrescimo; ++i) linha << m[i];
    linha << saldoDotacao;
    for (int i = EmpenhoMes; i <= AnulacaoEmp; ++i) linha << m[i];
    linha << aPagar;
    for (int i = LiqMes; i <= EstornoPag; ++i) linha << m[i];
    CDS.AppendRecord(linha);
    aguarde->PROGRESS->setProgress(++feitas);
  }

  CDS.setIndexFieldNames(QStringLiteral(
      "ORGAO;UNIDADE;EMPRESA;FUNCAO;SUBFUNCAO;PROGRAMA;PROJATIV;ACAO;CATEC;PROJTIP;GrupoFonte;EspecFonte"));
  CDS.First();
}

const std::array<const char *, 23> &ColunasDeValorBalancete() {
  // clang-format off
  static const std::array<const char *, 23> colunas{
      "VLRORCAMENTO",
      "VLRSUPLEMENTADO_MES", "VLRSUPLEMENTADO",
      "VLRANULACAODOTAC_MES", "VLRANULACAODOTAC",
      "VLRSUBTRAIDO_MES", "VLRSUBTRAIDO",
      "VLRACRESCIMO_MES", "VLRACRESCIMO",
      "VLRSALDODOTAC",
      "VLREMPENHO_MES", "VLREMPENHO",
      "VLRANULACAOEMP_MES", "VLRANULACAOEMP",
      "VLREMPPAGAR",
      "VLRLIQ_MES", "VLRLIQ",
      "VLRESTORNOLIQ_MES", "VLRESTORNOLIQ",
      "VLRPAGO_MES", "VLRPAGO",
      "VLRESTORNOPAG_MES", "VLRESTORNOPAG"};
  // clang-format on
  return colunas;
}
