#pragma once
// The legislation registry's window: the legal instruments of the pension
// regime, opened modally from the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSLegislacao.h"

class TCadastroCombo;
class TDBEdit;
class TDBMemo;
class TEvDBDateEdit;

class TFrmRPPSLegislacao : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSLegislacao(QWidget *parent = nullptr);

  TDM_RPPSLegislacao *DM_RPPSLegislacao;
  vorda::data::DataSetModel *DTSRPPSLegis;
  TDBEdit *NumInstr;
  TCadastroCombo *ComboFuncao;
  TCadastroCombo *ComboTipo;
  TEvDBDateEdit *DataPublic;
  TDBMemo *Ementa;
  TDBEdit *NumRevog;
  TEvDBDateEdit *DataRevog;
};

// The window while it is open.
extern QPointer<TFrmRPPSLegislacao> FrmRPPSLegislacao;
