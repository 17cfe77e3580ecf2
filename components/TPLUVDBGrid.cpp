/*
 * Builds the striped grid on the platform grid. The constructor sets the colours, fonts, both
 * headers, the delegate and read-only single-cell selection, then routes title clicks to
 * OnTitleClick and cell clicks to CellClick. Sorting goes from OrdenaPorTitulo or DefineOrdem into
 * the model or ordem_. OrdemAtual reads it back, preferring a client dataset's own index over
 * ordem_, and AlargaOrdenada uses that. Check marks go through CellClick, from mouse clicks and
 * from the keys MarcaPelaTecla accepts. The edit override delays a SelectedClicked edit using
 * edicaoAdiada_ and celulaAdiada_.
 */
#include "components/TPLUVDBGrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "components/CabeNaLargura.h"
#include "components/PLUVDBGridDelegate.h"
#include "components/PLUVDBGridTitulo.h"
#include "components/TdmBPL.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Field.h"

namespace vorda::comp {

namespace {
// Only whether the model has this property matters for choosing the sort path, not its value.
const char kIndexFieldNames[] = "IndexFieldNames";
}

TPLUVDBGrid::TPLUVDBGrid(QWidget *parent) : ::TPLUVDBGrid(parent) {
  corImpar_ = CorBGR(12966618);
  corPar_ = CorBGR(14281964);
  corFoco_ = CorBGR(13821650);
  corLinha_ = CorBGR(12639424);
  gradientEnd_ = CorBGR(0x808040);
  gradientStart_ = CorBGR(0xA7A653);
  titleFontColor_ = CorBGR(0xFFFFFF);
  QFont fonte = font();
  fonte.setFamily(QStringLiteral("Tahoma"));
  setFont(fonte);
  titleFont_ = QFont(QStringLiteral("Tahoma"));
  DefineTag(this, 99);

  // Sections must be clickable for sectionClicked to fire; without highlighting, the current
  // column's title keeps its look.
  auto *titulos = new PLUVDBGridTitulo(Qt::Horizontal, this);
  titulos->setSectionsClickable(true);
  titulos->setSectionResizeMode(QHeaderView::Interactive);
  titulos->setHighlightSections(false);
  setHorizontalHeader(titulos);
  // The fixed 12-pixel vertical header is the row indicator that currentChanged repaints.
  auto *indicador = new PLUVDBGridTitulo(Qt::Vertical, this);
  indicador->setSectionResizeMode(QHeaderView::Fixed);
  indicador->setFixedWidth(12);
  indicador->setHighlightSections(false);
  setVerticalHeader(indicador);
  setItemDelegate(new PLUVDBGridDelegate(this));

  setShowGrid(false);
  // Editing starts only once a window sets triggers; with SelectedClicked, the edit override
  // delays the editor.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setFrameShape(QFrame::NoFrame);
  // Columns as wide as their texts, fitted to the grid's width.
  CabeNaLargura(this);

  // The connect below calls this handler only while titleClick_ is on, so a fresh grid ignores
  // title clicks until setTitleClick(true).
  OnTitleClick = [this](int coluna) { OrdenaPorTitulo(coluna); };
  connect(titulos, &QHeaderView::sectionClicked, this, [this](int coluna) {
    if (titleClick_ && OnTitleClick) OnTitleClick(coluna);
  });
  // Only the column is passed on; CellClick acts on the dataset's current record.
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { CellClick(i.column()); });

  // The timeout opens the editor only if no edit is running and the remembered cell is still
  // current. Moving away or removing the row (which invalidates the persistent index) drops it.
  edicaoAdiada_.setSingleShot(true);
  connect(&edicaoAdiada_, &QTimer::timeout, this, [this] {
    if (state() != EditingState && celulaAdiada_.isValid() && celulaAdiada_ == currentIndex())
      QAbstractItemView::edit(celulaAdiada_);
  });
}

// Each trigger is stored, so the next call knows whether the previous one was a double click.
bool TPLUVDBGrid::edit(const QModelIndex &indice, EditTrigger gatilho, QEvent *evento) {
  const EditTrigger anterior = std::exchange(ultimoGatilho_, gatilho);
  if (gatilho != SelectedClicked) {
    // A key, a double click, a move to another cell: the click's wait is over.
    if (gatilho != NoEditTriggers) edicaoAdiada_.stop();
    return ::TPLUVDBGrid::edit(indice, gatilho, evento);
  }
  // The delegate still sees the click; Qt's own wait is never started.
  if (::TPLUVDBGrid::edit(indice, NoEditTriggers, evento)) return true;
  // The release that ends a double click is no click of its own.
  if (anterior == DoubleClicked || !(editTriggers() & SelectedClicked) || state() == EditingState ||
      !(indice.flags() & Qt::ItemIsEditable))
    return false;
  // With a double-click interval of 400 ms, a second click within 400 ms arrives as DoubleClicked
  // and stops the timer; otherwise the editor opens. Returning true marks the click as handled.
  celulaAdiada_ = indice;
  edicaoAdiada_.start(QApplication::doubleClickInterval());
  return true;
}

