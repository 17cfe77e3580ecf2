/*
 * Describes the fixed field lists of nine payroll record files, each identified by a numeric code,
 * a short name and a file prefix, and parses one comma-separated line of such a file. A layout's
 * fields are in line order, so an item's position in a parsed line is its field's index.
 * `DivideLinhaFolha` splits a line into items, taking quoted items with doubled quotes, and
 * `ValorImportado` turns an item into the value kept for its field. Layouts are found by code and
 * fields by column name, both by linear search.
 */
#include "platform/text/LayoutFolha.h"

#include <array>

namespace vorda::text {

namespace {

using F = FormaFolha;

// Only plain text fields carry a width; the other helpers leave the width and the read-as-is flag
// at their defaults.
constexpr CampoFolha texto(const char *coluna, int largura) { return {coluna, F::Texto, largura}; }
constexpr CampoFolha armazenado(const char *coluna) { return {coluna, F::Armazenado}; }
constexpr CampoFolha entreAspas(const char *coluna) { return {coluna, F::EntreAspas}; }

// Fields 1 to 9 of the agent files DS, RA, CR and SR (and of AP).
#define VORDA_AGENTE_1_A_9                                                                                          \
  texto("TPDOCUMENT", 3), texto("CDKORVI", 3), armazenado("DTVERORCA"), texto("CDORGAO", 2), texto("CDUNIDADE", 2), \
      texto("CDCPFAGENT", 11), texto("FRMINGRESS", 1), texto("TIPOVINCUL", 1), entreAspas("NUEXPENOME")

// The order here is the order of the items in a line, so `indice` of a column is its item's
// position.
constexpr CampoFolha kAP[] = {
    VORDA_AGENTE_1_A_9,
    texto("TPEXPENOME", 1),
    armazenado("DTEXPENOME"),
    texto("TIPOAMPARO", 1),
    texto("NUMEAMPARO", 10),
    armazenado("DATAAMPARO"),
    armazenado("DTPBAMPARO"),
    armazenado("DTPOSSE"),
    entreAspas("MATRMUNICI"),
    texto("SITUAFUNCI", 1),
    texto("REGIMEJURI", 1),
    texto("REGIMEPREV", 1),
    texto("CODCBO", 6),
    texto("CDCARGAGEN", 2),
    armazenado("CARHORSEMA"),
    armazenado("TPPISPASEP"),
    texto("CDPISPASEP", 11),
    texto("NUIDENTAGE", 13),
    texto("SGORGEXAGE", 10),
    texto("TITELEIAGE", 15),
    texto("STCIVILAGE", 1),
    texto("GRINSTRAGE", 1),
    texto("SEXOAGENTE", 1),
    texto("NOMEAGENTE", 40),
    texto("NOMEMAE", 40),
    texto("NOMEPAI", 40),
    // The address is stored as delivered, commas included.
    {"ENDEREAGEN", F::EntreAspas, 0, true},
    texto("FONEAGENTE", 11),
    armazenado("DTNASCAGEN"),
    armazenado("NUDEPENDEN"),
    armazenado("DTREFEDOCU"),
};

constexpr CampoFolha kDS[] = {
    VORDA_AGENTE_1_A_9,       texto("NUEXPEDESL", 10),  texto("TPDESLIGA", 1),    texto("TPEXPEDESL", 1),
    armazenado("DTEXPEDESL"), armazenado("DTPBEXDESL"), texto("CDCPFPENSI", 11),  texto("NOMEPENSIO", 40),
    texto("ENDEREPENS", 255), texto("FONEPENSIO", 11),  armazenado("DTREFEDOCU"),
};

constexpr CampoFolha kRA[] = {
    VORDA_AGENTE_1_A_9,      texto("NUEXPEDESL", 10),  texto("NUEXPEREIN", 10),  texto("TPREINGRES", 1),
    texto("TPEXPEREIN", 1),  armazenado("DTEXPEREIN"), armazenado("DTPBEXREIN"), texto("TIPOAMPARO", 1),
    texto("NUMEAMPARO", 10), armazenado("DATAAMPARO"), armazenado("DTPBAMPARO"), armazenado("DTREFEDOCU"),
};

// IR and ER share their fields.
constexpr CampoFolha kItens[] = {
    texto("TPDOCUMENT", 3),   texto("CDKORVI", 3),      armazenado("CDITEMREMU"), texto("TPITEMREMU", 1),
    texto("DEITEMREMU", 150), texto("TIPOAMPARO", 1),   texto("NUMEAMPARO", 10),  armazenado("DATAAMPARO"),
    armazenado("DTPBAMPARO"), texto("NUDECRETO", 10),   armazenado("DTDECRETO"),  armazenado("DTPBDECRET"),
    texto("CLASSIITEM", 1),   armazenado("DTREFEDOCU"),
};

constexpr CampoFolha kCR[] = {
    VORDA_AGENTE_1_A_9,       armazenado("CDITEMREMU"), texto("NUEXPECONS", 10),  texto("TPEXPECONS", 1),
    armazenado("DTEXPECONS"), armazenado("DTPBEXCONS"), armazenado("DTREFEDOCU"),
};

constexpr CampoFolha kSR[] = {
    VORDA_AGENTE_1_A_9,       armazenado("CDITEMREMU"), texto("NUEXPESUSP", 10),  texto("TPEXPESUSP", 1),
    armazenado("DTEXPESUSP"), armazenado("DTPBEXSUSP"), armazenado("DTREFEDOCU"),
};

#undef VORDA_AGENTE_1_A_9

constexpr CampoFolha kFP[] = {
    texto("TPDOCUMENT", 3),       texto("CDKORVI", 3),           armazenado("DTVERORCA"),
    texto("CDORGAO", 2),          texto("CDUNIDADE", 2),         armazenado("DTCOMPFPAG"),
    texto("TPFOPAGAME", 2),       armazenado("DTEMISFPAG"),      armazenado("DTREFEDOCU"),
    armazenado("TTPROVORCA"),     armazenado("TTDEDUCOES"),      armazenado("TTPROVEXTR"),
    armazenado("VAL_BCALC_RPPS"), armazenado("VAL_CONSIG_RPPS"), armazenado("VAL_PATRON_RPPS"),
    armazenado("PER_BENEF_RPPS"), armazenado("PER_PATRON_RPPS"),
};

constexpr CampoFolha kAF[] = {
    texto("TPDOCUMENT", 3),      texto("CDKORVI", 3),      armazenado("DTVERORCA"), texto("CDORGAO", 2),
    texto("CDUNIDADE", 2),       armazenado("DTCOMPFPAG"), texto("TPFOPAGAME", 2),  armazenado("DTEMISFPAG"),
    texto("CDCPFAGENT", 11),     texto("FRMINGRESS", 1),   texto("TIPOVINCUL", 1),  {"NUEXPENOME", F::Expediente, 10},
    armazenado("CDITEMREMU"),    armazenado("VLITEMREMU"), texto("CLASSIITEM", 1),  armazenado("DTREFEDOCU"),
    armazenado("CARGA_HORARIA"),
};

// IR and ER point at the same field array, so a change to one changes both.
constexpr std::array<LayoutFolha, 9> kLayouts{{
    {951, "AP", "SIM951", kAP},
    {952, "DS", "SIM952", kDS},
    {953, "RA", "SIM953", kRA},
    {954, "IR", "SIM954", kItens},
    {955, "ER", "SIM955", kItens},
    {956, "CR", "SIM956", kCR},
    {957, "SR", "SIM957", kSR},
    {958, "FP", "SIM958", kFP},
    {959, "AF", "SIM959", kAF},
}};

// Space and every control code count as blank.
bool branco(QChar c) { return c.unicode() <= 32; }

}  // namespace

int LayoutFolha::indice(QStringView coluna) const {
  for (size_t i = 0; i < campos.size(); ++i)
    if (coluna == QLatin1String(campos[i].coluna)) return int(i);
  return -1;
}

QString LayoutFolha::nomeArquivo(const QString &anoMes) const {
  // The short name, the given text and ".CPF" joined with no separator.
  return QLatin1String(sigla) + anoMes + QStringLiteral(".CPF");
}

std::span<const LayoutFolha> LayoutsFolha() { return kLayouts; }

const LayoutFolha *LayoutFolhaPorCodigo(int codigo) {
  for (const LayoutFolha &l : kLayouts)
    if (l.codigo == codigo) return &l;
  // An unknown code gives a null pointer, so callers must check it.
  return nullptr;
}

LinhaFolha DivideLinhaFolha(QStringView linha) {
  LinhaFolha r;
  const qsizetype n = linha.size();
  qsizetype i = 0;
  while (true) {
    while (i < n && branco(linha[i])) ++i;
    QString item;
    if (i < n && linha[i] == QLatin1Char('"')) {
      ++i;
      bool fechou = false;
      while (i < n) {
        if (linha[i] == QLatin1Char('"')) {
          // Inside quotes a doubled quote stands for one, so "a""b" reads as a"b.
          if (i + 1 < n && linha[i + 1] == QLatin1Char('"')) {
            item += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          fechou = true;
          break;
        }
        item += linha[i++];
      }
      if (!fechou) {
        // The line fails as a whole; `itens` keeps only the items read before it.
        r.falha = FalhaLinhaFolha::AspasSemFechamento;
        return r;
      }
      while (i < n && branco(linha[i])) ++i;
      // After the closing quote only blanks may come before the comma, so `"ab" x,` fails.
      if (i < n && linha[i] != QLatin1Char(',')) {
        r.falha = FalhaLinhaFolha::TextoAposAspas;
        return r;
      }
    } else {
      const qsizetype inicio = i;
      while (i < n && linha[i] != QLatin1Char(',')) ++i;
      qsizetype fim = i;
      while (fim > inicio && branco(linha[fim - 1])) --fim;
      item = linha.mid(inicio, fim - inicio).toString();
    }
    r.itens << item;
    // A trailing comma leads to one more, empty, item, so "a,b," gives three items and an empty
    // line gives one.
    if (i >= n) break;
    ++i;  // the comma; what follows it is the next item, empty at the end of the line
  }
  return r;
}

QString ValorImportado(const CampoFolha &campo, const QString &item) {
  // Fields read as-is keep the item exactly, commas and blanks included.
  if (campo.guardaComoLido) return item;
  QString valor = item;
  // Only the first comma is removed before trimming, so " 1,5 " becomes "15".
  if (const qsizetype virgula = valor.indexOf(QLatin1Char(',')); virgula >= 0) valor.remove(virgula, 1);
  return valor.trimmed();
}

}  // namespace vorda::text
