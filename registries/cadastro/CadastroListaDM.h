#pragma once
// The data module of the list-and-detail flavour: the detail dataset (one
// record, read by its key), the read-only list of the page " Visualizar " with
// its search and count panel, and the guarded save.
//
// Tela names it drives besides the panel's controls: "BitOk" (pressed by the
// delete), "pnMsg" (the count panel), "PG" (the pages), "EdPesquisar".
#include "registries/cadastro/CadastroDM.h"

class TDM_CadastroLista : public TDM_Cadastro {
  Q_OBJECT
 public:
  // Opens the detail without a row and the whole list.
  explicit TDM_CadastroLista(vorda::cad::DescricaoCadastro descricao, QObject *dono = nullptr);

  vorda::data::ClientDataSet *cdsLista;

  // A new record on the page " Cadastro ", its first field focused.
  void Inserir();
  // Edits the detail's record; false when the detail is empty.
  bool Alterar();
  // Deletes the detail's record and presses "BitOk", which saves.
  void Excluir();
  // The description's checks while a record is edited, then posts (a new
  // record takes its key from sqlNovaChave when it has one), then
  // Transacao "BEGIN", apply without error limit, "COMMIT" and
  // the list reopened. Any refusal rolls back and shows the database's reason
  // (TrataErroBanco): a refused change stays in edit state with the user's
  // values, a refused delete brings the row back. True when saved.
  bool Gravar();
  // Discards the edit and every pending change, and rolls back.
  virtual void Cancelar();
  // Reopens the list: option 0 compares the code (an integer; any other
  // text finds nothing), option 1 looks for the text within the name.
  void Pesquisar(const QString &texto, int opcao);
  // Reads the list's current row into the detail.
  virtual void SelecionaRegistro();

 protected:
  void AbreLista(const QString &condicao, const QVariantList &parametros);
  void AbreDetalhe(const QVariantList &chaves);

 private:
  bool FalhaGravacao(const QString &erro);
  // A new record saved with the new-record key takes the next key.
  void DaChaveNova();
};
