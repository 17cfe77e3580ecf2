/*
 * Builds and runs the registry window: the title, the edit panel and the buttons over the grid,
 * all sharing one DataSetModel over the module's dataset. The buttons are registered in the
 * module's Tela by object name, so the module can reach them. Button handlers set the edit or
 * browse mode and delegate the record work to the module. Exits of checked edits and lookup clicks
 * are forwarded to the panel.
 */
#include "registries/cadastro/CadastroJanela.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "components/TPLUVDBGrid.h"
#include "core/Espacos.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroPainel.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/FocoDepois.h"

namespace {
namespace espaco = vorda::espaco;
// Shows the grid's columns in the description's order; the others are hidden.
void OrdenaColunas(vorda::comp::TPLUVDBGrid *grade, vorda::data::DataSetModel *fonte,
                   const std::vector<vorda::cad::Coluna> &colunas) {
  // An empty list of columns leaves the grid showing every column of the data source as it comes.
  if (colunas.empty()) return;
  QHeaderView *titulos = grade->horizontalHeader();
  // Widths are fitted to the data before any listed width is set, so a column with width 0 keeps
  // the fitted width.
  grade->resizeColumnsToContents();
  for (int c = 0; c < fonte->columnCount(); ++c) titulos->setSectionHidden(c, true);
  int posicao = 0;
  for (const vorda::cad::Coluna &coluna : colunas) {
    const int c = fonte->columnOf(coluna.campo);
    if (c < 0) continue;
    titulos->setSectionHidden(c, false);
    // Each listed field moves to the next visual position, so colunas {NOME, CODIGO} show NOME
    // first and CODIGO second. A field the source lacks is skipped and takes no position.
    titulos->moveSection(titulos->visualIndex(c), posicao++);
    if (coluna.largura > 0) grade->setColumnWidth(c, coluna.largura);
  }
}

}  // namespace

TFrmCadastro::TFrmCadastro(TDM_Cadastro *modulo, QWidget *parent) : QDialog(parent), modulo_(modulo) {
  // FormCreate: the window's own module, its data source and the screen record.
  modulo_->setParent(this);
  const vorda::cad::DescricaoCadastro &d = modulo_->Descricao();
  setWindowTitle(d.legendaJanela);
  resize(espaco::LarguraJanela, espaco::AlturaJanela);
  fonte_ = new vorda::data::DataSetModel(modulo_->Cds(), this);
  fonte_->setObjectName(d.nomeFonte);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, espaco::EntrePartes);
  v->setSpacing(espaco::EntrePartes);
  v->addWidget(CriaPainelTitulo(d.titulo, this, &LabTitulo));

  painel_ = new TCadastroPainel(*modulo_, this);
  v->addWidget(painel_);

  auto *botoes = new QHBoxLayout;
  botoes->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  BtnIncluir = CriaBotaoCadastro("BtnIncluir", QStringLiteral("Incluir"), 0, this);
  BtnAlterar = CriaBotaoCadastro("BtnAlterar", QStringLiteral("Alterar"), 0, this);
  BtnExcluir = CriaBotaoCadastro("BtnExcluir", QStringLiteral("Excluir"), 0, this);
  BtnConfirma = CriaBotaoCadastro("BtnConfirma", QStringLiteral("Confirmar"), 55, this);
  BtnFechar = CriaBotaoCadastro("BtnFechar", QStringLiteral("Fechar"), 55, this);
  for (TRzBitBtn *b : {BtnIncluir, BtnAlterar, BtnExcluir, BtnConfirma, BtnFechar}) botoes->addWidget(b);
  botoes->addStretch(1);
  v->addLayout(botoes);

  DBGrid1 = new vorda::comp::TPLUVDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setModel(fonte_);
  fonte_->attach(DBGrid1);
  PreparaGradeCadastro(DBGrid1, true);
  OrdenaColunas(DBGrid1, fonte_, d.colunas);
  v->addWidget(DBGrid1, 1);

  // The panel's controls and the buttons go into the module's Tela before MostraRotulos, which
  // fills the labels it finds there.
  painel_->Registra(modulo_->Tela);
  for (TRzBitBtn *b : {BtnIncluir, BtnAlterar, BtnExcluir, BtnConfirma, BtnFechar})
    modulo_->Tela.Define(b->objectName(), b);
  // The record the module opened on, now that its labels are known.
  modulo_->MostraRotulos();

  connect(BtnIncluir, &QPushButton::clicked, this, &TFrmCadastro::BtnIncluirClick);
  connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCadastro::BtnAlterarClick);
  connect(BtnExcluir, &QPushButton::clicked, this, &TFrmCadastro::BtnExcluirClick);
  connect(BtnConfirma, &QPushButton::clicked, this, &TFrmCadastro::BtnConfirmaClick);
  connect(BtnFechar, &QPushButton::clicked, this, &TFrmCadastro::BtnFecharClick);
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFrmCadastro::DBGrid1DblClick);
}

