/*
 * Builds the council window over a new TDM_RPPSConselho. It mirrors the committee window and adds
 * ComboTipo, which is looked up as a TCadastroCombo; that is why CadastroCombo.h is included. Like
 * every member here, the combo is fetched by its name from RPPSComum.h. Controle is given the type
 * each member is declared with, so these types must match the descriptions' controls.
 */
#include "registries/rpps/URPPSConselho.h"

#include <QLabel>

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

// The QPointer becomes null when the window is destroyed.
QPointer<TFrmRPPSConselho> FrmRPPSConselho;

TFrmRPPSConselho::TFrmRPPSConselho(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSConselho, parent),
      DM_RPPSConselho(static_cast<TDM_RPPSConselho *>(Modulo())),
      DTSRPPSConselho(Fonte()),
      CodEnt(Controle<TDBEdit>(nomes::CodEnt)),
      Codigo(Controle<TDBEdit>(nomes::Codigo)),
      CPFGestor(Controle<TDBEdit>(nomes::CPFGestor)),
      ComboTipo(Controle<TCadastroCombo>(nomes::ComboTipo)),
      DataCria(Controle<TEvDBDateEdit>(nomes::DataCria)),
      DataExt(Controle<TEvDBDateEdit>(nomes::DataExt)),
      DataRef(Controle<TEvDBDateEdit>(nomes::DataRef)),
      InstrLeg(Controle<TDBEdit>(nomes::InstrLeg)),
      InstrExt(Controle<TDBEdit>(nomes::InstrExt)),
      LabForFun(Controle<QLabel>(nomes::LabForFun)),
      LocEmpresa(Controle<TRzBitBtn>(nomes::LocEmpresa)),
      btnPesqForFun(Controle<TRzBitBtn>(nomes::btnPesqForFun)),
      btnPesqLeg(Controle<TRzBitBtn>(nomes::btnPesqLeg)),
      btnPesqExt(Controle<TRzBitBtn>(nomes::btnPesqExt)) {
  setObjectName(QStringLiteral("FrmRPPSConselho"));
}
