// The expenditure balance table against the dotation-by-dotation method it
// replaces: twenty single-sum statements per dotation row, each restricted to
// the row's classification. Both are built on one fixture and must agree
// field by field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMap>

#include "core/aguarde.h"
#include "core/funcoes.h"
#include "generation/UBalanceteDespesa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/generation/Geracao.h"
#include "tests/support/Printers.h"

using namespace vorda::test;
using vorda::data::ClientDataSet;

namespace {

// About 300 dotations over three entities with NULL classification columns
// and funding-source kinds, movements of every kind on the period's first
// and last days and on the day after it, an extra-budget dotation sharing a
// budget dotation's classification and two dotations that differ only in
// the kind of their funding-source group.
QStringList fixture() {
  // The rows run in list order, and dotation 1001 is copied from dotation 1 by a SELECT, so the
  // generating block must come first. For I = 0 and K = 0 the block gives MOD(0,5) = 0, so the
  // date is 2022-01-15; the value is -1 * (0 + 0 + 0.5) = -0.5, and IE is NULL because MOD(0,23)
  // equals K.
  return {
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO', 3)"),
      QStringLiteral("INSERT INTO TABCATEC (CATEC) VALUES ('3.3.90.39.00')"),
      QStringLiteral("INSERT INTO TABCATEC (CATEC) VALUES ('4.4.90.51.00')"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV) VALUES ('2001')"),
      QStringLiteral("INSERT INTO TABPROJATIV (PROJATIV) VALUES ('1002')"),
      QStringLiteral("INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES (1)"),
      QStringLiteral("INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES (2)"),
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('1', 1)"),
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('2', 2)"),
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('3', NULL)"),
      QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('4', 1)"),
      QStringLiteral(
          "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE D DATE; BEGIN "
          "WHILE (I < 300) DO BEGIN "
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
          "ACAO, CATEC, FONGRUPO, FONRO, DOTAC) VALUES (:I + 1, MOD(:I, 3) + 1, '01', LPAD(MOD(:I, 4), 2, '0'), "
          "LPAD(MOD(TRUNC(:I / 7), 3), 2, '0'), 'N', IIF(MOD(:I, 11) = 3, NULL, LPAD(MOD(:I, 2) + 4, 2, '0')), '122', "
          "IIF(MOD(:I, 13) = 4, NULL, '0002'), IIF(MOD(:I, 2) = 0, '2001', '1002'), "
          "IIF(MOD(:I, 17) = 6, NULL, LPAD(MOD(:I, 3), 4, '0')), IIF(MOD(:I, 5) < 3, '3.3.90.39.00', '4.4.90.51.00'), "
          "IIF(MOD(:I, 19) = 0, NULL, CAST(MOD(:I, 4) + 1 AS VARCHAR(3))), IIF(MOD(:I, 7) = 2, NULL, '15' || "
          "LPAD(MOD(:I, 2), 8, '0')), "
          "100 * :I + 0.25); "
          "K = 0; "
          "WHILE (K < 4) DO BEGIN "
          "  D = DECODE(MOD(:I + :K, 5), 0, DATE '2022-01-15', 1, DATE '2022-03-01', 2, DATE '2022-03-31', "
          "             3, DATE '2022-04-01', DATE '2022-02-28'); "
          "  INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (:I + 1, "
          "    IIF(MOD(:I + :K, 3) = 0, -1, 1) * (10 * :K + MOD(:I, 7) + 0.5), :D, "
          "    IIF(MOD(:I, 23) = :K, NULL, MOD(:I + :K, 10))); "
          "  INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (4 * :I + :K, :I + 1, :D, "
          "    IIF(MOD(:I + :K, 4) = 1, -1, 1) * (100 + :K + MOD(:I, 9) * 0.01)); "
          "  INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (4 * :I + :K, 1, :D, 50 + :K); "
          "  INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (4 * :I + :K, 2, "
          "    DATEADD(MOD(:I, 3) DAY TO :D), IIF(MOD(:I, 2) = 0, -5.5, 7.25)); "
          "  INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (4 * :I + :K, 1, :D, 40 + :K); "
          "  INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (4 * :I + :K, 2, "
          "    DATEADD(MOD(:I + 1, 3) DAY TO :D), IIF(MOD(:I, 3) = 0, -3.25, 2)); "
          "  K = K + 1; END "
          "I = I + 1; END END"),
      // The extra-budget twin of dotation 1, with movements of its own.
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
          "PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, DOTAC) SELECT 1001, EMPRESA, PODER, ORGAO, UNIDADE, 'S', "
          "FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, 999 FROM DESDIS WHERE FICHA = 1"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (1001, 77, '2022-03-10', 1)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (5001, 1001, '2022-03-10', 66)"),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (5001, 1, '2022-03-10', 55)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (5001, 1, '2022-03-10', 44)"),
      // Twins that differ only in the kind of their funding-source group;
      // the movements are on one of them.
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
          "PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, DOTAC) VALUES (1002, 2, '01', '07', '01', 'N', '04', '122', "
          "'0002', '2001', '9999', '3.3.90.39.00', '1', '1500000000', 12.5)"),
      QStringLiteral(
          "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
          "PROJATIV, ACAO, CATEC, FONGRUPO, FONRO, DOTAC) VALUES (1003, 2, '01', '07', '01', 'N', '04', '122', "
          "'0002', '2001', '9999', '3.3.90.39.00', '2', '1500000000', 7.5)"),
      QStringLiteral("INSERT INTO DESALD (FICHA, VALOR, DTLAN, IE) VALUES (1002, 33, '2022-03-31', 1)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (5002, 1002, '2022-03-02', 22)"),
  };
}

