/*
 * A search dialog over one code list file. It loads the list named by VarLISTA into CdsDados,
 * filters it by description as the user types, lets new entries be added and saved back, and gives
 * the chosen row's code through CodigoEscolhido. The caller sets VarLISTA before showing the
 * dialog; showEvent derives PathXML and its text twin PathTXT from it, then CarregaLista loads or
 * creates the file. A file that cannot be read sets somenteLeitura_, which blocks inserting,
 * saving and importing. Importing runs TFrmImportaXML and reloads afterwards. Ctrl+F10 reveals an
 * export of the list, plus codes the accounting database uses, to PathTXT.
 */
#include "registries/relacionamentos/UPesquisaTCE.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cerrno>

#include "core/Espacos.h"
#include "components/PLUVDBGridDelegate.h"
#include "components/TPLUVDBGrid.h"
#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "core/UFundo.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/db/Leitura.h"
#include "platform/ui/Widgets.h"
#include "platform/text/MotivoDoSistema.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/FocoDepois.h"
#include "registries/relacionamentos/GradeCodigosJanela.h"
#include "registries/relacionamentos/ListaCodigos.h"
#include "registries/relacionamentos/UImportaXML.h"

namespace espaco = vorda::espaco;

using vorda::data::DataSetState;

namespace {

// The grid's own cells and editors; Tab in an editor walks the row's cells
// and then leaves the grid.
class DelegateLista : public vorda::comp::PLUVDBGridDelegate {
 public:
  using PLUVDBGridDelegate::PLUVDBGridDelegate;

 protected:
  // TabNaCelula sees each editor event first; only the events it does not take reach the base
  // delegate.
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    return TabNaCelula(this, objeto, evento) || PLUVDBGridDelegate::eventFilter(objeto, evento);
  }
};

}  // namespace

