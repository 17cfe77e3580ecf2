/*
 * Builds the dialog for the TCE data of entities, with its own TDM_OrgaoSIM. Every edit and both
 * combos are bound by DataLink to the module's cdsEmpresa, and the Visualizar grid shows the same
 * dataset, so the grid's current row is the record on the Cadastro page. The power combo's items
 * are read from cdsPODER once, at construction. Editing is switched on and off by HabilitaEdicao
 * and DesabilitaEdicao: off on the first show, on after a successful Alterar, and off after a
 * successful Confirmar or any Cancelar. Each close cancels any pending edit in the module. Enter
 * moves to the next control and Escape is swallowed.
 */
#include "registries/UOrgaoSIM.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "components/EditTextoLigado.h"
#include "components/TPLUVDBGrid.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/FocoDepois.h"
#include "registries/cadastro/ValidadorCampo.h"
#include "registries/uDM_OrgaoSIM.h"

namespace espaco = vorda::espaco;

// A function-local static, built on the first call and shared afterwards. The values are not
// contiguous (0–10, 20, 30–33, 40–42, 90, 99), so the combo stores each value as text rather than
// relying on item position.
const QList<QPair<int, QString>> &TfrmOrgaoSIM::TiposTCE() {
  static const QList<QPair<int, QString>> tipos{{0, QStringLiteral("PREFEITURA MUNICIPAL")},
                                                {1, QStringLiteral("GABINETE DO PREFEITO")},
                                                {2, QStringLiteral("CÂMARA MUNICIPAL")},
                                                {3, QStringLiteral("SECRETARIA MUNICIPAL")},
                                                {4, QStringLiteral("FUNDO ESPECIAL")},
                                                {5, QStringLiteral("AUTARQUIA")},
                                                {6, QStringLiteral("FUNDAÇÃO PÚBLICA")},
                                                {7, QStringLiteral("INSTITUTO DE PREVIDÊNCIA")},
                                                {8, QStringLiteral("EMPRESA PÚBLICA")},
                                                {9, QStringLiteral("SOCIEDADE DE ECONOMIA MISTA")},
                                                {10, QStringLiteral("PROCURADORIA MUNICIPAL")},
                                                {20, QStringLiteral("SUBSECRETARIA")},
                                                {30, QStringLiteral("COORDENADORIA")},
                                                {31, QStringLiteral("DIRETORIA")},
                                                {32, QStringLiteral("DEPARTAMENTO")},
                                                {33, QStringLiteral("DIVISÃO")},
                                                {40, QStringLiteral("CÉLULA")},
                                                {41, QStringLiteral("NÚCLEO")},
                                                {42, QStringLiteral("CENTRO")},
                                                {90, QStringLiteral("OUTRAS UNIDADES ADMINISTRATIVAS")},
                                                {99, QStringLiteral("RESERVA DE CONTINGÊNCIA")}};
  return tipos;
}

namespace {
// Ties the caption to the control it labels.
QLabel *Legenda(const QString &texto, QWidget *buddy, QWidget *pai) {
  auto *l = new QLabel(texto, pai);
  l->setBuddy(buddy);
  return l;
}
}  // namespace