// --- the dotation-by-dotation method ----------------------------------------

// The classification of a dotation row, matched NULL to NULL.
const char *kFiltro =
    " AND D.EMPRESA IS NOT DISTINCT FROM ? AND D.FUNCAO IS NOT DISTINCT FROM ? AND D.SUBFUNCAO IS NOT DISTINCT FROM ?"
    " AND D.PROGRAMA IS NOT DISTINCT FROM ? AND D.PROJATIV IS NOT DISTINCT FROM ? AND D.ACAO IS NOT DISTINCT FROM ?"
    " AND D.CATEC IS NOT DISTINCT FROM ? AND D.FONRO IS NOT DISTINCT FROM ? AND D.ORGAO IS NOT DISTINCT FROM ?"
    " AND D.UNIDADE IS NOT DISTINCT FROM ?";

// One single-sum statement template. soma is the selected expression, origem joins the movement
// table to DESDIS as D so that kFiltro's D columns resolve, data names the date column, and
// condicao is extra WHERE text. A movement whose IE is NULL fails both IE tests in SQL, so it
// enters none of the first eight sums.
struct Soma {
  const char *soma;
  const char *origem;
  const char *data;
  // When true, the sum covers the half-open month [start, day after end) and takes two date
  // parameters. When false, it covers everything before the day after the end and takes one. The
  // binding loop in porDotacao depends on this count.
  bool mes;
  const char *condicao;
};

