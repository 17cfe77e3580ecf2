#pragma once
// The persons responsible for generating and sending the accounts: the one
// row of KORVI_RESP (CODIGO 1), on the list-and-detail flavour without
// insert or delete. On a table without the row, the row is made in memory
// and reaches the database with the first save; a cancel makes it again, so
// that "&Alterar" always finds it.
#include "registries/cadastro/CadastroListaDM.h"

namespace vorda::cad {
DescricaoCadastro DescricaoResponsaveis();

namespace responsaveis {
inline const QString DbEdit9 = QStringLiteral("DbEdit9");
inline const QString EdGestorNome = QStringLiteral("EdGestorNome");
inline const QString CbGestorCargo = QStringLiteral("CbGestorCargo");
inline const QString EdContCpf = QStringLiteral("EdContCpf");
inline const QString EdContNome = QStringLiteral("EdContNome");
inline const QString EdContCrc = QStringLiteral("EdContCrc");
inline const QString EdEmpCnpj = QStringLiteral("EdEmpCnpj");
inline const QString EdEmpNome = QStringLiteral("EdEmpNome");
inline const QString EdInfCpf = QStringLiteral("EdInfCpf");
inline const QString EdInfNome = QStringLiteral("EdInfNome");
inline const QString EdInfCnpj = QStringLiteral("EdInfCnpj");
inline const QString EdInfEmpresa = QStringLiteral("EdInfEmpresa");
inline const QString GrpGestor = QStringLiteral("GrpGestor");
inline const QString GrpContabil = QStringLiteral("GrpContabil");
inline const QString GrpInformatica = QStringLiteral("GrpInformatica");
}  // namespace responsaveis
}  // namespace vorda::cad

class TDM_Responsaveis : public TDM_CadastroLista {
  Q_OBJECT
 public:
  explicit TDM_Responsaveis(QObject *dono = nullptr);

  vorda::data::ClientDataSet *cdsResp;

  // The detail is always row 1; the list is reopened.
  void SelecionaRegistro() override;
  void Cancelar() override;

 private:
  // Row 1 into the detail, made in memory when the table lacks it.
  void PreparaLinha();
};
