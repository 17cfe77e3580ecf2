#pragma once
// "Cadastro de Responsáveis pela Geração e Envio": the window of the one row
// of the persons responsible for sending (its module in uDM_Responsaveis.h).
#include <QPointer>

#include "registries/cadastro/CadastroListaJanela.h"
#include "registries/uDM_Responsaveis.h"

class TCadastroCombo;
class TDBEdit;

class TfrmResponsaveis : public TFrmCadastroLista {
  Q_OBJECT
 public:
  explicit TfrmResponsaveis(QWidget *parent = nullptr);

  TDM_Responsaveis *DM_Responsaveis;
  TDBEdit *DbEdit9, *EdGestorNome, *EdContCpf, *EdContNome, *EdContCrc, *EdEmpCnpj, *EdEmpNome, *EdInfCpf, *EdInfNome,
      *EdInfCnpj, *EdInfEmpresa;
  TCadastroCombo *CbGestorCargo;
};

// The window while it is open.
extern QPointer<TfrmResponsaveis> frmResponsaveis;
