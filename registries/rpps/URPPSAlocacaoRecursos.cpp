/*
 * Builds the allocation-policy registry window. The base class receives a new
 * TDM_RPPSAlocacaoRecursos. The constructor then keeps typed pointers to that module, its data
 * source, the entity edit, both date edits and the entity search button, each looked up by the
 * names shared through RPPSComum.h.
 */
#include "registries/rpps/URPPSAlocacaoRecursos.h"

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/rpps/RPPSComum.h"

namespace nomes = vorda::cad::rpps;

QPointer<TFrmRPPSAlocacaoRecursos> FrmRPPSAlocacaoRecursos;

TFrmRPPSAlocacaoRecursos::TFrmRPPSAlocacaoRecursos(QWidget *parent)
    : TFrmCadastro(new TDM_RPPSAlocacaoRecursos, parent),
      DM_RPPSAlocacaoRecursos(static_cast<TDM_RPPSAlocacaoRecursos *>(Modulo())),
      DTSRPPSAloca(Fonte()),
      CodEnt(Controle<TDBEdit>(nomes::CodEnt)),
      DataAprov(Controle<TEvDBDateEdit>(nomes::DataAprov)),
      DataRef(Controle<TEvDBDateEdit>(nomes::DataRef)),
      LocEmpresa(Controle<TRzBitBtn>(nomes::LocEmpresa)) {
  // The object name matches the name of the global pointer.
  setObjectName(QStringLiteral("FrmRPPSAlocacaoRecursos"));
}
