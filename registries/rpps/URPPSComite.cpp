/*
 * Builds the investment committee window over a new TDM_RPPSComite. The cast relies on Modulo()
 * returning the module handed to the base, which is already constructed when the members are
 * initialized. The remaining members are looked up by the names from RPPSComum.h: the entity, code
 * and manager-CPF edits, three dates, two legal-instrument edits, the fund label and four search
 * buttons.
 */
#include "registries/rpps/URPPSComite.h"

#include <QLabel>

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

// The QPointer becomes null when the window is destroyed, so code that reads it must check for
// null.
QPointer<TFrmRPPSComite> FrmRPPSComite;

TFrmRPPSComite::TFrmRPPSComite(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSComite, parent),
      DM_RPPSComite(static_cast<TDM_RPPSComite *>(Modulo())),
      DTSRPPSComite(Fonte()),
      CodEnt(Controle<TDBEdit>(nomes::CodEnt)),
      Codigo(Controle<TDBEdit>(nomes::Codigo)),
      CPFGestor(Controle<TDBEdit>(nomes::CPFGestor)),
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
  setObjectName(QStringLiteral("FrmRPPSComite"));
}
