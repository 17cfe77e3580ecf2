/*
 * Maintains the list that relates an economic category to a kind (payroll or daily allowances) and
 * a payroll type, held in TDM_Folha's cdsFOLHA. The data module receives the three input widgets
 * through Tela and does the insert and delete; the dialog only forwards button clicks to it. A
 * double-click on a row loads that row back into the widgets. The category is typed through a mask
 * whose filter keeps typed blanks in place. Its "..." button opens TFrmPesCATEC, which lists
 * TABCATEC, filters it with LIKE patterns built from the mask and the name, and returns the chosen
 * category.
 */
#include "registries/folha/UFolha.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "components/TPLUVDBGrid.h"
#include "core/BaseDados.h"
#include "core/UFundo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/EditLinha.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/folha/uDM_Folha.h"

namespace espaco = vorda::espaco;

namespace {
// Each type's item data is its first two letters, for example "AN".
const QStringList kTiposFolha{
    QStringLiteral("AN - Ativo Normal"),         QStringLiteral("AC - Ativo Complementar"),
    QStringLiteral("AD - Ativo 13º Salário"),    QStringLiteral("IN - Inativo Normal"),
    QStringLiteral("IC - Inativo Complementar"), QStringLiteral("ID - Inativo 13º Salário"),
    QStringLiteral("PN - Pensionista Normal"),   QStringLiteral("PC - Pensionista Complementar"),
};
// True when the character at pos is the mask's fixed "." separator. pos must be within the text.
bool Separador(const QString &texto, int pos) { return texto.at(pos) == QLatin1Char('.'); }

// A blank typed into a group stays in that group, as a digit would: the mask
// alone drops it and pulls the next digits into the group.
class BrancoNaMascara : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *alvo, QEvent *evento) override {
    // Only key presses are inspected; every other event goes to the edit unchanged.
    if (evento->type() != QEvent::KeyPress) return false;
    auto *tecla = static_cast<QKeyEvent *>(evento);
    // Only the space key is handled here; every other key reaches the mask normally.
    if (tecla->text() != QLatin1String(" ")) return false;
    auto *edit = static_cast<QLineEdit *>(alvo);
    // In a read-only edit the space is swallowed and the text is left unchanged.
    if (edit->isReadOnly()) return true;
    QString texto = TextoDaMascara(edit);
    int pos = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    // With a selection, every non-separator position in it becomes a blank, and the typed blank
    // then goes at the selection's start.
    const int fim = edit->hasSelectedText() ? edit->selectionEnd() : pos;
    for (int i = pos; i < fim; ++i)
      if (!Separador(texto, i)) texto[i] = QLatin1Char(' ');
    while (pos < texto.size() && Separador(texto, pos)) ++pos;
    if (pos < texto.size()) {
      texto[pos] = QLatin1Char(' ');
      ++pos;
    }
    while (pos < texto.size() && Separador(texto, pos)) ++pos;
    edit->setText(texto);
    edit->setCursorPosition(pos);
    // Returning true consumes the key, so the mask never sees the space and cannot shift the
    // digits.
    return true;
  }
};

}  // namespace

void PreparaMascaraCategoria(QLineEdit *edit) {
  // Optional digits, shown as "_" while unfilled.
  edit->setInputMask(QStringLiteral("0.0.00.00.00;_"));
  // The filter is parented to the edit, so it is deleted with the edit.
  edit->installEventFilter(new BrancoNaMascara(edit));
}

