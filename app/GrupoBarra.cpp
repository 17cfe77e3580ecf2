/*
 * Builds a side bar of collapsible groups. TGrupoBarra stacks TGrupo widgets above a trailing
 * stretch and passes itself to each group as the key filter of its caption and action buttons. A
 * click on a caption opens or closes its group through defineAberto, and an opening emits abriu,
 * on which the bar closes every other group. focaveis collects, group by group, the caption and
 * the enabled buttons of open groups, and eventFilter moves the focus one step along that list per
 * arrow key.
 */
#include "app/GrupoBarra.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "platform/ui/Widgets.h"

namespace espaco = vorda::espaco;

namespace {
// The focused rule keeps the inset at 5 pixels: a 1px border with 4px padding becomes a 2px border
// with 3px padding, so the caption text does not shift.
const char *kEstiloCabecalho =
    "QToolButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #006666, stop:1 #339999);"
    " color: white; font: bold 9pt 'Tahoma'; border: 1px solid #004d4d; padding: 4px; text-align: left; }"
    // Only the keyboard gives these buttons the focus: it shows as the
    // frame a focused control has.
    "QToolButton:focus { border: 2px solid white; padding: 3px; }";
// Same balance as the caption: no border with 3px padding and a 1px border with 2px padding both
// make 3, so the label stays put.
const char *kEstiloBotao =
    "QToolButton { background: transparent; color: #003333; border: none; padding: 3px; }"
    "QToolButton:hover { background: #cce6e6; }"
    "QToolButton:focus { background: #cce6e6; border: 1px solid #003333; padding: 2px; }"
    "QToolButton:disabled { color: #7f9f9f; }";
}  // namespace

TGrupo::TGrupo(const QString &legenda, QWidget *parent, QObject *teclas) : QWidget(parent), teclas_(teclas) {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  cabecalho_ = new QToolButton(this);
  cabecalho_->setText(legenda);
  // TabFocus keeps a mouse click from taking the focus; arrow moves reach the caption through
  // setFocus in TGrupoBarra::eventFilter.
  cabecalho_->setFocusPolicy(Qt::TabFocus);
  cabecalho_->installEventFilter(teclas_);
  // The checked state mirrors aberto_, which starts true, so a new group shows open with its
  // caption checked.
  cabecalho_->setCheckable(true);
  cabecalho_->setChecked(true);
  cabecalho_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  cabecalho_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  cabecalho_->setStyleSheet(QString::fromLatin1(kEstiloCabecalho));
  v->addWidget(cabecalho_);
  corpo_ = new QWidget(this);
  corpo_->setStyleSheet(QStringLiteral("background: #e6f2f2;"));
  botoes_ = new QVBoxLayout(corpo_);
  botoes_->setContentsMargins(espaco::MargemCompacta, espaco::MargemEstreita, espaco::MargemEstreita,
                              espaco::MargemEstreita);
  botoes_->setSpacing(espaco::Junto);
  v->addWidget(corpo_);
  // A checkable button's clicked signal carries the state after the toggle. Only a user opening
  // emits abriu, so defineAberto called from code never closes the other groups.
  connect(cabecalho_, &QToolButton::clicked, this, [this](bool marcado) {
    defineAberto(marcado);
    if (marcado) emit abriu(this);
  });
}

QToolButton *TGrupo::adicionaAcao(QAction *acao) {
  auto *b = new QToolButton(corpo_);
  b->setFocusPolicy(Qt::TabFocus);
  b->installEventFilter(teclas_);
  // The default action gives the button the action's text, icon and enabled state, so a disabled
  // action drops out of focaveis.
  b->setDefaultAction(acao);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  b->setStyleSheet(QString::fromLatin1(kEstiloBotao));
  botoes_->addWidget(b);
  acoes_ << b;
  return b;
}

QList<QToolButton *> TGrupo::focaveis() const {
  // The caption is listed first, and even when the group is closed, so a closed group still offers
  // one stop.
  QList<QToolButton *> lista{cabecalho_};
  if (aberto_)
    for (QToolButton *b : acoes_)
      if (b->isEnabled()) lista << b;
  return lista;
}

void TGrupo::defineAberto(bool aberto) {
  aberto_ = aberto;
  cabecalho_->setChecked(aberto);
  corpo_->setVisible(aberto);
}

QString TGrupo::legenda() const { return cabecalho_->text(); }

TGrupoBarra::TGrupoBarra(QWidget *parent) : QFrame(parent) {
  setStyleSheet(QStringLiteral("TGrupoBarra { background: #b3d9d9; }"));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(espaco::Junto, espaco::Junto, espaco::Junto, espaco::Junto);
  layout_->setSpacing(espaco::Junto);
  layout_->addStretch(1);
}

TGrupo *TGrupoBarra::adicionaGrupo(const QString &nome, const QString &legenda) {
  // The bar passes itself as `teclas`, so its eventFilter sees the keys of every caption and
  // button.
  auto *g = new TGrupo(legenda, this, this);
  g->setObjectName(nome);
  // count() - 1 places the group just above the stretch. On an empty bar count() is 1 and the
  // group goes to index 0, the next one to index 1, and so on, so the stretch stays last.
  layout_->insertWidget(layout_->count() - 1, g);
  grupos_ << g;
  connect(g, &TGrupo::abriu, this, [this](TGrupo *aberto) {
    for (TGrupo *outro : grupos_)
      if (outro != aberto) outro->defineAberto(false);
  });
  return g;
}

QList<QToolButton *> TGrupoBarra::focaveis() const {
  QList<QToolButton *> lista;
  for (const TGrupo *g : grupos_) lista << g->focaveis();
  return lista;
}

bool TGrupoBarra::eventFilter(QObject *objeto, QEvent *evento) {
  if (evento->type() != QEvent::KeyPress) return QFrame::eventFilter(objeto, evento);
  const auto *tecla = static_cast<QKeyEvent *>(evento);
  int passo = 0;
  switch (tecla->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: passo = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: passo = 1; break;
    default: return QFrame::eventFilter(objeto, evento);
  }
  // Any modifier except the keypad one hands the key back, so Shift+Down goes to the base class
  // while a keypad arrow still steps.
  if (tecla->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return QFrame::eventFilter(objeto, evento);
  const QList<QToolButton *> lista = focaveis();
  const qsizetype i = lista.indexOf(qobject_cast<QToolButton *>(objeto));
  // At an end nothing moves. With three stops and the focus on index 2, Down gives 3, which is not
  // below 3. A sender missing from the list also stays put, and the key is eaten in both cases.
  if (i >= 0 && i + passo >= 0 && i + passo < lista.size()) {
    QToolButton *proximo = lista[i + passo];
    ModoTeclado(proximo);
    // A Tab or Backtab reason lets the main window's focus filter count the move as the user's
    // navigation.
    proximo->setFocus(passo > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  // The toolkit would take a side arrow for a Tab, out of the side bar.
  return true;
}
