#pragma once
// The data module of the bodies registration: the entities (TABEMPRESA)
// with their court data, and the powers for the power selector. Rows are
// only changed, never added or deleted; a save writes only the columns the
// user changed, by the entity's key, so another user's change to other
// columns of the same entity is kept.
#include <QObject>

namespace vorda::data {
class ClientDataSet;
}

class TDM_OrgaoSIM : public QObject {
  Q_OBJECT
 public:
  // Opens the powers and the entities (ordered by name) on dm->Conexao.
  explicit TDM_OrgaoSIM(QObject *dono = nullptr);
  ~TDM_OrgaoSIM() override;

  vorda::data::ClientDataSet *cdsEmpresa;
  vorda::data::ClientDataSet *cdsPODER;

  // Puts the current entity in edit state; false when there is none.
  bool Alterar();
  // Posts, then Transacao "BEGIN", apply, "COMMIT". A post the data layer
  // refuses (a required field left blank) or a row the database refuses
  // shows TrataErroBanco's message, rolls back and keeps the entity in edit
  // state with the user's values. True when saved.
  bool Confirmar();
  // Drops the edit and every pending change, and rolls back.
  void Cancelar();
  bool EmEdicao() const;
};
