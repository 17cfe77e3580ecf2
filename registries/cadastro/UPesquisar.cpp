/*
 * Runs the generic search dialog. Escolhe creates it, stores the select in VarPesqSQL and runs it
 * modally, and each non-spontaneous show reloads that select. Typing in the filter edit filters
 * the rows on the column the user last picked. Confirming (the button, Enter in the edit or grid,
 * or a double click) returns the current row keyed by upper-case field name; cancelling returns
 * nothing.
 */
#include "registries/cadastro/UPesquisar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "components/TPLUVDBGrid.h"
#include "core/Espacos.h"
#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroGrade.h"
#include "registries/cadastro/CadastroTitulo.h"
#include "registries/cadastro/ValidadorCampo.h"

namespace espaco = vorda::espaco;

using vorda::data::FieldType;

// A guarded pointer to the dialog Escolhe is running; it turns null once Escolhe deletes the
// dialog.
QPointer<TFrmPesquisar> FrmPesquisar;

TFrmPesquisar::TFrmPesquisar(QWidget *dono) : QDialog(dono) {
  setObjectName(QStringLiteral("FrmPesquisar"));
  setWindowTitle(QStringLiteral("KORVI"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(640, 420);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(espaco::MargemEstreita);
  v->addWidget(CriaPainelTitulo(QStringLiteral("Pesquisar "), this, &LabTitulo));
  LabTitulo->setObjectName(QStringLiteral("LabTitulo"));

  auto *filtro = new QVBoxLayout;
  filtro->setContentsMargins(espaco::Margem, 0, espaco::Margem, 0);
  filtro->addWidget(new QLabel(QStringLiteral("Digite abaixo para Filtrar... (Para pesquisar outras colunas basta "
                                              "clicar na coluna desejada e digitar)"),
                               this));
  EdtFiltro = new EditLinha(this);
  EdtFiltro->setObjectName(QStringLiteral("EdtFiltro"));
  EdtFiltro->setValidator(new ValidadorCampo(true, ValidadorCampo::Tipo::Texto, EdtFiltro));
  filtro->addWidget(EdtFiltro);
  v->addLayout(filtro);

  CdsPesquisa = new vorda::data::ClientDataSet(dm->Conexao, this);
  CdsPesquisa->setObjectName(QStringLiteral("CdsPesquisa"));
  CdsPesquisa->setReadOnly(true);
  DsPesquisa = new vorda::data::DataSetModel(CdsPesquisa, this);
  DBGrid1 = new vorda::comp::TPLUVDBGrid(this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setModel(DsPesquisa);
  DsPesquisa->attach(DBGrid1);
  PreparaGradeCadastro(DBGrid1, false);
  DBGrid1->setTitleClick(true);
  v->addWidget(DBGrid1, 1);

  auto *base = new QHBoxLayout;
  base->setContentsMargins(espaco::Margem, 0, espaco::Margem, espaco::Margem);
  LabCampo = new QLabel(this);
  LabCampo->setObjectName(QStringLiteral("LabCampo"));
  base->addWidget(LabCampo, 1);
  RzBitBtn1 = new TRzBitBtn(QStringLiteral("Confirmar"), this);
  RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
  RzBitBtn2 = new TRzBitBtn(QStringLiteral("Cancelar"), this);
  RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
  for (TRzBitBtn *b : {RzBitBtn1, RzBitBtn2}) base->addWidget(b);
  v->addLayout(base);

  connect(RzBitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(EdtFiltro, &QLineEdit::textChanged, this, &TFrmPesquisar::EdtFiltroChange);
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFrmPesquisar::DBGrid1DblClick);
  // Only a cell the user chose moves the filter: a click, or the arrow keys
  // (a new filter resets the grid, which puts the current cell back without a
  // previous one).
  DBGrid1->OnCellClick = [this](int coluna) { EscolheColuna(coluna); };
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &atual, const QModelIndex &anterior) {
            // The focus test stops current-cell moves made while the edit has the focus from
            // picking a column.
            if (atual.isValid() && anterior.isValid() && DBGrid1->hasFocus()) EscolheColuna(atual.column());
          });
  // Both the edit and the grid pass their keys through eventFilter, so Enter in either one
  // confirms.
  EdtFiltro->installEventFilter(this);
  DBGrid1->installEventFilter(this);
}

TFrmPesquisar::~TFrmPesquisar() = default;

void TFrmPesquisar::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  // A spontaneous show, such as restoring the minimized window, comes from the window system, so
  // it does not reload the rows or reset the filter column.
  if (!e->spontaneous()) FormShow();
}

