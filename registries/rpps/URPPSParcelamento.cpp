/*
 * Builds the instalment-agreement window on a new TDM_RPPSParcelamento. It keeps typed pointers to
 * its module, its data source and its eleven controls, fetched by the names in vorda::cad::rpps.
 */
#include "registries/rpps/URPPSParcelamento.h"

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

QPointer<TFrmRPPSParcelamento> FrmRPPSParcelamento;

// The base is constructed first, so Modulo, Fonte and Controle are usable as these members
// initialise in declaration order. The cast relies on Modulo giving back the module passed here.
TFrmRPPSParcelamento::TFrmRPPSParcelamento(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSParcelamento, parent),
      DM_RPPSParcelamento(static_cast<TDM_RPPSParcelamento *>(Modulo())),
      DTSRPPSParc(Fonte()),
      CodEnt(Controle<TDBEdit>(nomes::CodEnt)),
      NumeroLei(Controle<TDBEdit>(nomes::NumeroLei)),
      DataPublic(Controle<TEvDBDateEdit>(nomes::DataPublic)),
      NumeroTermo(Controle<TDBEdit>(nomes::NumeroTermo)),
      DataTermo(Controle<TEvDBDateEdit>(nomes::DataTermo)),
      CompetParc(Controle<TDBMemo>(nomes::CompetParc)),
      ValorParc(Controle<TDBEdit>(nomes::ValorParc)),
      NumRevog(Controle<TDBEdit>(nomes::NumRevog)),
      DataRevog(Controle<TEvDBDateEdit>(nomes::DataRevog)),
      DataRef(Controle<TEvDBDateEdit>(nomes::DataRef)),
      LocEmpresa(Controle<TRzBitBtn>(nomes::LocEmpresa)) {
  setObjectName(QStringLiteral("FrmRPPSParcelamento"));
}
