/*
 * Runs the month calendar of the date edits. It is a 7 x 7 grid whose first row holds the short
 * day names and whose other six rows hold 42 consecutive days, from the Sunday on or before the
 * first of FActiveDate's month. Prepara binds the window to its edit and a date, and PreencheMes
 * rebuilds the cells and the title from FActiveDate. Clicks, arrow keys and the month arrows
 * change FActiveDate and refill the grid when the month changes. Double-click or Enter hands the
 * date to the edit.
 */
#include "components/TFrmDateEdCal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include "components/Formato.h"
#include "components/Glifos.h"
#include "components/RegrasData.h"
#include "components/TEvCustomDateEdit.h"
#include "platform/ui/Widgets.h"

using vorda::comp::Formato;

namespace {
// Cells are 25 x 15 pixels, so the grid is 175 x 105.
constexpr int kLinhas = 7, kColunas = 7, kCelulaL = 25, kCelulaA = 15;
const QColor kLegendaAtiva(0, 0, 128);
const QColor kLegendaInativa(128, 128, 128);
const QColor kFaceBotao(240, 240, 240);
const QColor kTextoCinza(128, 128, 128);

// A day cell: its text centred in the whole cell (no item margins), the
// selected day in white on the active caption colour.
class CelulaDoMes : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Uses the item's own background and foreground unless the cell is selected. A selected cell
  // takes Highlight and HighlightedText from the grid's palette.
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const bool escolhida = option.state & QStyle::State_Selected;
    const QVariant fundo = index.data(Qt::BackgroundRole);
    const QVariant texto = index.data(Qt::ForegroundRole);
    painter->save();
    painter->fillRect(option.rect, escolhida         ? option.palette.color(QPalette::Highlight)
                                   : fundo.isValid() ? fundo.value<QBrush>().color()
                                                     : option.palette.color(QPalette::Base));
    painter->setPen(escolhida         ? option.palette.color(QPalette::HighlightedText)
                    : texto.isValid() ? texto.value<QBrush>().color()
                                      : option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

// The font's pixel size, from 11 down, at which the widest day name and day
// number fit a cell with a pixel to spare on each side (the machine may lack
// the narrow font asked for and give a wider one).
QFont FonteQueCabe(QFont fonte) {
  QStringList textos = vorda::comp::Formato::NomesDiasCurtos();
  textos << QStringLiteral("28") << QStringLiteral("30");
  // Tries 11 down to 8, and if no size fits, the font is left at 8, the last size tried. A size
  // fits when the line height is within 15 and every text is within 23 pixels.
  for (int tamanho = 11; tamanho > 7; --tamanho) {
    fonte.setPixelSize(tamanho);
    const QFontMetrics medidas(fonte);
    bool cabe = medidas.height() <= kCelulaA;
    for (const QString &t : textos) cabe = cabe && medidas.horizontalAdvance(t) <= kCelulaL - 2;
    if (cabe) break;
  }
  return fonte;
}
}  // namespace

TFrmDateEdCal::TFrmDateEdCal(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FrmDateEdCal"));
  PanBack = new QWidget(this);
  PanMonth = new QLabel(QStringLiteral("Janeiro/2000"), PanBack);
  UpDownMonth = new QWidget(PanMonth);
  setaEsquerda_ = new QToolButton(UpDownMonth);
  setaDireita_ = new QToolButton(UpDownMonth);
  BtnClose = new QToolButton(PanMonth);
  StrGrid = new QTableWidget(kLinhas, kColunas, PanBack);
  Dispoe();

  setaEsquerda_->setArrowType(Qt::LeftArrow);
  setaDireita_->setArrowType(Qt::RightArrow);
  for (QToolButton *b : {setaEsquerda_, setaDireita_, BtnClose}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
  }
  // The arrows' clicked signal carries no modifiers, so the filter records them from the mouse
  // press and release for UpDownMonthClick.
  setaEsquerda_->installEventFilter(this);
  setaDireita_->installEventFilter(this);
  connect(setaEsquerda_, &QToolButton::clicked, this, [this] { UpDownMonthClick(false, modificadoresDoClique_); });
  connect(setaDireita_, &QToolButton::clicked, this, [this] { UpDownMonthClick(true, modificadoresDoClique_); });
  BtnClose->setIcon(QIcon(vorda::comp::Glifos::Fechar()));
  connect(BtnClose, &QToolButton::clicked, this, &TFrmDateEdCal::BtnCloseClick);

  StrGrid->horizontalHeader()->hide();
  StrGrid->verticalHeader()->hide();
  StrGrid->setShowGrid(false);
  StrGrid->setFrameShape(QFrame::NoFrame);
  StrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StrGrid->setTabKeyNavigation(false);
  // Day names and numbers fill their narrow cells whole: no ellipsis, no
  // item padding, no focus frame eating the first column.
  StrGrid->setTextElideMode(Qt::ElideNone);
  StrGrid->setWordWrap(false);
  // The seven columns and rows share the grid's own area exactly, so that
  // choosing a day never scrolls the month sideways.
  // The headers are hidden, but their least section size (taken from the
  // style and the font) would still widen the cells past the window's edge.
  for (QHeaderView *h : {StrGrid->horizontalHeader(), StrGrid->verticalHeader()}) {
    h->setMinimumSectionSize(1);
    h->setSectionResizeMode(QHeaderView::Stretch);
  }
  StrGrid->setAutoScroll(false);
  StrGrid->setStyleSheet(
      QStringLiteral("QTableWidget { outline: 0; } QTableWidget::item { padding: 0px; margin: 0px; }"));
  StrGrid->installEventFilter(this);
  StrGrid->viewport()->installEventFilter(this);
  PanMonth->installEventFilter(this);
  // Clicks and arrow keys both move the current cell, so both reach StrGridClick.
  connect(StrGrid, &QTableWidget::currentCellChanged, this,
          [this](int linha, int coluna) { StrGridClick(linha, coluna); });
  connect(StrGrid, &QTableWidget::cellDoubleClicked, this, [this] { StrGridDblClick(); });
  // Row 0 is filled once here; PreencheMes only replaces rows 1 to 6.
  FormCreate();
}

void TFrmDateEdCal::Dispoe() {
  setFixedSize(179, 131);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, CorBGR(4194304));
  setPalette(fundo);
  setAutoFillBackground(true);
  QFont fonte(QStringLiteral("MS Sans Serif"));
  fonte.setPixelSize(11);
  setFont(fonte);
  StrGrid->setFont(FonteQueCabe(fonte));
  StrGrid->setItemDelegate(new CelulaDoMes(StrGrid));