// The twenty sums in the order of the table's movement fields.
const Soma kSomas[] = {
    {"COALESCE(SUM(S.VALOR), 0)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", true,
     "(S.VALOR > 0 ) AND (S.IE <> 8 AND S.IE <> 9)"},
    {"COALESCE(SUM(S.VALOR), 0)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", false,
     "(S.VALOR > 0 ) AND (S.IE <> 8 AND S.IE <> 9)"},
    {"(COALESCE(SUM(S.VALOR), 0) * -1)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", true,
     "(S.VALOR < 0 ) AND (S.IE <> 8 AND S.IE <> 9)"},
    {"(COALESCE(SUM(S.VALOR), 0) * -1)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", false,
     "(S.VALOR < 0 ) AND (S.IE <> 8 AND S.IE <> 9)"},
    {"(COALESCE(SUM(S.VALOR), 0) * -1)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", true,
     "(S.VALOR < 0 ) AND (S.IE = 8 OR S.IE = 9)"},
    {"(COALESCE(SUM(S.VALOR), 0) * -1)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", false,
     "(S.VALOR < 0 ) AND (S.IE = 8 OR S.IE = 9)"},
    {"COALESCE(SUM(S.VALOR), 0)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", true,
     "(S.VALOR > 0 ) AND (S.IE = 8 OR S.IE = 9)"},
    {"COALESCE(SUM(S.VALOR), 0)", "DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA", "S.DTLAN", false,
     "(S.VALOR > 0 ) AND (S.IE = 8 OR S.IE = 9)"},
    {"COALESCE(SUM(E.VADEM),0)", "DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA", "E.DATAE", true, "(E.VADEM > 0)"},
    {"COALESCE(SUM(E.VADEM), 0)", "DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA", "E.DATAE", false,
     "(E.VADEM > 0)"},
    {"(COALESCE(SUM(E.VADEM),0) * -1)", "DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA", "E.DATAE", true,
     "(E.VADEM < 0)"},
    {"(COALESCE(SUM(E.VADEM), 0) * -1)", "DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA", "E.DATAE", false,
     "(E.VADEM < 0)"},
    {"COALESCE(SUM(L.VADEM), 0)",
     "VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DATAE", true,
     "D.EXTRA = 'N' AND L.VADEM > 0"},
    {"COALESCE(SUM(L.VADEM), 0)",
     "VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DATAE", false,
     "D.EXTRA = 'N' AND (L.VADEM > 0)"},
    {"(COALESCE(SUM(L.VADEM), 0) * -1)",
     "VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DATAE", true,
     "D.EXTRA = 'N' AND (L.VADEM < 0)"},
    {"(COALESCE(SUM(L.VADEM), 0) * -1)",
     "VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DATAE", false,
     "D.EXTRA = 'N' AND (L.VADEM < 0)"},
    {"COALESCE(SUM(L.VADEM), 0)",
     "DESSUB L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DTPAG", true,
     "(L.VADEM > 0)"},
    {"COALESCE(SUM(L.VADEM), 0)",
     "DESSUB L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DTPAG", false,
     "(L.VADEM > 0)"},
    {"(COALESCE(SUM(L.VADEM), 0) * -1)",
     "DESSUB L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DTPAG", true,
     "(L.VADEM < 0)"},
    {"(COALESCE(SUM(L.VADEM), 0) * -1)",
     "DESSUB L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP INNER JOIN DESDIS D ON D.FICHA = P.FICHA", "L.DTPAG", false,
     "(L.VADEM < 0)"},
};

