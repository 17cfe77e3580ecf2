#pragma once
// "Cadastro de Orgãos para o TCE": the court data of the accounting
// database's entities, on the page " Cadastro " (one entity) and the page
// " Visualizar " (all of them, with their count). "&Alterar" edits the
// current entity, "&Ok" saves, "&Cancelar" drops the edit; after either the
// keyboard is on "&Alterar" again.
#include <QDialog>

class QLabel;
class QTabWidget;
class TDBEdit;
class TRzBitBtn;
class TCadastroCombo;
class TDM_OrgaoSIM;
namespace vorda::comp {
class TPLUVDBGrid;
}

class TfrmOrgaoSIM : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOrgaoSIM(QWidget *parent = nullptr);
  ~TfrmOrgaoSIM() override;

  TDM_OrgaoSIM *DM_OrgaoSIM;
  QTabWidget *PagMan;
  TDBEdit *edNome, *edCodMunicipio, *edCNPJ, *edEndereco, *edBairro, *edCEP, *edFone, *edFax, *edEmail, *edCodAudesp;
  TCadastroCombo *cbTipo, *cbPoder;
  vorda::comp::TPLUVDBGrid *GridLista;
  QLabel *pnMsg;
  TRzBitBtn *BtnAlterar, *BtnOk, *BtnCancelar, *BtnVoltar;

  // The 21 court kinds of TIPO_TCE: value and text.
  static const QList<QPair<int, QString>> &TiposTCE();

  void BtnAlterarClick();
  void BtnOkClick();
  void BtnCancelarClick();
  void GridListaDblClick();

 protected:
  void showEvent(QShowEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
};
