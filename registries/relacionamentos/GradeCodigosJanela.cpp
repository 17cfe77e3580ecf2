/*
 * Builds the link grid's dialog over a TDM_GradeCodigos, with the Qt model and delegate that make
 * its dataset editable and painted. An edit goes from the cell editor through DelegateGradeCodigos
 * and TabNaCelula into ModeloEditavel::setData, which puts the current record in edit mode and
 * writes the field. A save goes through the virtual Salvar to the module's Confirmar. Painting
 * asks the window's virtual CorCelula for each cell's background, so subclasses recolour cells
 * without touching the delegate, and F2 is sent to the virtual TeclaF2.
 */
#include "registries/relacionamentos/GradeCodigosJanela.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "components/EditTextoLigado.h"
#include "components/PLUVDBGridDelegate.h"
#include "components/TPLUVDBGrid.h"
#include "core/funcoes.h"
#include "core/uAppException.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroTitulo.h"

namespace espaco = vorda::espaco;

using vorda::data::DataSetState;

namespace {

// Paints a cell in the colour its window gives it, with black text, and
// edits text fields in the bound text edit, limited to the field's size.
class DelegateGradeCodigos : public QStyledItemDelegate {
 public:
  // The delegate is parented to the grid and destroyed with it; janela_ is not owned and is read
  // on every paint.
  DelegateGradeCodigos(TFrmGradeCodigos *janela, vorda::comp::TPLUVDBGrid *grade)
      : QStyledItemDelegate(grade), janela_(janela), grade_(grade) {}

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const bool focada = grade_->CelulaFocada(index);
    // The save and restore keep the font and pens set below from leaking into the next cell
    // painted.
    painter->save();
    painter->fillRect(option.rect, janela_->CorCelula(index.row(), index.column(), focada));
    // Only the horizontal part of the model's alignment is kept, and text is always centred
    // vertically; with no alignment given, text is left-aligned.
    const QVariant alinhamento = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment horizontal =
        alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    // A text wider than its column ends in an ellipsis.
    const QRect texto = option.rect.adjusted(2, 0, -2, 0);
    painter->drawText(
        texto, int(horizontal | Qt::AlignVCenter),
        QFontMetrics(option.font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, texto.width()));
    // The rectangle is widened by one pixel above and below so the bottom line, drawn at
    // r.bottom() - 1, falls on the cell's own last pixel row: for a cell from y 20 to 39, r runs
    // from 19 to 40 and the line is drawn at 39.
    const QRect r = option.rect.adjusted(0, -1, 0, 1);
    painter->setPen(grade_->palette().color(QPalette::Dark));
    painter->drawLine(r.right(), r.top(), r.right(), r.bottom() - 1);
    painter->drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
    // The current cell keeps its colour (a code cell's green or red) and is
    // framed, so the cell the next key edits shows on every column.
    if (focada) vorda::comp::MolduraDaCelula(painter, option.rect);
    painter->restore();
  }

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    // The cast assumes the delegate only serves grids whose model is a DataSetModel, as the
    // window's constructor sets up.
    const auto *modelo = static_cast<const vorda::data::DataSetModel *>(index.model());
    const vorda::data::Field *f = modelo->fieldAt(index.column());
    if (f && f->DataType() == vorda::data::FieldType::String) {
      // Typing is limited to the field's size; a longer code already stored
      // opens whole and goes back whole.
      auto *e = new vorda::comp::EditTextoLigado(f->Size(), parent);
      e->setFrame(false);
      return e;
    }
    // Non-string fields, and columns with no field, get Qt's default editor.
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    // Tab keys are taken first, so the default filter never commits and moves the focus on its
    // own; every other key, Enter and Escape included, gets the default handling.
    return TabNaCelula(this, objeto, evento) || QStyledItemDelegate::eventFilter(objeto, evento);
  }

 private:
  TFrmGradeCodigos *janela_;
  vorda::comp::TPLUVDBGrid *grade_;
};

}  // namespace

