#pragma once
// The data module of the revenue budget unit: the client row of CADCLI with
// VORDA_REC, the court codes (power, then organ, two digits each) of the
// budget unit that receives all revenue.
#include <QObject>
#include <QString>

namespace vorda::data {
class ClientDataSet;
}

class TDM_UnidadeReceita : public QObject {
  Q_OBJECT
 public:
  explicit TDM_UnidadeReceita(QObject *dono = nullptr);
  ~TDM_UnidadeReceita() override;

  vorda::data::ClientDataSet *cdsEmpresa;

  // The name of the organ whose court codes, each as two digits, make up
  // `codigo`; empty when none does.
  static QString NomeDaUnidade(const QString &codigo);
  // VORDA_REC for a power's and an organ's court codes: "1" and "3" give "0103".
  static QString CodigoDaUnidade(const QString &poderTce, const QString &codTce);

  // Edit state on the client row; false when there is none.
  bool Alterar();
  bool Confirmar();
  void Cancelar();
};
