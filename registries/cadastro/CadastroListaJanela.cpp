/*
 * Builds a list-and-detail dialog around a TDM_CadastroLista and takes it over: a top row of
 * change buttons, a tab widget whose page 0 holds the edit panel and page 1 the searchable list
 * over the module's cdsLista, and a bottom row with Ok, Cancel and exit. The window's named
 * controls are handed to the module's Tela, so the module can press BitOk, write the count into
 * pnMsg and turn pages itself. The button handlers switch between browse and edit mode through
 * ModoEdicao and call the module's Inserir, Alterar, Excluir, Gravar, Cancelar and Pesquisar. Page
 * changes and list double clicks read the list's row into the detail, but never while a record is
 * being edited.
 */
#include "registries/cadastro/CadastroListaJanela.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/TPLUVDBGrid.h"
#include "core/Espacos.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroPainel.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/FocoDepois.h"

namespace espaco = vorda::espaco;

TFrmCadastroLista::TFrmCadastroLista(TDM_CadastroLista *modulo, QWidget *parent) : QDialog(parent), modulo_(modulo) {
  // As the module's QObject parent, the dialog destroys the module with itself.
  modulo_->setParent(this);
  const vorda::cad::DescricaoCadastro &d = modulo_->Descricao();
  const vorda::cad::Lista &l = *d.lista;
  setWindowTitle(d.legendaJanela);
  resize(espaco::LarguraJanela, espaco::AlturaJanela + 20);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::EntrePartes, espaco::EntrePartes, espaco::EntrePartes, espaco::EntrePartes);
  v->setSpacing(espaco::EntrePartes);
  auto *topo = topo_ = new QHBoxLayout;
  BitInserir = CriaBotaoCadastro("BitInserir", QStringLiteral("&Inserir"), 0, this);
  BitAlterar = CriaBotaoCadastro("BitAlterar", QStringLiteral("&Alterar"), 0, this);
  BitExcluir = CriaBotaoCadastro("BitExcluir", QStringLiteral("&Excluir"), 0, this);
  // Alterar always shows; Inserir and Excluir show only where the description's list allows them.
  BitInserir->setVisible(l.temInserir);
  BitExcluir->setVisible(l.temExcluir);
  for (TRzBitBtn *b : {BitInserir, BitAlterar, BitExcluir}) topo->addWidget(b);
  topo->addStretch(1);
  v->addLayout(topo);

  PG = new QTabWidget(this);
  PG->setObjectName(QStringLiteral("PG"));
  auto *cadastro = new QWidget(PG);
  auto *vc = new QVBoxLayout(cadastro);
  vc->addWidget(CriaPainelTitulo(l.cabecalhoCadastro, cadastro));
  painel_ = new TCadastroPainel(*modulo_, cadastro);
  vc->addWidget(painel_, 1);
  PG->addTab(cadastro, QStringLiteral(" Cadastro "));

  auto *visualizar = new QWidget(PG);
  auto *vv = new QVBoxLayout(visualizar);
  vv->addWidget(CriaPainelTitulo(QStringLiteral("Visualizar Cadastros"), visualizar));
  const BarraPesquisa barra = CriaBarraPesquisa("edPesquisar", visualizar);
  auto *busca = barra.linha;
  EdPesquisar = barra.edit;
  RbCodigo = barra.codigo;
  RbDescricao = barra.descricao;
  BtnPesquisar = barra.pesquisar;
  vv->addLayout(busca);
  dsLista = new vorda::data::DataSetModel(modulo_->cdsLista, this);
  dsLista->setObjectName(QStringLiteral("dsLista"));
  GridLista = new vorda::comp::TPLUVDBGrid(visualizar);
  GridLista->setObjectName(QStringLiteral("GridLista"));
  GridLista->setModel(dsLista);
  dsLista->attach(GridLista);
  PreparaGradeCadastro(GridLista, true);
  GridLista->setTitleClick(true);
  vv->addWidget(GridLista, 1);
  pnMsg = CriaRodapeLista(vv, visualizar);
  PG->addTab(visualizar, QStringLiteral(" Visualizar "));
  v->addWidget(PG, 1);

  auto *base = new QHBoxLayout;
  BitAjuda = nullptr;
  if (!l.topicoAjuda.isEmpty()) {
    BitAjuda = CriaBotaoCadastro("BitAjuda", QStringLiteral("Abrir Arquivo de Ajuda"), 0, this);
    const QString topico = l.topicoAjuda;
    connect(BitAjuda, &QPushButton::clicked, this, [topico] { AbreAjuda(topico); });
    base->addWidget(BitAjuda);
  }
  base->addStretch(1);
  BitOk = CriaBotaoCadastro("BitOk", QStringLiteral("&Ok"), 55, this);
  BitCancelar = CriaBotaoCadastro("BitCancelar", QStringLiteral("&Cancelar"), 55, this);
  BitVoltar = CriaBotaoCadastro("BitVoltar", l.legendaSair, 0, this);
  for (TRzBitBtn *b : {BitOk, BitCancelar, BitVoltar}) base->addWidget(b);
  v->addLayout(base);

  // The panel's controls go into Tela first, then the window's, so the module reaches both kinds
  // by name.
  painel_->Registra(modulo_->Tela);
  modulo_->Tela.Define(QStringLiteral("BitOk"), BitOk);
  modulo_->Tela.Define(QStringLiteral("pnMsg"), pnMsg);
  modulo_->Tela.Define(QStringLiteral("PG"), PG);
  modulo_->Tela.Define(QStringLiteral("EdPesquisar"), EdPesquisar);
  // The record the module opened on, now that its labels are known.
  modulo_->MostraRotulos();
  // Every list the module opens shows its columns as wide as their data.
  modulo_->cdsLista->AfterOpen = [this](vorda::data::DataSet &) { GridLista->resizeColumnsToContents(); };
  // The list was opened by the module's constructor before this hook existed, so its columns are
  // sized here once.
  GridLista->resizeColumnsToContents();
  // The count of the list opened by the module's creation handler.
  pnMsg->setText(QStringLiteral(".: ") + QString::number(modulo_->cdsLista->RecordCount()) +
                 QStringLiteral(" Registros encontrados."));

  connect(BitInserir, &QPushButton::clicked, this, &TFrmCadastroLista::BitInserirClick);
  connect(BitAlterar, &QPushButton::clicked, this, &TFrmCadastroLista::BitAlterarClick);
  connect(BitExcluir, &QPushButton::clicked, this, &TFrmCadastroLista::BitExcluirClick);
  connect(BitOk, &QPushButton::clicked, this, &TFrmCadastroLista::BitOkClick);
  connect(BitCancelar, &QPushButton::clicked, this, &TFrmCadastroLista::BitCancelarClick);
  connect(BitVoltar, &QPushButton::clicked, this, &QDialog::close);
  connect(BtnPesquisar, &QPushButton::clicked, this, &TFrmCadastroLista::BtnPesquisarClick);
  connect(GridLista, &QAbstractItemView::doubleClicked, this, &TFrmCadastroLista::GridListaDblClick);
  connect(PG, &QTabWidget::currentChanged, this, &TFrmCadastroLista::PGChange);
}

