/*
 * Runs the single-grid registry window, in which a title, the description-driven edit panel, five
 * action buttons and the grid share one module and its dataset. The constructor gives the module
 * to the window and registers the panel's widgets and the buttons in the module's screen record.
 * It then wires the buttons, the grid's double-click and the panel's signals to the handlers. Each
 * handler delegates to the module and switches edit mode only on the module's answer. The
 * exit-check path and the lookup button both end in PesquisaClick.
 */
#include "registries/CadastroJanela.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "components/TPLUVDBGrid.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/CadastroGrade.h"
#include "registries/CadastroPainel.h"
#include "registries/CadastroTitulo.h"
#include "registries/UPesquisar.h"

namespace {
// Shows the grid's columns in the description's order; the others are hidden.
void OrdenaColunas(vorda::comp::TPLUVDBGrid *grade, vorda::data::DataSetModel *fonte,
                   const std::vector<vorda::cad::Coluna> &colunas) {
  // With no columns described, the grid keeps the dataset's own column order and visibility.
  if (colunas.empty()) return;
  QHeaderView *titulos = grade->horizontalHeader();
  grade->resizeColumnsToContents();
  // Every section is hidden first, so only the described columns that the model knows become
  // visible.
  for (int c = 0; c < fonte->columnCount(); ++c) titulos->setSectionHidden(c, true);
  int posicao = 0;
  for (const vorda::cad::Coluna &coluna : colunas) {
    const int c = fonte->columnOf(coluna.campo);
    if (c < 0) continue;
    titulos->setSectionHidden(c, false);
    // moveSection works on visual positions, so the column's current visual index is looked up.
    // For example, the third described column found goes to visual position 2; a field the model
    // lacks does not use up a position.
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
  resize(900, 600);
  fonte_ = new vorda::data::DataSetModel(modulo_->Cds(), this);
  fonte_->setObjectName(d.nomeFonte);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 6);
  v->setSpacing(6);
  v->addWidget(CriaPainelTitulo(d.titulo, this, &LabTitulo));

  painel_ = new TCadastroPainel(d, *modulo_->Cds(), this);
  v->addWidget(painel_);

  auto *botoes = new QHBoxLayout;
  botoes->setContentsMargins(8, 0, 8, 0);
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
  // The columns are ordered only after the model is set, because header sections exist only once
  // the grid has a model.
  OrdenaColunas(DBGrid1, fonte_, d.colunas);
  v->addWidget(DBGrid1, 1);

  // The panel's widgets and the buttons go into the screen record so that the module can reach
  // them by object name.
  painel_->Registra(modulo_->Tela);
  for (TRzBitBtn *b : {BtnIncluir, BtnAlterar, BtnExcluir, BtnConfirma, BtnFechar}) modulo_->Tela.Define(b->objectName(), b);

  connect(BtnIncluir, &QPushButton::clicked, this, &TFrmCadastro::BtnIncluirClick);
  connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCadastro::BtnAlterarClick);
  connect(BtnExcluir, &QPushButton::clicked, this, &TFrmCadastro::BtnExcluirClick);
  connect(BtnConfirma, &QPushButton::clicked, this, &TFrmCadastro::BtnConfirmaClick);
  connect(BtnFechar, &QPushButton::clicked, this, &TFrmCadastro::BtnFecharClick);
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFrmCadastro::DBGrid1DblClick);
  connect(painel_, &TCadastroPainel::saiu, this, &TFrmCadastro::ControleExit);
  connect(painel_, &TCadastroPainel::pesquisaPedida, this, &TFrmCadastro::PesquisaClick);
}

TFrmCadastro::~TFrmCadastro() {
  // The controls go before the module whose dataset they show.
  delete painel_;
  delete DBGrid1;
}

QWidget *TFrmCadastro::ControleNomeado(const QString &nome) const { return painel_->Controle(nome); }

void TFrmCadastro::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Only the program's own show resets the window to view mode.
  if (!e->spontaneous()) FormShow();
}

void TFrmCadastro::FormShow() {
  DesabilitaEdicao(this);
  BtnFechar->setEnabled(true);
}

void TFrmCadastro::closeEvent(QCloseEvent *e) {
  // Every close, whether by Fechar or by the title bar, calls the module's Descarta before the
  // dialog closes.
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
  HabilitaEdicao(this);
  modulo_->Incluir();
}

void TFrmCadastro::BtnAlterarClick() {
  // Unlike insert, alter can be refused. Edit mode is therefore enabled only when Alterar returns
  // true, and the focus then goes to the first control.
  if (!modulo_->Alterar()) return;
  HabilitaEdicao(this);
  modulo_->FocaPrimeiro();
}

void TFrmCadastro::BtnExcluirClick() { modulo_->Excluir(); }

void TFrmCadastro::BtnConfirmaClick() {
  if (modulo_->Confirmar()) DesabilitaEdicao(this);
}

void TFrmCadastro::BtnFecharClick() {
  // Fechar doubles as cancel: while Cancelar reports that something was cancelled, the window only
  // returns to view mode. Otherwise it closes.
  if (modulo_->Cancelar()) DesabilitaEdicao(this);
  else close();
}

void TFrmCadastro::DBGrid1DblClick() {
  // The double-click follows the Alterar button's enabled state, so it does nothing where alter is
  // unavailable.
  if (BtnAlterar->isEnabled()) BtnAlterarClick();
}

void TFrmCadastro::ControleExit(const QString &controle) {
  QWidget *w = painel_->Controle(controle);
  const vorda::cad::Controle *c = modulo_->Descricao().controle(controle);
  // Only while editing, and never again while its own lookup is open.
  if (verificando_ || !w || !c || !w->isEnabled() || !modulo_->EmEdicao()) return;
  verificando_ = true;
  const QString texto = w->property("text").toString();
  // A failed check opens the control's own lookup when it has one. Without a lookup, the module's
  // check alone decides what happens.
  if (!modulo_->ValidaSaida(controle, texto) && c->pesquisa) PesquisaClick(c->pesquisa->botao);
  verificando_ = false;
}

void TFrmCadastro::PesquisaClick(const QString &botao) {
  const vorda::cad::Controle *c = modulo_->Descricao().controlePorPesquisa(botao);
  if (!c) return;
  const vorda::cad::Pesquisa &p = *c->pesquisa;
  // p.rotulo may be empty or may not name a label. In that case the cast yields null and both
  // label steps are skipped.
  auto *rotulo = qobject_cast<QLabel *>(painel_->Controle(p.rotulo));
  if (rotulo) rotulo->clear();
  const std::optional<vorda::cad::Linha> escolha = TFrmPesquisar::Escolhe(this, p.titulo, p.sql);
  // The chosen row is written only if the module is still editing. The column is read by its
  // upper-case name, as Linha keys its columns.
  if (escolha && modulo_->EmEdicao()) {
    modulo_->Cds()->FieldByName(c->campo)->setValue(escolha->value(p.colunaLida.toUpper()));
    if (rotulo && p.textoRotulo) rotulo->setText(p.textoRotulo(*escolha));
  }
  // Focus returns to the control whether or not a row was chosen, so leaving the control later
  // runs its exit check again.
  QWidget *w = painel_->Controle(c->nome);
  if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}