// Fills `cds` (fields already defined) the old way for entities 1 to 3 and
// the month of March 2022; returns the statements issued.
int porDotacao(ClientDataSet &cds) {
  // seguinte is the day after the period, so a movement on 2022-03-31 falls inside it and one on
  // the fixture's 2022-04-01 falls outside.
  const QDate inicio(2022, 3, 1), seguinte(2022, 4, 1);
  // One read-only transaction is shared by the twenty prepared sums and the dotation query.
  vorda::db::Transaction t(dm->Conexao, vorda::db::Transaction::Mode::ReadOnly);
  // The twenty sums are prepared once and re-executed with new parameters for each grouped row.
  std::vector<std::unique_ptr<vorda::db::Statement>> somas;
  for (const Soma &s : kSomas) {
    const QString periodo = s.mes ? QStringLiteral("(%1 >= ? AND %1 < ?)").arg(QString::fromLatin1(s.data))
                                  : QStringLiteral("(%1 < ?)").arg(QString::fromLatin1(s.data));
    // kFiltro is appended after the condition, so the ten classification parameters always follow
    // the one or two date parameters.
    somas.push_back(
        std::make_unique<vorda::db::Statement>(dm->Conexao, t,
                                               QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4")
                                                       .arg(QString::fromLatin1(s.soma), QString::fromLatin1(s.origem),
                                                            periodo, QString::fromLatin1(s.condicao)) +
                                                   QString::fromLatin1(kFiltro)));
  }
  // Starts at 1 for the dotation query; each sum execution adds one, so the result is 1 + 20 ×
  // rows.
  int instrucoes = 1;
  // Groups only non-extra dotations by eleven columns. GrupoFonte folds FONTIPO 1 to '1' and
  // anything else to '2', including a group whose kind is NULL or a missing group. Inner joins
  // drop dotations whose CATEC, EMPRESA or PROJATIV has no row in its table. Twins 1002 and 1003
  // differ only in GrupoFonte, so they form two rows.
  vorda::db::Statement dotacoes(
      dm->Conexao, t,
      QStringLiteral(
          "SELECT D.ORGAO, D.UNIDADE, E.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, "
          "D.CATEC, CASE WHEN FGT.FONTIPO = '1' THEN '1' ELSE '2' END AS GrupoFonte, D.FONRO AS EspecFonte, "
          "SUM(D.DOTAC) AS DOTAC FROM DESDIS D INNER JOIN TABCATEC T ON T.CATEC = D.CATEC "
          "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA INNER JOIN TABPROJATIV P ON P.PROJATIV = D.PROJATIV "
          "LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = D.FONGRUPO LEFT JOIN FONGRUPOTIPO FGT ON FGT.FONTIPO = "
          "FG.FONTIPO LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = D.FONCODIGO "
          "WHERE (D.EXTRA = 'N') AND (D.EMPRESA IN (1,2,3)) GROUP BY 1,2,3,4,5,6,7,8,9,10,11"));
  dotacoes.execute();
  while (dotacoes.next()) {
    // Ordered as kFiltro binds them: EMPRESA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC,
    // FONRO, ORGAO, UNIDADE. GrupoFonte (column 9) is not among them, so both twins get the same
    // sums. kFiltro has no EXTRA test, so the DESALD, DESPES and DESSUB sums for dotation 1 also
    // take in extra dotation 1001, which shares its classification.
    const QList<QVariant> filtro{dotacoes.get(2), dotacoes.get(3), dotacoes.get(4),  dotacoes.get(5), dotacoes.get(6),
                                 dotacoes.get(7), dotacoes.get(8), dotacoes.get(10), dotacoes.get(0), dotacoes.get(1)};
    double v[20];
    for (int i = 0; i < 20; ++i) {
      vorda::db::Statement &s = *somas[size_t(i)];
      // For a month sum, parameters 0 and 1 are the dates and 2 to 11 the filter; for a cumulative
      // sum, parameter 0 is the date and 1 to 10 the filter.
      int p = 0;
      s.set(p++, kSomas[i].mes ? QVariant(inicio) : QVariant(seguinte));
      if (kSomas[i].mes) s.set(p++, seguinte);
      for (const QVariant &f : filtro) s.set(p++, f);
      s.execute();
      // A COALESCE'd aggregate without GROUP BY yields one row; the 0 fallback covers a missing
      // row.
      v[i] = s.next() ? s.getDouble(0) : 0;
      // The cursor is closed so the same statement can be executed again for the next row.
      s.closeCursor();
      ++instrucoes;
    }
    const double dotac = dotacoes.getDouble(11);
    const QString projativ = dotacoes.getString(6);
    // Fifteen leading fields. PROJATIV is split into its first character and the next three
    // ('2001' gives '2' and '001'), followed by the literal '202203' and 'C'.
    QList<QVariant> linha{
        dotacoes.get(0),          dotacoes.get(1),     dotacoes.get(2),    dotacoes.get(3),  dotacoes.get(4),
        dotacoes.get(5),          projativ.left(1),    projativ.mid(1, 3), dotacoes.get(7),  dotacoes.get(8),
        QStringLiteral("202203"), QStringLiteral("C"), dotacoes.get(9),    dotacoes.get(10), dotac};
    for (int i = 0; i < 8; ++i) linha << v[i];
    // Derived from cumulative items only: dotation + v1 + v7 - v3 - v5, rounded to 2 places. For
    // twin 1002 that is 12.5 + 33 = 45.5.
    linha << Arredonda(2, dotac + v[1] + v[7] - v[3] - v[5]);
    for (int i = 8; i < 12; ++i) linha << v[i];
    // (cumulative DESPES positives - negatives) minus (cumulative DESSUB positives - negatives).
    linha << Arredonda(2, (v[9] - v[11]) - (v[17] - v[19]));
    for (int i = 12; i < 20; ++i) linha << v[i];
    // The list gives 15 + 8 + 1 + 4 + 1 + 8 = 37 values, which must match the order of cds's field
    // definitions.
    cds.AppendRecord(linha);
  }
  return instrucoes;
}