void TFrmCadastroLista::DetalheSegueALista() {
  segueLista_ = true;
  // Each move of the list's current row refreshes the detail while page 1 is shown; the detail
  // page reads the row itself when it is turned to.
  connect(modulo_->cdsLista, &vorda::data::DataSet::scrolled, this, [this] {
    if (PG->currentIndex() != 0) LeLinhaDaLista();
  });
}

TFrmCadastroLista::~TFrmCadastroLista() {
  // The controls go before the module whose datasets they show.
  delete PG;
}

QWidget *TFrmCadastroLista::ControleNomeado(const QString &nome) const { return painel_->Controle(nome); }

void TFrmCadastroLista::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // Shows that come from the window system, such as a restore, are spontaneous and keep the page
  // and mode; only a show the program asks for resets them.
  if (!e->spontaneous()) FormShow();
}

void TFrmCadastroLista::FormShow() {
  ModoEdicao(false);
  PG->setCurrentIndex(1);
}

void TFrmCadastroLista::ModoEdicao(bool edicao) {
  if (edicao) HabilitaEdicao(this);
  else DesabilitaEdicao(this);
  painel_->DefineEdicao(edicao);
}

void TFrmCadastroLista::AdicionaBotaoTopo(TRzBitBtn *botao) {
  // After the last button of the row, where it shows, in the Tab order too.
  QWidget *ultimo = topo_->itemAt(topo_->count() - 2)->widget();
  topo_->insertWidget(topo_->count() - 1, botao);
  QWidget::setTabOrder(ultimo, botao);
}

