/*
 * Registers municipal works and engineering services kept in KORVI_OBRA. CdsObras holds every
 * column of the table and is edited through controls bound to it on the "Cadastro" tab; it is
 * saved by key CODIGO_OBR. CdsVIS is a read-only list on the "Visualizar" tab; each search
 * rebuilds it from one of a few fixed conditions plus parameters. A double click or Excluir takes
 * the code from the list's row, reopens CdsObras and locates that code there. Inserir and Alterar
 * enable editing, and Ok (save, then refresh the list) or Cancelar ends it. The organ label
 * follows whichever work is current.
 */
#include "registries/UCadObras.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/EditTextoLigado.h"
#include "components/MemoTextoLigado.h"
#include "components/TEvDBDateEdit.h"
#include "core/Espacos.h"
#include "components/TEvDBNumEdit.h"
#include "components/TPLUVDBGrid.h"
#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/FocoDepois.h"
#include "registries/cadastro/GravacaoGuardada.h"
#include "registries/cadastro/GrupoRadio.h"
#include "registries/LocalizaUnidadeOrcamentaria.h"
#include "registries/cadastro/ValidadorCampo.h"

namespace espaco = vorda::espaco;

using vorda::data::ClientDataSet;
using vorda::data::DataSetState;
using vorda::data::FieldType;

namespace {

// The description is cut to its first 255 characters and cast to VARCHAR so the memo fits CdsVIS's
// 255-character text field. AbreLista appends WHERE and ORDER BY clauses, so this text must end
// without either.
const QString kListaObras = QStringLiteral(
    "SELECT O.CODIGO_OBR, O.DATA_INI_OBR, CAST(SUBSTRING(O.DESCRICAO_OBR FROM 1 FOR 255) AS VARCHAR(255)) AS "
    "\"DESCRICAO_OBR\", O.VALOR_OBR, O.NOME_ENGENHEIRO_OBR FROM KORVI_OBRA O");

// The next number of the works' generator (generators ignore transactions).
int ProximoCodigoObra() {
  // The number comes from a transaction of its own that is committed at once. An insert that is
  // later cancelled therefore leaves a gap in the codes.
  vorda::db::Transaction t(dm->Conexao);
  vorda::db::Statement st(dm->Conexao, t, QStringLiteral("SELECT GEN_ID(GEN_KORVI_OBRA, 1) FROM RDB$DATABASE"));
  st.execute();
  // A query that returns no row gives 0.
  const int codigo = st.next() ? static_cast<int>(st.getInt(0)) : 0;
  st.closeCursor();
  t.commit();
  return codigo;
}

}  // namespace

