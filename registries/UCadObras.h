#pragma once
// "Cadastro de Obras Municipais ou Serviços de Engenharia": the module's own
// works table KORVI_OBRA, on the page " Cadastro " (one work, its engineer
// and company on two inner pages) and the page " Visualizar " (the list, its
// search by code or description, its count). The datasets live on the
// window: CdsObras holds the works being edited, CdsVIS the list.
//
// A new work is sent with code 0; before it is posted it takes the next
// number of the works' generator, so the window keeps the key the database
// holds and a later change finds its row. "&Excluir" deletes the work
// highlighted in the list and saves at once. After a save or a cancel the
// keyboard is on "&Inserir" again, unless the button it was on still takes
// it.
#include <QDialog>

class QLabel;
class QRadioButton;
class QTabWidget;
class TDBEdit;
class TDBMemo;
class TMaskEdit;
class TRzBitBtn;
class TCadastroCombo;
class TGrupoRadio;
class TEvDBDateEdit;
class TEvDBNumEdit;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class ClientDataSet;
}

class TFrmCadObras : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmCadObras(QWidget *parent = nullptr);
  ~TFrmCadObras() override;

  vorda::data::ClientDataSet *CdsObras, *CdsVIS;
  QTabWidget *PagMan, *PagDados;
  TDBEdit *edCodigo, *edRegistro, *edOrgao, *edRegEngenheiro, *edNomeEngenheiro, *edCPFEngenheiro, *edCNPJEmpresa,
      *edNomeEmpresa, *edRegEmpresa, *edFoneEmpresa, *edEnderecoEmpresa, *edCEPEmpresa, *edCidadeEmpresa, *edUFEmpresa;
  TEvDBDateEdit *edDataInicio, *edDataTermino, *edDataPrestacao, *edDataIniEngenheiro;
  TEvDBNumEdit *edValor;
  TDBMemo *edDescricao;
  TGrupoRadio *rgTipo;
  TCadastroCombo *cbTipoExecucao;
  TRzBitBtn *BtnOrgao;
  QLabel *lblOrgao;
  TMaskEdit *edPesquisa;
  QRadioButton *rbCodigo, *rbDescricao;
  TRzBitBtn *BtnPesquisar;
  vorda::comp::TPLUVDBGrid *GridLista;
  QLabel *pnMsg;
  TRzBitBtn *BtnInserir, *BtnAlterar, *BtnExcluir, *BtnOk, *BtnCancelar, *BtnVoltar;

  void BtnInserirClick();
  void BtnAlterarClick();
  void BtnExcluirClick();
  void BtnOkClick();
  void BtnCancelarClick();
  void BtnOrgaoClick();
  void edOrgaoExit();
  void BtnPesquisarClick();
  void GridListaDblClick();

 protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  // Reopens the list with `condicao` (the program's own text, "?" for the
  // user's value) and shows its count.
  void AbreLista(const QString &condicao = {}, const QVariantList &parametros = {});
  void ReabreObras();
  // The name of the organ whose court codes the current work holds; run
  // whenever another work (or a new one) comes into view. Quiet: no message.
  void MostraOrgao();
  bool EmEdicao() const;
  QWidget *cadastro_ = nullptr;
};
