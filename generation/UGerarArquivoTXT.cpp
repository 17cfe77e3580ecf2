#include "generation/UGerarArquivoTXT.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "components/CabeNaLargura.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/KorviParam.h"
#include "core/funcoesGrid.h"
#include "generation/ArquivosTCE.h"
#include "generation/ImagensStatus.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDefs.h"
#include "platform/processo/ProgramaSeparado.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Ligacao.h"

using vorda::data::ClientDataSet;
using vorda::data::DataSet;
using vorda::data::DataSetModel;

QPointer<TfrmGeraArquivoTXT> frmGeraArquivoTXT;

namespace {

using Titulos = QList<QPair<QString, QString>>;

// Field titles of the file list, in the grid's order.
const Titulos &titulosLista() {
  static const Titulos t = {{QStringLiteral("STATUS"), QStringLiteral("Status")},
                            {QStringLiteral("NOME"), QStringLiteral("Nome")},
                            {QStringLiteral("DESCRICAO"), QStringLiteral("Descricao")},
                            {QStringLiteral("LINHAS"), QStringLiteral("Qtde de Linhas")},
                            {QStringLiteral("DATA"), QStringLiteral("Data Geração")},
                            {QStringLiteral("TAMANHO"), QStringLiteral("Tamanho Arq.")},
                            {QStringLiteral("SALVOEM"), QStringLiteral("Salvo Em:")}};
  return t;
}

// Field titles of the error log, in the grid's order.
const Titulos &titulosLog() {
  static const Titulos t = {
      {QStringLiteral("STATUS"), QStringLiteral("STATUS")},
      {QStringLiteral("TIPO"), QStringLiteral("TIPO")},
      {QStringLiteral("SEQ"), QStringLiteral("CAMPO")},
      {QStringLiteral("ID"), QStringLiteral("ID")},
      {QStringLiteral("ERRO"), QStringLiteral("ERRO")},
      {QStringLiteral("CORRIGIR"), QStringLiteral("VALOR DO CAMPO ATUAL")},
      {QStringLiteral("SOLUCAO"), QStringLiteral("SOLUÇÃO A SER APLICADA")},
      {QStringLiteral("LINHA"), QStringLiteral("LINHA (Duplo Clique para Abrir detalhes da Linha)")}};
  return t;
}

// Fields are rebuilt whenever the dataset is recreated or reloaded: their
// titles are set again each time.
void aplicaTitulos(DataSet *cds, const Titulos &titulos) {
  if (!cds->Active()) return;
  for (const auto &[campo, titulo] : titulos)
    if (vorda::data::Field *f = cds->FindField(campo)) f->setDisplayLabel(titulo);
}

void mantemTitulos(DataSet *cds, const Titulos &titulos) {
  aplicaTitulos(cds, titulos);
  QObject::connect(cds, &DataSet::activeChanged, cds, [cds, &titulos] { aplicaTitulos(cds, titulos); });
  QObject::connect(cds, &DataSet::rowsChanged, cds, [cds, &titulos] { aplicaTitulos(cds, titulos); });
}

// Shows the columns in the order of `titulos` and keeps that order and the
// widths while the model is reset (a dataset recreated empty has no
// columns for a moment).
void ordenaColunas(QTableView *grade, const DataSetModel *modelo, const Titulos &titulos) {
  QHeaderView *h = grade->horizontalHeader();
  for (int visual = 0; visual < titulos.size(); ++visual) {
    const int logica = modelo->columnOf(titulos[visual].first);
    if (logica >= 0 && h->visualIndex(logica) != visual) h->moveSection(h->visualIndex(logica), visual);
  }
}

void preservaColunas(QTableView *grade, const DataSetModel *modelo, const Titulos &titulos) {
  struct Estado {
    QList<int> larguras;
  };
  auto estado = std::make_shared<Estado>();
  QObject::connect(modelo, &QAbstractItemModel::modelAboutToBeReset, grade, [grade, modelo, estado] {
    if (modelo->columnCount() == 0) return;
    estado->larguras.clear();
    for (int c = 0; c < modelo->columnCount(); ++c) estado->larguras << grade->columnWidth(c);
  });
  QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, [grade, modelo, estado, &titulos] {
    if (modelo->columnCount() == 0) return;
    ordenaColunas(grade, modelo, titulos);
    if (estado->larguras.size() != modelo->columnCount()) return;
    for (int c = 0; c < modelo->columnCount(); ++c) grade->setColumnWidth(c, estado->larguras[c]);
  });
}