// Setting either mode clears the other, so setCheckBox(false) turns radio mode on.
void TPLUVDBGrid::setCheckBox(bool liga) {
  checkBox_ = liga;
  radioButton_ = !liga;
}

void TPLUVDBGrid::setRadioButton(bool liga) {
  radioButton_ = liga;
  checkBox_ = !liga;
}

// An empty CampoCK or a negative column is never the check column; names are compared
// case-insensitively.
bool TPLUVDBGrid::ColunaDaMarca(int coluna) const {
  return !campoCK_.isEmpty() && coluna >= 0 && NomeDoCampo(coluna).compare(campoCK_, Qt::CaseInsensitive) == 0;
}

// Only an exact "S" is marked; "s", " S" or an empty value show as unmarked.
int TPLUVDBGrid::ImagemDaMarca(const QString &valor) const {
  const bool marcado = valor == QLatin1String("S");
  if (checkBox_) return marcado ? TdmBPL::CaixaMarcada : TdmBPL::CaixaVazia;
  return marcado ? TdmBPL::RadioMarcado : TdmBPL::RadioVazio;
}

// OnCellClick fires first, even when the check field is then left alone: no CampoCK, editing off,
// no DataSetModel, or an inactive or empty dataset.
void TPLUVDBGrid::CellClick(int coluna) {
  if (OnCellClick) OnCellClick(coluna);
  if (campoCK_.isEmpty() || !editarCK_) return;
  auto *m = qobject_cast<vorda::data::DataSetModel *>(model());
  vorda::data::DataSet *ds = m ? m->dataSet() : nullptr;
  if (!ds || !ds->Active() || ds->IsEmpty()) return;
  if (!ColunaDaMarca(coluna) && !autoCheck_) return;
  if (!ds->FindField(campoCK_)) return;  // a field no longer there is forgotten
  // Any value but "S" (empty included) becomes "S"; "S" becomes "N".
  if (checkBox_) {
    ds->Edit();
    vorda::data::Field *campo = ds->FieldByName(campoCK_);
    campo->setAsString(campo->AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
    ds->Post();
    return;
  }
  auto *cds = qobject_cast<vorda::data::ClientDataSet *>(ds);
  // The type is checked before anything changes, so the dataset is untouched when this throws.
  if (!cds) throw vorda::data::DataSetError(vorda::data::Texts::InvalidTypecast());
  // Undoes an earlier mark that was not saved (and any other pending change).
  cds->CancelUpdates();
  cds->Edit();
  cds->FieldByName(campoCK_)->setAsString(QStringLiteral("S"));
  cds->Post();
}

// Called after the base has handled the key, so the column is that of the cell that became
// current.
void TPLUVDBGrid::MarcaPelaTecla(int tecla) {
  switch (tecla) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (currentIndex().isValid()) CellClick(currentIndex().column());
      break;
    default: break;
  }
}

void TPLUVDBGrid::keyPressEvent(QKeyEvent *e) {
  ::TPLUVDBGrid::keyPressEvent(e);
  // Tab and Backtab are left to event(), so they are not handled twice.
  if (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) MarcaPelaTecla(e->key());
}

bool TPLUVDBGrid::event(QEvent *e) {
  if (e->type() != QEvent::KeyPress) return ::TPLUVDBGrid::event(e);
  const int tecla = static_cast<QKeyEvent *>(e)->key();
  const bool resultado = ::TPLUVDBGrid::event(e);
  // Tab and Shift+Tab move the focus on without reaching keyPressEvent.
  if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) MarcaPelaTecla(tecla);
  return resultado;
}

void TPLUVDBGrid::setGradientStartColor(const QColor &c) {
  gradientStart_ = c;
  horizontalHeader()->viewport()->update();
}

void TPLUVDBGrid::setGradientEndColor(const QColor &c) {
  gradientEnd_ = c;
  horizontalHeader()->viewport()->update();
}

// The constructor gives titleFont_ only a family, so size and style follow the grid's font.
QFont TPLUVDBGrid::TitleFont() const { return titleFont_.resolve(font()); }

void TPLUVDBGrid::setTitleFont(const QFont &f) {
  titleFont_ = f;
  horizontalHeader()->viewport()->update();
}

void TPLUVDBGrid::setTitleFontColor(const QColor &c) {
  titleFontColor_ = c;
  horizontalHeader()->viewport()->update();
}

// Same value the constructor gives corLinha_, but setCorLinha does not change it.
QColor TPLUVDBGrid::CorTituloOrdenado() { return CorBGR(12639424); }

// With no model the name is empty, so ColunaDaMarca is false.
QString TPLUVDBGrid::NomeDoCampo(int coluna) const {
  if (!model()) return {};
  const QVariant nome = model()->headerData(coluna, Qt::Horizontal, Qt::UserRole);
  return nome.isValid() ? nome.toString() : model()->headerData(coluna, Qt::Horizontal).toString();
}

