// The payroll files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/text/LayoutFolha.h"
#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// One row of a payroll table of March: every column 20 characters of text
// (those of `largas` their own size) but the municipality and the month.
QString folha(const Texto &t, int codigo, const std::map<std::string, int> &largas = {}) {
  // The layout for `codigo` supplies both the table name and the ordered column list, so the
  // INSERT always matches the layout's columns one to one.
  const vorda::text::LayoutFolha &layout = *vorda::text::LayoutFolhaPorCodigo(codigo);
  QStringList colunas, valores;
  for (const auto &c : layout.campos) {
    const std::string coluna = c.coluna;
    colunas << QString::fromStdString(coluna);
    // CDKORVI is fixed to '123' and DTREFEDOCU to '202203'; these appear as the literal "123" and
    // 202203 in every expected row below.
    if (coluna == "CDKORVI") valores << QStringLiteral("'123'");
    else if (coluna == "DTREFEDOCU") valores << QStringLiteral("'202203'");
    else valores << t(largas.contains(coluna) ? largas.at(coluna) : 20);
  }
  // For 952, for example, NOMEPENSIO gets t(60), ENDEREPENS gets t(300) and every other column
  // gets t(20).
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(QLatin1String(layout.tabela), colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// One row for each payroll file from 951 to 959; only the columns named in each map get a width
// other than 20.
QStringList fixture(const Texto &t) {
  return ComPrefeitura({
      folha(t, 951, {{"NOMEAGENTE", 60}, {"NOMEMAE", 60}, {"NOMEPAI", 60}, {"ENDEREAGEN", 60}}),
      folha(t, 952, {{"NOMEPENSIO", 60}, {"ENDEREPENS", 300}}),
      folha(t, 953),
      folha(t, 954, {{"DEITEMREMU", 200}}),
      folha(t, 955, {{"DEITEMREMU", 200}}),
      folha(t, 956),
      folha(t, 957),
      folha(t, 958),
      folha(t, 959),
  });
}

// Fields 1 to 9 of the agent files.
#define AGENTE(codigo) "{3},\"123\",{r20},{2},{2},{11},{1},{1},{q20}"

// Files 951, 952, 953, 956 and 957 start with the AGENTE fields. 954 and 955 share one expected
// row, and 958 and 959 are written out in full.
TEST(CPFLarguras, CadaCampoNaSuaLargura) {
  ConfereLarguras(
      fixture,
      {
          {951,
           {AGENTE(951) ",{1},{r20},{1},{10},{r20},{r20},{r20},{q20},{1},{1},{1},{6},{2},{r20},{r20},{11},{13},"
                        "{10},{15},{1},{1},{1},{40},{40},{40},{q60},{11},{r20},{r20},202203"}},
          {952, {AGENTE(952) ",{10},{1},{1},{r20},{r20},{11},{40},{255},{11},202203"}},
          {953, {AGENTE(953) ",{10},{10},{1},{1},{r20},{r20},{1},{10},{r20},{r20},202203"}},
          {954, {"{3},\"123\",{r20},{1},{150},{1},{10},{r20},{r20},{10},{r20},{r20},{1},202203"}},
          {955, {"{3},\"123\",{r20},{1},{150},{1},{10},{r20},{r20},{10},{r20},{r20},{1},202203"}},
          {956, {AGENTE(956) ",{r20},{10},{1},{r20},{r20},202203"}},
          {957, {AGENTE(957) ",{r20},{10},{1},{r20},{r20},202203"}},
          {958, {"{3},\"123\",{r20},{2},{2},{r20},{2},{r20},202203,{r20},{r20},{r20},{r20},{r20},{r20},{r20},{r20}"}},
          {959, {"{3},\"123\",{r20},{2},{2},{r20},{2},{r20},{11},{1},{1},{10},{r20},{r20},{1},202203,{r20}"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

#undef AGENTE

}  // namespace
