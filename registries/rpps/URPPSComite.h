#pragma once
// The registry's window (its module in uDM_RPPSComite.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSComite.h"

class QLabel;
class TDBEdit;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSComite : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSComite(QWidget *parent = nullptr);

  TDM_RPPSComite *DM_RPPSComite;
  vorda::data::DataSetModel *DTSRPPSComite;
  TDBEdit *CodEnt;
  TDBEdit *Codigo;
  TDBEdit *CPFGestor;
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
extern QPointer<TFrmRPPSComite> FrmRPPSComite;
