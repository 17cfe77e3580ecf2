#pragma once
// The registry's window (its module in uDM_RPPSComiteMembro.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSComiteMembro.h"

class TDBEdit;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSComiteMembro : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSComiteMembro(QWidget *parent = nullptr);

  TDM_RPPSComiteMembro *DM_RPPSComiteMembro;
  vorda::data::DataSetModel *DTSRPPSComMem;
  TDBEdit *CodComite;
  TDBEdit *Codigo;
  TDBEdit *CPF;
  TDBEdit *Nome;
  TDBEdit *Endereco;
  TDBEdit *Email;
  TDBEdit *DBEdit3;
  TEvDBDateEdit *DataAdm;
  TEvDBDateEdit *DataDem;
  TEvDBDateEdit *DataRef;
  TEvDBDateEdit *DataExt;
  TDBEdit *InstrLeg;
  TRzBitBtn *LocComite;
  TRzBitBtn *btnPesqLeg;
};

// The window while it is open.
extern QPointer<TFrmRPPSComiteMembro> FrmRPPSComiteMembro;