// Out-of-range columns are ignored. The IndexFieldNames path leaves ordem_ alone, because
// OrdemAtual reads that order back from the model.
void TPLUVDBGrid::OrdenaPorTitulo(int coluna) {
  QAbstractItemModel *m = model();
  if (!m || coluna < 0 || coluna >= m->columnCount()) return;
  if (m->property(kIndexFieldNames).isValid()) {
    m->setProperty(kIndexFieldNames, NomeDoCampo(coluna));
  } else {
    m->sort(coluna, Qt::AscendingOrder);
    ordem_ = Ordem{coluna, false, false};
  }
  AlargaOrdenada();
  viewport()->update();
  horizontalHeader()->viewport()->update();
}

// Takes effect only where OrdemAtual falls through to ordem_.
void TPLUVDBGrid::DefineOrdem(const Ordem &ordem) {
  ordem_ = ordem;
  AlargaOrdenada();
  horizontalHeader()->viewport()->update();
}

// Order of precedence: a client dataset behind a DataSetModel, then a model's IndexFieldNames
// property (unless ordem_ names an index), then ordem_. A non-client or inactive dataset gives no
// column.
TPLUVDBGrid::Ordem TPLUVDBGrid::OrdemAtual() const {
  if (auto *m = qobject_cast<vorda::data::DataSetModel *>(model())) {
    // A client dataset tells its order: a named index (descending when its
    // name holds "Dec"), or one field in IndexFieldNames (ascending).
    auto *cds = qobject_cast<vorda::data::ClientDataSet *>(m->dataSet());
    if (!cds || !cds->Active()) return {};
    // An index over several fields, such as "A;B", matches no single field name, so no title gets
    // the arrow.
    auto coluna = [m](const QString &campo) {
      for (int c = 0; c < m->columnCount(); ++c)
        if (const vorda::data::Field *f = m->fieldAt(c); f && f->FieldName().compare(campo, Qt::CaseInsensitive) == 0)
          return c;
      return -1;
    };
    vorda::data::IndexDefList &defs = cds->IndexDefs();
    if (defs.Count() > 0 && !cds->IndexName().isEmpty()) {
      const vorda::data::IndexDef *def = defs.Find(cds->IndexName());
      if (!def) return {};
      // An index named "NomeDec" shows as descending; "Nome" shows as ascending.
      return Ordem{coluna(def->fields), cds->IndexName().contains(QLatin1String("Dec")), true};
    }
    return Ordem{coluna(cds->IndexFieldNames()), false, false};
  }
  // The comparison is exact and case-sensitive. An empty or unmatched value gives no arrow even if
  // ordem_ holds a column.
  if (const QAbstractItemModel *m = model(); m && !ordem_.indiceNomeado) {
    const QVariant campos = m->property(kIndexFieldNames);
    if (campos.isValid()) {
      for (int c = 0; c < m->columnCount(); ++c)
        if (!campos.toString().isEmpty() && NomeDoCampo(c) == campos.toString()) return Ordem{c, false, false};
      return Ordem{};
    }
  }
  return ordem_;
}

void TPLUVDBGrid::AlargaOrdenada() {
  const Ordem ordem = OrdemAtual();
  // A column the model lacks, or a hidden one, has no title to widen.
  if (!model() || ordem.coluna < 0 || ordem.coluna >= model()->columnCount() || isColumnHidden(ordem.coluna)) return;
  const QString legenda = model()->headerData(ordem.coluna, Qt::Horizontal).toString();
  const int largura = QFontMetrics(TitleFont()).horizontalAdvance(legenda);
  // Steps of 16 pixels until the caption is narrower than the width less 16.
  const int atual = columnWidth(ordem.coluna);
  if (largura < atual - 16) return;
  // With a caption of 90 and a width of 100: 90 is not below 84, so passos = (90-84)/16+1 = 1 and
  // the width becomes 116, where 90 < 100.
  const int passos = (largura - (atual - 16)) / 16 + 1;
  setColumnWidth(ordem.coluna, atual + 16 * passos);
}

QColor TPLUVDBGrid::CorDaLinha(int linha) const {
  if (currentIndex().isValid() && currentIndex().row() == linha) return corLinha_;
  // linha counts from 0, so view row 0 is record 1 and takes corImpar_. The current row wins
  // whether or not the grid has focus.
  const int registro = linha + 1;
  return registro % 2 ? corImpar_ : corPar_;
}

bool TPLUVDBGrid::CelulaFocada(const QModelIndex &indice) const {
  return hasFocus() && indice.isValid() && indice == currentIndex();
}

// Row colours and the focused cell depend on the current index, so the whole viewport is
// repainted, not just the two cells.
void TPLUVDBGrid::currentChanged(const QModelIndex &atual, const QModelIndex &anterior) {
  ::TPLUVDBGrid::currentChanged(atual, anterior);
  // The whole rows change colour, and the indicator moves.
  viewport()->update();
  verticalHeader()->viewport()->update();
}

// CelulaFocada depends on focus, so gaining or losing it repaints everything.
void TPLUVDBGrid::focusInEvent(QFocusEvent *e) {
  ::TPLUVDBGrid::focusInEvent(e);
  viewport()->update();
}

void TPLUVDBGrid::focusOutEvent(QFocusEvent *e) {
  ::TPLUVDBGrid::focusOutEvent(e);
  viewport()->update();
}

}  // namespace vorda::comp
