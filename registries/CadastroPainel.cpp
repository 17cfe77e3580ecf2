/*
 * Builds a registry's edit panel from its description and turns its controls' keys and focus
 * losses into panel behaviour. The constructor places each control in a grid, with a caption row
 * above a control row. It creates the bound widget in CriaControle and adds the optional lookup
 * button and labels, chaining the tab order in description order. Every named widget lands in
 * porNome_, which Controle and Registra read. The event filter installed on each control moves the
 * focus on Enter, Up and Down, and queues saiu after a focus loss for controls with an exit check.
 */
#include "registries/CadastroPainel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "components/TEvDBDateEdit.h"
#include "components/TEvDBNumEdit.h"
#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/CadastroCombo.h"
#include "registries/CadastroTela.h"
#include "registries/ValidadorCampo.h"

using vorda::cad::TipoControle;

namespace {

// Widths by kind for when the description gives none. A memo gets 0, which leaves its width
// unfixed so it stretches in its cell.
int LarguraPadrao(TipoControle tipo) {
  switch (tipo) {
    case TipoControle::Data: return 110;
    case TipoControle::Numero: return 120;
    case TipoControle::Combo: return 220;
    case TipoControle::Memo: return 0;
    default: return 110;
  }
}

// A control qualifies as a MoveFoco target only if it is enabled, shown, reachable by Tab and not
// handing its focus to a proxy.
bool TomaTab(const QWidget *w) {
  return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

}  // namespace

TCadastroPainel::TCadastroPainel(const vorda::cad::DescricaoCadastro &descricao, vorda::data::DataSet &dataSet,
                                 QWidget *parent)
    : QWidget(parent), descricao_(descricao) {
  setObjectName(QStringLiteral("PainelEdicao"));
  auto *grade = new QGridLayout(this);
  grade->setContentsMargins(8, 4, 8, 4);
  grade->setHorizontalSpacing(10);
  grade->setVerticalSpacing(2);
  int linha = 0, coluna = 0;
  QWidget *anterior = nullptr;
  for (const vorda::cad::Controle &c : descricao.controles) {
    // Each panel row takes two grid rows, caption and control, so a new row advances linha by 2.
    // novaLinha on the first control of a row changes nothing.
    if (c.novaLinha && coluna > 0) {
      linha += 2;
      coluna = 0;
    }
    QWidget *w = CriaControle(c, dataSet);
    auto *legenda = new QLabel(c.legenda, this);
    legenda->setBuddy(w);
    // The caption spans the same grid columns as the control below it. For example, extensao 2 at
    // column 1 covers columns 1 and 2, and the next control starts at column 3.
    grade->addWidget(legenda, linha, coluna, 1, c.extensao);

    // The control, with its lookup button and label to its right.
    auto *celula = new QHBoxLayout;
    celula->setSpacing(2);
    celula->addWidget(w, c.tipo == TipoControle::Memo ? 1 : 0);
    if (c.pesquisa) {
      auto *botao = new TRzBitBtn(QStringLiteral("..."), this);
      botao->setObjectName(c.pesquisa->botao);
      botao->setAutoDefault(false);
      // NoFocus keeps the button out of the focus chain, so Enter and Down never stop on it.
      // autoDefault off keeps Enter from pressing it.
      botao->setFocusPolicy(Qt::NoFocus);
      botao->setFixedWidth(26);
      DefineTag(botao, 55);
      const QString nome = c.pesquisa->botao;
      // Only the button's name is emitted; the window finds the control that owns it through the
      // description.
      connect(botao, &QPushButton::clicked, this, [this, nome] { emit pesquisaPedida(nome); });
      porNome_.insert(nome, botao);
      celula->addWidget(botao);
    }
    // An exit check and a lookup may name the same label. The porNome_ check creates it once,
    // beside the first control that names it.
    for (const QString &rotulo : {c.saida ? c.saida->rotulo : QString(), c.pesquisa ? c.pesquisa->rotulo : QString()}) {
      if (rotulo.isEmpty() || porNome_.contains(rotulo)) continue;
      auto *label = new QLabel(this);
      label->setObjectName(rotulo);
      label->setMinimumWidth(200);
      porNome_.insert(rotulo, label);
      celula->addWidget(label, 1);
    }
    // A memo stretches with its cell. Other controls keep their fixed width, with the stretch
    // placed after them.
    if (c.tipo != TipoControle::Memo) celula->addStretch(1);
    grade->addLayout(celula, linha + 1, coluna, 1, c.extensao);
    coluna += c.extensao;

    if (anterior) QWidget::setTabOrder(anterior, w);
    anterior = w;
  }
  // A stretch column after the last used column and a stretch row after the last row pair keep the
  // controls packed at the top left.
  grade->setColumnStretch(grade->columnCount(), 1);
  grade->setRowStretch(linha + 2, 1);
}

QWidget *TCadastroPainel::CriaControle(const vorda::cad::Controle &c, vorda::data::DataSet &dataSet) {
  const vorda::data::Field *campo = dataSet.FindField(c.campo);
  // A field the dataset does not have gives size 0 and counts as not integer, so an edit then gets
  // no length limit and no validator unless the description sets one.
  const int tamanho = campo ? campo->Size() : 0;
  const bool inteiro = campo && (campo->DataType() == vorda::data::FieldType::Integer ||
                                 campo->DataType() == vorda::data::FieldType::LargeInt);
  QWidget *w = nullptr;
  switch (c.tipo) {
    case TipoControle::Data: {
      auto *e = new TEvDBDateEdit(this);
      e->setShowButton(true);  // the calendar's button, as every registry shows it
      e->Vincula(&dataSet, c.campo);
      w = e;
      break;
    }
    case TipoControle::Numero: {
      auto *e = new TEvDBNumEdit(this);
      e->Vincula(&dataSet, c.campo);
      w = e;
      break;
    }
    case TipoControle::Combo: {
      auto *e = new TCadastroCombo(this);
      for (const vorda::cad::ItemCombo &item : c.itens) e->AdicionaItem(item.legenda, item.valor);
      new vorda::data::DataLink(e, dataSet, c.campo, QByteArrayLiteral("Valor"));
      w = e;
      break;
    }
    case TipoControle::Memo: {
      auto *e = new TDBMemo(this);
      e->setTabChangesFocus(true);
      e->setFixedHeight(64);
      new vorda::data::DataLink(e, dataSet, c.campo);
      w = e;
      break;
    }
    case TipoControle::Edit: {
      auto *e = new TDBEdit(this);
      // The description's limit wins; otherwise an integer field allows 11 characters and any
      // other field its own size. A 40-character string field thus allows 40, and size 0 leaves
      // the edit unlimited.
      const int maximo = c.maximo > 0 ? c.maximo : (inteiro ? 11 : tamanho);
      if (maximo > 0) e->setMaxLength(maximo);
      if (c.maiusculas || inteiro) e->setValidator(new ValidadorCampo(c.maiusculas, inteiro, e));
      new vorda::data::DataLink(e, dataSet, c.campo);
      w = e;
      break;
    }
  }
  w->setObjectName(c.nome);
  w->setToolTip(c.dica);
  if (c.tag) DefineTag(w, c.tag);
  const int largura = c.largura > 0 ? c.largura : LarguraPadrao(c.tipo);
  if (largura > 0) w->setFixedWidth(largura);
  // The panel filters every control's events, which is how keys and focus losses reach
  // eventFilter.
  w->installEventFilter(this);
  porNome_.insert(c.nome, w);
  return w;
}

void TCadastroPainel::Registra(TTela &tela) const {
  for (auto it = porNome_.begin(); it != porNome_.end(); ++it) tela.Define(it.key(), it.value());
}

void TCadastroPainel::MoveFoco(QWidget *de, bool avanca) {
  QWidget *janela = de->window();
  QWidget *w = de;
  for (;;) {
    // Walks the focus chain in the chosen direction. It stops without moving the focus when it
    // comes back to de or runs out of widgets.
    w = avanca ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == de) return;
    if (w->window() == janela && TomaTab(w)) {
      w->setFocus(avanca ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

bool TCadastroPainel::eventFilter(QObject *objeto, QEvent *evento) {
  auto *w = qobject_cast<QWidget *>(objeto);
  if (!w) return QWidget::eventFilter(objeto, evento);
  if (evento->type() == QEvent::KeyPress) {
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    const int k = tecla->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down || k == Qt::Key_Up) {
      // Up moves back and the other three keys move forward; returning true keeps the key from the
      // control.
      MoveFoco(w, k != Qt::Key_Up);
      return true;
    }
  } else if (evento->type() == QEvent::FocusOut) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    const vorda::cad::Controle *c = descricao_.controle(w->objectName());
    // Focus lost to another window's activation or to a pop-up opening does not count as leaving
    // the control.
    if (c && c->saida && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
      const QString nome = c->nome;
      // QPointer makes the queued call do nothing if the panel is destroyed before it runs.
      QPointer<TCadastroPainel> self(this);
      // After the focus has settled on the next control.
      QTimer::singleShot(0, this, [self, nome] {
        if (self) emit self->saiu(nome);
      });
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