bool TabNaCelula(QAbstractItemDelegate *delegate, QObject *objeto, QEvent *evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto *tecla = static_cast<QKeyEvent *>(evento);
  // Tab with Ctrl, Alt or Meta is left to whoever handles it next.
  if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool tras =
      tecla->key() == Qt::Key_Backtab || (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
  if (tecla->key() != Qt::Key_Tab && !tras) return false;
  auto *editor = qobject_cast<QWidget *>(objeto);
  // The editor sits in the view's viewport, so the table is its grandparent; for an editor placed
  // anywhere else this returns false and the key is not taken.
  QWidget *area = editor ? editor->parentWidget() : nullptr;
  auto *grade = area ? qobject_cast<QTableView *>(area->parentWidget()) : nullptr;
  if (!grade) return false;
  // The cell stays known whatever the write does to the model.
  const QPersistentModelIndex atual(grade->currentIndex());
  // The write comes before the close, so the editor's text is still there to be read.
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
  const QHeaderView *titulos = grade->horizontalHeader();
  if (atual.isValid()) {
    const int passo = tras ? -1 : 1;
    // The loop walks visual positions, not model columns, so moved columns are visited in the
    // order they are shown: with columns shown as A, B, C and B read-only, Tab in A edits C, and
    // Tab in C runs past the end and falls through to the forwarded key.
    for (int visual = titulos->visualIndex(atual.column()) + passo; visual >= 0 && visual < titulos->count();
         visual += passo) {
      const int coluna = titulos->logicalIndex(visual);
      const QModelIndex celula = atual.sibling(atual.row(), coluna);
      // Hidden columns are skipped, and so are cells whose flags lack ItemIsEditable (read-only
      // fields, see ModeloEditavel::flags).
      if (grade->isColumnHidden(coluna) || !(celula.flags() & Qt::ItemIsEditable)) continue;
      grade->setCurrentIndex(celula);
      grade->edit(celula);
      return true;
    }
  }
  // The grid passes the key on as it does its own Tab.
  QKeyEvent adiante(QEvent::KeyPress, tras ? Qt::Key_Backtab : Qt::Key_Tab, tras ? Qt::ShiftModifier : Qt::NoModifier);
  // The new key goes to the view, not to the editor, so this filter does not see it again;
  // returning true consumes the original key.
  QCoreApplication::sendEvent(grade, &adiante);
  return true;
}

ModeloEditavel::ModeloEditavel(vorda::data::DataSet *dataSet, QObject *parent)
    : vorda::data::DataSetModel(dataSet, parent) {}

ModeloGradeCodigos::ModeloGradeCodigos(TDM_GradeCodigos *modulo, QObject *parent)
    : ModeloEditavel(modulo->Cds(), parent), modulo_(modulo) {}

Qt::ItemFlags ModeloEditavel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = vorda::data::DataSetModel::flags(index);
  const vorda::data::Field *campo = fieldAt(index.column());
  // Editability follows only the field's ReadOnly flag, so it is the dataset's field setup that
  // decides which cells take typing.
  if (campo && !campo->ReadOnly()) f |= Qt::ItemIsEditable;
  return f;
}

bool ModeloEditavel::setData(const QModelIndex &index, const QVariant &value, int role) {
  vorda::data::Field *campo = fieldAt(index.column());
  if (role != Qt::EditRole || !campo || campo->ReadOnly()) return false;
  vorda::data::DataSet *ds = dataSet();
  try {
    // setRecNo is one-based: grid row 0 is record 1.
    if (ds->currentRow() != index.row()) ds->setRecNo(index.row() + 1);
    // An unchanged value, or blank text typed into a null field, returns true without calling
    // Edit, so tabbing through an empty cell leaves the row unmodified and adds nothing pending.
    if (campo->Value() == value || (campo->IsNull() && value.toString().isEmpty())) return true;
    if (ds->State() == DataSetState::Browse) ds->Edit();
    if (value.typeId() == QMetaType::QString) campo->setAsString(value.toString());
    else campo->setValue(value);
  } catch (const vorda::data::Abort &) {
    return false;
  } catch (...) {
    AppException(std::current_exception());
    return false;
  }
  // The whole row is announced, not just the one cell, because a code cell's colour depends on
  // every code field of the row (CodigosPreenchidos); filling one code must repaint the others.
  emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
  return true;
}