TFrmCadObras::TFrmCadObras(QWidget *parent)
    : QDialog(parent), CdsObras(new ClientDataSet(dm->Conexao, this)), CdsVIS(new ClientDataSet(dm->Conexao, this)) {
  setObjectName(QStringLiteral("FrmCadObras"));
  setWindowTitle(QStringLiteral("Cadastro de Obras Municipais ou Serviços de Engenharia - Arquivo \"OS.OSE - 901\""));
  resize(900, 640);

  CdsObras->setObjectName(QStringLiteral("CdsObras"));
  // The fields are declared up front with types and sizes, so the bound controls below can read
  // DataType and Size from them while the window is being built.
  CdsObras->setCommandText(QStringLiteral("SELECT  O.* FROM  KORVI_OBRA O"));
  const struct {
    const char *nome;
    FieldType tipo;
    int tamanho;
  } campos[] = {{"CODIGO_OBR", FieldType::Integer, 0},
                {"DATA_INI_OBR", FieldType::Date, 0},
                {"TIPO_OBR", FieldType::String, 10},
                {"NUMERO_OBR", FieldType::Integer, 0},
                {"UNI_ORCAMENTARIA_OBR", FieldType::Integer, 0},
                {"DESCRICAO_OBR", FieldType::Memo, 0},
                {"TIPO_EXEC_OBR", FieldType::String, 1},
                {"DATA_TERMINO_OBR", FieldType::Date, 0},
                {"VALOR_OBR", FieldType::Money, 2},
                {"REGISTRO_OBR", FieldType::String, 25},
                {"REG_ENGENHEIRO_OBR", FieldType::String, 15},
                {"NOME_ENGENHEIRO_OBR", FieldType::String, 40},
                {"CPF_ENGENHEIRO_OBR", FieldType::String, 11},
                {"DATA_INI_ENGENHEIRO_OBR", FieldType::Date, 0},
                {"CNPJ_EMP_ENGENHEIRO_OBR", FieldType::String, 25},
                {"NOME_EMP_ENGENHEIRO_OBR", FieldType::String, 60},
                {"REG_EMP_OBR", FieldType::String, 25},
                {"FONE_EMP_OBR", FieldType::String, 11},
                {"ENDERECO_EMP_OBR", FieldType::String, 225},
                {"CEP_EMP_OBR", FieldType::String, 8},
                {"CIDADE_EMP_OBR", FieldType::String, 30},
                {"UF_EMP_OBR", FieldType::String, 2},
                {"ORGAO_OBR", FieldType::String, 20},
                {"DATA_PRESTACAO_OBR", FieldType::Date, 0},
                {"DATA_CAD_OBR", FieldType::Date, 0},
                {"PATRIMONIO_OBR", FieldType::String, 1},
                {"ENDERECO_OBR", FieldType::String, 255},
                {"CATEGORIA_OBR", FieldType::String, 10},
                {"FONTE_OBR", FieldType::String, 10},
                {"DATA_CONCLUSAO_OBR", FieldType::Date, 0},
                {"DATA_RECEBIMENTO_OBR", FieldType::Date, 0},
                {"SITUACAO_OBR", FieldType::String, 10}};
  for (const auto &c : campos) CdsObras->AddField({QString::fromLatin1(c.nome), c.tipo, c.tamanho});
  CdsObras->FieldByName(QStringLiteral("CODIGO_OBR"))->setRequired(true);
  // Updates and deletes find the row by CODIGO_OBR alone, so changes that others made to the other
  // columns are not checked.
  CdsObras->UpdateOptions().updateTable = QStringLiteral("KORVI_OBRA");
  CdsObras->UpdateOptions().keyFields = QStringLiteral("CODIGO_OBR");
  CdsObras->UpdateOptions().updateMode = vorda::data::UpdateMode::WhereKeyOnly;
  CdsObras->UpdateOptions().quoteIdentifiers = true;
  // A new work starts with code 0, so CODIGO_OBR is never null. Its type starts as "O", the "Obras
  // Municipais" item of rgTipo.
  CdsObras->OnNewRecord = [](vorda::data::DataSet &ds) {
    ds.FieldByName(QStringLiteral("CODIGO_OBR"))->setValue(0);
    ds.FieldByName(QStringLiteral("TIPO_OBR"))->setAsString(QStringLiteral("O"));
  };
  // Only an insert whose code is null or 0 takes the generator's number. A non-zero code typed
  // into edCodigo, say 120, is kept as typed. If it is left at 0, the next generator value is used
  // instead, say 57.
  CdsObras->BeforePost = [](vorda::data::DataSet &ds) {
    vorda::data::Field *codigo = ds.FieldByName(QStringLiteral("CODIGO_OBR"));
    // A new work takes its number now, so the key kept here is the database's.
    if (ds.State() == DataSetState::Insert && (codigo->IsNull() || codigo->AsInteger() == 0))
      codigo->setValue(ProximoCodigoObra());
  };
  ReportaErroDePost(*CdsObras);
  CdsObras->Open();

  CdsVIS->setObjectName(QStringLiteral("CdsVIS"));
  // The list is display only; the labels' leading spaces pad the grid titles.
  CdsVIS->setReadOnly(true);
  CdsVIS->AddField({QStringLiteral("CODIGO_OBR"), FieldType::Integer})->setDisplayLabel(QStringLiteral(" COD."));
  CdsVIS->AddField({QStringLiteral("DATA_INI_OBR"), FieldType::Date})->setDisplayLabel(QStringLiteral(" INICIO"));
  CdsVIS->AddField({QStringLiteral("DESCRICAO_OBR"), FieldType::String, 255})
      ->setDisplayLabel(QStringLiteral(" DESCRIÇÃO"));
  vorda::data::Field *valor = CdsVIS->AddField({QStringLiteral("VALOR_OBR"), FieldType::Money, 2});
  valor->setDisplayLabel(QStringLiteral(" VALOR"));
  valor->setDisplayFormat(QStringLiteral("###,##0.00"));
  CdsVIS->AddField({QStringLiteral("NOME_ENGENHEIRO_OBR"), FieldType::String, 40})
      ->setDisplayLabel(QStringLiteral(" ENGENHEIRO"));
  CdsVIS->FieldByName(QStringLiteral("DATA_INI_OBR"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta);
  auto *topo = new QHBoxLayout;
  BtnInserir = CriaBotaoCadastro("BtnInserir", QStringLiteral("&Inserir"), 0, this);
  BtnAlterar = CriaBotaoCadastro("BtnAlterar", QStringLiteral("&Alterar"), 0, this);
  BtnExcluir = CriaBotaoCadastro("BtnExcluir", QStringLiteral("&Excluir"), 0, this);
  for (TRzBitBtn *b : {BtnInserir, BtnAlterar, BtnExcluir}) topo->addWidget(b);
  topo->addStretch(1);
  v->addLayout(topo);

  PagMan = new QTabWidget(this);
  PagMan->setObjectName(QStringLiteral("PagMan"));
  cadastro_ = new QWidget(PagMan);
  auto *vc = new QVBoxLayout(cadastro_);
  vc->addWidget(CriaPainelTitulo(QStringLiteral("Cadastro de Obras Municipais ou Serviços de Engenharia"), cadastro_));

  // `maximo` limits typing only: a longer value already stored shows whole.
  const auto edita = [this](QWidget *pai, const char *nome, const char *campo, int largura, int maximo = 0) {
    const vorda::data::Field *f = CdsObras->FieldByName(QString::fromLatin1(campo));
    const bool inteiro = f->DataType() == FieldType::Integer;
    // Integer fields allow 11 characters, enough for -2147483648. Other fields use `maximo` when
    // it is given, otherwise the field's Size. For example, CNPJ_EMP_ENGENHEIRO_OBR has Size 25
    // but is typed to at most 14.
    auto *e = new vorda::comp::EditTextoLigado(inteiro ? 11 : maximo > 0 ? maximo : f->Size(), pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (inteiro) e->setValidator(new ValidadorCampo(false, true, e));
    e->setFixedWidth(largura);
    // The link is a child of the edit, so it is destroyed along with it.
    new vorda::data::DataLink(e, *CdsObras, QString::fromLatin1(campo));
    return e;
  };
  const auto data = [this](QWidget *pai, const char *nome, const char *campo) {
    auto *e = new TEvDBDateEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->Vincula(CdsObras, QString::fromLatin1(campo));
    e->setFixedWidth(110);
    return e;
  };
  // Each call takes two grid rows: the caption at `linha` and the widget at `linha + 1`. That is
  // why callers step their rows by 2. The caption is the widget's buddy.
  const auto poe = [](QGridLayout *g, int linha, int coluna, const QString &legenda, QWidget *w, int extensao = 1) {
    auto *l = new QLabel(legenda, w->parentWidget());
    l->setBuddy(w);
    g->addWidget(l, linha, coluna, 1, extensao);
    g->addWidget(w, linha + 1, coluna, 1, extensao, Qt::AlignLeft);
  };

  auto *g = new QGridLayout;
  g->setHorizontalSpacing(espaco::EntreColunas);
  edCodigo = edita(cadastro_, "edCodigo", "CODIGO_OBR", 90);
  edDataInicio = data(cadastro_, "edDataInicio", "DATA_INI_OBR");
  rgTipo = new TGrupoRadio(QStringLiteral(" Tipo: "), cadastro_);
  rgTipo->setObjectName(QStringLiteral("rgTipo"));
  rgTipo->AdicionaItem(QStringLiteral("Obras Municipais"), QStringLiteral("O"));
  rgTipo->AdicionaItem(QStringLiteral("Serviço Engenharia"), QStringLiteral("S"));
  // The "Valor" property carries the chosen item's code, "O" or "S", to TIPO_OBR and back.
  new vorda::data::DataLink(rgTipo, *CdsObras, QStringLiteral("TIPO_OBR"), QByteArrayLiteral("Valor"));
  poe(g, 0, 0, QStringLiteral("Código:"), edCodigo);
  poe(g, 0, 1, QStringLiteral("Data Início Obra:"), edDataInicio);
  g->addWidget(rgTipo, 0, 2, 2, 2);

  // At most 510 characters are typed.
  edDescricao = new vorda::comp::MemoTextoLigado(510, cadastro_);
  edDescricao->setObjectName(QStringLiteral("edDescricao"));
  edDescricao->setFixedHeight(60);
  edDescricao->setTabChangesFocus(true);
  new vorda::data::DataLink(edDescricao, *CdsObras, QStringLiteral("DESCRICAO_OBR"));
  poe(g, 2, 0, QStringLiteral("Descrição da Obra:"), edDescricao, 4);
  // Row 3 holds the description, placed there by poe. Clearing its left alignment lets it stretch
  // across all four columns instead of keeping its hinted width.
  g->itemAtPosition(3, 0)->setAlignment({});

  cbTipoExecucao = new TCadastroCombo(cadastro_);
  cbTipoExecucao->setObjectName(QStringLiteral("cbTipoExecucao"));
  cbTipoExecucao->AdicionaItem(QStringLiteral("Administração Direta"), QStringLiteral("D"));
  cbTipoExecucao->AdicionaItem(QStringLiteral("Administração Indireta"), QStringLiteral("I"));
  cbTipoExecucao->AdicionaItem(QStringLiteral("Administração Mista"), QStringLiteral("M"));
  cbTipoExecucao->setFixedWidth(200);
  new vorda::data::DataLink(cbTipoExecucao, *CdsObras, QStringLiteral("TIPO_EXEC_OBR"), QByteArrayLiteral("Valor"));
  edDataTermino = data(cadastro_, "edDataTermino", "DATA_TERMINO_OBR");
  edValor = new TEvDBNumEdit(cadastro_);
  edValor->setObjectName(QStringLiteral("edValor"));
  edValor->Vincula(CdsObras, QStringLiteral("VALOR_OBR"));
  edValor->setFixedWidth(130);
  edRegistro = edita(cadastro_, "edRegistro", "REGISTRO_OBR", 200);
  poe(g, 4, 0, QStringLiteral("Tipo de Execução:"), cbTipoExecucao);
  poe(g, 4, 1, QStringLiteral("Previsão de Término:"), edDataTermino);
  poe(g, 4, 2, QStringLiteral("Valor da Obra/Serv.:"), edValor);
  poe(g, 4, 3, QStringLiteral("Reg. Obra/Serv. no CREA:"), edRegistro);

  auto *grupoOrgao = new QGroupBox(QStringLiteral("Unidade Orçamentária TCM pertencente à Obra: "), cadastro_);
  auto *ho = new QHBoxLayout(grupoOrgao);
  edOrgao = edita(grupoOrgao, "edOrgao", "ORGAO_OBR", 110);
  // The filter lets eventFilter resolve the typed organ code as soon as the field loses focus.
  edOrgao->installEventFilter(this);
  BtnOrgao = CriaBotaoCadastro("BtnOrgao", QStringLiteral("..."), 55, grupoOrgao);
  BtnOrgao->setMinimumWidth(30);
  BtnOrgao->setFixedWidth(30);
  lblOrgao = new QLabel(grupoOrgao);
  lblOrgao->setObjectName(QStringLiteral("lblOrgao"));
  ho->addWidget(edOrgao);
  ho->addWidget(BtnOrgao);
  ho->addWidget(lblOrgao, 1);
  // The group spans rows 6–7 and columns 0–2, leaving column 3 for the accountability date.
  g->addWidget(grupoOrgao, 6, 0, 2, 3);
  edDataPrestacao = data(cadastro_, "edDataPrestacao", "DATA_PRESTACAO_OBR");
  poe(g, 6, 3, QStringLiteral("Data p/ Prestação de Contas:"), edDataPrestacao);
  // Column 4 absorbs the spare width, so columns 0–3 keep the widths of their controls.
  g->setColumnStretch(4, 1);
  vc->addLayout(g);

  PagDados = new QTabWidget(cadastro_);
  PagDados->setObjectName(QStringLiteral("PagDados"));
  auto *engenheiro = new QWidget(PagDados);
  auto *ge = new QGridLayout(engenheiro);
  edRegEngenheiro = edita(engenheiro, "edRegEngenheiro", "REG_ENGENHEIRO_OBR", 150);
  edNomeEngenheiro = edita(engenheiro, "edNomeEngenheiro", "NOME_ENGENHEIRO_OBR", 320);
  edCPFEngenheiro = edita(engenheiro, "edCPFEngenheiro", "CPF_ENGENHEIRO_OBR", 130, 11);
  edDataIniEngenheiro = data(engenheiro, "edDataIniEngenheiro", "DATA_INI_ENGENHEIRO_OBR");
  poe(ge, 0, 0, QStringLiteral("Reg. Engenheiro. no CREA:"), edRegEngenheiro);
  poe(ge, 0, 1, QStringLiteral("Nome do Engenheiro:"), edNomeEngenheiro);
  poe(ge, 2, 0, QStringLiteral("CPF do Engenheiro:"), edCPFEngenheiro);
  poe(ge, 2, 1, QStringLiteral("Data Início de Sua Responsábilidade na Empresa:"), edDataIniEngenheiro);
  ge->setColumnStretch(2, 1);
  ge->setRowStretch(4, 1);
  PagDados->addTab(engenheiro, QStringLiteral("   Dados do Engenheiro   "));
  auto *empresa = new QWidget(PagDados);
  auto *gm = new QGridLayout(empresa);
  edCNPJEmpresa = edita(empresa, "edCNPJEmpresa", "CNPJ_EMP_ENGENHEIRO_OBR", 150, 14);
  edNomeEmpresa = edita(empresa, "edNomeEmpresa", "NOME_EMP_ENGENHEIRO_OBR", 360);
  edRegEmpresa = edita(empresa, "edRegEmpresa", "REG_EMP_OBR", 200);
  edFoneEmpresa = edita(empresa, "edFoneEmpresa", "FONE_EMP_OBR", 110);
  edEnderecoEmpresa = edita(empresa, "edEnderecoEmpresa", "ENDERECO_EMP_OBR", 360);
  edCEPEmpresa = edita(empresa, "edCEPEmpresa", "CEP_EMP_OBR", 90);
  edCidadeEmpresa = edita(empresa, "edCidadeEmpresa", "CIDADE_EMP_OBR", 220);
  edUFEmpresa = edita(empresa, "edUFEmpresa", "UF_EMP_OBR", 40);
  poe(gm, 0, 0, QStringLiteral("CNPJ da Empresa:"), edCNPJEmpresa);
  poe(gm, 0, 1, QStringLiteral("Nome da Empresa:"), edNomeEmpresa, 2);
  poe(gm, 2, 0, QStringLiteral("Reg. no CREA:"), edRegEmpresa);
  poe(gm, 2, 1, QStringLiteral("Telefone da Empresa:"), edFoneEmpresa);
  poe(gm, 4, 0, QStringLiteral("Endereço da Empresa:"), edEnderecoEmpresa, 2);
  poe(gm, 4, 2, QStringLiteral("CEP:"), edCEPEmpresa);
  poe(gm, 6, 0, QStringLiteral("Cidade:"), edCidadeEmpresa);
  poe(gm, 6, 1, QStringLiteral("UF:"), edUFEmpresa);
  gm->setColumnStretch(3, 1);
  PagDados->addTab(empresa, QStringLiteral("   Dados da Empresa   "));
  vc->addWidget(PagDados, 1);
  PagMan->addTab(cadastro_, QStringLiteral(" Cadastro "));

  auto *visualizar = new QWidget(PagMan);
  auto *vv = new QVBoxLayout(visualizar);
  vv->addWidget(CriaPainelTitulo(QStringLiteral("Visualizar Cadastros"), visualizar));
  const BarraPesquisa barra = CriaBarraPesquisa("edPesquisa", visualizar);
  auto *busca = barra.linha;
  edPesquisa = barra.edit;
  rbCodigo = barra.codigo;
  rbDescricao = barra.descricao;
  BtnPesquisar = barra.pesquisar;
  vv->addLayout(busca);
  GridLista = new vorda::comp::TPLUVDBGrid(visualizar);
  GridLista->setObjectName(QStringLiteral("GridLista"));
  // The model is a child of this window, and the grid reads CdsVIS through it.
  auto *modelo = new vorda::data::DataSetModel(CdsVIS, this);
  modelo->attach(GridLista);
  PreparaGradeCadastro(GridLista, true);
  GridLista->setTitleClick(true);
  vv->addWidget(GridLista, 1);
  // pnMsg shows the row count written by AbreLista.
  pnMsg = CriaRodapeLista(vv, visualizar);
  PagMan->addTab(visualizar, QStringLiteral(" Visualizar "));
  v->addWidget(PagMan, 1);

  auto *base = new QHBoxLayout;
  base->addStretch(1);
  BtnOk = CriaBotaoCadastro("BtnOk", QStringLiteral("&Ok"), 55, this);
  BtnCancelar = CriaBotaoCadastro("BtnCancelar", QStringLiteral("&Cancelar"), 55, this);
  BtnVoltar = CriaBotaoCadastro("BtnVoltar", QStringLiteral("&Voltar"), 0, this);
  auto *ajuda = new QPushButton(QStringLiteral("?"), this);
  ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
  for (QPushButton *b : {static_cast<QPushButton *>(BtnOk), static_cast<QPushButton *>(BtnCancelar),
                         static_cast<QPushButton *>(BtnVoltar), ajuda})
    base->addWidget(b);
  v->addLayout(base);

  connect(BtnInserir, &QPushButton::clicked, this, &TFrmCadObras::BtnInserirClick);
  connect(BtnAlterar, &QPushButton::clicked, this, &TFrmCadObras::BtnAlterarClick);
  connect(BtnExcluir, &QPushButton::clicked, this, &TFrmCadObras::BtnExcluirClick);
  connect(BtnOk, &QPushButton::clicked, this, &TFrmCadObras::BtnOkClick);
  connect(BtnCancelar, &QPushButton::clicked, this, &TFrmCadObras::BtnCancelarClick);
  // Voltar closes the window, and closeEvent cancels any pending edit.
  connect(BtnVoltar, &QPushButton::clicked, this, &QDialog::close);
  connect(BtnOrgao, &QPushButton::clicked, this, &TFrmCadObras::BtnOrgaoClick);
  connect(BtnPesquisar, &QPushButton::clicked, this, &TFrmCadObras::BtnPesquisarClick);
  connect(GridLista, &QAbstractItemView::doubleClicked, this, &TFrmCadObras::GridListaDblClick);
  connect(ajuda, &QPushButton::clicked, this, [] { AbreAjuda(QStringLiteral("::/IDH_Topic2150.htm")); });
  // Another work came into view (field -1: the whole record), or a new one.
  connect(CdsObras, &vorda::data::DataSet::recordChanged, this, [this](int campo) {
    // Only a change of the whole record looks the organ up again. Single-field changes, such as
    // ORGAO_OBR set by BtnOrgaoClick or edOrgaoExit, are skipped because those methods set the
    // label themselves.
    if (campo < 0) MostraOrgao();
  });
  // The list is filled here, and filled again by every show the program requests.
  AbreLista();
}

TFrmCadObras::~TFrmCadObras() {
  // The controls go before the datasets they show, and the label with them.
  QObject::disconnect(CdsObras, nullptr, this, nullptr);
  delete PagMan;
}

// True while CdsObras holds an unsaved edit or insert. The organ lookups change the field only in
// that case.
bool TFrmCadObras::EmEdicao() const {
  return CdsObras->State() == DataSetState::Edit || CdsObras->State() == DataSetState::Insert;
}

void TFrmCadObras::AbreLista(const QString &condicao, const QVariantList &parametros) {
  // The dataset is closed before its command and parameters change, and reopened with them.
  CdsVIS->Close();
  // The condition is one of this window's fixed texts; the user's value is a parameter.
  CdsVIS->setCommandText(kListaObras + condicao + QStringLiteral(" ORDER BY O.CODIGO_OBR"));
  CdsVIS->setParams(parametros);
  CdsVIS->Open();
  // With 12 matching rows this shows ".: 12 Registros encontrados.".
  pnMsg->setText(QStringLiteral(".: ") + QString::number(CdsVIS->RecordCount()) +
                 QStringLiteral(" Registros encontrados."));
}

// Reopening brings in rows saved elsewhere before an Append or a Locate.
void TFrmCadObras::ReabreObras() {
  CdsObras->Close();
  CdsObras->Open();
}

// Each requested show refreshes the list, locks the controls, brings the first tabs to the front
// and reloads the organ name. A spontaneous show, such as a restore, changes none of this.
void TFrmCadObras::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  AbreLista();
  DesabilitaEdicao(this);
  PagMan->setCurrentIndex(0);
  PagDados->setCurrentIndex(0);
  MostraOrgao();
}

void TFrmCadObras::closeEvent(QCloseEvent *e) {
  // Any way of closing, whether Voltar or the window's close box, drops an unsaved edit or insert.
  CancelaGuardado(*CdsObras);
  QDialog::closeEvent(e);
}

void TFrmCadObras::keyPressEvent(QKeyEvent *e) {
  const int k = e->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    // Enter in the search field runs the search; anywhere else it moves focus to the next control.
    if (edPesquisa->hasFocus()) BtnPesquisar->click();
    else {
      ModoTeclado(this);
      focusNextChild();
    }
    return;
  }
  // QDialog would reject the dialog on Escape and close it, so the key is swallowed here.
  if (k == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

bool TFrmCadObras::eventFilter(QObject *objeto, QEvent *evento) {
  // At once, so that a click on "&Ok" saves the organ found, not the text typed.
  if (objeto == edOrgao && evento->type() == QEvent::FocusOut) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    // Focus lost by switching windows or by opening a popup does not count as leaving the field.
    // The event is still passed on to QDialog.
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) edOrgaoExit();
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFrmCadObras::BtnInserirClick() {
  HabilitaEdicao(this);
  // The reopen comes before Append, so the new record is added to freshly read data.
  ReabreObras();
  CdsObras->Append();
  PagMan->setCurrentIndex(0);
  edCodigo->setFocus();
}

void TFrmCadObras::BtnAlterarClick() {
  // This edits CdsObras's current record. The list's selection moves that record only through a
  // double click.
  if (CdsObras->IsEmpty()) return;
  HabilitaEdicao(this);
  CdsObras->Edit();
  PagMan->setCurrentIndex(0);
  edCodigo->setFocus();
}

void TFrmCadObras::BtnExcluirClick() {
  // The row to delete is the list's current row. It is found by code in the reopened CdsObras, and
  // BtnOkClick then writes the deletion and refreshes the list.
  if (CdsVIS->IsEmpty()) return;
  const QVariant codigo = CdsVIS->FieldByName(QStringLiteral("CODIGO_OBR"))->Value();
  ReabreObras();
  if (!CdsObras->Locate(QStringLiteral("CODIGO_OBR"), codigo)) {
    MostraMensagem(QStringLiteral("Registro não encontrado!"), mtWarning);
    return;
  }
  CdsObras->Delete();
  BtnOkClick();
}

void TFrmCadObras::BtnOkClick() {
  const FocoDepois foco(this, BtnInserir);
  // The edit being typed in is written before the save.
  if (QWidget *w = focusWidget()) w->clearFocus();
  // When saving fails, the method returns with the controls still enabled, so the user can correct
  // the record and try again.
  if (!GravaGuardado(*CdsObras)) return;
  AbreLista();
  DesabilitaEdicao(this);
}

void TFrmCadObras::BtnCancelarClick() {
  const FocoDepois foco(this, BtnInserir);
  // Cancelling drops any unsaved edit or insert, then locks the controls.
  CancelaGuardado(*CdsObras);
  DesabilitaEdicao(this);
}

void TFrmCadObras::BtnOrgaoClick() {
  const std::optional<UnidadePesquisada> escolhida = TFrmPesquisaUnidadeOrcamentaria::Pesquisa(this);
  if (EmEdicao()) {
    vorda::data::Field *f = CdsObras->FieldByName(QStringLiteral("ORGAO_OBR"));
    // The stored code is the power's court code followed by the organ's court code. When the
    // lookup is cancelled, the field is cleared.
    if (escolhida) f->setAsString(escolhida->poderTce + escolhida->codTce);
    else f->Clear();
  }
  // The label follows the lookup whether or not a record is being edited.
  lblOrgao->setText(escolhida ? escolhida->nome : QString());
  edOrgao->setFocus();
}

void TFrmCadObras::edOrgaoExit() {
  const QString texto = edOrgao->text().trimmed();
  // Nothing happens when the field is blank or no record is in edit or insert.
  if (texto.isEmpty() || !EmEdicao()) return;
  // The typed text is a LIKE pattern: "%" and "_" work as the user means
  // them. Cast wide: a pattern longer than the code still finds its rows.
  vorda::db::Leitura q(
      dm->Conexao,
      QStringLiteral("SELECT DISTINCT (P.CODTCE||O.CODTCE) AS CODIGO_ORG, O.NOME AS NOME_ORG, O.PODER, "
                     "O.ORGAO FROM TABORGAO O INNER JOIN TABPODER P ON P.PODER = O.PODER "
                     "INNER JOIN DESDIS D ON D.PODER = O.PODER AND D.ORGAO = O.ORGAO "
                     "WHERE (D.EXTRA = 'N') AND (P.CODTCE||O.CODTCE) LIKE CAST(? AS VARCHAR(32765)) "
                     "ORDER BY O.PODER, O.ORGAO"),
      {texto});
  vorda::db::Statement &linha = q.linhas();
  // When nothing matches, the typed text and the current label stay as they are. Otherwise the
  // first match in power and organ order replaces the text. For example, "01%" becomes the first
  // code that starts with 01.
  if (!linha.next()) return;
  CdsObras->FieldByName(QStringLiteral("ORGAO_OBR"))->setAsString(linha.getString(0));
  lblOrgao->setText(linha.getString(1));
}

void TFrmCadObras::BtnPesquisarClick() {
  const QString texto = edPesquisa->text().trimmed();
  // An empty search lists every work.
  if (Vazio(texto)) {
    AbreLista();
  } else if (rbCodigo->isChecked()) {
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    // A code that is no number finds nothing.
    AbreLista(QStringLiteral(" WHERE O.CODIGO_OBR = ?"), {numero ? QVariant(codigo) : QVariant()});
  } else {
    // "ponte" becomes the parameter "%ponte%", which finds the text anywhere in the description.
    AbreLista(QStringLiteral(" WHERE O.DESCRICAO_OBR LIKE ?"), {QStringLiteral("%") + texto + QStringLiteral("%")});
  }
}

void TFrmCadObras::GridListaDblClick() {
  if (CdsVIS->IsEmpty()) return;
  const QVariant codigo = CdsVIS->FieldByName(QStringLiteral("CODIGO_OBR"))->Value();
  ReabreObras();
  if (!CdsObras->Locate(QStringLiteral("CODIGO_OBR"), codigo)) {
    MostraMensagem(QStringLiteral("Registro não encontrado!"), mtWarning);
    return;
  }
  // The Cadastro tab comes to the front, showing the located work.
  PagMan->setCurrentIndex(0);
}

void TFrmCadObras::MostraOrgao() {
  // A closed or empty CdsObras gives an empty code, and an empty code skips the query and clears
  // the label.
  const QString codigo = !CdsObras->Active() || CdsObras->IsEmpty()
                             ? QString()
                             : CdsObras->FieldByName(QStringLiteral("ORGAO_OBR"))->AsString().trimmed();
  QString nome;
  if (!codigo.isEmpty()) {
    try {
      // Unlike the lookups, this query has no DESDIS join, so an organ without dotations still
      // shows its name. When several organs share the concatenated code, the first in power and
      // organ order is used.
      vorda::db::Leitura q(dm->Conexao,
                           QStringLiteral("SELECT O.NOME FROM TABORGAO O INNER JOIN TABPODER P ON P.PODER = O.PODER "
                                          "WHERE (P.CODTCE||O.CODTCE) = ? ORDER BY O.PODER, O.ORGAO"),
                           {codigo});
      if (q.linhas().next()) nome = q.linhas().getString(0);
    } catch (const vorda::db::DbError &) {
      // No name rather than a message while the user only moves between works.
    }
  }
  lblOrgao->setText(nome);
}
