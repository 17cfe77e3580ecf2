/*
 * Builds the council-member window on a new TDM_RPPSConselhoMembro. It keeps typed pointers to its
 * module, its data source and its panel controls, each fetched by the name defined in
 * vorda::cad::rpps.
 */
#include "registries/rpps/URPPSConselhoMembro.h"

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

// QPointer reads as null once the window is destroyed.
QPointer<TFrmRPPSConselhoMembro> FrmRPPSConselhoMembro;

// The base is constructed first, so Modulo, Fonte and Controle are already usable here. Members
// initialise in the header's declaration order, which this list follows.
TFrmRPPSConselhoMembro::TFrmRPPSConselhoMembro(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSConselhoMembro, parent),
      DM_RPPSConselhoMembro(static_cast<TDM_RPPSConselhoMembro *>(Modulo())),
      DTSRPPSConsMem(Fonte()),
      CodConselho(Controle<TDBEdit>(nomes::CodConselho)),
      Codigo(Controle<TDBEdit>(nomes::Codigo)),
      CPF(Controle<TDBEdit>(nomes::CPF)),
      Nome(Controle<TDBEdit>(nomes::Nome)),
      Endereco(Controle<TDBEdit>(nomes::Endereco)),
      Email(Controle<TDBEdit>(nomes::Email)),
      DBEdit3(Controle<TDBEdit>(nomes::DBEdit3)),
      DataAdm(Controle<TEvDBDateEdit>(nomes::DataAdm)),
      DataDem(Controle<TEvDBDateEdit>(nomes::DataDem)),
      DataRef(Controle<TEvDBDateEdit>(nomes::DataRef)),
      ComboTipo(Controle<TCadastroCombo>(nomes::ComboTipo)),
      LocConselho(Controle<TRzBitBtn>(nomes::LocConselho)) {
  setObjectName(QStringLiteral("FrmRPPSConselhoMembro"));
}