  PanBack->setGeometry(1, 1, 177, 129);
  PanMonth->setGeometry(0, 0, 177, 16);
  PanMonth->setContentsMargins(3, 0, 0, 0);
  PanMonth->setAutoFillBackground(true);
  UpDownMonth->setGeometry(127, 2, 30, 13);
  setaEsquerda_->setGeometry(0, 0, 15, 13);
  setaDireita_->setGeometry(15, 0, 15, 13);
  BtnClose->setGeometry(159, 2, 15, 13);
  // The grid sits under the 16-pixel month panel, seven cells wide and high, inside the 177 x 129
  // back panel.
  StrGrid->setGeometry(0, 16, kColunas * kCelulaL, kLinhas * kCelulaA);
  for (int c = 0; c < kColunas; ++c) StrGrid->setColumnWidth(c, kCelulaL);
  for (int l = 0; l < kLinhas; ++l) StrGrid->setRowHeight(l, kCelulaA);
  QPalette grade = StrGrid->palette();
  grade.setColor(QPalette::Highlight, kLegendaAtiva);
  grade.setColor(QPalette::HighlightedText, Qt::white);
  grade.setColor(QPalette::Base, Qt::white);
  StrGrid->setPalette(grade);
  // The caption starts in its inactive colours until the window is activated.
  PintaMes(false);
}

void TFrmDateEdCal::FormCreate() {
  const QStringList &dias = Formato::NomesDiasCurtos();
  for (int c = 0; c < kColunas; ++c) {
    auto *item = new QTableWidgetItem(dias[c]);
    // With no flags, the day names cannot be selected or made current by a click.
    item->setFlags(Qt::NoItemFlags);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(kLegendaAtiva);
    item->setBackground(kFaceBotao);
    StrGrid->setItem(0, c, item);
  }
}

// Row 0 and empty cells give an invalid date, which StrGridClick ignores.
QDate TFrmDateEdCal::DataDaCelula(int linha, int coluna) const {
  if (linha < 1) return {};
  const QTableWidgetItem *item = StrGrid->item(linha, coluna);
  return item ? item->data(Qt::UserRole).toDate() : QDate();
}

// As in the calculator, the destruction hook is registered only when the edit changes. An invalid
// date opens on today.
void TFrmDateEdCal::Prepara(TEvCustomDateEdit *dono, const QDate &data) {
  if (FOnwerEdt != dono) {
    FOnwerEdt = dono;
    flutuante_.FechaComDono(dono);
  }
  FActiveDate = data.isValid() ? data : QDate::currentDate();
  PreencheMes();
}

