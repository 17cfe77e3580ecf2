/*
 * Builds the managers registry window on TFrmCadastroLista, handing it a new TDM_Gestores and
 * taking back the module and every named control through Controle, using the names in
 * vorda::cad::gestores. It adds an import button to the top row. A click asks EscolheArquivo for a
 * file and passes any nonempty path to the module's Importar. frmGestores is a QPointer, so it
 * reads null once the window is destroyed.
 */
#include "registries/UGestores.h"

#include <QFileDialog>

#include "components/TEvDBDateEdit.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/CadastroTitulo.h"

namespace nomes = vorda::cad::gestores;

QPointer<TfrmGestores> frmGestores;

// The members are initialised after the base, so Modulo() and Controle look up what the base
// constructor has already built.
TfrmGestores::TfrmGestores(QWidget *parent)
    : TFrmCadastroLista(new TDM_Gestores, parent),
      DM_Gestores(static_cast<TDM_Gestores *>(Modulo())),
      DBEdit1(Controle<TDBEdit>(nomes::DBEdit1)),
      EdUnidGestora(Controle<TDBEdit>(nomes::EdUnidGestora)),
      EdUnidade(Controle<TDBEdit>(nomes::EdUnidade)),
      EdNome(Controle<TDBEdit>(nomes::EdNome)),
      EdCPF(Controle<TDBEdit>(nomes::EdCPF)),
      EdNomeacao(Controle<TDBEdit>(nomes::EdNomeacao)),
      EdNumExp(Controle<TDBEdit>(nomes::EdNumExp)),
      CbTipo(Controle<TCadastroCombo>(nomes::CbTipo)),
      CbCargo(Controle<TCadastroCombo>(nomes::CbCargo)),
      CbIngresso(Controle<TCadastroCombo>(nomes::CbIngresso)),
      CbVinculo(Controle<TCadastroCombo>(nomes::CbVinculo)),
      EdInicio(Controle<TEvDBDateEdit>(nomes::EdInicio)),
      EdFim(Controle<TEvDBDateEdit>(nomes::EdFim)),
      BtnOK(Controle<TRzBitBtn>(nomes::BtnOK)) {
  setObjectName(QStringLiteral("frmGestores"));
  DetalheSegueALista();
  BitImportar = CriaBotaoCadastro("BitImportar", QStringLiteral("Importar de Arquivo"), 0, this);
  AdicionaBotaoTopo(BitImportar);
  connect(BitImportar, &QPushButton::clicked, this, &TfrmGestores::BitImportarClick);
  // The dialog has no caption and no start folder, and it lists only files matching GE*.BAS.
  EscolheArquivo = [](QWidget *dono) {
    return QFileDialog::getOpenFileName(dono, QString(), QString(), QStringLiteral("Arquivo BAS (Gestores) (GE*.BAS)"));
  };
}

void TfrmGestores::BitImportarClick() {
  const QString arquivo = EscolheArquivo ? EscolheArquivo(this) : QString();
  // A cancelled pick, or an unset EscolheArquivo, imports nothing.
  if (!arquivo.isEmpty()) DM_Gestores->Importar(arquivo);
}