QVariant ModeloGradeCodigos::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && (role == Qt::FontRole || role == Qt::ForegroundRole)) {
    const vorda::data::Field *f = fieldAt(section);
    // For these two roles a non-code column returns an empty variant, and the base model is not
    // consulted, so its title keeps the view's default font and colour.
    if (!f || !modulo_->Variante().colunasCodigo.contains(f->FieldName(), Qt::CaseInsensitive)) return {};
    if (role == Qt::ForegroundRole) return QColor(Qt::white);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setBold(true);
    fonte.setUnderline(true);
    return fonte;
  }
  return vorda::data::DataSetModel::headerData(section, orientation, role);
}

TFrmGradeCodigos::TFrmGradeCodigos(vorda::cad::VarianteGrade variante, QWidget *parent)
    : QDialog(parent), modulo_(new TDM_GradeCodigos(std::move(variante), this)) {
  const vorda::cad::VarianteGrade &v = modulo_->Variante();
  setObjectName(v.nome);
  setWindowTitle(v.legenda);
  resize(900, 560);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta,
                             espaco::MargemCompacta);
  layout->addWidget(CriaPainelTitulo(v.cabecalho, this, &lblCabecalho));
  lblInstrucao = new QLabel(v.instrucao, this);
  lblInstrucao->setObjectName(QStringLiteral("lblInstrucao"));
  lblInstrucao->setVisible(!v.instrucao.isEmpty());
  layout->addWidget(lblInstrucao);

  Grade = new vorda::comp::TPLUVDBGrid(this);
  Grade->setObjectName(QStringLiteral("Grade"));
  Grade->setToolTip(v.dicaGrade);
  dsGrade = new ModeloGradeCodigos(modulo_, this);
  dsGrade->attach(Grade);
  Grade->setItemDelegate(new DelegateGradeCodigos(this, Grade));
  // Typing or a double click edits a code cell; F2 is the window's own key.
  Grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                         QAbstractItemView::SelectedClicked);
  // The filter sees the grid's key presses before the view does, so F2 is caught in eventFilter.
  Grade->installEventFilter(this);
  // Columns are sized to the rows the module's constructor loaded.
  Grade->resizeColumnsToContents();
  layout->addWidget(Grade, 1);
  // Each move of the current record refreshes the description. The call goes through the virtual
  // AtualizaDescricao, and once construction is over, a subclass's override is the one that runs.
  connect(modulo_->Cds(), &vorda::data::DataSet::scrolled, this, [this] { AtualizaDescricao(); });

  if (v.painelDescricao) {
    auto *linha = new QHBoxLayout;
    auto *vorda = new QLabel(QStringLiteral("VORDA: "), this);
    QFont negrito = vorda->font();
    negrito.setBold(true);
    vorda->setFont(negrito);
    linha->addWidget(vorda);
    pnDescricao = new QLabel(QStringLiteral("                 ..."), this);
    pnDescricao->setObjectName(QStringLiteral("pnDescricao"));
    pnDescricao->setFrameShape(QFrame::Panel);
    pnDescricao->setFrameShadow(QFrame::Sunken);
    linha->addWidget(pnDescricao, 1);
    layout->addLayout(linha);
  }

  auto *base = new QHBoxLayout;
  // The check box exists only for variants that define a filter; otherwise CheckVazios stays null,
  // and Recarrega tests for that.
  if (!v.filtroVazios.isEmpty()) {
    CheckVazios = new QCheckBox(QStringLiteral("Mostrar Somente os NÃO preenchidos"), this);
    CheckVazios->setObjectName(QStringLiteral("CheckVazios"));
    CheckVazios->setToolTip(QStringLiteral("Se checado, filtra todos as Contas NÃO parametrizadas."));
    // Toggling the box reloads the rows at once, so edits not yet saved are lost.
    connect(CheckVazios, &QCheckBox::toggled, this, &TFrmGradeCodigos::CheckVaziosClick);
    base->addWidget(CheckVazios);
  }
  base->addStretch(1);
  BtnOk = CriaBotaoCadastro("BtnOk", v.legendaOk, 0, this);
  BtnOk->setToolTip(v.legendaOkDica);
  BtnVoltar = CriaBotaoCadastro("BtnVoltar", QStringLiteral("&Voltar"), 0, this);
  BtnAjuda = new QPushButton(QStringLiteral("?"), this);
  BtnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
  BtnAjuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
  base->addWidget(BtnOk);
  base->addWidget(BtnVoltar);
  base->addWidget(BtnAjuda);
  layout->addLayout(base);

  connect(BtnOk, &QPushButton::clicked, this, &TFrmGradeCodigos::BtnOkClick);
  // Voltar rejects without saving, and pending edits go with the dialog.
  connect(BtnVoltar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnAjuda, &QPushButton::clicked, this, [this] {
    if (!modulo_->Variante().ajuda.isEmpty()) AbreAjuda(modulo_->Variante().ajuda);
  });
}

