#pragma once
// The description of one registry: its table and fields, the controls of its
// edit panel in tab order, the checks of the confirm in their order with
// their texts, the codes checked on leaving their edit and the lookups they
// fall back to, the grid's columns, and the few options in which registries
// differ. The generic data module (TDM_Cadastro) and windows (TFrmCadastro,
// TFrmCadastroLista) are driven by it; a registry only writes its
// description and names its controls.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

#include "platform/data/FieldDefs.h"

namespace vorda::cad {

// A row of a check or lookup query: its columns by upper-case name.
using Linha = QVariantMap;
// The text a label shows for a row.
using TextoDaLinha = std::function<QString(const Linha &)>;

enum class TipoControle {
  Edit,    // data-aware edit (TDBEdit)
  Data,    // data-aware date edit with its calendar button
  Numero,  // data-aware number edit
  Combo,   // pick-only data-aware combo: shows the item, stores its value
  Memo     // data-aware memo
};

struct ItemCombo {
  QString legenda;  // "L - Lei"
  QString valor;    // "L"
};

// A lookup dialog (TFrmPesquisar) opened by a button beside an edit.
struct Pesquisa {
  QString botao;        // the button's name ("LocEmpresa")
  QString titulo;       // empty: the dialog's default title
  QString sql;          // the caller's select
  QString colunaLida;   // alias copied into the edit's field on OK
  // A label emptied before the dialog opens and filled from the chosen row.
  QString rotulo;
  TextoDaLinha textoRotulo;
};

// A code checked when the user leaves its edit. A blank text is valid and
// runs no query. The typed text is the query's one "?" parameter.
struct ChecagemSaida {
  QString sql;
  // The column compared is an integer: a text that is no integer is not
  // found, without asking the database.
  bool parametroInteiro = false;
  // Not found: the edit's field is cleared.
  bool limpaCampo = false;
  // A label filled from the row found and emptied when nothing is found.
  QString rotulo;
  TextoDaLinha textoRotulo;
};

struct Controle {
  QString nome;  // the control's (object) name
  TipoControle tipo = TipoControle::Edit;
  QString campo;    // the field shown
  QString legenda;  // caption above the control
  bool maiusculas = false;
  int maximo = 0;  // characters that can be typed; 0: the field's size
  QString dica;
  QList<ItemCombo> itens;  // combo items
  int largura = 0;         // pixels; 0 by kind
  bool novaLinha = false;  // starts a new row of the panel
  int extensao = 1;        // columns of the panel it spans
  int tag = 0;
  std::optional<ChecagemSaida> saida;
  std::optional<Pesquisa> pesquisa;
};

// One check of the confirm: the control must not be blank (a date edit:
// must hold digits; a combo: must have a choice). With `quando` set, the
// check applies only when that control is not blank.
struct Checagem {
  QString controle;
  QString mensagem;
  QString quando;
};

struct Coluna {
  QString campo;
  QString titulo;
  bool centralizada = false;  // text centred in the column
  int largura = 0;            // pixels; 0 follows the data
};

struct Campo {
  vorda::data::FieldDef def;
  QString formato;  // display format ("#,0.00;-#,0.00" for money)
};

// What the list-and-detail flavour adds: a detail dataset read by key, a
// list page with its own select, a search by code or by name, and the
// guarded save.
struct Lista {
  // The detail's select, with one ":NAME" parameter per key field.
  QString sqlDetalhe;
  QStringList chaves;        // key fields (also the parameters' names)
  QVariantMap valoresNovos;  // values of a new record (the keys' 0)
  QString cabecalhoCadastro; // header of the page " Cadastro "
  // The list's select without WHERE or ORDER BY, and its order.
  QString sqlLista;
  QString ordemLista;
  std::vector<Coluna> colunasLista;
  // Columns the search compares: the code (an integer, equal) and the name
  // (contains). They are the program's own identifiers.
  QString colunaCodigo;
  QString colunaNome;
  // Shown for an empty search, which then lists nothing new; empty: an
  // empty search lists every row.
  QString mensagemPesquisaVazia;
  bool temInserir = true;
  bool temExcluir = true;
  QString legendaSair = QStringLiteral("&Voltar");
  // Control focused by insert and alter; empty: the first one.
  QString focoInicial;
};

struct DescricaoCadastro {
  QString tabela;
  // The select of the whole table ("Select * from " + tabela when empty).
  QString sql;
  // Names of the dataset chain, as the registry calls them.
  QString nomeCds, nomeFonte;
  std::vector<Campo> campos;
  std::vector<Controle> controles;  // tab order
  std::vector<Checagem> checagens;  // confirm order
  std::vector<Coluna> colunas;
  QString legendaJanela;
  QString titulo;
  // Errors the apply tolerates before it stops (the pension-regime flavour's 1).
  int maxErros = 1;
  std::optional<Lista> lista;

  // The select the dataset runs.
  QString Sql() const;
  // Null when there is none.
  const Controle *controle(const QString &nome) const;
  const Controle *controlePorPesquisa(const QString &botao) const;
};

}  // namespace vorda::cad