// The rows of a table by their classification, every field as text.
QMap<QString, QStringList> porChave(ClientDataSet &cds) {
  // Keys each row by fields 0 to 13, skipping the constant 10 and 11, so twins are told apart by
  // GrupoFonte. The comparison also does not depend on row order, since QMap sorts by key.
  QMap<QString, QStringList> linhas;
  for (cds.First(); !cds.Eof(); cds.Next()) {
    QStringList campos, chave;
    for (int i = 0; i < cds.FieldCount(); ++i) {
      const auto *f = cds.Fields(i);
      // NULL becomes a marker so that it compares as text distinct from any value.
      campos << (f->IsNull() ? QStringLiteral("<null>") : f->AsString());
      if (i < 14 && i != 10 && i != 11) chave << campos.last();
    }
    // insert replaces the value of an existing key, so a repeated classification keeps only its
    // last row.
    linhas.insert(chave.join(QLatin1Char('|')), campos);
  }
  return linhas;
}

// Checks the five-statement build against porDotacao, then the twin rows and the index order.
TEST(BalanceteDespesa, IgualAoMetodoPorDotacaoEmPoucasInstrucoes) {
  Geracao g(fixture());
  ClientDataSet conjunto;
  // Dates are given as quoted dd.mm.yyyy text. The check at 268 expects them written as DATE
  // literals, with the end turned into the day after it.
  DataInicialBalancete = QStringLiteral("'01.03.2022'");
  DataFinalBalancete = QStringLiteral("'31.03.2022'");
  QStringList registradas;
  QStringList aguarde;  // the wait windows shown while the statement is handed over
  // Collects the label text of every visible wait window among the top-level widgets.
  const auto janelasDeEspera = [] {
    QStringList textos;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *j = qobject_cast<Tfrmaguarde *>(w); j && j->isVisible()) textos << j->pST->text();
    return textos;
  };
  // The callback snapshots the wait windows at each statement, proving the window is up while
  // statements are handed over.
  TBalanceteDespesa::GeraQuadro(conjunto, QStringLiteral("1,2, 3"), [&](const QString &sql) {
    registradas << sql;
    aguarde = janelasDeEspera();
  });
  // aguarde holds only the last callback's snapshot, so this checks that exactly one window was
  // showing at the final statement.
  EXPECT_EQ(aguarde, QStringList{QStringLiteral("Aguarde...\n Processando o Balancete da Despesa")});
  EXPECT_TRUE(janelasDeEspera().isEmpty()) << "the wait window is gone once the table is built";
  // Against 1 + 20 × rows for porDotacao.
  EXPECT_EQ(TBalanceteDespesa::Instrucoes(), 5);
  // Every statement reaches the SQL memo as it ran: the entity list and the
  // period's dates written in, no parameter left.
  ASSERT_EQ(registradas.size(), 5);
  // Each of the five statements must have the entity list written in and no parameter left.
  for (const QString &sql : registradas) {
    EXPECT_TRUE(sql.contains(QStringLiteral("D.EMPRESA IN (1,2,3)"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QLatin1Char('?'))) << sql.toStdString();
  }
  // Only the second statement is checked for the period bounds.
  EXPECT_TRUE(registradas[1].contains(QStringLiteral("DATE '2022-03-01' AS INI, DATE '2022-04-01' AS SEG")))
      << registradas[1].toStdString();

  // Copies conjunto's field definitions, so this must follow GeraQuadro; porDotacao appends values
  // in that field order.
  ClientDataSet antigo;
  antigo.FieldDefs().assign(conjunto.FieldDefs().items());
  antigo.CreateDataSet();
  const int instrucoesAntigas = porDotacao(antigo);

  ASSERT_GT(antigo.RecordCount(), 120) << "dotations sharing a classification are summed";
  EXPECT_EQ(conjunto.RecordCount(), antigo.RecordCount());
  // With more than 120 rows, 1 + 20 × rows exceeds 2400.
  EXPECT_GT(instrucoesAntigas, 20 * 120);
  const QMap<QString, QStringList> esperado = porChave(antigo), obtido = porChave(conjunto);
  // With equal keys, obtido[it.key()] below never inserts an empty row. value(i) yields an empty
  // string rather than failing if a row is short.
  ASSERT_EQ(obtido.keys(), esperado.keys());
  for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
    for (int i = 0; i < it.value().size(); ++i)
      EXPECT_EQ(obtido[it.key()].value(i), it.value()[i])
          << "field " << conjunto.Fields(i)->FieldName().toStdString() << " of " << it.key().toStdString();

  // The twins carry the same movements, in the order of their group kind.
  QStringList gemeos;
  // Only twins 1002 and 1003 have ACAO 9999. "1 12.5 33 22" is GrupoFonte 1, DOTAC 12.5, 33 from
  // DESALD on 2022-03-31 with IE 1 and 22 from DESPES on 2022-03-02. Twin 1003 shows the same
  // movements because the sums ignore the group.
  for (conjunto.First(); !conjunto.Eof(); conjunto.Next())
    if (conjunto.FieldByName(QStringLiteral("ACAO"))->AsString() == QLatin1String("9999"))
      gemeos << conjunto.FieldByName(QStringLiteral("GrupoFonte"))->AsString() + QLatin1Char(' ') +
                    QString::number(conjunto.FieldByName(QStringLiteral("VLRORCAMENTO"))->AsFloat()) +
                    QLatin1Char(' ') +
                    QString::number(conjunto.FieldByName(QStringLiteral("VLRSUPLEMENTADO_MES"))->AsFloat()) +
                    QLatin1Char(' ') + QString::number(conjunto.FieldByName(QStringLiteral("VLREMPENHO"))->AsFloat());
  EXPECT_EQ(gemeos, QStringList({QStringLiteral("1 12.5 33 22"), QStringLiteral("2 7.5 33 22")}));

  // Indexed: the rows come sorted by the index fields.
  QStringList ordem;
  // The sort key is ORGAO, UNIDADE right-aligned to width 3, then EMPRESA.
  for (conjunto.First(); !conjunto.Eof(); conjunto.Next())
    ordem << conjunto.FieldByName(QStringLiteral("ORGAO"))->AsString() +
                 QStringLiteral("%1").arg(conjunto.FieldByName(QStringLiteral("UNIDADE"))->AsInteger(), 3) +
                 QString::number(conjunto.FieldByName(QStringLiteral("EMPRESA"))->AsInteger());
  QStringList ordenada = ordem;
  // stable_sort leaves equal keys, such as the twins', in place, so equality tests only the order
  // by these fields.
  std::stable_sort(ordenada.begin(), ordenada.end());
  EXPECT_EQ(ordem, ordenada);
}

// Entity 9 has no dotations in the fixture.
TEST(BalanceteDespesa, SemDotacoesCriaATabelaVazia) {
  Geracao g(fixture());
  ClientDataSet quadro;
  DataInicialBalancete = QStringLiteral("'01.03.2022'");
  DataFinalBalancete = QStringLiteral("'31.03.2022'");
  TBalanceteDespesa::GeraQuadro(quadro, QStringLiteral("9"));
  EXPECT_TRUE(quadro.Active());
  EXPECT_EQ(quadro.RecordCount(), 0);
  // 37 fields, the same count porDotacao builds per row.
  EXPECT_EQ(quadro.FieldCount(), 37);
  // Only the dotation statement runs.
  EXPECT_EQ(TBalanceteDespesa::Instrucoes(), 1) << "no movement is read for no dotation";
  // Text that is not an entity number never reaches the statement.
  TBalanceteDespesa::GeraQuadro(quadro, QStringLiteral("1) OR (1=1"));
  // Zero rows, with the fixture's dotations in entities 1 to 3, shows the text did not widen the
  // entity filter.
  EXPECT_EQ(quadro.RecordCount(), 0);
}

}  // namespace
