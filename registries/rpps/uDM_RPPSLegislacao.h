#pragma once
// The legislation registry's data module: the table RPPS_LEGISLACAO, loaded
// whole, and the five required fields of the confirm (number, function,
// kind, publication date, summary). No exit checks, no lookups.
#include "registries/cadastro/CadastroDM.h"

namespace vorda::cad {
// The registry's description: fields, panel, checks and grid.
DescricaoCadastro DescricaoRPPSLegislacao();

// The names of the panel's controls.
namespace legislacao {
inline const QString NumInstr = QStringLiteral("NumInstr");
inline const QString ComboFuncao = QStringLiteral("ComboFuncao");
inline const QString ComboTipo = QStringLiteral("ComboTipo");
inline const QString DataPublic = QStringLiteral("DataPublic");
inline const QString Ementa = QStringLiteral("Ementa");
inline const QString NumRevog = QStringLiteral("NumRevog");
inline const QString DataRevog = QStringLiteral("DataRevog");
}  // namespace legislacao
}  // namespace vorda::cad

class TDM_RPPSLegislacao : public TDM_Cadastro {
  Q_OBJECT
 public:
  explicit TDM_RPPSLegislacao(QObject *dono = nullptr);

  vorda::data::ClientDataSet *CDSRPPSLegis;
};