// The list's fields are defined here, before the model below is built on CdsDados. CarregaLista
// defines them again when it creates a new list.
TFrmPesquisaTCE::TFrmPesquisaTCE(QWidget *parent) : QDialog(parent), CdsDados(new vorda::data::ClientDataSet(this)) {
  setObjectName(QStringLiteral("FrmPesquisaTCE"));
  setWindowTitle(QStringLiteral("Pesquisa"));
  resize(820, 560);
  CdsDados->setObjectName(QStringLiteral("CdsDados"));
  vorda::cad::DefineCamposLista(*CdsDados);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta);
  v->addWidget(CriaPainelTitulo(QStringLiteral("..."), this, &PNome));
  PNome->setObjectName(QStringLiteral("PNome"));
  LblStatus = new QLabel(this);
  LblStatus->setObjectName(QStringLiteral("LblStatus"));
  v->addWidget(LblStatus);

  auto *busca = new QHBoxLayout;
  busca->addWidget(new QLabel(QStringLiteral("Descrição:"), this));
  edDescricao = new EditLinha(this);
  edDescricao->setObjectName(QStringLiteral("edDescricao"));
  edDescricao->setToolTip(QStringLiteral("Digite para fazer a pesquisa por descrição"));
  edDescricao->installEventFilter(this);
  busca->addWidget(edDescricao, 1);
  BtnPesquisa = CriaBotaoCadastro("BtnPesquisa", QStringLiteral("Pesquisa"), 0, this);
  busca->addWidget(BtnPesquisa);
  v->addLayout(busca);

  Grade = new vorda::comp::TPLUVDBGrid(this);
  Grade->setObjectName(QStringLiteral("Grade"));
  Grade->setCorImpar(CorBGR(12966618));
  Grade->setCorPar(CorBGR(16251385));
  Grade->setCorFoco(CorBGR(7124735));
  Grade->setCorLinha(CorBGR(7124735));
  QPalette p = Grade->palette();
  p.setColor(QPalette::Text, Qt::black);
  Grade->setPalette(p);
  // The grid edits CdsDados through ModeloEditavel. The edit triggers below let a keypress start
  // editing a cell.
  auto *modelo = new ModeloEditavel(CdsDados, this);
  modelo->attach(Grade);
  Grade->setItemDelegate(new DelegateLista(Grade));
  Grade->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::SelectedClicked);
  v->addWidget(Grade, 1);

  // This hint shows the code pattern for the EXTRA_ORC list and is made visible only by
  // BtnInserirClick for that list.
  LabelExtra = new QLabel(QStringLiteral("Informar: 100000101, iniciar com 1 para o Executivo\n"
                                         "                   200000101, iniciar com 2 para o Legislativo"),
                          this);
  LabelExtra->setObjectName(QStringLiteral("LabelExtra"));
  LabelExtra->setVisible(false);
  v->addWidget(LabelExtra);

  auto *base = new QHBoxLayout;
  BtnInserir = CriaBotaoCadastro("BtnInserir", QStringLiteral("Inserir"), 0, this);
  BtnInserir->setToolTip(QStringLiteral("Insere um novo registro na Tabela"));
  BtnSalvar = CriaBotaoCadastro("BtnSalvar", QStringLiteral("Salvar"), 0, this);
  BtnSalvar->setToolTip(QStringLiteral("Salva os dados do registro criado"));
  BtnSalvar->setEnabled(false);
  BtnImportar = CriaBotaoCadastro("BtnImportar", QStringLiteral("Importar"), 0, this);
  BtnImportar->setToolTip(
      QStringLiteral("Importar novos registro a partir de um arquivo TXT\nVeja detalhes na própria rotina."));
  BtnGerarTXT = CriaBotaoCadastro("BtnGerarTXT", QStringLiteral("Gerar TXT"), 0, this);
  BtnGerarTXT->setToolTip(
      QStringLiteral("Criar um TXT a dos dados acima listados.\nObs.: Este arquivo tem a estrutura "
                     "do arquivo TXT da Importação. "));
  // The export button stays hidden until Ctrl+F10 toggles it in keyPressEvent.
  BtnGerarTXT->setVisible(false);
  BtnSelecionar = CriaBotaoCadastro("BtnSelecionar", QStringLiteral("Selecionar"), 0, this);
  BtnSelecionar->setToolTip(QStringLiteral("Selecionar o registro e voltar a tela anterior."));
  BtnVoltar = CriaBotaoCadastro("BtnVoltar", QStringLiteral("&Voltar"), 0, this);
  auto *ajuda = new QPushButton(QStringLiteral("?"), this);
  ajuda->setObjectName(QStringLiteral("BtnAjuda"));
  for (QPushButton *b : {static_cast<QPushButton *>(BtnInserir), static_cast<QPushButton *>(BtnSalvar),
                         static_cast<QPushButton *>(BtnImportar), static_cast<QPushButton *>(BtnGerarTXT)})
    base->addWidget(b);
  base->addStretch(1);
  for (QPushButton *b : {static_cast<QPushButton *>(BtnSelecionar), static_cast<QPushButton *>(BtnVoltar), ajuda})
    base->addWidget(b);
  v->addLayout(base);

  connect(BtnPesquisa, &QPushButton::clicked, this, &TFrmPesquisaTCE::BtnPesquisaClick);
  // Every edit of the description runs the search again, so the filter follows the typing. The
  // button and Enter run the same search.
  connect(edDescricao, &QLineEdit::textEdited, this, &TFrmPesquisaTCE::BtnPesquisaClick);
  connect(BtnInserir, &QPushButton::clicked, this, &TFrmPesquisaTCE::BtnInserirClick);
  // A lambda is used because BtnSalvarClick returns whether the save worked, and a click has no
  // use for that result.
  connect(BtnSalvar, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
  connect(BtnImportar, &QPushButton::clicked, this, &TFrmPesquisaTCE::BtnImportarClick);
  connect(BtnGerarTXT, &QPushButton::clicked, this, &TFrmPesquisaTCE::BtnGerarTXTClick);
  connect(BtnSelecionar, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnVoltar, &QPushButton::clicked, this, [this] {
    // A pending insert or edit is cancelled before rejecting, so no half-made row is left in
    // CdsDados.
    if (EmEdicao()) CdsDados->Cancel();
    reject();
  });
  connect(Grade, &QAbstractItemView::doubleClicked, this, &TFrmPesquisaTCE::GradeDblClick);
  connect(ajuda, &QPushButton::clicked, this, [this] {
    vorda::ui::caixa(QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\rArquivos Auxiliares "
                                    "(Tabdef)\r\rInstale o Aplicativo "),
                     QStringLiteral("ATENÇÃO"), vorda::ui::Icone::Informacao, vorda::ui::Botao::Ok, this);
  });
}

