/*
 * Builds the committee member window over a new TDM_RPPSComiteMembro. Each member is fetched from
 * the base by the same-named identifier in RPPSComum.h, DBEdit3 included. The members are the
 * committee, code, CPF, name, address and email edits, four dates, one legal-instrument edit, and
 * the committee and legal-instrument search buttons.
 */
#include "registries/rpps/URPPSComiteMembro.h"

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

// The QPointer becomes null when the window is destroyed.
QPointer<TFrmRPPSComiteMembro> FrmRPPSComiteMembro;

TFrmRPPSComiteMembro::TFrmRPPSComiteMembro(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSComiteMembro, parent),
      DM_RPPSComiteMembro(static_cast<TDM_RPPSComiteMembro *>(Modulo())),
      DTSRPPSComMem(Fonte()),
      CodComite(Controle<TDBEdit>(nomes::CodComite)),
      Codigo(Controle<TDBEdit>(nomes::Codigo)),
      CPF(Controle<TDBEdit>(nomes::CPF)),
      Nome(Controle<TDBEdit>(nomes::Nome)),
      Endereco(Controle<TDBEdit>(nomes::Endereco)),
      Email(Controle<TDBEdit>(nomes::Email)),
      DBEdit3(Controle<TDBEdit>(nomes::DBEdit3)),
      DataAdm(Controle<TEvDBDateEdit>(nomes::DataAdm)),
      DataDem(Controle<TEvDBDateEdit>(nomes::DataDem)),
      DataRef(Controle<TEvDBDateEdit>(nomes::DataRef)),
      DataExt(Controle<TEvDBDateEdit>(nomes::DataExt)),
      InstrLeg(Controle<TDBEdit>(nomes::InstrLeg)),
      LocComite(Controle<TRzBitBtn>(nomes::LocComite)),
      btnPesqLeg(Controle<TRzBitBtn>(nomes::btnPesqLeg)) {
  setObjectName(QStringLiteral("FrmRPPSComiteMembro"));
}
