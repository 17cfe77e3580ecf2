#pragma once
// "Unidade Orçamentária para Receitas": the court codes of the budget unit
// that receives all revenue (CADCLI.VORDA_REC), picked from the budget-unit
// lookup or typed, with the organ's name beside them. After "&Ok" or
// "&Cancelar" the keyboard is on "&Alterar" again.
#include <QDialog>

class QLabel;
class TDBEdit;
class TRzBitBtn;
class TDM_UnidadeReceita;

class TFrmUnidadeReceita : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmUnidadeReceita(QWidget *parent = nullptr);
  ~TFrmUnidadeReceita() override;

  TDM_UnidadeReceita *DM_UnidadeReceita;
  TDBEdit *edUnidade;
  TRzBitBtn *BtnPesquisa;
  QLabel *lblNome;
  TRzBitBtn *BtnAlterar, *BtnOk, *BtnCancelar, *BtnVoltar;

  void BtnAlterarClick();
  void BtnPesquisaClick();
  void BtnOkClick();
  void BtnCancelarClick();

 protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  void MostraNome();
};