// This runs before the base destructor deletes the dialog's other children, so the grid is gone
// before the model it is attached to.
TFrmPesquisaTCE::~TFrmPesquisaTCE() { delete Grade; }

bool TFrmPesquisaTCE::EmEdicao() const {
  // True only while a row is being edited or inserted and not yet posted.
  return CdsDados->State() == DataSetState::Edit || CdsDados->State() == DataSetState::Insert;
}

QString TFrmPesquisaTCE::CodigoEscolhido() const {
  // Empty when the list is closed, has no rows or has no current row. The code is trimmed of its
  // fixed-length padding.
  if (!CdsDados->Active() || CdsDados->IsEmpty() || CdsDados->currentRow() < 0) return {};
  return CdsDados->FieldByName(QStringLiteral("CODIGO"))->AsString().trimmed();
}

void TFrmPesquisaTCE::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // Only a show the program asks for reloads the list. A show from the window system keeps the
  // current rows and any pending edit.
  if (e->spontaneous()) return;
  const QString pasta = RetornaCaminho(QStringLiteral("TD"));
  // The folder is created if it is missing, so a new list file can be written into it.
  QDir().mkpath(pasta);
  // For example, VarLISTA "FONTE_RECURSO" gives <TD>/KORVI_FONTE_RECURSO.XML, and PathTXT then
  // becomes <TD>/KORVI_FONTE_RECURSO.TXT.
  PathXML = QDir(pasta).filePath(vorda::cad::ArquivoDaLista(VarLISTA));
  PathTXT = vorda::cad::GemeoTexto(PathXML);
  CarregaLista();
  edDescricao->setFocus();
}

// Loads PathXML into CdsDados, or creates an empty list and writes it when the file does not
// exist. It then orders the rows by CODIGO, moves to the first row, and enables Inserir and
// Importar unless the file could not be read.
void TFrmPesquisaTCE::CarregaLista() {
  // Reset at every load; only an unreadable file sets it again below.
  somenteLeitura_ = false;
  if (!QFile::exists(PathXML)) {
    vorda::cad::DefineCamposLista(*CdsDados);
    CdsDados->CreateDataSet();
    try {
      // A failed write of the new empty list only warns, and the empty dataset stays open for use.
      CdsDados->SaveToFile(PathXML);
    } catch (const vorda::data::DataSetError &) {
      vorda::ui::caixa(QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!"), QStringLiteral("Atenção"),
                       vorda::ui::Icone::Erro);
    }
  } else {
    try {
      CdsDados->LoadFromFile(PathXML);
    } catch (const vorda::data::DataSetError &) {
      // Never overwritten: the file may be the only copy of the list.
      somenteLeitura_ = true;
      // An empty list is created only when the failed load left no dataset open, so the grid still
      // has the list's fields to show.
      if (!CdsDados->Active()) {
        vorda::cad::DefineCamposLista(*CdsDados);
        CdsDados->CreateDataSet();
      }
      vorda::ui::caixa(vorda::cad::MensagemListaIlegivel(PathXML), QStringLiteral("Atenção"), vorda::ui::Icone::Erro);
    }
  }
  // The grid shows the list ordered by code, whatever order the file holds it in.
  CdsDados->setIndexFieldNames(QStringLiteral("CODIGO"));
  CdsDados->First();
  for (TRzBitBtn *b : {BtnInserir, BtnImportar}) b->setEnabled(!somenteLeitura_);
  Grade->resizeColumnToContents(0);
}

void TFrmPesquisaTCE::BtnPesquisaClick() {
  const QString texto = edDescricao->text();
  // Blank text, as Vazio judges it, turns the filter off and shows every row again.
  if (Vazio(texto)) {
    CdsDados->setFiltered(false);
    return;
  }
  const QString procurado = texto.toUpper();
  // Both sides are upper-cased, so typing "recurs" matches "RECURSOS ORDINÁRIOS". The lambda keeps
  // its own copy of the text, so the next keystroke installs a new filter rather than changing
  // this one.
  CdsDados->setFilter([procurado](const vorda::data::RecordRef &r) {
    return r.asString(QStringLiteral("DESCRICAO")).toUpper().contains(procurado);
  });
  CdsDados->setFiltered(true);
}

