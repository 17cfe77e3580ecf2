#pragma once
// The per-diem payments (KORVI_DIARIA), one per liquidation of a per-diem
// commitment, on the list-and-detail flavour: the list joined to the
// liquidations and commitments, the detail read by PKEMP and NUMSUB, the
// liquidation picked in its lookup or checked on leaving the instalment,
// and a save refused without a liquidation that exists.
#include "registries/cadastro/CadastroListaDM.h"

namespace vorda::cad {
DescricaoCadastro DescricaoCadDiarias();

namespace diarias {
inline const QString EdPkemp = QStringLiteral("EdPkemp");
inline const QString BtnEntidade = QStringLiteral("BtnEntidade");
inline const QString DBEdit2 = QStringLiteral("DBEdit2");
inline const QString EdTotalLiquidacao = QStringLiteral("EdTotalLiquidacao");
inline const QString DbEdit1 = QStringLiteral("DbEdit1");
inline const QString EdDtPortaria = QStringLiteral("EdDtPortaria");
inline const QString MemoMotivo = QStringLiteral("MemoMotivo");
inline const QString EdCidade = QStringLiteral("EdCidade");
inline const QString EdUF = QStringLiteral("EdUF");
inline const QString EdDtSaida = QStringLiteral("EdDtSaida");
inline const QString EdDtChegada = QStringLiteral("EdDtChegada");
inline const QString EdMatricula = QStringLiteral("EdMatricula");
inline const QString EdNome = QStringLiteral("EdNome");
inline const QString EdCPF = QStringLiteral("EdCPF");
inline const QString EdHoraSaida = QStringLiteral("EdHoraSaida");
inline const QString EdHoraChegada = QStringLiteral("EdHoraChegada");
inline const QString EdQtd = QStringLiteral("EdQtd");
inline const QString EdVlrUni = QStringLiteral("EdVlrUni");
inline const QString EdVlrTotal = QStringLiteral("EdVlrTotal");
inline const QString EdDtEmissao = QStringLiteral("EdDtEmissao");
inline const QString GrpLiquidacao = QStringLiteral("GrpLiquidacao");
inline const QString TabAgente = QStringLiteral("TabAgente");
inline const QString TabFinanceiro = QStringLiteral("TabFinanceiro");
}  // namespace diarias
}  // namespace vorda::cad

class TDM_CadDiarias : public TDM_CadastroLista {
  Q_OBJECT
 public:
  explicit TDM_CadDiarias(QObject *dono = nullptr);

  vorda::data::ClientDataSet *cdsDiarias;
};
