#pragma once
// The editable grids that link the accounting rows to the court's codes:
// one data module and one window (TFrmGradeCodigos) for every variant, each
// variant a description of its select, the table it updates, its key, the
// columns the user may change, its titles and its messages. Variants are
// written with designated initializers and share the registry description's
// field and column types; every name a variant refers to must be one of its
// fields (Verifica(), run when the data module loads it, raises
// DescricaoInvalida for the first that is not), and every field must be a
// column of its select (opening the dataset fails otherwise), so a misspelt
// code column fails when the grid opens instead of never being painted.
//
// The grids only change rows: an insert is refused silently and nothing is
// ever deleted. Edits stay in the client dataset until the save, which runs
// in one transaction: every pending row is written, and a single refused row
// rolls all of them back and keeps them pending.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/data/FieldDefs.h"
#include "platform/data/UpdateResolver.h"
#include "platform/ui/Dialogos.h"
#include "registries/cadastro/CadastroDescricao.h"

namespace vorda::data {
class ClientDataSet;
}

namespace vorda::cad {

// How a save reports itself: through MostraMensagem (a warning dialog) or a
// box with its own title and icon.
struct Aviso {
  QString texto;
  QString titulo;  // empty: MostraMensagem with the warning type
  vorda::ui::Icone icone = vorda::ui::Icone::Nenhum;
};

struct VarianteGrade {
  QString nome;  // the window's object name
  QString legenda, cabecalho, instrucao;
  QString sql;  // the select; "{FILTRO}" marks where the window's filter goes
  QString tabela;
  QString chaves;  // "PODER;ORGAO"
  vorda::data::UpdateMode modo = vorda::data::UpdateMode::WhereChanged;
  QString ordem;  // the client dataset's order, "A;B"
  // The dataset's fields, each a column of the select; read-only unless
  // named in `editaveis`.
  std::vector<Campo> campos;
  // The grid's columns in their order (the other fields are hidden).
  std::vector<Coluna> colunas;
  // The fields the user may change, the only ones written back.
  QStringList editaveis;
  // The code cells are green when every one of these fields is filled and red otherwise.
  QStringList camposCodigo;
  // The columns painted by that rule, their titles bold, underlined and white.
  QStringList colunasCodigo;
  // A code that, left blank, is saved as NULL.
  QString campoNulo;
  // The check box "Mostrar Somente os NÃO preenchidos": the filter put in
  // place of "{FILTRO}" while it is ticked; empty: no check box.
  QString filtroVazios;
  // The line "VORDA: " with the description of the current row's code.
  bool painelDescricao = false;
  QString dicaGrade;
  QString legendaOk = QStringLiteral("&OK");
  QString legendaOkDica;
  Aviso sucesso{QStringLiteral("Alteração Salva Com Sucesso!")};
  Aviso falha;
  QString ajuda;  // help topic; empty: the help button does nothing

  // Null when there is none.
  const Campo *campo(const QString &nome) const;
  // Raises DescricaoInvalida for the first name that refers to no field.
  void Verifica() const;
};

}  // namespace vorda::cad

class TDM_GradeCodigos : public QObject {
  Q_OBJECT
 public:
  // Creates the dataset on dm->Conexao and loads it (no filter), first row current.
  explicit TDM_GradeCodigos(vorda::cad::VarianteGrade variante, QObject *dono = nullptr);
  ~TDM_GradeCodigos() override;

  const vorda::cad::VarianteGrade &Variante() const { return variante_; }
  vorda::data::ClientDataSet *Cds() const { return cds_; }

  // Reloads the rows with `filtro` in place of "{FILTRO}" (the program's own
  // text, never the user's); pending edits are lost.
  void Abre(const QString &filtro = QStringLiteral(" "));
  // Posts, then writes every pending change in one transaction: COMMIT and
  // the success notice, or ROLLBACK, the failure notice and the changes kept
  // pending. True when saved.
  bool Confirmar();
  // Whether the code cells of the current order's row `linha` are filled.
  bool CodigosPreenchidos(int linha) const;

 private:
  vorda::cad::VarianteGrade variante_;
  vorda::data::ClientDataSet *cds_;
};

// Shows a save notice as its variant words it.
void MostraAviso(const vorda::cad::Aviso &aviso);
