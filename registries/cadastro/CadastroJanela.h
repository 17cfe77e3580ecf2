#pragma once
// The window of a pension-regime registry: the title panel, the edit panel
// built from the module's description, the buttons "Incluir", "Alterar",
// "Excluir", "Confirmar" and "Fechar" (which reads "Cancelar" in edit mode),
// and the striped grid of the whole table below.
//
// Browse mode (on show, after a save, after a cancel): data controls and
// lookup buttons disabled, "Incluir", "Alterar", "Excluir" and the grid
// enabled. Edit mode (include, alter): the reverse; "Confirmar" (tag 55) and
// "Fechar" stay enabled. Both go through HabilitaEdicao / DesabilitaEdicao.
//
// After a save or a cancel the keyboard is on "Incluir", where the window
// opens, unless the control it was on still takes it.
//
// The window owns its data module. Closing it in edit mode discards what
// was not saved.
//
// A description-driven window needs no typed control members: the panel
// builds, binds and checks every control from the description, and code
// that must reach one asks by name (Controle<T>(nome)), which fails loudly
// for a name the panel lacks. The typed members of the seven pension-regime
// windows only mirror the panel for their names; no code reads them.
#include <QDialog>
#include <QString>

#include "registries/cadastro/CadastroDM.h"
#include "registries/cadastro/ControleExigido.h"

class QLabel;
class TRzBitBtn;
class TCadastroPainel;
namespace vorda::comp {
class TPLUVDBGrid;
}
namespace vorda::data {
class DataSetModel;
}

class TFrmCadastro : public QDialog {
  Q_OBJECT
 public:
  // Takes ownership of `modulo` (its creation handler has already loaded the table).
  explicit TFrmCadastro(TDM_Cadastro *modulo, QWidget *parent = nullptr);
  ~TFrmCadastro() override;

  TDM_Cadastro *Modulo() const { return modulo_; }
  // The data source of the grid and of the edit panel.
  vorda::data::DataSetModel *Fonte() const { return fonte_; }
  // A control, lookup button or label of the edit panel by name; raises
  // vorda::cad::DescricaoInvalida when the panel has none of that class.
  template <class T>
  T *Controle(const QString &nome) const {
    return ControleExigido<T>(ControleNomeado(nome), nome);
  }
  // Null when absent.
  QWidget *ControleNomeado(const QString &nome) const;

  QLabel *LabTitulo;
  TRzBitBtn *BtnIncluir, *BtnAlterar, *BtnExcluir, *BtnConfirma, *BtnFechar;
  vorda::comp::TPLUVDBGrid *DBGrid1;

  void FormShow();
  void BtnIncluirClick();
  void BtnAlterarClick();
  void BtnExcluirClick();
  void BtnConfirmaClick();
  void BtnFecharClick();
  void DBGrid1DblClick();
  // Exit handler of an edit with a check (see TCadastroPainel).
  bool ControleExit(const QString &controle);
  // Click handler of a lookup button (see TCadastroPainel).
  void PesquisaClick(const QString &botao);

 protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;

 private:
  TDM_Cadastro *modulo_;
  vorda::data::DataSetModel *fonte_;
  // Browse or edit mode, through HabilitaEdicao / DesabilitaEdicao.
  void ModoEdicao(bool edicao);

  TCadastroPainel *painel_;
};
