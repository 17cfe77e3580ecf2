#pragma once
// "Cadastro de Gestores / Ordenadores": the managers registry's window (its
// module in uDM_Gestores.h) with the button "Importar de Arquivo" beside
// the list-and-detail buttons. Its detail follows the list's current row,
// so "&Alterar" and "&Excluir" act on the manager the list shows.
#include <QPointer>
#include <functional>

#include "registries/cadastro/CadastroListaJanela.h"
#include "registries/uDM_Gestores.h"

class QLabel;
class TCadastroCombo;
class TDBEdit;
class TEvDBDateEdit;

class TfrmGestores : public TFrmCadastroLista {
  Q_OBJECT
 public:
  explicit TfrmGestores(QWidget *parent = nullptr);

  TDM_Gestores *DM_Gestores;
  TRzBitBtn *BitImportar;
  TDBEdit *DBEdit1, *EdUnidGestora, *EdUnidade, *EdNome, *EdCPF, *EdNomeacao, *EdNumExp;
  TCadastroCombo *CbTipo, *CbCargo, *CbIngresso, *CbVinculo;
  TEvDBDateEdit *EdInicio, *EdFim;
  TRzBitBtn *BtnOK;

  // The managers file the user picks ("Arquivo BAS (Gestores)", GE*.BAS);
  // empty when cancelled. Replaceable, so that tests answer for the user.
  std::function<QString(QWidget *)> EscolheArquivo;

  void BitImportarClick();
};

// The window while it is open.
extern QPointer<TfrmGestores> frmGestores;
