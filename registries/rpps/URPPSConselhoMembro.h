#pragma once
// The registry's window (its module in uDM_RPPSConselhoMembro.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSConselhoMembro.h"

class TCadastroCombo;
class TDBEdit;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSConselhoMembro : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSConselhoMembro(QWidget *parent = nullptr);

  TDM_RPPSConselhoMembro *DM_RPPSConselhoMembro;
  vorda::data::DataSetModel *DTSRPPSConsMem;
  TDBEdit *CodConselho;
  TDBEdit *Codigo;
  TDBEdit *CPF;
  TDBEdit *Nome;
  TDBEdit *Endereco;
  TDBEdit *Email;
  TDBEdit *DBEdit3;
  TEvDBDateEdit *DataAdm;
  TEvDBDateEdit *DataDem;
  TEvDBDateEdit *DataRef;
  TCadastroCombo *ComboTipo;
  TRzBitBtn *LocConselho;
};

// The window while it is open.
extern QPointer<TFrmRPPSConselhoMembro> FrmRPPSConselhoMembro;
