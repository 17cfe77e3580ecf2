#include "core/Espacos.h"
#include "app/GrupoBarra.h"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

namespace espaco = vorda::espaco;

namespace {
const char *kEstiloCabecalho =
    "QToolButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #006666, stop:1 #339999);"
    " color: white; font: bold 9pt 'Tahoma'; border: 1px solid #004d4d; padding: 4px; text-align: left; }";
const char *kEstiloBotao =
    "QToolButton { background: transparent; color: #003333; border: none; padding: 3px; }"
    "QToolButton:hover { background: #cce6e6; }"
    "QToolButton:disabled { color: #7f9f9f; }";
}  // namespace

TGrupo::TGrupo(const QString &legenda, QWidget *parent) : QWidget(parent) {
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  cabecalho_ = new QToolButton(this);
  cabecalho_->setText(legenda);
  cabecalho_->setFocusPolicy(Qt::NoFocus);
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
  connect(cabecalho_, &QToolButton::clicked, this, [this](bool marcado) {
    defineAberto(marcado);
    if (marcado) emit abriu(this);
  });
}

QToolButton *TGrupo::adicionaAcao(QAction *acao) {
  auto *b = new QToolButton(corpo_);
  // The side bar is the mouse's, as its speed buttons are.
  b->setFocusPolicy(Qt::NoFocus);
  b->setDefaultAction(acao);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  b->setStyleSheet(QString::fromLatin1(kEstiloBotao));
  botoes_->addWidget(b);
  return b;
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
  auto *g = new TGrupo(legenda, this);
  g->setObjectName(nome);
  layout_->insertWidget(layout_->count() - 1, g);
  grupos_ << g;
  connect(g, &TGrupo::abriu, this, [this](TGrupo *aberto) {
    for (TGrupo *outro : grupos_)
      if (outro != aberto) outro->defineAberto(false);
  });
  return g;
}
