/*
 * Builds the responsibles registry window on TFrmCadastroLista with a new TDM_Responsaveis, taking
 * back the module and each control through Controle by the names in vorda::cad::responsaveis. The
 * constructor adds no behaviour: it binds the members and sets the object name, and the rest comes
 * from the base class. frmResponsaveis is a QPointer, so it reads null once the window is
 * destroyed.
 */
#include "registries/UResponsaveis.h"

#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"

namespace nomes = vorda::cad::responsaveis;

QPointer<TfrmResponsaveis> frmResponsaveis;

TfrmResponsaveis::TfrmResponsaveis(QWidget *parent)
    : TFrmCadastroLista(new TDM_Responsaveis, parent),
      DM_Responsaveis(static_cast<TDM_Responsaveis *>(Modulo())),
      DbEdit9(Controle<TDBEdit>(nomes::DbEdit9)),
      EdGestorNome(Controle<TDBEdit>(nomes::EdGestorNome)),
      EdContCpf(Controle<TDBEdit>(nomes::EdContCpf)),
      EdContNome(Controle<TDBEdit>(nomes::EdContNome)),
      EdContCrc(Controle<TDBEdit>(nomes::EdContCrc)),
      EdEmpCnpj(Controle<TDBEdit>(nomes::EdEmpCnpj)),
      EdEmpNome(Controle<TDBEdit>(nomes::EdEmpNome)),
      EdInfCpf(Controle<TDBEdit>(nomes::EdInfCpf)),
      EdInfNome(Controle<TDBEdit>(nomes::EdInfNome)),
      EdInfCnpj(Controle<TDBEdit>(nomes::EdInfCnpj)),
      EdInfEmpresa(Controle<TDBEdit>(nomes::EdInfEmpresa)),
      CbGestorCargo(Controle<TCadastroCombo>(nomes::CbGestorCargo)) {
  setObjectName(QStringLiteral("frmResponsaveis"));
}