void TFrmPesquisar::FormShow() {
  // Closing first lets the select change between shows. The filter column then goes back to the
  // first grid column and the focus to the edit.
  CdsPesquisa->Close();
  CdsPesquisa->setCommandText(VarPesqSQL);
  CdsPesquisa->Open();
  DBGrid1->resizeColumnsToContents();
  VarCampoFiltro.clear();
  EscolheColuna(0);
  EdtFiltro->setFocus(Qt::OtherFocusReason);
}

void TFrmPesquisar::EscolheColuna(int coluna) {
  const vorda::data::Field *f = DsPesquisa->fieldAt(coluna);
  // A column index with no field leaves the previous choice in place.
  if (!f) return;
  VarCampoFiltro = f->FieldName();
  // Integer and float columns filter by number and string columns by text. Any other type only
  // sorts, and the label says so.
  switch (f->DataType()) {
    case FieldType::Integer:
    case FieldType::Float: VarTipoCampo = QStringLiteral("I"); break;
    case FieldType::String: VarTipoCampo = QStringLiteral("S"); break;
    default: VarTipoCampo.clear(); break;
  }
  LabCampo->setText(VarTipoCampo.isEmpty() ? QStringLiteral("Pesquisa não disponível para o campo: ") + VarCampoFiltro +
                                                 QStringLiteral(". Apenas ordenação por Coluna.")
                                           : QStringLiteral("Pesquisando por ") + VarCampoFiltro);
}

void TFrmPesquisar::EdtFiltroChange() {
  // The old filter is dropped first, so an empty text, or a column that cannot filter, shows every
  // row.
  CdsPesquisa->setFiltered(false);
  const QString texto = EdtFiltro->text();
  if (Vazio(texto) || VarTipoCampo.isEmpty()) return;
  const QString campo = VarCampoFiltro;
  if (VarTipoCampo == QLatin1String("S")) {
    CdsPesquisa->setFilter([campo, texto](const vorda::data::RecordRef &r) {
      // Text filtering keeps rows whose field contains the typed text in any case: "sil" keeps
      // "SILVA".
      return r.asString(campo).contains(texto, Qt::CaseInsensitive);
    });
  } else {
    bool numero = false;
    // A decimal comma is read as a point, so "12,5" looks for exactly 12.5. Text that is not a
    // number leaves `numero` false, and the filter then hides every row, as it does any row whose
    // field is null.
    const double procurado = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&numero);
    CdsPesquisa->setFilter([campo, procurado, numero](const vorda::data::RecordRef &r) {
      const QVariant v = r.value(campo);
      return numero && !v.isNull() && v.toDouble() == procurado;
    });
  }
  CdsPesquisa->setFiltered(true);
}

// A double click confirms through the Confirmar button's click, so it accepts just as the button
// does.
void TFrmPesquisar::DBGrid1DblClick() { RzBitBtn1->click(); }

bool TFrmPesquisar::eventFilter(QObject *objeto, QEvent *evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent *>(evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter or Return in the edit or the grid confirms and is consumed there.
      RzBitBtn1->click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// With no open, non-empty dataset every field still appears with a null value, so callers can look
// up any column name.
vorda::cad::LinhaConsulta TFrmPesquisar::LinhaAtual() const {
  vorda::cad::LinhaConsulta linha;
  const bool temLinha = CdsPesquisa->Active() && !CdsPesquisa->IsEmpty();
  for (int i = 0; i < CdsPesquisa->FieldCount(); ++i) {
    const vorda::data::Field *f = CdsPesquisa->Fields(i);
    // Names are upper-cased, so a field "codigo" is read as "CODIGO".
    linha.insert(f->FieldName().toUpper(), temLinha ? f->Value() : QVariant());
  }
  return linha;
}

std::optional<vorda::cad::LinhaConsulta> TFrmPesquisar::Escolhe(QWidget *dono, const QString &titulo,
                                                                const QString &sql) {
  auto *dialogo = new TFrmPesquisar(dono);
  FrmPesquisar = dialogo;
  // An empty title keeps the default caption.
  if (!titulo.isEmpty()) dialogo->LabTitulo->setText(titulo);
  dialogo->VarPesqSQL = sql;
  std::optional<vorda::cad::LinhaConsulta> escolha;
  // The row is read before the dialog is deleted. A cancel or close leaves the result empty.
  if (dialogo->exec() == QDialog::Accepted) escolha = dialogo->LinhaAtual();
  delete dialogo;
  return escolha;
}