QString textoDoCampo(const DataSet *cds, int linha, const QString &campo) {
  const vorda::data::Field *f = cds->FindField(campo);
  if (!f || linha < 0 || linha >= cds->rowCount()) return {};
  return f->textOf(cds->rowValue(linha, f->Index()));
}

}  // namespace

TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(QWidget *parent) : QWidget(parent) {
  IniciaPrograma = vorda::processo::IniciaSeparado;
  criaControles();
  ligaDataModule();
  ligaEventos();
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT() { vorda::ui::SoltaFoco(this); }

bool TfrmGeraArquivoTXT::Ocupada() const { return dm_ && dm_->EmExecucao(); }

void TfrmGeraArquivoTXT::ligaDataModule() {
  dm_ = new TDM_GerarArquivos(this);

  auto *lista = new DataSetModel(dm_->CdsLista, GridList);
  mantemTitulos(dm_->CdsLista, titulosLista());
  lista->attach(GridList);
  preservaColunas(GridList, lista, titulosLista());

  auto *log = new DataSetModel(dm_->CdsLOG, DBGrid1);
  mantemTitulos(dm_->CdsLOG, titulosLog());
  log->attach(DBGrid1);
  ordenaColunas(DBGrid1, log, titulosLog());
  preservaColunas(DBGrid1, log, titulosLog());
  DBGrid1->setItemDelegateForColumn(
      log->columnOf(QStringLiteral("STATUS")),
      new TStatusDelegate([](const QVariant &v) { return v.toString().trimmed() == QLatin1String("ERRO") ? 0 : 4; },
                          DBGrid1));

  TTELA &t = dm_->Tela;
  t.PgGeral = PgGeral;
  t.TabErros = TabErros;
  t.LabContaErros = LabContaErros;
  t.ProgTotal = ProgTotal;
  t.ProgParcial = ProgParcial;
  t.Status = Status;
  t.EdMunicipio = edMunicipio;
  t.EdEmpresa = edEmpresa;
  t.CboMesSIM = cboMesSIM;
  t.ComboResponsavel = ComboResponsavel;
  t.ComboTipoEnvio = ComboTipoEnvio;
  t.CheckConsolidar = CheckConsolidar;
  t.EdCaminho = edCaminho;
  t.Memo1 = Memo1;
  t.BtnGeraArq = btnGeraArq;
  t.BtnEtiqueta = btnEtiqueta;
  t.BtnOficio = btnOficio;
  t.BtnVisualizar = btnVisualizar;
  t.BitParar = BitParar;
  t.CheckCTR = CheckCTR;
  t.CheckRPP = CheckRPP;
  t.CheckPAT = CheckPAT;
  t.CheckCPF = CheckCPF;
  t.CheckOSE = CheckOSE;
  t.CheckOUT = CheckOUT;
  t.CheckCRD = CheckCRD;
  t.CheckDCD = CheckDCD;
  t.CheckOSC = CheckOSC;
  t.CheckLCO = CheckLCO;
  t.CheckDCR = CheckDCR;
  t.CheckBAL = CheckBAL;
  t.CheckBAS = CheckBAS;
  t.CheckORC = CheckORC;
  t.LblNome = lblNome;
  t.CheckTOD = CheckTOD;
  t.ComboXML = ComboXML;
  t.CheckBoxXML = CheckBoxXML;
  t.ComboFiltroErro = ComboFiltroErro;
  t.ComboTipoBalancete = ComboTipoBalancete;

  // Repaints are only scheduled: the module calls this often during a run.
  dm_->AtualizaTela = [this] { update(); };
  dm_->VerificaSeFaz = [this](const QString &layout, const QString &codigo) { return ArquivoMarcado(layout, codigo); };
}

void TfrmGeraArquivoTXT::ligaEventos() {
  connect(btnGeraArq, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnGeraArq1Click);
  connect(BitParar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::BitParar1Click);
  // User changes only: setting an index from the saved choices is no change.
  connect(cboMesSIM, &QComboBox::activated, this, &TfrmGeraArquivoTXT::cboMesSIMChange);
  connect(ComboFiltroErro, &QComboBox::activated, this, [this] { dm_->ComboFiltroErroChange(); });
  connect(ComboXML, &QComboBox::activated, this, [this] { dm_->ComboXmlChange(); });
  connect(edMunicipio, &QLineEdit::editingFinished, this, &TfrmGeraArquivoTXT::edMunicipioExit);
  connect(edEmpresa, &QLineEdit::textEdited, this, &TfrmGeraArquivoTXT::edEmpresaChange);
  connect(btnEntidade, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::btnEntidadeClick);
  connect(btnAbrir, &QToolButton::clicked, this, &TfrmGeraArquivoTXT::btnAbrirClick);
  connect(CheckBoxXML, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::CheckBoxXMLClick);
  for (TCheckBox *g : {CheckBAS, CheckORC, CheckBAL, CheckDCR, CheckLCO, CheckOSC, CheckDCD, CheckCRD, CheckOUT,
                       CheckOSE, CheckCPF, CheckRPP, CheckPAT, CheckCTR})
    connect(g, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::CheckBoxXMLClick);
  connect(CheckTOD, &QCheckBox::clicked, this, &TfrmGeraArquivoTXT::CheckTODClick);
  connect(btnEtiqueta, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnEtiqueta1Click);
  connect(btnOficio, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnOficioClick);
  connect(btnVisualizar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::btnVisualizar1Click);
  connect(GridList, &QAbstractItemView::doubleClicked, this, &TfrmGeraArquivoTXT::GridListDblClick);
  // The list's texts name the month and the output folder: measured again
  // when the user changes them, so a run itself never moves the columns.
  connect(edCaminho, &QLineEdit::textChanged, this, &TfrmGeraArquivoTXT::preparaLargurasDaLista);
  connect(cboMesSIM, &QComboBox::currentIndexChanged, this, &TfrmGeraArquivoTXT::preparaLargurasDaLista);

  // The error grid: a cell's text goes to the memo under it (click or keys),
  // a double click on the line opens it whole, a title click sorts.
  // The memo follows the current cell wherever it goes: a filter, an order
  // or a new run's log moves it too, and leaves the memo empty when no row
  // is shown.
  const auto celulaNoMemo = [this] { Memo3->setPlainText(DBGrid1->currentIndex().data().toString()); };
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, celulaNoMemo);
  connect(DBGrid1->model(), &QAbstractItemModel::modelReset, this, celulaNoMemo);
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &i) { DBGrid1DblClick(i.column()); });
  connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmGeraArquivoTXT::DBGrid1TitleClick);

  // Ctrl+F10 anywhere in the window, before the focused control sees it.
  auto *atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
  atalho->setContext(Qt::WidgetWithChildrenShortcut);
  connect(atalho, &QShortcut::activated, this, &TfrmGeraArquivoTXT::AlternaAbaSQL);
}