void TFrmDateEdCal::PreencheMes() {
  const QDate primeiro(FActiveDate.year(), FActiveDate.month(), 1);
  // Qt numbers Monday 1 to Sunday 7, and modulo 7 makes Sunday 0. A month starting on Wednesday
  // (3) therefore begins the grid three days earlier, and one starting on Sunday begins on its
  // first.
  QDate dia = primeiro.addDays(-(primeiro.dayOfWeek() % 7));  // the Sunday on or before it
  for (int l = 1; l < kLinhas; ++l)
    for (int c = 0; c < kColunas; ++c, dia = dia.addDays(1)) {
      auto *item = new QTableWidgetItem(QString::number(dia.day()));
      item->setData(Qt::UserRole, dia);
      item->setTextAlignment(Qt::AlignCenter);
      item->setForeground(dia.month() == FActiveDate.month() ? QColor(Qt::black) : kTextoCinza);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      StrGrid->setItem(l, c, item);
    }
  QString titulo = Formato::NomesMeses()[FActiveDate.month() - 1] + u'/' + QString::number(FActiveDate.year());
  // Only an ASCII lower-case first letter is capitalised.
  if (titulo.at(0) >= u'a' && titulo.at(0) <= u'z') titulo[0] = titulo.at(0).toUpper();
  PanMonth->setText(titulo);

  // The active date's offset from the grid's first day picks its cell. With three leading days,
  // the 10th is 12 days in: row 1 + 12 / 7 = 2, column 12 % 7 = 5.
  const int indice = int(primeiro.addDays(-(primeiro.dayOfWeek() % 7)).daysTo(FActiveDate));
  // setCurrentCell emits currentCellChanged, and the flag keeps StrGridClick from treating that as
  // a user's choice.
  FChangingCel = true;
  StrGrid->setCurrentCell(1 + indice / kColunas, indice % kColunas);
  FChangingCel = false;
}

void TFrmDateEdCal::StrGridClick(int linha, int coluna) {
  if (FChangingCel) return;
  const QDate data = DataDaCelula(linha, coluna);
  if (!data.isValid()) return;
  // Picking a grey day of the previous or next month moves to that month and refills the grid,
  // which then selects the day in its new cell.
  const bool outroMes = data.month() != FActiveDate.month() || data.year() != FActiveDate.year();
  FActiveDate = data;
  if (outroMes) PreencheMes();
}

void TFrmDateEdCal::UpDownMonthClick(bool direita, Qt::KeyboardModifiers modificadores) {
  const int passo = direita ? 1 : -1;
  int ano = FActiveDate.year();
  int mes = FActiveDate.month();
  // Control jumps ten years and Shift one year; otherwise the step is one month, with the year
  // wrapping at both ends.
  if (modificadores & Qt::ControlModifier) ano += passo * 10;
  else if (modificadores & Qt::ShiftModifier) ano += passo;
  else {
    mes += passo;
    if (mes > 12) {
      mes = 1;
      ++ano;
    }
    if (mes < 1) {
      mes = 12;
      --ano;
    }
  }
  // The day is capped at DiasNoMes for the new month and year, so stepping from the 31st into a
  // month for which it returns 30 lands on the 30th.
  const int dia = qMin(FActiveDate.day(), vorda::comp::RegrasData::DiasNoMes(mes, ano));
  FActiveDate = QDate(ano, mes, dia);
  PreencheMes();
}

void TFrmDateEdCal::StrGridDblClick() {
  // The date is taken before close() and handed over after it, only if the edit still exists.
  const QDate escolhida = FActiveDate;
  close();
  if (FOnwerEdt) FOnwerEdt->EscolheData(escolhida);
}

void TFrmDateEdCal::PintaMes(bool ativa) {
  QPalette p = PanMonth->palette();
  p.setColor(QPalette::Window, ativa ? CorBGR(5456939) : kLegendaInativa);
  p.setColor(QPalette::WindowText, ativa ? QColor(Qt::white) : QColor(220, 220, 220));
  PanMonth->setPalette(p);
}

// Every activation change repaints the caption. Losing activation while shown closes the calendar
// when the edit asks for that.
void TFrmDateEdCal::changeEvent(QEvent *e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  PintaMes(isActiveWindow());
  if (!isActiveWindow() && isVisible() && FOnwerEdt && FOnwerEdt->AutoHideCalendar()) Fecha();
}

// Closing this way also tells the edit; StrGridDblClick instead reports through EscolheData.
void TFrmDateEdCal::Fecha() {
  close();
  if (FOnwerEdt) FOnwerEdt->CalendarioFechado();
}

bool TFrmDateEdCal::eventFilter(QObject *objeto, QEvent *evento) {
  if (objeto == setaEsquerda_ || objeto == setaDireita_) {
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease)
      modificadoresDoClique_ = static_cast<QMouseEvent *>(evento)->modifiers();
    return false;
  }
  // Enter picks the current date and Escape closes. Other keys, arrows included, go on to the grid
  // and move the current cell.
  if (objeto == StrGrid && evento->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      StrGridDblClick();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      Fecha();
      return true;
    }
    return false;
  }
  // Dragging by the month panel or the day grid moves the window; on the
  // grid a click still chooses its day.
  if (objeto == PanMonth || objeto == StrGrid->viewport()) flutuante_.Arrasta(evento);
  return QDialog::eventFilter(objeto, evento);
}
