#pragma once
// The registry's window (its module in uDM_RPPSConselho.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSConselho.h"

class QLabel;
class TCadastroCombo;
class TDBEdit;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSConselho : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSConselho(QWidget *parent = nullptr);

  TDM_RPPSConselho *DM_RPPSConselho;
  vorda::data::DataSetModel *DTSRPPSConselho;
  TDBEdit *CodEnt;
  TDBEdit *Codigo;
  TDBEdit *CPFGestor;
  TCadastroCombo *ComboTipo;
  TEvDBDateEdit *DataCria;
  TEvDBDateEdit *DataExt;
  TEvDBDateEdit *DataRef;
  TDBEdit *InstrLeg;
  TDBEdit *InstrExt;
  QLabel *LabForFun;
  TRzBitBtn *LocEmpresa;
  TRzBitBtn *btnPesqForFun;
  TRzBitBtn *btnPesqLeg;
  TRzBitBtn *btnPesqExt;
};

// The window while it is open.
extern QPointer<TFrmRPPSConselho> FrmRPPSConselho;