// The module is a child of the window, so QObject deletes it after the destructor body has run.
TfrmOrgaoSIM::TfrmOrgaoSIM(QWidget *parent) : QDialog(parent), DM_OrgaoSIM(new TDM_OrgaoSIM(this)) {
  setObjectName(QStringLiteral("frmOrgaoSIM"));
  setWindowTitle(QStringLiteral("Cadastro de Orgãos para o TCE - Arquivo \"OR.BAS - 103\""));
  resize(860, 560);
  // The binding lambda reads the type and size of each field, so cdsEmpresa's fields must already
  // exist when the window is built.
  vorda::data::ClientDataSet &ds = *DM_OrgaoSIM->cdsEmpresa;

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta);
  PagMan = new QTabWidget(this);
  PagMan->setObjectName(QStringLiteral("PagMan"));

  auto *cadastro = new QWidget(PagMan);
  auto *vc = new QVBoxLayout(cadastro);
  vc->addWidget(CriaPainelTitulo(QStringLiteral("Cadastro de Orgão para Prestação de Contas DUD"), cadastro));
  auto *grade = new QGridLayout;
  grade->setHorizontalSpacing(espaco::EntreColunas);
  const auto edita = [&](TDBEdit *&e, const char *nome, const char *campo, int largura) {
    const vorda::data::Field *f = ds.FieldByName(QString::fromLatin1(campo));
    const bool inteiro = f->DataType() == vorda::data::FieldType::Integer;
    // Integer fields get a length of 11 and ValidadorCampo. Every other field takes the field's
    // own Size as the edit's length.
    e = new vorda::comp::EditTextoLigado(inteiro ? 11 : f->Size(), cadastro);
    e->setObjectName(QString::fromLatin1(nome));
    if (inteiro) e->setValidator(new ValidadorCampo(false, true, e));
    e->setMinimumWidth(largura);
    new vorda::data::DataLink(e, ds, QString::fromLatin1(campo));
  };
  edita(edNome, "edNome", "NOME", 420);
  edita(edCodMunicipio, "edCodMunicipio", "CODMUNTCE", 90);
  edita(edCNPJ, "edCNPJ", "CGC", 150);
  edita(edEndereco, "edEndereco", "ENDERECO", 420);
  edita(edBairro, "edBairro", "BAIRRO", 260);
  edita(edCEP, "edCEP", "CEP", 90);
  edita(edFone, "edFone", "FONE", 120);
  edita(edFax, "edFax", "FAX", 120);
  edita(edEmail, "edEmail", "EMAIL_EMPRESA", 260);
  edita(edCodAudesp, "edCodAudesp", "CODAUDESP", 90);
  // The masks keep their literals in the stored text.
  edFone->setInputMask(QStringLiteral("(99)0000-0000;_"));
  edFax->setInputMask(QStringLiteral("(99)0000-0000;_"));
  cbTipo = new TCadastroCombo(cadastro);
  cbTipo->setObjectName(QStringLiteral("cbTipo"));
  // Each item shows the text and stores its number as text: "DIVISÃO" is stored as "33".
  for (const auto &t : TiposTCE()) cbTipo->AdicionaItem(t.second, QString::number(t.first));
  // The binding goes through the combo's "Valor" property, so TIPO_TCE receives the stored number
  // and not the shown text.
  new vorda::data::DataLink(cbTipo, ds, QStringLiteral("TIPO_TCE"), QByteArrayLiteral("Valor"));

  int linha = 0;
  // The caption goes on row `linha` and the control on `linha + 1`, both spanning `extensao`
  // columns. The calls below therefore advance `linha` by 2 for each pair of rows. For example,
  // the address field at column 1 with span 2 covers columns 1–2 on rows 2 and 3.
  const auto poe = [&](const QString &legenda, QWidget *w, int coluna, int extensao = 1) {
    grade->addWidget(Legenda(legenda, w, cadastro), linha, coluna, 1, extensao);
    grade->addWidget(w, linha + 1, coluna, 1, extensao, Qt::AlignLeft);
  };
  poe(QStringLiteral("Nome do Orgão:"), edNome, 0, 2);
  poe(QStringLiteral("Cod. Município:"), edCodMunicipio, 2);
  linha += 2;
  poe(QStringLiteral("CNPJ do Orgão:"), edCNPJ, 0);
  poe(QStringLiteral("Endereço do Orgão:"), edEndereco, 1, 2);
  linha += 2;
  poe(QStringLiteral("Bairro do Orgão:"), edBairro, 0);
  poe(QStringLiteral("CEP do Orgão:"), edCEP, 1);
  poe(QStringLiteral("Fone do Orgão:"), edFone, 2);
  linha += 2;
  poe(QStringLiteral("Fax do Orgão:"), edFax, 0);
  poe(QStringLiteral("Email do Orgão:"), edEmail, 1, 2);
  linha += 2;
  poe(QStringLiteral("Tipo de Entidade:"), cbTipo, 0);
  poe(QStringLiteral("Cód. Órgão TCE"), edCodAudesp, 1);
  // Column 3 holds nothing and takes the spare width, which keeps the fields packed to the left.
  grade->setColumnStretch(3, 1);
  vc->addLayout(grade);

  auto *grupo = new QGroupBox(QStringLiteral("Selecione o Poder Correspondente:"), cadastro);
  auto *hg = new QHBoxLayout(grupo);
  cbPoder = new TCadastroCombo(grupo);
  cbPoder->setObjectName(QStringLiteral("cbPoder"));
  cbPoder->setMinimumWidth(360);
  vorda::data::ClientDataSet &poderes = *DM_OrgaoSIM->cdsPODER;
  // The loop walks cdsPODER once from First to Eof and leaves its cursor at Eof. Each item shows
  // NOME, three spaces and PODER, and stores PODER. NOME "LEGISLATIVO" with PODER "2" shows
  // "LEGISLATIVO   2" and stores "2".
  for (poderes.First(); !poderes.Eof(); poderes.Next())
    cbPoder->AdicionaItem(poderes.FieldByName(QStringLiteral("NOME"))->AsString() + QStringLiteral("   ") +
                              poderes.FieldByName(QStringLiteral("PODER"))->AsString(),
                          poderes.FieldByName(QStringLiteral("PODER"))->AsString());
  new vorda::data::DataLink(cbPoder, ds, QStringLiteral("PODER"), QByteArrayLiteral("Valor"));
  hg->addWidget(cbPoder);
  hg->addStretch(1);
  vc->addWidget(grupo);
  vc->addStretch(1);
  PagMan->addTab(cadastro, QStringLiteral(" Cadastro "));

  auto *visualizar = new QWidget(PagMan);
  auto *vv = new QVBoxLayout(visualizar);
  vv->addWidget(CriaPainelTitulo(QStringLiteral("Visualizar Cadastros"), visualizar));
  GridLista = new vorda::comp::TPLUVDBGrid(visualizar);
  GridLista->setObjectName(QStringLiteral("GridLista"));
  // The grid and the edits share one cursor in `ds`, so moving in the grid changes the record
  // shown on the Cadastro page.
  auto *modelo = new vorda::data::DataSetModel(&ds, this);
  modelo->attach(GridLista);
  PreparaGradeCadastro(GridLista, true);
  // The column widths are fitted to the rows loaded at construction only.
  GridLista->resizeColumnsToContents();
  vv->addWidget(GridLista, 1);
  pnMsg = CriaRodapeLista(vv, visualizar);
  PagMan->addTab(visualizar, QStringLiteral(" Visualizar "));
  v->addWidget(PagMan, 1);
  // The count is taken once, here. Nothing in this window updates it after an edit.
  pnMsg->setText(QStringLiteral(".: ") + QString::number(ds.RecordCount()) + QStringLiteral(" Registros encontrados."));

  auto *base = new QHBoxLayout;
  BtnAlterar = CriaBotaoCadastro("BtnAlterar", QStringLiteral("&Alterar"), 0, this);
  base->addWidget(BtnAlterar);
  base->addStretch(1);
  BtnOk = CriaBotaoCadastro("BtnOk", QStringLiteral("&Ok"), 55, this);
  BtnCancelar = CriaBotaoCadastro("BtnCancelar", QStringLiteral("&Cancelar"), 55, this);
  BtnVoltar = CriaBotaoCadastro("BtnVoltar", QStringLiteral("&Voltar"), 0, this);
  auto *ajuda = new QPushButton(QStringLiteral("?"), this);
  ajuda->setObjectName(QStringLiteral("BtnAjuda"));
  ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
  for (QPushButton *b : {static_cast<QPushButton *>(BtnOk), static_cast<QPushButton *>(BtnCancelar),
                         static_cast<QPushButton *>(BtnVoltar), ajuda})
    base->addWidget(b);
  v->addLayout(base);

  connect(BtnAlterar, &QPushButton::clicked, this, &TfrmOrgaoSIM::BtnAlterarClick);
  connect(BtnOk, &QPushButton::clicked, this, &TfrmOrgaoSIM::BtnOkClick);
  connect(BtnCancelar, &QPushButton::clicked, this, &TfrmOrgaoSIM::BtnCancelarClick);
  // Voltar closes through closeEvent, so it also cancels an unsaved edit.
  connect(BtnVoltar, &QPushButton::clicked, this, &QDialog::close);
  connect(ajuda, &QPushButton::clicked, this, [] { AbreAjuda(QStringLiteral("::/IDH_Topic1980.htm")); });
  connect(GridLista, &QAbstractItemView::doubleClicked, this, &TfrmOrgaoSIM::GridListaDblClick);
}

