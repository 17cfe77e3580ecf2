#pragma once
// The window of a list-and-detail registry: the page " Cadastro " with the
// edit panel of one record, the page " Visualizar " with the search
// ("Compo para Pesquisa:", "&Código" / "&Descrição", "Pesquisar"), the
// striped sortable list and the count panel; "&Inserir", "&Alterar",
// "&Excluir" at the top, "&Ok" and "&Cancelar" (tag 55, edit mode only) and
// the exit button and, with a help topic, "Abrir Arquivo de Ajuda" at the
// bottom.
//
// A double click on a list row, or turning to " Cadastro " while browsing,
// reads that row into the detail; in a registry whose detail follows the
// list (DetalheSegueALista) so do turning to the list and moving its
// current row there. The window owns its data module.
#include <QDialog>

#include "registries/cadastro/CadastroListaDM.h"
#include "registries/cadastro/ControleExigido.h"

class QHBoxLayout;
class QLabel;
class QRadioButton;
class QTabWidget;
class TMaskEdit;
class TRzBitBtn;
class TCadastroPainel;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class DataSetModel;
}

class TFrmCadastroLista : public QDialog {
  Q_OBJECT
 public:
  // Takes ownership of `modulo`.
  explicit TFrmCadastroLista(TDM_CadastroLista *modulo, QWidget *parent = nullptr);
  ~TFrmCadastroLista() override;

  TDM_CadastroLista *Modulo() const { return modulo_; }
  // A control of the panel by name; raises vorda::cad::DescricaoInvalida
  // when the panel has none of that class.
  template <class T>
  T *Controle(const QString &nome) const {
    return ControleExigido<T>(ControleNomeado(nome), nome);
  }
  // Null when absent.
  QWidget *ControleNomeado(const QString &nome) const;
  // Adds a button of the registry's own to the top row, after "&Excluir".
  void AdicionaBotaoTopo(TRzBitBtn *botao);
  // While browsing, the detail holds the list's current row on the list
  // page too, so "&Alterar" and "&Excluir" there act on the row the list
  // shows. For a registry whose module reads the list's row.
  void DetalheSegueALista();

  QTabWidget *PG;
  TRzBitBtn *BitInserir, *BitAlterar, *BitExcluir, *BitOk, *BitCancelar, *BitVoltar, *BtnPesquisar;
  // "Abrir Arquivo de Ajuda"; null when the registry has no help topic.
  TRzBitBtn *BitAjuda;
  TMaskEdit *EdPesquisar;
  QRadioButton *RbCodigo, *RbDescricao;
  vorda::comp::TPLUVDBGrid *GridLista;
  vorda::data::DataSetModel *dsLista;
  QLabel *pnMsg;

  void FormShow();
  void BitInserirClick();
  void BitAlterarClick();
  void BitExcluirClick();
  void BitOkClick();
  void BitCancelarClick();
  void BtnPesquisarClick();
  void GridListaDblClick();
  void PGChange(int pagina);
  // The exit handler of the panel's checked edits (see TCadastroPainel).
  bool ControleExit(const QString &controle);

 protected:
  // Browse or edit mode, through HabilitaEdicao / DesabilitaEdicao.
  void ModoEdicao(bool edicao);
  // The button that starts the next change, where the focus goes when a
  // save or a cancel takes it from its control: "&Inserir", or "&Alterar"
  // in a registry without it.
  QWidget *PrimeiraAcao() const;
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;

 private:
  // The list's current row into the detail, while browsing.
  void LeLinhaDaLista();

  TDM_CadastroLista *modulo_;
  TCadastroPainel *painel_;
  QHBoxLayout *topo_;
  bool segueLista_ = false;
};
