#pragma once
// The registry's window (its module in uDM_RPPSAlocacaoRecursos.h), opened modally from
// the pension-regime records window.
#include <QPointer>

#include "registries/cadastro/CadastroJanela.h"
#include "registries/rpps/uDM_RPPSAlocacaoRecursos.h"

class TDBEdit;
class TEvDBDateEdit;
class TRzBitBtn;

class TFrmRPPSAlocacaoRecursos : public TFrmCadastro {
  Q_OBJECT
 public:
  explicit TFrmRPPSAlocacaoRecursos(QWidget *parent = nullptr);

  TDM_RPPSAlocacaoRecursos *DM_RPPSAlocacaoRecursos;
  vorda::data::DataSetModel *DTSRPPSAloca;
  TDBEdit *CodEnt;
  TEvDBDateEdit *DataAprov;
  TEvDBDateEdit *DataRef;
  TRzBitBtn *LocEmpresa;
};

// The window while it is open.
extern QPointer<TFrmRPPSAlocacaoRecursos> FrmRPPSAlocacaoRecursos;
