/*
 * Builds the revenue budget-unit dialog and drives it through the data module TDM_UnidadeReceita,
 * whose cdsEmpresa field VORDA_REC holds the chosen code. The edit is bound to that field, but the
 * name label is not: MostraNome works it out from the stored code, and each path that can change
 * the field (construction, lookup, Ok, Cancelar) sets the label itself. The controls are disabled
 * on show and enabled only when the module's Alterar succeeds. Ok and Cancelar disable them again,
 * and any close cancels the edit in progress.
 */
#include "registries/UUnidadeReceita.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "components/EditTextoLigado.h"
#include "core/Espacos.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/FocoDepois.h"
#include "registries/LocalizaUnidadeOrcamentaria.h"
#include "registries/uDM_UnidadeReceita.h"

namespace espaco = vorda::espaco;

TFrmUnidadeReceita::TFrmUnidadeReceita(QWidget *parent)
    : QDialog(parent), DM_UnidadeReceita(new TDM_UnidadeReceita(this)) {
  setObjectName(QStringLiteral("FrmUnidadeReceita"));
  setWindowTitle(QStringLiteral("Unidade Orçamentária para Receitas"));
  resize(620, 260);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta);
  v->addWidget(CriaPainelTitulo(QStringLiteral("Configuração para Receitas"), this));
  v->addWidget(
      new QLabel(QStringLiteral("Selecione a Unidade Orçamentária que Receberá os Lançamentos de Receita"), this));

  v->addWidget(new QLabel(QStringLiteral("Unidade Orçamentária TCM:"), this));
  auto *linha = new QHBoxLayout;
  edUnidade = new vorda::comp::EditTextoLigado(10, this);
  edUnidade->setObjectName(QStringLiteral("edUnidade"));
  edUnidade->setFixedWidth(110);
  // Binds the edit's text to the VORDA_REC field of cdsEmpresa. The link object is not kept in a
  // member.
  new vorda::data::DataLink(edUnidade, *DM_UnidadeReceita->cdsEmpresa, QStringLiteral("VORDA_REC"));
  BtnPesquisa = CriaBotaoCadastro("BtnPesquisa", QStringLiteral("..."), 55, this);
  BtnPesquisa->setMinimumWidth(30);
  BtnPesquisa->setFixedWidth(30);
  lblNome = new QLabel(this);
  lblNome->setObjectName(QStringLiteral("lblNome"));
  lblNome->setFrameShape(QFrame::Panel);
  lblNome->setFrameShadow(QFrame::Sunken);
  linha->addWidget(edUnidade);
  linha->addWidget(BtnPesquisa);
  linha->addWidget(lblNome, 1);
  v->addLayout(linha);
  v->addStretch(1);

  auto *base = new QHBoxLayout;
  BtnAlterar = CriaBotaoCadastro("BtnAlterar", QStringLiteral("&Alterar"), 0, this);
  BtnOk = CriaBotaoCadastro("BtnOk", QStringLiteral("&Ok"), 55, this);
  BtnCancelar = CriaBotaoCadastro("BtnCancelar", QStringLiteral("&Cancelar"), 55, this);
  BtnVoltar = CriaBotaoCadastro("BtnVoltar", QStringLiteral("&Voltar"), 0, this);
  auto *ajuda = new QPushButton(QStringLiteral("?"), this);
  base->addWidget(BtnAlterar);
  base->addStretch(1);
  // The casts give the braced list one element type, since ajuda is a plain QPushButton and the
  // other three are TRzBitBtn.
  for (QPushButton *b : {static_cast<QPushButton *>(BtnOk), static_cast<QPushButton *>(BtnCancelar),
                         static_cast<QPushButton *>(BtnVoltar), ajuda})
    base->addWidget(b);
  v->addLayout(base);

  connect(BtnAlterar, &QPushButton::clicked, this, &TFrmUnidadeReceita::BtnAlterarClick);
  connect(BtnPesquisa, &QPushButton::clicked, this, &TFrmUnidadeReceita::BtnPesquisaClick);
  connect(BtnOk, &QPushButton::clicked, this, &TFrmUnidadeReceita::BtnOkClick);
  connect(BtnCancelar, &QPushButton::clicked, this, &TFrmUnidadeReceita::BtnCancelarClick);
  // Closing goes through closeEvent, so Voltar also cancels an edit in progress.
  connect(BtnVoltar, &QPushButton::clicked, this, &QDialog::close);
  // Fills the label from the row loaded when the module was created.
  MostraNome();
}

TFrmUnidadeReceita::~TFrmUnidadeReceita() { delete edUnidade; }

// An empty dataset gives an empty label. Otherwise the module's NomeDaUnidade turns the stored
// code into the unit's name.
void TFrmUnidadeReceita::MostraNome() {
  const vorda::data::ClientDataSet *cds = DM_UnidadeReceita->cdsEmpresa;
  lblNome->setText(cds->IsEmpty()
                       ? QString()
                       : TDM_UnidadeReceita::NomeDaUnidade(cds->FieldByName(QStringLiteral("VORDA_REC"))->AsString()));
}

void TFrmUnidadeReceita::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example restoring a minimized window.
  // Only a show the program asks for disables the controls, so restoring the window during an edit
  // leaves it editable.
  if (!e->spontaneous()) DesabilitaEdicao(this);
}

void TFrmUnidadeReceita::closeEvent(QCloseEvent *e) {
  // A close from Voltar or from the title bar both discard an unsaved change.
  DM_UnidadeReceita->Cancelar();
  QDialog::closeEvent(e);
}

void TFrmUnidadeReceita::BtnAlterarClick() {
  // When the module does not enter edit, the controls stay disabled and the focus is not moved.
  if (!DM_UnidadeReceita->Alterar()) return;
  HabilitaEdicao(this);
  edUnidade->setFocus();
}

void TFrmUnidadeReceita::BtnPesquisaClick() {
  // The field is written before the label. On a found unit the label takes the lookup's own name
  // instead of working it out again from the code.
  const std::optional<UnidadePesquisada> escolhida = TFrmPesquisaUnidadeOrcamentaria::Pesquisa(this);
  vorda::data::Field *f = DM_UnidadeReceita->cdsEmpresa->FieldByName(QStringLiteral("VORDA_REC"));
  if (escolhida) {
    // The stored code is built by the module from the unit's power and court code. It is not typed
    // text.
    f->setAsString(TDM_UnidadeReceita::CodigoDaUnidade(escolhida->poderTce, escolhida->codTce));
    lblNome->setText(escolhida->nome);
  } else {
    // A lookup that returns no unit empties both the field and the label.
    f->Clear();
    lblNome->clear();
  }
  edUnidade->setFocus();
}

void TFrmUnidadeReceita::BtnOkClick() {
  const FocoDepois foco(this, BtnAlterar);
  // The edit being typed in is written before the save.
  if (QWidget *w = focusWidget()) w->clearFocus();
  // On a failed save the controls stay enabled, so the user can correct the value. On success the
  // label is read again from what was stored.
  if (DM_UnidadeReceita->Confirmar()) {
    DesabilitaEdicao(this);
    MostraNome();
  }
}

void TFrmUnidadeReceita::BtnCancelarClick() {
  const FocoDepois foco(this, BtnAlterar);
  DM_UnidadeReceita->Cancelar();
  DesabilitaEdicao(this);
  // A lookup may have changed the label during the edit. Reading it again matches it to the
  // restored value.
  MostraNome();
}
