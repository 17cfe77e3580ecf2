/*
 * Builds the RPPS legislation registry window on TFrmCadastro with a new TDM_RPPSLegislacao. The
 * module, its data source and each control are taken back from the base, the controls by the
 * object names given here as string literals. FrmRPPSLegislacao is a QPointer, so it reads null
 * after the window is destroyed.
 */
#include "registries/URPPSLegislacao.h"

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/CadastroCombo.h"

QPointer<TFrmRPPSLegislacao> FrmRPPSLegislacao;

TFrmRPPSLegislacao::TFrmRPPSLegislacao(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSLegislacao, parent),
      DM_RPPSLegislacao(static_cast<TDM_RPPSLegislacao *>(Modulo())),
      DTSRPPSLegis(Fonte()),
      NumInstr(Controle<TDBEdit>(QStringLiteral("NumInstr"))),
      ComboFuncao(Controle<TCadastroCombo>(QStringLiteral("ComboFuncao"))),
      ComboTipo(Controle<TCadastroCombo>(QStringLiteral("ComboTipo"))),
      DataPublic(Controle<TEvDBDateEdit>(QStringLiteral("DataPublic"))),
      Ementa(Controle<TDBMemo>(QStringLiteral("Ementa"))),
      NumRevog(Controle<TDBEdit>(QStringLiteral("NumRevog"))),
      DataRevog(Controle<TEvDBDateEdit>(QStringLiteral("DataRevog"))) {
  setObjectName(QStringLiteral("FrmRPPSLegislacao"));
}