void TfrmGeraArquivoTXT::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // A child window is shown once: restoring it from minimised is no new show.
  if (mostrado_) return;
  mostrado_ = true;
  FormShow();
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent *event) {
  event->ignore();
  // A run in progress keeps its window.
  if (Ocupada()) return;
  FormClose();
  // The window stays alive, minimised: the main window frees its children.
  if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) sub->showMinimized();
  else event->accept();
}

void TfrmGeraArquivoTXT::FormShow() {
  PgGeral->setTabVisible(PgGeral->indexOf(TabErros), false);
  PgGeral->setTabVisible(PgGeral->indexOf(TabSQL), false);
  btnEtiqueta->setEnabled(false);
  btnOficio->setEnabled(false);
  PgGeral->setCurrentIndex(0);
  dm_->LeIni();
  pTitulo->setText(QStringLiteral("VORDA  [ S I M  -  ") + AnoExercicio + QStringLiteral(" ]"));
  dm_->ApagaXML();
  if (cboMesSIM->currentIndex() >= 0) cboMesSIMChange();
  CheckBoxXMLClick();
  preparaLargurasDaLista();
  // The window opens on its first field: no key typed as it opens starts a run.
  edMunicipio->setFocus(Qt::OtherFocusReason);
}

void TfrmGeraArquivoTXT::preparaLargurasDaLista() {
  // The list's columns are laid out once for every run, before its rows
  // come: they stay where they are while the rows arrive and from one run
  // to the next. So they are measured for the names and descriptions of
  // every file a run can list, whatever boxes are ticked now or were in the
  // run before (as the list keeps them, cut to its fields), and where such
  // a file is saved; as many rows as these files leave room for the
  // vertical scroll bar from the start, whether a run brings it or not.
  const QString mes = cboMesSIM->currentIndex() >= 0 ? cboMesSIM->currentText().left(2) : QStringLiteral("00");
  const QString pasta = TDM_GerarArquivos::PastaDoEnvio(edCaminho->text());
  const auto comoNaLista = [this](const char *campo, const QString &texto) {
    const vorda::data::FieldDef *f = dm_->CdsLista->FieldDefs().Find(QString::fromLatin1(campo));
    return f && f->size > 0 ? texto.left(f->size) : texto;
  };
  QStringList nomes, descricoes, caminhos;
  for (const ArquivoTCE &a : ArquivosTCE()) {
    const QString nome = a.nomeArquivo(AnoExercicio + mes);
    nomes << comoNaLista("NOME", nome);
    descricoes << comoNaLista("DESCRICAO", a.codigo() + QLatin1Char('-') + a.descricao);
    caminhos << comoNaLista("SALVOEM", pasta + nome);
  }
  vorda::comp::TextosTipicos(GridList, {{QStringLiteral("Nome"), nomes},
                                        {QStringLiteral("Descricao"), descricoes},
                                        {QStringLiteral("Data Geração"), {QStringLiteral("00/00/0000")}},
                                        {QStringLiteral("Salvo Em:"), caminhos}});
  vorda::comp::LinhasPrevistas(GridList, int(ArquivosTCE().size()));
}

