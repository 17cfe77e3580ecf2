#pragma once
// The data module of a registry window: the client dataset of its table, the
// checks and the saving. It drives the window's controls only through its
// screen record (Tela, filled by the window) and ComandoTela.
//
// Modes: the module tells edit mode from browse mode by whether the window's
// "BtnIncluir" is enabled. The dataset is in insert or edit state from
// include or alter until a confirm posts the record or a cancel discards it.
//
// Saving (pension-regime style): post, Transacao "BEGIN", apply with the
// description's error limit into QtdErros, then "COMMIT" or "ROLLBACK". A
// refused change keeps the user's values: the record goes back into edit
// state, so the window stays in edit mode, and it stays pending only until
// Cancelar, which discards every pending change.
#include <QObject>
#include <QVariant>
#include <optional>
#include <vector>

#include "registries/cadastro/CadastroDescricao.h"
#include "registries/cadastro/CadastroTela.h"

namespace vorda::data {
class ClientDataSet;
}
class QWidget;

namespace vorda::cad {
// What a code checked on leaving its edit came to: accepted (found, or left
// blank); accepted with a message (a blank the description warns about);
// refused (not found).
enum class Saida { Aceita, Avisada, Recusada };
}  // namespace vorda::cad

class TDM_Cadastro : public QObject {
  Q_OBJECT
 public:
  // Creates the dataset on dm->Conexao and loads the whole table (the
  // list-and-detail flavour opens its detail empty instead).
  explicit TDM_Cadastro(vorda::cad::DescricaoCadastro descricao, QObject *dono = nullptr);
  ~TDM_Cadastro() override;

  const vorda::cad::DescricaoCadastro &Descricao() const { return descricao_; }
  vorda::data::ClientDataSet *Cds() const { return cds_; }

  TTela Tela;

  // Appends a blank record, focuses the first field, "Cancelar" on BtnFechar.
  void Incluir();
  // False (after "Não há Registros para Alterar!") on an empty table.
  bool Alterar();
  // Asks, then deletes the current record and saves; a refused delete
  // brings the row back.
  void Excluir();
  // Checks in the description's order, then saves. True when saved.
  bool Confirmar();
  // Browse mode: false (the window closes). Edit mode: discards the record
  // being edited and every pending change, back to "Fechar"; true.
  bool Cancelar();
  // The code typed into `controle` on leaving it (see ChecagemSaida); fills
  // or empties its label and fields, and shows its messages.
  vorda::cad::Saida ValidaSaida(const QString &controle, const QString &texto);
  // The confirm checks that also run on leaving `controle`, unless the user
  // went to their own control (`destino`); false after the first failure's
  // message.
  bool VerificaNaSaida(const QString &controle, const QWidget *destino);
  // Fills the fields of `copias` from `linha`; null empties them. Only while
  // a record is being edited.
  void Preenche(const std::vector<vorda::cad::Copia> &copias, const vorda::cad::LinhaConsulta *linha);
  // The dataset is in insert or edit state.
  bool EmEdicao() const;
  // Drops whatever is not saved (the window closes while editing).
  void Descarta();
  // Focuses the list's initial control when it names one, else the first.
  void FocaPrimeiro();
  // Every lookup label shows what the current record holds: an exit check's
  // label the text its check gives for the record's fields, a lookup's label
  // nothing. Quiet: no message, no lookup, no field changed. It runs by
  // itself whenever the current record changes (open, browse, cancel, save,
  // a new record); the window calls it once its screen record is filled.
  void MostraRotulos();

  // Runs `sql` with its "?" parameters on a read-only transaction of its own
  // (the module's query Qr); the first row, or nothing.
  static std::optional<vorda::cad::LinhaConsulta> Consulta(const QString &sql, const QVariantList &parametros);

 protected:
  void ComandoTela(const QString &tipo, const QString &acao, QVariant &resultado, const QVariant &valor,
                   QObject *controle);
  // The control read as the checks read it: trimmed text, date digits,
  // combo caption, memo text.
  QString LeControle(const vorda::cad::Controle &controle);
  void FocaControle(const vorda::cad::Controle &controle);
  // The description's checks; false after the first failure's message.
  bool Verifica();
  // One check: true when it passes (or does not apply).
  bool Passa(const vorda::cad::Checagem &checagem);
  // What a failed check does: its message, the field cleared where it says
  // so, the focus on its control.
  void Falhou(const vorda::cad::Checagem &checagem, bool naSaida);
  // The trimmed text of a control as a query parameter: an integer for an
  // integer field; nothing when it is no integer.
  std::optional<QVariant> Parametro(const vorda::cad::Controle &controle, const QString &texto) const;
  // The parameters from the controls named (`proprio` reads as
  // `textoProprio`); nothing when one is blank (`vazio` set) or cannot be
  // found in its column.
  std::optional<QVariantList> Parametros(const QStringList &controles, const QString &proprio,
                                         const QString &textoProprio, bool *vazio);
  // The text of an exit check's label for the current record's fields; empty
  // when a field is blank or the check finds nothing.
  QString TextoDoRotulo(const vorda::cad::Controle &controle);
  // Puts the record that failed to save back into edit state.
  void RetomaEdicao();
  void ReabreTabela();

 private:
  // Runs `acao` on the control with the kind its type answers to.
  void ComandoControle(const vorda::cad::Controle &controle, const QString &acao, QVariant &resultado);

  vorda::cad::DescricaoCadastro descricao_;
  vorda::data::ClientDataSet *cds_;
};
