/*
 * Implements the edit with an inner button held in a widget over the right end of the contents,
 * with a text margin that keeps typing clear of it. Clicks go through ClicaBotao, which checks
 * BotaoAtivo and then runs OnBtnClick or the virtual AbrePopup. Painting switches between the
 * platform's drawing and its own drawing of TextoPintado by the focado_ flag the subclasses keep,
 * and the focus and mouse events together make a focusing click select all.
 */
#include "components/EditComBotao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "components/Glifos.h"
#include "components/Sinal.h"
#include "components/TEvEditBtnBtn.h"

namespace vorda::comp {

EditComBotao::EditComBotao(const QString &recursoGlifo, QWidget *parent)
    : EditLinha(parent), recursoGlifo_(recursoGlifo) {
  FWinBack = new QWidget(this);
  FButton = new TEvEditBtnBtn(FWinBack);
  connect(FButton, &QToolButton::clicked, this, [this] { ClicaBotao(); });
  setGlyph(QPixmap());
  // Run before any resize so the margins already follow showButton_, which starts off.
  PosicionaBotao();
}

EditComBotao::~EditComBotao() = default;

void EditComBotao::setShowButton(bool mostra) {
  showButton_ = mostra;
  PosicionaBotao();
  update();
}

void EditComBotao::setEnabledBtn(bool habilitado) {
  enabledBtn_ = habilitado;
  AtualizaBotao();
  update();
}

QString EditComBotao::HintBtn() const { return FButton->toolTip(); }
void EditComBotao::setHintBtn(const QString &dica) { FButton->setToolTip(dica); }

void EditComBotao::setGlyph(const QPixmap &glifo) {
  glifo_ = glifo.isNull() ? Glifos::Bitmap(recursoGlifo_) : glifo;
  FButton->DefineGlifo(glifo_);
}

void EditComBotao::AtualizaBotao() { FButton->setEnabled(BotaoAtivo()); }

void EditComBotao::ClicaBotao() {
  if (!BotaoAtivo()) return;
  if (OnBtnClick) OnBtnClick(this);
  else AbrePopup();
}

void EditComBotao::Recusa(const Evento &evento) {
  if (evento) evento(this);
  else Sinal::Bipe();
  selectAll();
  setFocus(Qt::OtherFocusReason);
}

bool EditComBotao::SaidaVerificada(const QFocusEvent *e) const {
  const Qt::FocusReason r = e->reason();
  if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
  return isVisible() && window()->isVisible();
}

QString EditComBotao::TextoDaTecla(const QKeyEvent *e) {
  return e->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ? QString() : e->text();
}

bool EditComBotao::TeclaModifica(const QKeyEvent *e, const QString &texto) {
  return e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->matches(QKeySequence::Paste) ||
         e->matches(QKeySequence::Cut) || (!texto.isEmpty() && texto.at(0).isPrint());
}

void EditComBotao::DigitaSeparador(QKeyEvent *e, Qt::Key tecla, QChar separador) {
  QKeyEvent outra(QEvent::KeyPress, tecla, e->modifiers(), QString(separador));
  // Goes straight to QLineEdit's handler, bypassing any subclass key handling, and its acceptance
  // is copied back to the real event.
  QLineEdit::keyPressEvent(&outra);
  e->setAccepted(outra.isAccepted());
}

void EditComBotao::PosicionaBotao() {
  // Hidden: the holder and button collapse to nothing and the text gets the full width.
  if (!showButton_) {
    FWinBack->setGeometry(0, 0, 0, 0);
    FButton->setGeometry(0, 0, 0, 0);
    FWinBack->hide();
    setTextMargins(0, 0, 0, 0);
    return;
  }
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  const QRect interno = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
  const int h = qMax(1, interno.height());
  // A square of the contents' height at their right end, the holder one pixel wider; for contents
  // 18 high ending at x 100 the holder spans x 82 to 100 and the text margin is 20.
  FWinBack->setGeometry(interno.right() - h, interno.top(), h + 1, h);
  FButton->setGeometry(1, 0, h, h);
  FWinBack->show();
  setTextMargins(0, 0, h + 2, 0);
}

void EditComBotao::resizeEvent(QResizeEvent *e) {
  QLineEdit::resizeEvent(e);
  PosicionaBotao();
}

void EditComBotao::paintEvent(QPaintEvent *e) {
  // Refreshed on each paint, since BotaoAtivo may depend on state a subclass changes without
  // telling the button.
  AtualizaBotao();
  if (EmFoco() || !pintaDesfocado_) {
    QLineEdit::paintEvent(e);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
  QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
  // The text keeps clear of the button margin and 2 pixels from each side, and is grey when the
  // edit is disabled.
  r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
  p.setFont(font());
  p.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(0x80, 0x80, 0x80));
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  p.drawText(r, int(horizontal | Qt::AlignVCenter), TextoPintado());
}

void EditComBotao::focusInEvent(QFocusEvent *e) {
  QLineEdit::focusInEvent(e);
  // Only a mouse focus arms the select-all; the press that follows selects, and every press
  // disarms it so later clicks place the cursor.
  selecionaAposClique_ = e->reason() == Qt::MouseFocusReason;
}

void EditComBotao::mousePressEvent(QMouseEvent *e) {
  QLineEdit::mousePressEvent(e);
  if (selecionaNoClique_ && selecionaAposClique_ && e->button() == Qt::LeftButton) selectAll();
  selecionaAposClique_ = false;
}

}  // namespace vorda::comp
