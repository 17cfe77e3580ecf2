#pragma once
// The managers and ordering officers of each managing unit (KORVI_GEST), on
// the list-and-detail flavour: the list ordered by name, the detail read by
// CODIGO with its unit's name, the unit checked on leaving its edit and
// picked in the unit lookup, and the import of an earlier managers file.
#include <QStringList>

#include "registries/cadastro/CadastroListaDM.h"

namespace vorda::cad {
DescricaoCadastro DescricaoGestores();
// The 27 positions of a manager ("00 - Prefeito" ...), stored as their two digits.
QStringList CargosDoGestor();

namespace gestores {
inline const QString DBEdit1 = QStringLiteral("DBEdit1");
inline const QString EdUnidGestora = QStringLiteral("EdUnidGestora");
inline const QString BtnOK = QStringLiteral("BtnOK");
inline const QString EdUnidade = QStringLiteral("EdUnidade");
inline const QString EdNome = QStringLiteral("EdNome");
inline const QString EdCPF = QStringLiteral("EdCPF");
inline const QString CbTipo = QStringLiteral("CbTipo");
inline const QString CbCargo = QStringLiteral("CbCargo");
inline const QString CbIngresso = QStringLiteral("CbIngresso");
inline const QString CbVinculo = QStringLiteral("CbVinculo");
inline const QString EdNomeacao = QStringLiteral("EdNomeacao");
inline const QString EdNumExp = QStringLiteral("EdNumExp");
inline const QString EdInicio = QStringLiteral("EdInicio");
inline const QString EdFim = QStringLiteral("EdFim");
}  // namespace gestores
}  // namespace vorda::cad

class TDM_Gestores : public TDM_CadastroLista {
  Q_OBJECT
 public:
  explicit TDM_Gestores(QObject *dono = nullptr);

  vorda::data::ClientDataSet *cdsGestor;

  // Loads the managers of an earlier managers file (Windows-1252, one line
  // per manager) as new managers, each sent with the key 0 so that the
  // database numbers it. A name that is blank or names no file does
  // nothing. Every line must split, be long enough, carry a start date of
  // eight digits that is a date (or no date of eight characters) and name a
  // unit by its court codes; otherwise nothing is saved and "Erro ao
  // importar arquivo." is shown. All lines are saved in one transaction,
  // then "O Arquivo foi Importado com Sucesso!". True when saved.
  bool Importar(const QString &arquivo);
};
