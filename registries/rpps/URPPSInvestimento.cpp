/*
 * Builds the investment window on a new TDM_RPPSInvestimento. It keeps typed pointers to its
 * module, its data source and its edits, memo, combo, labels and buttons, each fetched by a name
 * from vorda::cad::rpps.
 */
#include "registries/rpps/URPPSInvestimento.h"

#include <QLabel>

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

// QPointer reads as null once the window is destroyed.
QPointer<TFrmRPPSInvestimento> FrmRPPSInvestimento;

// The base comes first, so Modulo, Fonte and Controle work here. The static_cast relies on Modulo
// returning the module passed to the base.
TFrmRPPSInvestimento::TFrmRPPSInvestimento(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSInvestimento, parent),
      DM_RPPSInvestimento(static_cast<TDM_RPPSInvestimento *>(Modulo())),
      DTSRPPSInvest(Fonte()),
      CodEnt(Controle<TDBEdit>(nomes::CodEnt)),
      Codigo(Controle<TDBEdit>(nomes::Codigo)),
      CNPJFundo(Controle<TDBEdit>(nomes::CNPJFundo)),
      Descricao(Controle<TDBMemo>(nomes::Descricao)),
      ComboAloca(Controle<TCadastroCombo>(nomes::ComboAloca)),
      ValorAplic(Controle<TDBEdit>(nomes::ValorAplic)),
      ValorResg(Controle<TDBEdit>(nomes::ValorResg)),
      ValorRend(Controle<TDBEdit>(nomes::ValorRend)),
      ValorSald(Controle<TDBEdit>(nomes::ValorSald)),
      DataRef(Controle<TEvDBDateEdit>(nomes::DataRef)),
      CodConta(Controle<TDBEdit>(nomes::CodConta)),
      LabForFun(Controle<QLabel>(nomes::LabForFun)),
      LabConta(Controle<QLabel>(nomes::LabConta)),
      LocEmpresa(Controle<TRzBitBtn>(nomes::LocEmpresa)),
      btnPesqForFun(Controle<TRzBitBtn>(nomes::btnPesqForFun)),
      btnPesqCon(Controle<TRzBitBtn>(nomes::btnPesqCon)) {
  setObjectName(QStringLiteral("FrmRPPSInvestimento"));
}
