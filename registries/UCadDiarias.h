#pragma once
// "Cadastro de Diárias": the per-diem registry's window (its module in
// uDM_CadDiarias.h). It opens on the list with the agent's tab in front;
// its detail follows the list's current row.
#include <QPointer>

#include "registries/cadastro/CadastroListaJanela.h"
#include "registries/uDM_CadDiarias.h"

class QTabWidget;
class TDBEdit;
class TDBMemo;
class TEvDBDateEdit;
class TEvDBNumEdit;
class TEvDBTimeEdit;

class TFrmCadDiarias : public TFrmCadastroLista {
  Q_OBJECT
 public:
  explicit TFrmCadDiarias(QWidget *parent = nullptr);

  TDM_CadDiarias *DM_CadDiarias;
  TDBEdit *EdPkemp, *DBEdit2, *DbEdit1, *EdCidade, *EdUF, *EdMatricula, *EdNome, *EdCPF;
  TRzBitBtn *BtnEntidade;
  TDBMemo *MemoMotivo;
  TEvDBDateEdit *EdDtPortaria, *EdDtSaida, *EdDtChegada, *EdDtEmissao;
  TEvDBTimeEdit *EdHoraSaida, *EdHoraChegada;
  TEvDBNumEdit *EdQtd, *EdVlrUni, *EdVlrTotal;
  QTabWidget *PaginasDados;

  void FormShow();

 protected:
  void showEvent(QShowEvent *e) override;
};

// The window while it is open.
extern QPointer<TFrmCadDiarias> FrmCadDiarias;