void TfrmGeraArquivoTXT::FormClose() { dm_->GravaINI(); }

void TfrmGeraArquivoTXT::AlternaAbaSQL() {
  const int aba = PgGeral->indexOf(TabSQL);
  if (PgGeral->isTabVisible(aba)) {
    PgGeral->setTabVisible(aba, false);
    PgGeral->setCurrentIndex(0);
  } else {
    PgGeral->setTabVisible(aba, true);
    PgGeral->setCurrentIndex(aba);
  }
}

void TfrmGeraArquivoTXT::cboMesSIMChange() { dm_->MesChange(cboMesSIM->currentText().trimmed()); }

void TfrmGeraArquivoTXT::edMunicipioExit() { dm_->CodMunicipio = edMunicipio->text().trimmed(); }

void TfrmGeraArquivoTXT::edEmpresaChange() { lblNome->setText(dm_->RotuloEntidade(edEmpresa->text())); }

void TfrmGeraArquivoTXT::btnEntidadeClick() {
  const std::optional<EntidadeEscolhida> escolha = PesquisaEmpresa ? PesquisaEmpresa() : std::nullopt;
  if (escolha) {
    const QString empresa = escolha->empresa.isNull() ? QString() : escolha->empresa.toString();
    const QString codigo =
        ZerosEsquerdaLimpo(3, escolha->codMunTce.isNull() ? QString() : escolha->codMunTce.toString());
    edMunicipio->setText(codigo);
    lblNome->setText(empresa + QStringLiteral(" - ") + escolha->nome);
    edEmpresa->setText(empresa);
    dm_->CodMunicipio = codigo;
  }
  edMunicipio->setFocus();
}

void TfrmGeraArquivoTXT::btnAbrirClick() {
  if (!EscolheDiretorio) return;
  const QString pasta = EscolheDiretorio(edCaminho->text().trimmed());
  if (!pasta.isEmpty() && QFileInfo(pasta).isDir()) edCaminho->setText(pasta);
}

void TfrmGeraArquivoTXT::CheckBoxXMLClick() {
  for (TCheckBox *caixa : CaixasArquivo) {
    const QString legenda = caixa->text();
    if (legenda.toUpper().contains(QLatin1String("(VETADO)"))) {
      caixa->setChecked(false);
      caixa->setEnabled(false);
      continue;
    }
    const QCheckBox *grupo = dm_->Tela.grupo(legenda.mid(4, 3));
    caixa->setChecked(grupo && grupo->isChecked());
  }
}

void TfrmGeraArquivoTXT::CheckTODClick() {
  dm_->MarcarTodosPorExtensao(CheckTOD->isChecked());
  CheckBoxXMLClick();
}

bool TfrmGeraArquivoTXT::ArquivoMarcado(const QString &layout, const QString &codigo) const {
  const QString nome = (QStringLiteral("CH") + layout.left(2) + layout.mid(3, 3) + codigo).toUpper();
  for (const TCheckBox *caixa : CaixasArquivo)
    if (caixa->objectName().toUpper() == nome) return caixa->isChecked();
  return false;
}

void TfrmGeraArquivoTXT::MontaListaEtiquetas() {
  dm_->ListaEtiquetas.clear();
  dm_->QtdProc = 0;
  for (const TCheckBox *caixa : CaixasArquivo) {
    if (!caixa->isChecked()) continue;
    const QString legenda = caixa->text();
    ++dm_->QtdProc;
    dm_->ListaEtiquetas += QStringLiteral(" | ") + legenda.mid(0, 2) + legenda.mid(4, 3) + legenda.mid(8, 3);
  }
}

