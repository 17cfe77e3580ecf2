#pragma once
// The description of one registry: its table and fields, the controls of its
// edit panel in tab order (and the boxes or tabs they sit in), the checks of
// the confirm in their order with their texts, the codes checked on leaving
// their edit and the lookups they fall back to, the grid's columns, and the
// few options in which registries differ. The generic data module
// (TDM_Cadastro) and windows (TFrmCadastro, TFrmCadastroLista) are driven by
// it; a registry only writes its description and names its controls.
//
// Descriptions are written with designated initializers. Every name a
// description refers to (a control in a check, a field of a control, a lookup
// a check opens) must exist in it: Verifica(), run when a data module loads
// the description, raises DescricaoInvalida naming the first one that does
// not, so a misspelt name never drops a check silently.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/data/FieldDefs.h"

class QWidget;

namespace vorda::cad {

// A row of a check or lookup query: its columns by upper-case name.
using LinhaConsulta = QVariantMap;
// The text a label shows for a row.
using TextoDaLinha = std::function<QString(const LinhaConsulta &)>;

enum class TipoControle {
  Edit,    // data-aware edit (TDBEdit); on a numeric field with a display
           // format it shows the formatted value while it has no focus
  Data,    // data-aware date edit with its calendar button
  Hora,    // data-aware time edit
  Numero,  // data-aware number edit with its calculator
  Combo,   // pick-only data-aware combo: shows the item, stores its value
  Memo,    // data-aware memo
  Texto    // a fixed text (its caption), bound to nothing
};

struct ItemCombo {
  QString legenda;  // "L - Lei"
  QString valor;    // "L"
};

// Items that store the first `n` characters of their caption.
QList<ItemCombo> ItensPorPrefixo(const QStringList &legendas, int n);

// A field filled from a column of a row found or chosen.
struct Copia {
  QString campo;
  QString coluna;          // the row's column (any case)
  bool soDigitos = false;  // only the digits of the column's text
};

// A lookup dialog opened by a button beside an edit.
struct Pesquisa {
  QString botao;   // the button's name ("LocEmpresa")
  QString titulo;  // the generic lookup's title; empty: its default title
  QString sql;     // the generic lookup's select
  // A dialog of the registry's own instead of the generic lookup: the chosen
  // row, or nothing when cancelled.
  std::function<std::optional<LinhaConsulta>(QWidget *dono)> dialogo;
  std::vector<Copia> copias;  // what the chosen row fills
  // Cancel: the fields of `copias` become null (otherwise it changes nothing).
  bool limpaAoCancelar = false;
  // A label emptied before the dialog opens and filled from the chosen row.
  QString rotulo;
  TextoDaLinha textoRotulo;
};

// A code checked when the user leaves its edit. The query's "?" parameters
// take the trimmed texts of `parametros` (the edit itself when empty), as
// integers where the control shows an integer field (a text that is no
// integer is then not found, without asking the database). A blank
// parameter passes without a query, unless `mensagemVazio` is set.
struct ChecagemSaida {
  QString sql;
  QStringList parametros;
  // A blank parameter shows this message (no query, no lookup).
  QString mensagemVazio;
  // Found: these fields are filled from the row; not found: they go null.
  std::vector<Copia> copias;
  // Not found: the edit's field is cleared.
  bool limpaCampo = false;
  // Not found: this message is shown.
  QString mensagem;
  // Not found: the lookup of `pesquisaDe` (the edit itself when empty) opens.
  bool abrePesquisa = true;
  QString pesquisaDe;
  // A label filled from the row found and emptied when nothing is found or
  // the edit is left blank.
  QString rotulo;
  TextoDaLinha textoRotulo;
};

struct Controle {
  QString nome;  // the control's (object) name
  TipoControle tipo = TipoControle::Edit;
  QString campo;    // the field shown
  QString legenda;  // caption above the control (beside it in a group of columns)
  QString grupo;    // the box or tab it sits in; empty: the panel itself
  bool maiusculas = false;
  bool soDigitos = false;       // only the digits 0 to 9 can be typed
  int maximo = 0;               // characters that can be typed; 0: the field's size
  bool somenteLeitura = false;  // shows its field, never takes the focus (tag 66)
  QString dica;
  QList<ItemCombo> itens;  // combo items
  int largura = 0;         // pixels; 0 by kind
  bool novaLinha = false;  // starts a new row of the panel
  int extensao = 1;        // columns of the panel it spans
  std::optional<ChecagemSaida> saida;
  std::optional<Pesquisa> pesquisa;
};

enum class TipoGrupo {
  Caixa,   // a titled group box on a row of its own
  Aba,     // a page of the panel's tabs (one tab bar for all of them)
  Colunas  // the controls in columns, each caption left of its control
};

struct Grupo {
  QString nome;  // the box's or page's object name
  TipoGrupo tipo = TipoGrupo::Caixa;
  QString titulo;     // box title or tab caption
  int colunas = 1;    // Colunas: how many, filled top to bottom, left to right
  QString cabecalho;  // Colunas: the title above each column of controls
};

// One check of the confirm. Without `aceita` the control must not be blank
// (a date edit: must hold digits; a combo: must have a choice); with it, its
// text must be accepted. With `quando` set, the check applies only when that
// control is not blank. With `sqlExiste` set, the query must find a row; its
// "?" take the trimmed texts of `parametros`, and a blank one fails.
struct Checagem {
  QString controle;
  QString mensagem;
  QString quando;
  std::function<bool(const QString &)> aceita;
  QString sqlExiste;
  QStringList parametros;
  // A failure clears the control's field.
  bool limpaCampo = false;
  // Leaving any of these controls runs the check too (not for a move into the
  // checked control itself, where the user goes to correct it).
  QStringList aoSairDe;
  // On leaving, the message is a box with this title and a warning icon
  // instead of the confirm's message.
  QString tituloNaSaida;
};

struct Coluna {
  QString campo;
  QString titulo;
  bool centralizada = false;  // text centred in the column
  int largura = 0;            // pixels; 0 follows the data
  QString formato;            // a list column's display format
};

struct Campo {
  vorda::data::FieldDef def;
  QString formato;  // display format ("#,0.00;-#,0.00" for money)
};

// Whether the dataset requires a value in a field.
enum class Exigencia { Opcional, Obrigatorio };
// The fields of a description by kind.
Campo Inteiro(const QString &nome, Exigencia exigencia = Exigencia::Opcional);
Campo Texto(const QString &nome, int tamanho, Exigencia exigencia = Exigencia::Opcional);
Campo Data(const QString &nome, Exigencia exigencia = Exigencia::Opcional);
Campo Hora(const QString &nome);
// A floating-point number shown by `formato` (none: as stored).
Campo Real(const QString &nome, const QString &formato = {});
// The display format of money: "1.234,50".
inline const QString FormatoDinheiro = QStringLiteral("#,0.00;-#,0.00");
// The display format of a date: "31/03/2022".
inline const QString FormatoData = QStringLiteral("dd/mm/yyyy");
// A date shown by `formato`.
Campo Data(const QString &nome, const QString &formato);
// A money amount (two decimals) shown as "1.234,50".
Campo Dinheiro(const QString &nome);

// What the list-and-detail flavour adds: a detail dataset read by key, a
// list page with its own select, a search by code or by name, and the
// guarded save.
struct Lista {
  // The detail's select, with one ":NAME" parameter per key field.
  QString sqlDetalhe;
  QStringList chaves;         // key fields (also the parameters' names)
  QVariantMap valoresNovos;   // values of a new record (the keys' 0)
  QString cabecalhoCadastro;  // header of the page " Cadastro "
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
  // The select that gives a new record its key (one value) when the record
  // is saved with the key 0 of `valoresNovos`, so that the detail keeps the
  // key the database holds; empty: the database assigns it unseen.
  QString sqlNovaChave;
  // The help topic of the button "Abrir Arquivo de Ajuda"; empty: no button.
  QString topicoAjuda;
};

// A description that names something it does not have.
class DescricaoInvalida : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct DescricaoCadastro {
  QString tabela;
  // The select of the whole table ("Select * from " + tabela when empty).
  QString sql;
  // Names of the dataset chain, as the registry calls them.
  QString nomeCds, nomeFonte;
  std::vector<Campo> campos;
  std::vector<Controle> controles;  // tab order
  std::vector<Grupo> grupos;        // in the order they are placed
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
  const Grupo *grupo(const QString &nome) const;
  const Campo *campo(const QString &nome) const;
  // Raises DescricaoInvalida for the first name that refers to nothing.
  void Verifica() const;
};

}  // namespace vorda::cad
