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
  // On the list page the detail holds the list's current row, read when the
  // page turns to the list and whenever that row changes, so "&Alterar"
  // there edits the per diem the list shows.
  const auto leLinhaDaLista = [this] {
    if (PG->currentIndex() != 0 && !Modulo()->EmEdicao()) Modulo()->SelecionaRegistro();
  };
  connect(PG, &QTabWidget::currentChanged, this, leLinhaDaLista);
  connect(Modulo()->cdsLista, &vorda::data::DataSet::scrolled, this, leLinhaDaLista);
}

void TFrmCadDiarias::showEvent(QShowEvent *e) {
  TFrmCadastroLista::showEvent(e);
  if (!e->spontaneous()) FormShow();
}

void TFrmCadDiarias::FormShow() { PaginasDados->setCurrentIndex(0); }
