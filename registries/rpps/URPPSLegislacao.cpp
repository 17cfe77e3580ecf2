/*
 * Builds the legislation window on a new TDM_RPPSLegislacao and keeps typed pointers to its
 * module, its source and its seven controls.
 */
#include "registries/rpps/URPPSLegislacao.h"

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"

namespace nomes = vorda::cad::legislacao;

QPointer<TFrmRPPSLegislacao> FrmRPPSLegislacao;

// Each name given to Controle is one that the description in uDM_RPPSLegislacao.cpp uses as a
// control's .nome, and DTSRPPSLegis matches its .nomeFonte.
TFrmRPPSLegislacao::TFrmRPPSLegislacao(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSLegislacao, parent),
      DM_RPPSLegislacao(static_cast<TDM_RPPSLegislacao *>(Modulo())),
      DTSRPPSLegis(Fonte()),
      NumInstr(Controle<TDBEdit>(nomes::NumInstr)),
      ComboFuncao(Controle<TCadastroCombo>(nomes::ComboFuncao)),
      ComboTipo(Controle<TCadastroCombo>(nomes::ComboTipo)),
      DataPublic(Controle<TEvDBDateEdit>(nomes::DataPublic)),
      Ementa(Controle<TDBMemo>(nomes::Ementa)),
      NumRevog(Controle<TDBEdit>(nomes::NumRevog)),
      DataRevog(Controle<TEvDBDateEdit>(nomes::DataRevog)) {
  setObjectName(QStringLiteral("FrmRPPSLegislacao"));
}