void TfrmGeraArquivoTXT::btnGeraArq1Click() {
  if (Ocupada()) return;
  // The run button is off while the run lasts and the keyboard's focus goes
  // on to "Cancelar". Once the run is over it comes back to where the
  // keyboard was before the run (the run button, however it was pressed),
  // unless the user went on to another child window meanwhile. The box that
  // ends the run may still be closing: the control then has the focus as
  // soon as the window is active again.
  const QPointer<QWidget> antes = focusWidget() ? focusWidget() : btnGeraArq;
  const auto devolveFoco = qScopeGuard([this, antes] {
    if (!isVisible()) return;
    for (const QWidget *w = QApplication::focusWidget(); w && !w->isWindow(); w = w->parentWidget())
      if (qobject_cast<const QMdiSubWindow *>(w)) {
        if (w != parentWidget()) return;
        break;
      }
    QWidget *alvo = antes && antes->isEnabled() && antes->isVisible() ? antes.data() : btnGeraArq;
    alvo->setFocus(Qt::OtherFocusReason);
  });
  MontaListaEtiquetas();
  dm_->CopiaEscolhas();
  try {
    dm_->Gerar();
  } catch (const GeracaoAbandonada &) {
    // Refused or stopped: the module told the user already.
    return;
  }
  if (dm_->ErrosGeral > 0) {
    dm_->CdsLOG->LoadFromFile(ArquivoNoPrograma(QString::fromLatin1(kLogErros)));
    AjustaColunas(DBGrid1, dm_->CdsLOG);
  }
  update();
}

void TfrmGeraArquivoTXT::BitParar1Click() {
  dm_->Parar = true;
  QCoreApplication::processEvents();
}

void TfrmGeraArquivoTXT::btnEtiqueta1Click() { dm_->ImprimirEtiqueta(); }
void TfrmGeraArquivoTXT::btnOficioClick() { dm_->ImprimirOficio(); }
void TfrmGeraArquivoTXT::btnVisualizar1Click() { dm_->ImprimirErros(); }

void TfrmGeraArquivoTXT::GridListDblClick() {
  const QString arquivo = textoDoCampo(dm_->CdsLista, GridList->currentIndex().row(), QStringLiteral("SALVOEM"));
  if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) return;
  VarBlocoNotas = LeBlocoNotas().trimmed();
  if (VarBlocoNotas.isEmpty()) {
    mostraAvisoEditor();
    return;
  }
  // The file goes to the editor as its one argument: nothing is joined into
  // a command line and no shell runs it.
  const QFileInfo editor(VarBlocoNotas);
  if (!editor.isFile() || !editor.isExecutable() || !IniciaPrograma ||
      !IniciaPrograma(editor.absoluteFilePath(), {arquivo}))
    mostraAvisoEditor();
}

void TfrmGeraArquivoTXT::mostraAvisoEditor() {
  vorda::ui::caixa(QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo "
                                  "entre no menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."),
                   QStringLiteral("Atenção"), vorda::ui::Icone::Informacao, vorda::ui::Botao::Ok, this);
}

void TfrmGeraArquivoTXT::DBGrid1DblClick(int coluna) {
  auto *modelo = qobject_cast<DataSetModel *>(DBGrid1->model());
  if (!modelo || coluna != modelo->columnOf(QStringLiteral("LINHA"))) return;
  const QString linha = textoDoCampo(dm_->CdsLOG, DBGrid1->currentIndex().row(), QStringLiteral("LINHA"));
  auto *janela = new QDialog(this);
  janela->setObjectName(QStringLiteral("frmLinha"));
  janela->setAttribute(Qt::WA_DeleteOnClose);
  janela->setWindowTitle(QStringLiteral("LINHA"));
  auto *memo = new TMemo(janela);
  memo->setObjectName(QStringLiteral("MemoLinha"));
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setPlainText(linha);
  auto *v = new QVBoxLayout(janela);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(memo);
  janela->resize(700, 300);
  const QRect principal = window()->frameGeometry();
  janela->move(principal.center() - QPoint(350, 150));
  janela->show();
}

void TfrmGeraArquivoTXT::DBGrid1TitleClick(int coluna) { OrdenaGrid(dm_->CdsLOG, DBGrid1->model(), coluna); }
