#pragma once
// The nine payroll files (AP to AF): their columns in record order and the
// form of each. The generation writes the files from this description and
// the payroll import reads them with it, so a file written by one reads back
// in the other into the rows it came from.
//
// Every column of the tables SIM951 to SIM959 holds the delivered text; two
// of them select a month's rows: CDKORVI (the municipality's court code) and
// DTREFEDOCU (the reference, "yyyymm").
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace vorda::text {

enum class FormaFolha {
  Texto,       // the layout's text field of `largura`: cleaned, upper case, cut, quoted
  Armazenado,  // the stored text unchanged, unquoted
  EntreAspas,  // the stored text unchanged between double quotes
  Expediente,  // blank-padded or cut to `largura`, then as Texto
};

struct CampoFolha {
  const char *coluna;
  FormaFolha forma;
  int largura = 0;              // Texto and Expediente only
  bool guardaComoLido = false;  // the import stores the item as split, commas kept
};

struct LayoutFolha {
  int codigo;                          // court code, 951
  const char *sigla;                   // "AP": the file is "AP" + yyyymm + ".CPF"
  const char *tabela;                  // "SIM951"
  std::span<const CampoFolha> campos;  // in record order: item i of a line is campos[i]

  // The index of a column in the record, -1 when the file has none.
  int indice(QStringView coluna) const;
  // "AP202203.CPF" for the reference "202203".
  QString nomeArquivo(const QString &anoMes) const;
};

// The nine files in the order the import reads them (and the run builds them).
std::span<const LayoutFolha> LayoutsFolha();
// Null when the code is not a payroll file.
const LayoutFolha *LayoutFolhaPorCodigo(int codigo);

// Why a line could not be split.
enum class FalhaLinhaFolha {
  Nenhuma,
  AspasSemFechamento,  // a quoted item runs to the end of the line
  TextoAposAspas,      // something other than blanks between a closing quote and the next comma
};

struct LinhaFolha {
  QStringList itens;
  FalhaLinhaFolha falha = FalhaLinhaFolha::Nenhuma;
};

// Splits one line of a payroll file (without its line end) into its items.
// Items are separated by commas outside double quotes. An item that starts
// (after blanks) with a double quote runs to the closing quote, a doubled
// quote inside standing for one, and keeps what stands between the quotes;
// any other item runs to the next comma and loses the blanks and control
// characters at both ends. A comma at the end of the line adds one empty
// item; an empty line is one empty item. A pure function of its text.
LinhaFolha DivideLinhaFolha(QStringView linha);

// The text the import stores for an item: the first comma removed and the
// blanks at both ends trimmed, or the item as split for a column that keeps
// it so.
QString ValorImportado(const CampoFolha &campo, const QString &item);

}  // namespace vorda::text