// Appends a row and puts the grid on its first column, so typing starts with the code. Salvar is
// enabled so the row can be written.
void TFrmPesquisaTCE::BtnInserirClick() {
  if (somenteLeitura_) return;
  CdsDados->Append();
  LabelExtra->setVisible(VarLISTA == QLatin1String("EXTRA_ORC"));
  BtnSalvar->setEnabled(true);
  Grade->setFocus();
  Grade->setCurrentIndex(Grade->model()->index(CdsDados->currentRow(), 0));
}

// Posts a pending row, then merges the change log and writes the whole list to PathXML when
// anything was posted since the last save. It returns false only when this throws, and leaves
// Salvar enabled so the user can try again. In read-only mode it reports success without writing.
bool TFrmPesquisaTCE::BtnSalvarClick() {
  if (somenteLeitura_) return true;
  // "Salvar" goes grey once the list is saved: its focus goes to the button
  // that starts the next entry.
  const FocoDepois foco(this, BtnInserir);
  // A cell being typed into is written first.
  if (QWidget *w = QApplication::focusWidget(); w && w != Grade && Grade->isAncestorOf(w)) Grade->setFocus();
  try {
    if (EmEdicao()) {
      CdsDados->Post();
      // naoGravado_ marks a posted row that is not yet on disk. A save that failed after Post is
      // therefore retried by the next call, even though nothing is being edited then.
      naoGravado_ = true;
    }
    if (naoGravado_) {
      CdsDados->MergeChangeLog();
      CdsDados->SaveToFile(PathXML);
      naoGravado_ = false;
      // The message appears only when the file was written; a call with nothing posted stays
      // silent.
      MostraMensagem(QStringLiteral("Dados Gravados com Sucesso!"), mtInformation);
    }
  } catch (const std::exception &) {
    vorda::ui::caixa(QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!"), QStringLiteral("Atenção"),
                     vorda::ui::Icone::Erro);
    BtnSalvar->setEnabled(true);
    return false;
  }
  BtnSalvar->setEnabled(false);
  return true;
}

void TFrmPesquisaTCE::closeEvent(QCloseEvent *e) {
  // Closing saves first, as Salvar would. A failed save still lets the window close, because the
  // result is ignored.
  BtnSalvarClick();
  QDialog::closeEvent(e);
}