TFrmFolha::TFrmFolha(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFolha"));
  setWindowTitle(QStringLiteral("Identificação dos Tipos da Folha de Pagamento"));
  resize(620, 520);
  // The data module is a child of the dialog and lives as long as the dialog does.
  DM_Folha = new TDM_Folha(this);

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, espaco::Margem);
  v->setSpacing(espaco::EntrePartes);
  v->addWidget(CriaPainelTitulo(QStringLiteral("Identificação dos Tipos da Folha de Pagamento"), this));
  auto *sub = new QLabel(QStringLiteral("Mantenha na Lista abaixo o Relacionamento:"), this);
  sub->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  v->addWidget(sub);

  auto *grupo = new QGroupBox(QStringLiteral(" Relacione os Campos e Clique em \"Adicionar Item\": "), this);
  auto *g = new QGridLayout(grupo);
  edCATEC = new EditLinha(grupo);
  edCATEC->setObjectName(QStringLiteral("edCATEC"));
  PreparaMascaraCategoria(edCATEC);
  edCATEC->setMinimumWidth(130);
  btnEntidade = new QPushButton(QStringLiteral("..."), grupo);
  btnEntidade->setObjectName(QStringLiteral("btnEntidade"));
  btnEntidade->setFixedWidth(32);
  cboTipo = new QComboBox(grupo);
  cboTipo->setObjectName(QStringLiteral("cboTipo"));
  // The item data is one letter, while rows keep two letters for the kind (see DBGrid1DblClick).
  cboTipo->addItem(QStringLiteral("FOLHA DE PAGAMENTO"), QStringLiteral("F"));
  cboTipo->addItem(QStringLiteral("DIÁRIAS"), QStringLiteral("D"));
  cboTipo->setCurrentIndex(-1);
  cboTipo_Folha = new QComboBox(grupo);
  cboTipo_Folha->setObjectName(QStringLiteral("cboTipo_Folha"));
  // Each item carries its two-letter code as data, which findData matches against the row's
  // TIPO_FOLHA.
  for (const QString &t : kTiposFolha) cboTipo_Folha->addItem(t, t.left(2));
  cboTipo_Folha->setCurrentIndex(-1);
  g->addWidget(new QLabel(QStringLiteral("Categoria Econômica :"), grupo), 0, 0);
  auto *cat = new QHBoxLayout;
  cat->setSpacing(espaco::Junto);
  cat->addWidget(edCATEC, 1);
  cat->addWidget(btnEntidade);
  g->addLayout(cat, 1, 0);
  g->addWidget(new QLabel(QStringLiteral("Tipo de Folha de Pagamento:"), grupo), 0, 1);
  g->addWidget(cboTipo, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Tipo da Folha:"), grupo), 0, 2);
  g->addWidget(cboTipo_Folha, 1, 2);
  BitInserir = new QPushButton(QStringLiteral("Adicionar Item"), grupo);
  BitInserir->setObjectName(QStringLiteral("BitInserir"));
  g->addWidget(BitInserir, 1, 3);
  auto *meio = new QVBoxLayout;
  meio->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  meio->addWidget(grupo);

  ds_ = new vorda::data::DataSetModel(DM_Folha->cdsFOLHA, this);
  DBGrid1 = new vorda::comp::TPLUVDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setModel(ds_);
  ds_->attach(DBGrid1);
  PreparaGradeCadastro(DBGrid1, true);
  meio->addWidget(DBGrid1, 1);
  v->addLayout(meio, 1);

  BitExcluir = new QPushButton(QStringLiteral("&Excluir Item"), this);
  BitExcluir->setObjectName(QStringLiteral("BitExcluir"));
  BitBtn1 = new QPushButton(QStringLiteral("&Voltar"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  auto *botoes = new QHBoxLayout;
  botoes->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  botoes->addWidget(BitExcluir);
  botoes->addStretch(1);
  botoes->addWidget(BitBtn1);
  v->addLayout(botoes);

  // Hands the data module the three widgets it reads when an item is added.
  DM_Folha->Tela = {cboTipo, cboTipo_Folha, edCATEC};
  // The default chooser opens the category lookup and returns its current category on "Ok", or
  // empty on "Voltar".
  EscolheCategoria = [this] {
    TFrmPesCATEC pesquisa(this);
    return pesquisa.exec() == QDialog::Accepted ? pesquisa.CategoriaAtual() : QString();
  };

  connect(BitInserir, &QPushButton::clicked, this, &TFrmFolha::BitInserirClick);
  connect(BitExcluir, &QPushButton::clicked, this, &TFrmFolha::BitExcluirClick);
  connect(btnEntidade, &QPushButton::clicked, this, &TFrmFolha::btnEntidadeClick);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFrmFolha::DBGrid1DblClick);
  // Enter in the category edit moves focus to the kind box.
  connect(edCATEC, &QLineEdit::returnPressed, cboTipo, [this] { cboTipo->setFocus(); });
  DBGrid1->resizeColumnsToContents();
}

TFrmFolha::~TFrmFolha() = default;

void TFrmFolha::BitInserirClick() { DM_Folha->Inserir(); }
void TFrmFolha::BitExcluirClick() { DM_Folha->Excluir(); }

void TFrmFolha::btnEntidadeClick() {
  // An empty answer keeps the typed category. Focus returns to the edit either way.
  const QString categoria = EscolheCategoria ? EscolheCategoria() : QString();
  if (!categoria.isEmpty()) edCATEC->setText(categoria);
  edCATEC->setFocus();
}

void TFrmFolha::DBGrid1DblClick() {
  vorda::data::ClientDataSet *cds = DM_Folha->cdsFOLHA;
  // With no rows a double-click does nothing, so the widgets are never filled from an empty set.
  if (cds->IsEmpty()) return;
  // Underscores in the stored category come back as blanks in the masked edit.
  edCATEC->setText(cds->FieldByName(QStringLiteral("CATEC"))->AsString().replace(QLatin1Char('_'), QLatin1Char(' ')));
  // A code with no matching item gives -1, which clears the selection.
  cboTipo_Folha->setCurrentIndex(cboTipo_Folha->findData(cds->FieldByName(QStringLiteral("TIPO_FOLHA"))->AsString()));
  // The type is shown from the two letters the row keeps.
  const QString tipo = cds->FieldByName(QStringLiteral("TIPO"))->AsString();
  // "FO" selects "FOLHA DE PAGAMENTO", "DI" selects "DIÁRIAS", and any other value clears the box.
  cboTipo->setCurrentIndex(tipo == QLatin1String("FO") ? 0 : tipo == QLatin1String("DI") ? 1 : -1);
}

// --- the category lookup -----------------------------------------------------

TFrmPesCATEC::TFrmPesCATEC(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPesCATEC"));
  setWindowTitle(QStringLiteral("FrmPesCATEC"));
  resize(560, 440);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, espaco::Margem);
  v->addWidget(CriaPainelTitulo(QStringLiteral("Pesquisa Categoria Econômica"), this));
  auto *filtro = new QHBoxLayout;
  filtro->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  mskCATEC = new EditLinha(this);
  mskCATEC->setObjectName(QStringLiteral("mskCATEC"));
  PreparaMascaraCategoria(mskCATEC);
  edNome = new EditLinha(this);
  edNome->setObjectName(QStringLiteral("edNome"));
  BitPesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
  BitPesquisar->setObjectName(QStringLiteral("BitPesquisar"));
  filtro->addWidget(new QLabel(QStringLiteral("Categoria:"), this));
  filtro->addWidget(mskCATEC);
  filtro->addWidget(new QLabel(QStringLiteral("Nome:"), this));
  filtro->addWidget(edNome, 1);
  filtro->addWidget(BitPesquisar);
  v->addLayout(filtro);

  // The lookup reads through the shared connection and is read-only.
  cdsCATEC = new vorda::data::ClientDataSet(dm->Conexao, this);
  cdsCATEC->setObjectName(QStringLiteral("cdsCATEC"));
  cdsCATEC->setReadOnly(true);
  auto *ds = new vorda::data::DataSetModel(cdsCATEC, this);
  gridpesquisa = new vorda::comp::TPLUVDBGrid(this);
  gridpesquisa->setObjectName(QStringLiteral("gridpesquisa"));
  gridpesquisa->setModel(ds);
  ds->attach(gridpesquisa);
  PreparaGradeCadastro(gridpesquisa, true);
  auto *meio = new QVBoxLayout;
  meio->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  meio->addWidget(gridpesquisa, 1);
  v->addLayout(meio, 1);

  BitOk = new QPushButton(QStringLiteral("&Ok"), this);
  BitOk->setObjectName(QStringLiteral("BitOk"));
  BitVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
  BitVoltar->setObjectName(QStringLiteral("BitVoltar"));
  auto *botoes = new QHBoxLayout;
  botoes->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  botoes->addStretch(1);
  botoes->addWidget(BitOk);
  botoes->addWidget(BitVoltar);
  v->addLayout(botoes);

  connect(BitPesquisar, &QPushButton::clicked, this, &TFrmPesCATEC::BitPesquisarClick);
  connect(mskCATEC, &QLineEdit::returnPressed, this, &TFrmPesCATEC::BitPesquisarClick);
  connect(edNome, &QLineEdit::returnPressed, this, &TFrmPesCATEC::BitPesquisarClick);
  connect(BitOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitVoltar, &QPushButton::clicked, this, &QDialog::reject);
  // A double-click on a row clicks "Ok", which accepts the dialog with that row as the current
  // one.
  connect(gridpesquisa, &QAbstractItemView::doubleClicked, BitOk, &QPushButton::click);
}