// The edits, combos and grid, with their bindings, are deleted while DM_OrgaoSIM still exists.
TfrmOrgaoSIM::~TfrmOrgaoSIM() {
  // The controls go before the module whose datasets they show.
  delete PagMan;
}

void TfrmOrgaoSIM::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // A restore from minimised is spontaneous, so it leaves the edit state as it was.
  if (!e->spontaneous()) DesabilitaEdicao(this);
}

void TfrmOrgaoSIM::closeEvent(QCloseEvent *e) {
  // Every kind of close, whether Voltar or the title bar, drops changes that "&Ok" did not save.
  DM_OrgaoSIM->Cancelar();
  QDialog::closeEvent(e);
}

void TfrmOrgaoSIM::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter is consumed here, so it never reaches QDialog's default-button handling.
    ModoTeclado(this);
    focusNextChild();
    return;
  }
  // Swallowing Escape keeps QDialog from rejecting, so Escape never closes the window.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

void TfrmOrgaoSIM::BtnAlterarClick() {
  // When the module refuses the edit, the controls stay read-only and the page does not change.
  if (!DM_OrgaoSIM->Alterar()) return;
  HabilitaEdicao(this);
  PagMan->setCurrentIndex(0);
  edBairro->setFocus();
}

void TfrmOrgaoSIM::BtnOkClick() {
  const FocoDepois foco(this, BtnAlterar);
  // The edit being typed in is written before the save.
  if (QWidget *w = focusWidget()) w->clearFocus();
  // If Confirmar fails, the controls stay editable, so the user can correct the fields and press
  // "&Ok" again.
  if (DM_OrgaoSIM->Confirmar()) DesabilitaEdicao(this);
}

void TfrmOrgaoSIM::BtnCancelarClick() {
  const FocoDepois foco(this, BtnAlterar);
  DM_OrgaoSIM->Cancelar();
  DesabilitaEdicao(this);
}

void TfrmOrgaoSIM::GridListaDblClick() {
  // With no entities in the dataset, a double click leaves the user on Visualizar.
  if (!DM_OrgaoSIM->cdsEmpresa->IsEmpty()) PagMan->setCurrentIndex(0);
}
