#pragma once
// The registry's window (its module in uDM_RPPSInvestimento.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSInvestimento.h"

class QLabel;
class TCadastroCombo;
class TDBEdit;
class TDBMemo;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSInvestimento : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSInvestimento(QWidget *parent = nullptr);

  TDM_RPPSInvestimento *DM_RPPSInvestimento;
  vorda::data::DataSetModel *DTSRPPSInvest;
  TDBEdit *CodEnt;
  TDBEdit *Codigo;
  TDBEdit *CNPJFundo;
  TDBMemo *Descricao;
  TCadastroCombo *ComboAloca;
  TDBEdit *ValorAplic;
  TDBEdit *ValorResg;
  TDBEdit *ValorRend;
  TDBEdit *ValorSald;
  TEvDBDateEdit *DataRef;
  TDBEdit *CodConta;
  QLabel *LabForFun;
  QLabel *LabConta;
  TRzBitBtn *LocEmpresa;
  TRzBitBtn *btnPesqForFun;
  TRzBitBtn *btnPesqCon;
};

// The window while it is open.
extern QPointer<TFrmRPPSInvestimento> FrmRPPSInvestimento;