// modulo_ was created first, and a QObject deletes its children in the order they were added, so
// without this the dataset would be destroyed while the grid and its model were still showing it.
TFrmGradeCodigos::~TFrmGradeCodigos() {
  // The grid goes before the module whose dataset it shows.
  delete Grade;
}

QColor TFrmGradeCodigos::CorCelula(int linha, int coluna, bool focada) const {
  const vorda::cad::VarianteGrade &v = modulo_->Variante();
  // Code columns are matched by field name, ignoring case. Their colour depends only on whether
  // the row's codes are filled, never on focus, which the delegate shows with a frame instead.
  if (const vorda::data::Field *f = dsGrade->fieldAt(coluna))
    for (const QString &c : v.colunasCodigo)
      if (c.compare(f->FieldName(), Qt::CaseInsensitive) == 0)
        return CorBGR(modulo_->CodigosPreenchidos(linha) ? 12639424 : 8421631);
  // For other cells the focused colour comes first, then colours alternate by record number: grid
  // row 0 is record 1 (odd) and takes the first colour, row 1 takes the second.
  if (focada) return CorBGR(10280695);
  return CorBGR((linha + 1) % 2 ? 12966618 : 16251385);
}

bool TFrmGradeCodigos::eventFilter(QObject *objeto, QEvent *evento) {
  // F2 is consumed whether or not TeclaF2 does anything, and the edit triggers leave it out, so it
  // never opens an editor.
  if (objeto == Grade && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F2) {
    TeclaF2();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// Subclasses override this to act after the save (TFrmGradeListaTCE reloads on success).
bool TFrmGradeCodigos::Salvar() { return modulo_->Confirmar(); }

void TFrmGradeCodigos::BtnOkClick() {
  // A cell still being typed into is written first (its editor commits when it loses the focus).
  Grade->setFocus();
  // The result is not used here; Confirmar shows its own notice either way.
  Salvar();
  // Repaints so the cell colours follow the rows as they stand after the save.
  Grade->viewport()->update();
}

void TFrmGradeCodigos::Recarrega() {
  const vorda::cad::VarianteGrade &v = modulo_->Variante();
  // With the box absent or unticked, the filter is a single space, the same as Abre's default.
  modulo_->Abre(CheckVazios && CheckVazios->isChecked() ? v.filtroVazios : QStringLiteral(" "));
  // The description is refreshed for whatever record is current after the reload.
  AtualizaDescricao();
}

void TFrmGradeCodigos::CheckVaziosClick() { Recarrega(); }