void TFrmPesCATEC::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // In Qt, non-spontaneous shows are the ones the application itself makes, such as exec(), so the
  // list is reloaded when the dialog opens but not when it is restored from the window system.
  if (!event->spontaneous()) FormShow();
}

void TFrmPesCATEC::FormShow() {
  cdsCATEC->Close();
  // Opening lists every category, so any earlier filter is dropped.
  cdsCATEC->setCommandText(QStringLiteral("SELECT CATEC, NOME FROM TABCATEC ORDER BY CATEC"));
  cdsCATEC->Open();
  gridpesquisa->resizeColumnsToContents();
}

void TFrmPesCATEC::BitPesquisarClick() {
  // Blank positions become "_", the single-character wild card of LIKE.
  QString padrao = TextoDaMascara(mskCATEC);
  padrao.replace(QLatin1Char(' '), QLatin1Char('_'));
  padrao = padrao.trimmed();
  // Each pattern parameter is described as the widest text, not as the
  // column it is compared with, so a pattern as wide as the column still fits.
  QString sql = QStringLiteral("SELECT CATEC, NOME FROM TABCATEC WHERE CATEC LIKE CAST(? AS VARCHAR(32765)) || '%'");
  // Values bind in the order of the "?" marks: first the category pattern, then the name.
  QList<QVariant> valores{padrao};
  // The name condition is added only when a name is typed. It matches names that contain the text
  // anywhere.
  if (!edNome->text().isEmpty()) {
    sql += QStringLiteral(" AND NOME LIKE '%' || CAST(? AS VARCHAR(32765)) || '%'");
    valores << edNome->text();
  }
  cdsCATEC->Close();
  cdsCATEC->setCommandText(sql + QStringLiteral(" ORDER BY CATEC"));
  // The parameters are set after the command text, just before the set is opened.
  cdsCATEC->setParams(valores);
  cdsCATEC->Open();
  gridpesquisa->resizeColumnsToContents();
}

QString TFrmPesCATEC::CategoriaAtual() const {
  // Empty when the set is closed or holds no rows; otherwise the category of the current row.
  return cdsCATEC->Active() && !cdsCATEC->IsEmpty() ? cdsCATEC->FieldByName(QStringLiteral("CATEC"))->AsString()
                                                    : QString();
}
