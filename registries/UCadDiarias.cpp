/*
 * Builds the per-diem registry window. It creates its data module, hands it to the list-registry
 * base, and takes typed pointers to the controls the base has built, each looked up by its name.
 * Each show the program asks for puts the first data tab back in front. A show that the window
 * system causes, such as a restore, leaves the tabs as the user left them.
 */
#include "registries/UCadDiarias.h"

#include <QShowEvent>
#include <QTabWidget>

#include "components/TEvDBDateEdit.h"
#include "components/TEvDBNumEdit.h"
#include "components/TEvDBTimeEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroPainel.h"

namespace nomes = vorda::cad::diarias;

// A QPointer becomes null by itself once the window is destroyed, so a check against null is
// enough to tell whether the window exists.
QPointer<TFrmCadDiarias> FrmCadDiarias;

TFrmCadDiarias::TFrmCadDiarias(QWidget *parent)
    : TFrmCadastroLista(new TDM_CadDiarias, parent),
      DM_CadDiarias(static_cast<TDM_CadDiarias *>(Modulo())),
      EdPkemp(Controle<TDBEdit>(nomes::EdPkemp)),
      DBEdit2(Controle<TDBEdit>(nomes::DBEdit2)),
      DbEdit1(Controle<TDBEdit>(nomes::DbEdit1)),
      EdCidade(Controle<TDBEdit>(nomes::EdCidade)),
      EdUF(Controle<TDBEdit>(nomes::EdUF)),
      EdMatricula(Controle<TDBEdit>(nomes::EdMatricula)),
      EdNome(Controle<TDBEdit>(nomes::EdNome)),
      EdCPF(Controle<TDBEdit>(nomes::EdCPF)),
      BtnEntidade(Controle<TRzBitBtn>(nomes::BtnEntidade)),
      MemoMotivo(Controle<TDBMemo>(nomes::MemoMotivo)),
      EdDtPortaria(Controle<TEvDBDateEdit>(nomes::EdDtPortaria)),
      EdDtSaida(Controle<TEvDBDateEdit>(nomes::EdDtSaida)),
      EdDtChegada(Controle<TEvDBDateEdit>(nomes::EdDtChegada)),
      EdDtEmissao(Controle<TEvDBDateEdit>(nomes::EdDtEmissao)),
      EdHoraSaida(Controle<TEvDBTimeEdit>(nomes::EdHoraSaida)),
      EdHoraChegada(Controle<TEvDBTimeEdit>(nomes::EdHoraChegada)),
      EdQtd(Controle<TEvDBNumEdit>(nomes::EdQtd)),
      EdVlrUni(Controle<TEvDBNumEdit>(nomes::EdVlrUni)),
      EdVlrTotal(Controle<TEvDBNumEdit>(nomes::EdVlrTotal)),
      PaginasDados(Controle<QTabWidget>(vorda::cad::kPaginasDoPainel)) {
  setObjectName(QStringLiteral("FrmCadDiarias"));
  DetalheSegueALista();
}

void TFrmCadDiarias::showEvent(QShowEvent *e) {
  TFrmCadastroLista::showEvent(e);
  // Spontaneous shows come from the window system, for example restoring a minimized window. Only
  // shows that the program requests reset the tab.
  if (!e->spontaneous()) FormShow();
}

void TFrmCadDiarias::FormShow() { PaginasDados->setCurrentIndex(0); }