void TFrmPesquisaTCE::keyPressEvent(QKeyEvent *e) {
  // Ctrl+F10 shows or hides the export button.
  if (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ControlModifier)) {
    BtnGerarTXT->setVisible(!BtnGerarTXT->isVisible());
    return;
  }
  // Enter in the description field runs the search and is not passed on to QDialog, which could
  // otherwise press a default button.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && edDescricao->hasFocus()) {
    BtnPesquisaClick();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TFrmPesquisaTCE::eventFilter(QObject *objeto, QEvent *evento) {
  // The Down arrow in the description field moves focus to the grid and is consumed, so the field
  // never acts on it.
  if (objeto == edDescricao && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Down) {
    Grade->setFocus();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFrmPesquisaTCE::GradeDblClick() {
  // A double-click during an insert or edit warns and keeps the dialog open. Otherwise it accepts
  // with the current row, as Selecionar does.
  if (EmEdicao()) {
    MostraMensagem(QStringLiteral("Existe um registro sendo inserido. Verifique!"), mtWarning);
    return;
  }
  accept();
}

void TFrmPesquisaTCE::BtnImportarClick() {
  if (somenteLeitura_) return;
  // The confirmation defaults to Não. Only Sim goes on to the import.
  if (MensagemPersonalizada(QStringLiteral("Deseja realmente importa os dados novamente deste XML?"), mtConfirmation,
                            vorda::ui::Botao::Yes | vorda::ui::Botao::No, QStringLiteral("Atenção"), 1,
                            {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, vorda::ui::mrNo) != vorda::ui::mrYes)
    return;
  {
    // The import dialog lives in this block, so it is destroyed before the list is reloaded.
    TFrmImportaXML importa(this);
    importa.PathTXT = PathTXT;
    importa.PathXML = PathXML;
    MostraModalComFundo(&importa);
  }
  // Closing the dataset lets CarregaLista read the file again from scratch, so the imported
  // entries appear. The file is reloaded whether or not the import succeeded.
  CdsDados->Close();
  CarregaLista();
}

// Writes every row of the list to PathTXT in the text layout, ignoring the search filter, and
// restores the filter afterwards. For EXTRA_ORC it also adds the codes the accounting database
// uses that the list lacks.
void TFrmPesquisaTCE::BtnGerarTXTClick() {
  std::vector<vorda::cad::ItemCodigo> itens;
  QSet<QString> codigos;
  const bool filtrado = CdsDados->Filtered();
  CdsDados->setFiltered(false);
  for (CdsDados->First(); !CdsDados->Eof(); CdsDados->Next()) {
    const QString codigo = CdsDados->FieldByName(QStringLiteral("CODIGO"))->AsString().trimmed();
    itens.push_back({codigo, CdsDados->FieldByName(QStringLiteral("DESCRICAO"))->AsString().trimmed()});
    // codigos holds the list's trimmed codes, so the database pass below skips any code the list
    // already has.
    codigos.insert(codigo);
  }
  CdsDados->setFiltered(filtrado);
  if (VarLISTA == QLatin1String("EXTRA_ORC")) {
    // The codes the accounting database already uses travel with the list,
    // one line per code and description (a code used with two descriptions
    // gives two lines). The accounting code is selected only to order by.
    QSet<QString> usados;
    vorda::db::Leitura q(
        dm->Conexao,
        QStringLiteral("SELECT DISTINCT EXTRA.BALCO_TCE, EXTRA.DESCRICAO, EXTRA.BALCO FROM EXTRA "
                       "LEFT JOIN DESDIS ON DESDIS.FICHA_EXTRA = EXTRA.EXTRA AND DESDIS.EMPRESA = EXTRA.EMPRESA "
                       "LEFT JOIN RECDIS ON RECDIS.FICHA_EXTRA = EXTRA.EXTRA AND RECDIS.EMPRESA = EXTRA.EMPRESA "
                       "WHERE RECDIS.EXTRA = 'S' AND DESDIS.EXTRA = 'S' AND EXTRA.BALCO_TCE IS NOT NULL "
                       "ORDER BY EXTRA.BALCO, EXTRA.BALCO_TCE"));
    vorda::db::Statement &linha = q.linhas();
    while (linha.next()) {
      const QString codigo = linha.getString(0).trimmed();
      // An empty code, or one the list already holds, is skipped whatever its description.
      if (codigo.isEmpty() || codigos.contains(codigo)) continue;
      QString descricao = linha.getString(1);
      while (descricao.endsWith(QLatin1Char(' '))) descricao.chop(1);
      // The key joins code and description with a newline, so the pairs ("1", "23") and ("12",
      // "3") stay distinct. The same pair coming from several accounting rows is written once.
      if (usados.contains(codigo + QLatin1Char('\n') + descricao)) continue;
      usados.insert(codigo + QLatin1Char('\n') + descricao);
      itens.push_back({codigo, descricao});
    }
  }
  QFile::remove(PathTXT);
  QFile f(PathTXT);
  // errno is cleared first, so a failure that sets no system error does not report an old reason.
  errno = 0;
  // A failed open, a negative write result or a failed flush all count as failure and show the
  // error.
  if (!f.open(QIODevice::WriteOnly) || f.write(vorda::cad::EscreveTextoCodigos(itens)) < 0 || !f.flush()) {
    MostraMensagem(QStringLiteral("Erro ao gravar o arquivo ") + PathTXT + QStringLiteral(": ") +
                       vorda::text::MotivoDoSistema(errno),
                   mtError);
    return;
  }
  f.close();
  MostraMensagem(QStringLiteral("Arquivo TXT criado com Sucesso!\rGravado na Pasta: ") + PathTXT, mtInformation);
}
