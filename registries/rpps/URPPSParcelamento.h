#pragma once
// The registry's window (its module in uDM_RPPSParcelamento.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSParcelamento.h"

class TDBEdit;
class TDBMemo;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSParcelamento : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSParcelamento(QWidget *parent = nullptr);

  TDM_RPPSParcelamento *DM_RPPSParcelamento;
  vorda::data::DataSetModel *DTSRPPSParc;
  TDBEdit *CodEnt;
  TDBEdit *NumeroLei;
  TEvDBDateEdit *DataPublic;
  TDBEdit *NumeroTermo;
  TEvDBDateEdit *DataTermo;
  TDBMemo *CompetParc;
  TDBEdit *ValorParc;
  TDBEdit *NumRevog;
  TEvDBDateEdit *DataRevog;
  TEvDBDateEdit *DataRef;
  TRzBitBtn *LocEmpresa;
};

// The window while it is open.
extern QPointer<TFrmRPPSParcelamento> FrmRPPSParcelamento;