bool TFrmCadastroLista::ControleExit(const QString &controle) { return painel_->ControleExit(controle); }

void TFrmCadastroLista::closeEvent(QCloseEvent *e) {
  // Also runs for the exit button, which is connected to close().
  modulo_->Descarta();
  QDialog::closeEvent(e);
}

void TFrmCadastroLista::keyPressEvent(QKeyEvent *e) {
  const int k = e->key();
  // Escape is swallowed here, so QDialog never gets it and cannot reject the window.
  if (k == Qt::Key_Escape) {
    e->accept();
    return;
  }
  // Enter in the search edit searches.
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && EdPesquisar->hasFocus()) {
    BtnPesquisar->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void TFrmCadastroLista::BitInserirClick() {
  // Edit mode comes first, so the panel's controls are enabled when Inserir focuses the first
  // field.
  ModoEdicao(true);
  modulo_->Inserir();
}

void TFrmCadastroLista::BitAlterarClick() {
  // An empty detail leaves the window browsing on its current page.
  if (!modulo_->Alterar()) return;
  ModoEdicao(true);
  PG->setCurrentIndex(0);
  modulo_->FocaPrimeiro();
}

void TFrmCadastroLista::BitExcluirClick() { modulo_->Excluir(); }

QWidget *TFrmCadastroLista::PrimeiraAcao() const { return BitInserir->isVisibleTo(this) ? BitInserir : BitAlterar; }

void TFrmCadastroLista::BitOkClick() {
  const FocoDepois foco(this, PrimeiraAcao());
  // The exit check of the control left, or still focused, runs first. A refusal saves nothing and
  // leaves the window in edit mode.
  if (!painel_->ConcluiSaida()) return;
  // A refused delete leaves nothing in edit: the window stays browsing.
  if (modulo_->Gravar() || !modulo_->EmEdicao()) ModoEdicao(false);
}

void TFrmCadastroLista::BitCancelarClick() {
  const FocoDepois foco(this, PrimeiraAcao());
  modulo_->Cancelar();
  ModoEdicao(false);
}

void TFrmCadastroLista::BtnPesquisarClick() {
  // Trimmed, so " 12 " still matches code 12; option 0 when Código is checked, otherwise 1.
  modulo_->Pesquisar(EdPesquisar->text().trimmed(), RbCodigo->isChecked() ? 0 : 1);
}

void TFrmCadastroLista::GridListaDblClick() {
  // A double click on an empty list leaves the detail and the page as they are.
  if (modulo_->cdsLista->IsEmpty()) return;
  modulo_->SelecionaRegistro();
  PG->setCurrentIndex(0);
}

void TFrmCadastroLista::PGChange(int pagina) {
  // Page 0 always reads the row; page 1 reads it only when the detail follows the list.
  if (pagina == 0 || segueLista_) LeLinhaDaLista();
}

void TFrmCadastroLista::LeLinhaDaLista() {
  // A record being edited is never replaced, so turning pages or scrolling keeps the user's
  // values.
  if (!modulo_->EmEdicao()) modulo_->SelecionaRegistro();
}