// The module became a child first, and Qt deletes children in the order they were added. So the
// panel and grid are deleted explicitly here, before the module they show.
TFrmCadastro::~TFrmCadastro() {
  // The controls go before the module whose dataset they show.
  delete painel_;
  delete DBGrid1;
}

// Null when the panel has no control of that name; Controle<T> turns that into DescricaoInvalida.
QWidget *TFrmCadastro::ControleNomeado(const QString &nome) const { return painel_->Controle(nome); }

void TFrmCadastro::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // Only the program's own show calls FormShow; a spontaneous show from the window system leaves
  // the current mode as it is.
  if (!e->spontaneous()) FormShow();
}

void TFrmCadastro::FormShow() {
  ModoEdicao(false);
  // Enabled after the switch to browse mode, whatever DesabilitaEdicao did to it.
  BtnFechar->setEnabled(true);
}

void TFrmCadastro::ModoEdicao(bool edicao) {
  if (edicao) HabilitaEdicao(this);
  else DesabilitaEdicao(this);
  // The panel applies its own edit state after the generic switch over the whole window.
  painel_->DefineEdicao(edicao);
}

void TFrmCadastro::closeEvent(QCloseEvent *e) {
  modulo_->Descarta();
  QDialog::closeEvent(e);
}

void TFrmCadastro::keyPressEvent(QKeyEvent *e) {
  // Escape does not close a registry: only "Fechar" does.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TFrmCadastro::BtnIncluirClick() {
  ModoEdicao(true);
  // The controls are enabled before the module starts the new record.
  modulo_->Incluir();
}

void TFrmCadastro::BtnAlterarClick() {
  // A false answer, such as having nothing to alter, leaves the window in browse mode.
  if (!modulo_->Alterar()) return;
  ModoEdicao(true);
  // Focus comes after enabling, because a disabled widget cannot take the focus.
  modulo_->FocaPrimeiro();
}

void TFrmCadastro::BtnExcluirClick() { modulo_->Excluir(); }

void TFrmCadastro::BtnConfirmaClick() {
  const FocoDepois foco(this, BtnIncluir);
  // The pending exit check of the focused control runs first; if it fails, nothing is saved.
  if (!painel_->ConcluiSaida()) return;
  // If the save fails, the window stays in edit mode so the user can correct the record.
  if (modulo_->Confirmar()) ModoEdicao(false);
}

void TFrmCadastro::BtnFecharClick() {
  // Once it has cancelled, the button reads "Fechar": a second stroke there
  // would close the window.
  const FocoDepois foco(this, BtnIncluir, BtnFechar);
  // A true answer means there was an edit to cancel; false means the window was browsing, so the
  // stroke closes it.
  if (modulo_->Cancelar()) ModoEdicao(false);
  else close();
}

void TFrmCadastro::DBGrid1DblClick() {
  // The double-click works only when "Alterar" is enabled, that is, in browse mode.
  if (BtnAlterar->isEnabled()) BtnAlterarClick();
}

bool TFrmCadastro::ControleExit(const QString &controle) { return painel_->ControleExit(controle); }

void TFrmCadastro::PesquisaClick(const QString &botao) { painel_->PesquisaClick(botao); }
