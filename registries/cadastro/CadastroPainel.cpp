#include "registries/cadastro/CadastroPainel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "components/EditTextoLigado.h"
#include "components/TEvDBDateEdit.h"
#include "components/TEvDBNumEdit.h"
#include "components/TEvDBTimeEdit.h"
#include "core/Espacos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Widgets.h"
#include "registries/cadastro/CadastroCombo.h"
#include "registries/cadastro/CadastroDM.h"
#include "registries/cadastro/CadastroEditValor.h"
#include "registries/cadastro/CadastroMemo.h"
#include "registries/cadastro/CadastroTela.h"
#include "registries/cadastro/UPesquisar.h"
#include "registries/cadastro/ValidadorCampo.h"

using vorda::cad::Grupo;
using vorda::cad::TipoControle;
using vorda::cad::TipoGrupo;
namespace espaco = vorda::espaco;

namespace {

int LarguraPadrao(TipoControle tipo) {
  switch (tipo) {
    case TipoControle::Numero: return espaco::LarguraNumero;
    case TipoControle::Combo: return espaco::LarguraCombo;
    case TipoControle::Memo:
    case TipoControle::Texto: return 0;
    default: return espaco::LarguraEdit;
  }
}

bool TomaTab(const QWidget *w) {
  return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Places the controls of one grid: captions above their controls, left to
// right, a new row of the panel when asked; or, in a group of columns, each
// caption left of its control, the columns filled top to bottom.
class Fluxo {
 public:
  Fluxo(QGridLayout *grade, const Grupo *grupo, int quantos) : grade_(grade) {
    if (grupo && grupo->tipo == TipoGrupo::Colunas) {
      colunas_ = std::max(1, grupo->colunas);
      porColuna_ = (quantos + colunas_ - 1) / colunas_;
      cabecalho_ = grupo->cabecalho;
    }
  }

  // `comRotulo`: the cell ends in a label that a lookup fills; when it is the
  // last of its row it takes the rest of the row, so the text is not cut.
  void Adiciona(QWidget *legenda, QLayout *celula, const vorda::cad::Controle &c, QWidget *dono, bool comRotulo) {
    if (colunas_ > 0) {
      const int coluna = indice_ / porColuna_, linha = indice_ % porColuna_ + 1;
      // Three grid columns per column of controls: caption, control, separator.
      if (linha == 1) {
        if (!cabecalho_.isEmpty()) grade_->addWidget(new QLabel(cabecalho_, dono), 0, coluna * 3 + 1);
        if (coluna > 0) {
          auto *linhaVertical = new QFrame(dono);
          linhaVertical->setFrameShape(QFrame::VLine);
          linhaVertical->setFrameShadow(QFrame::Sunken);
          grade_->addWidget(linhaVertical, 0, coluna * 3 - 1, porColuna_ + 1, 1);
        }
      }
      if (legenda) grade_->addWidget(legenda, linha, coluna * 3);
      grade_->addLayout(celula, linha, coluna * 3 + 1);
      ++indice_;
      return;
    }
    if (c.novaLinha && coluna_ > 0) NovaLinha();
    ultimaComRotulo_ = nullptr;
    if (legenda) grade_->addWidget(legenda, linha_, coluna_, 1, c.extensao);
    grade_->addLayout(celula, linha_ + 1, coluna_, 1, c.extensao);
    if (comRotulo) {
      ultimaComRotulo_ = celula;
      linhaComRotulo_ = linha_ + 1;
      colunaComRotulo_ = coluna_;
    }
    coluna_ += c.extensao;
    usada_ = true;
  }

  // A box or tab bar on a row of its own, the width of the grid.
  void AdicionaLinhaInteira(QWidget *w) {
    if (usada_) NovaLinha();
    grade_->addWidget(w, linha_, 0, 1, -1);
    linha_ += 1;
    usada_ = false;
  }

  void Fecha() {
    EstendeRotulo();
    grade_->setColumnStretch(grade_->columnCount(), 1);
    grade_->setRowStretch(grade_->rowCount(), 1);
  }

 private:
  // The last cell of the row just closed, when it ends in a lookup's label,
  // spans to the grid's right edge (the spare width included).
  void EstendeRotulo() {
    if (!ultimaComRotulo_) return;
    grade_->removeItem(ultimaComRotulo_);
    grade_->addLayout(ultimaComRotulo_, linhaComRotulo_, colunaComRotulo_, 1, -1);
    ultimaComRotulo_ = nullptr;
  }

  void NovaLinha() {
    EstendeRotulo();
    linha_ += 2;
    coluna_ = 0;
    usada_ = false;
  }

  QGridLayout *grade_;
  int linha_ = 0, coluna_ = 0;
  bool usada_ = false;
  QLayout *ultimaComRotulo_ = nullptr;
  int linhaComRotulo_ = 0, colunaComRotulo_ = 0;
  int colunas_ = 0, porColuna_ = 1, indice_ = 0;
  QString cabecalho_;
};

// Drops the mouse press, double click or wheel turn being delivered. It
// goes once it has dropped one, or once the event loop is back, whichever
// comes first; nothing later is touched.
class DescartaClique : public QObject {
 public:
  explicit DescartaClique(QObject *dono) : QObject(dono) {
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { Encerra(); });
  }

 protected:
  bool eventFilter(QObject *, QEvent *evento) override {
    switch (evento->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel: Encerra(); return true;
      default: return false;
    }
  }

 private:
  void Encerra() {
    qApp->removeEventFilter(this);
    deleteLater();
  }
};

// Tells whether a dialog came up while it lives: a message box, through the
// program's one way of showing them (whoever answers it), or any modal
// window, such as a lookup.
class VigiaDialogos : public QObject, public vorda::ui::Dialogos {
 public:
  VigiaDialogos() : anterior_(vorda::ui::Dialogos::instala(this)) { qApp->installEventFilter(this); }
  ~VigiaDialogos() override {
    qApp->removeEventFilter(this);
    vorda::ui::Dialogos::instala(anterior_);
  }
  VigiaDialogos(const VigiaDialogos &) = delete;
  VigiaDialogos &operator=(const VigiaDialogos &) = delete;

  bool Mostrou() const { return mostrou_; }

  int mostra(const vorda::ui::PedidoDialogo &pedido) override {
    mostrou_ = true;
    // The box is shown by the one this watch stands in front of.
    vorda::ui::Dialogos::instala(anterior_);
    const auto volta = qScopeGuard([this] { vorda::ui::Dialogos::instala(this); });
    return vorda::ui::Dialogos::atual().mostra(pedido);
  }

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
      const auto *w = static_cast<QWidget *>(objeto);
      if (w->isWindow() && w->isModal()) mostrou_ = true;
    }
    return false;
  }

 private:
  vorda::ui::Dialogos *anterior_;
  bool mostrou_ = false;
};

QGridLayout *NovaGrade(QWidget *dono, bool margem) {
  auto *grade = new QGridLayout(dono);
  if (margem) grade->setContentsMargins(espaco::Margem, espaco::Margem / 2, espaco::Margem, espaco::Margem / 2);
  else grade->setContentsMargins(espaco::Margem / 2, espaco::Margem / 2, espaco::Margem / 2, espaco::Margem / 2);
  grade->setHorizontalSpacing(espaco::EntreColunas);
  grade->setVerticalSpacing(espaco::EntreLinhas);
  return grade;
}

}  // namespace

TCadastroPainel::TCadastroPainel(TDM_Cadastro &modulo, QWidget *parent) : QWidget(parent), modulo_(modulo) {
  setObjectName(QStringLiteral("PainelEdicao"));
  const vorda::cad::DescricaoCadastro &d = modulo_.Descricao();
  vorda::data::DataSet &dataSet = *modulo_.Cds();
  for (const vorda::cad::Controle &c : d.controles)
    if (c.saida) comSaida_.insert(c.nome);
  for (const vorda::cad::Checagem &ch : d.checagens)
    for (const QString &nome : ch.aoSairDe) comSaida_.insert(nome);

  // One flow for the panel and one per group, made when its first control comes.
  Fluxo principal(NovaGrade(this, true), nullptr, 0);
  QHash<QString, Fluxo *> fluxos;
  std::vector<std::unique_ptr<Fluxo>> donos;
  QTabWidget *abas = nullptr;
  QWidget *anterior = nullptr;
  for (const vorda::cad::Controle &c : d.controles) {
    Fluxo *fluxo = &principal;
    QWidget *pai = this;
    if (!c.grupo.isEmpty()) {
      const Grupo &g = *d.grupo(c.grupo);
      if (!fluxos.contains(g.nome)) {
        QWidget *caixa = nullptr;
        if (g.tipo == TipoGrupo::Aba) {
          if (!abas) {
            abas = new QTabWidget(this);
            abas->setObjectName(vorda::cad::kPaginasDoPainel);
            // Enter moves on from its tabs too.
            abas->tabBar()->installEventFilter(this);
            porNome_.insert(abas->objectName(), abas);
            principal.AdicionaLinhaInteira(abas);
            // The bar comes before its pages' controls in the Tab order, as
            // it stands above them: the last control of a page goes on to
            // what follows the pages, never back to the bar.
            if (anterior) QWidget::setTabOrder(anterior, abas);
            anterior = abas;
          }
          caixa = new QWidget(abas);
          abas->addTab(caixa, g.titulo);
        } else {
          auto *box = new QGroupBox(g.titulo, this);
          caixa = box;
          principal.AdicionaLinhaInteira(box);
        }
        caixa->setObjectName(g.nome);
        porNome_.insert(g.nome, caixa);
        int quantos = 0;
        for (const vorda::cad::Controle &outro : d.controles) quantos += outro.grupo == g.nome ? 1 : 0;
        donos.push_back(std::make_unique<Fluxo>(NovaGrade(caixa, false), &g, quantos));
        fluxos.insert(g.nome, donos.back().get());
      }
      fluxo = fluxos.value(g.nome);
      pai = porNome_.value(g.nome);
    }

    QWidget *w = CriaControle(c, dataSet);
    w->setParent(pai);
    QLabel *legenda = nullptr;
    if (c.tipo != TipoControle::Texto && !c.legenda.isEmpty()) {
      legenda = new QLabel(c.legenda, pai);
      legenda->setBuddy(w);
    }

    // The control, with its lookup button and labels to its right.
    auto *celula = new QHBoxLayout;
    celula->setSpacing(espaco::Junto);
    celula->addWidget(w, c.tipo == TipoControle::Memo || c.tipo == TipoControle::Texto ? 1 : 0);
    if (c.pesquisa) {
      auto *botao = new TRzBitBtn(QStringLiteral("..."), pai);
      botao->setObjectName(c.pesquisa->botao);
      botao->setFocusPolicy(Qt::NoFocus);
      botao->setFixedWidth(espaco::LarguraBotaoPesquisa);
      DefineTag(botao, 55);
      const QString nome = c.pesquisa->botao;
      connect(botao, &QPushButton::clicked, this, [this, nome] { PesquisaClick(nome); });
      porNome_.insert(nome, botao);
      celula->addWidget(botao);
    }
    bool comRotulo = false;
    for (const QString &rotulo : {c.saida ? c.saida->rotulo : QString(), c.pesquisa ? c.pesquisa->rotulo : QString()}) {
      if (rotulo.isEmpty() || porNome_.contains(rotulo)) continue;
      auto *label = new QLabel(pai);
      label->setObjectName(rotulo);
      label->setMinimumWidth(espaco::LarguraRotulo);
      porNome_.insert(rotulo, label);
      celula->addWidget(label, 1);
      comRotulo = true;
    }
    // A lookup's label takes the cell's spare width, so that a name shows whole.
    if (!comRotulo && c.tipo != TipoControle::Memo && c.tipo != TipoControle::Texto) celula->addStretch(1);
    fluxo->Adiciona(legenda, celula, c, pai, comRotulo);

    if (w->focusPolicy() & Qt::TabFocus) {
      if (anterior) QWidget::setTabOrder(anterior, w);
      anterior = w;
    }
  }
  principal.Fecha();
  for (auto &f : donos) f->Fecha();
}

QWidget *TCadastroPainel::CriaControle(const vorda::cad::Controle &c, vorda::data::DataSet &dataSet) {
  const vorda::cad::Campo *descrito = modulo_.Descricao().campo(c.campo);
  const vorda::data::Field *campo = dataSet.FindField(c.campo);
  const int tamanho = campo ? campo->Size() : 0;
  const vorda::data::FieldType tipoCampo = campo ? campo->DataType() : vorda::data::FieldType::String;
  const bool inteiro = tipoCampo == vorda::data::FieldType::Integer || tipoCampo == vorda::data::FieldType::LargeInt;
  const bool numero = tipoCampo == vorda::data::FieldType::Float || tipoCampo == vorda::data::FieldType::Money;
  QWidget *w = nullptr;
  switch (c.tipo) {
    case TipoControle::Data: {
      auto *e = new TEvDBDateEdit(this);
      e->setShowButton(true);  // the calendar's button, as every registry shows it
      e->Vincula(&dataSet, c.campo);
      w = e;
      break;
    }
    case TipoControle::Hora: {
      auto *e = new TEvDBTimeEdit(this);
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
      // The memo hands the field no more than the field keeps.
      auto *e = new TCadastroMemo(c.maximo, campo ? campo->Width() : 0, this);
      e->setTabChangesFocus(true);
      e->setFixedHeight(espaco::AlturaMemo);
      new vorda::data::DataLink(e, dataSet, c.campo, QByteArrayLiteral("Texto"));
      w = e;
      break;
    }
    case TipoControle::Texto: {
      auto *e = new QLabel(c.legenda, this);
      e->setFocusPolicy(Qt::NoFocus);
      w = e;
      break;
    }
    case TipoControle::Edit: {
      const bool formatado = numero && descrito && !descrito->formato.isEmpty();
      // The limit is the typing's: a longer value already stored is shown whole.
      const int maximo = c.maximo > 0 ? c.maximo : (inteiro ? 11 : numero ? 20 : tamanho);
      vorda::comp::EditTextoLigado *e = formatado ? new TCadastroEditValor(descrito->formato, maximo, this)
                                                  : new vorda::comp::EditTextoLigado(maximo, this);
      const ValidadorCampo::Tipo tipo = c.soDigitos ? ValidadorCampo::Tipo::Digitos
                                        : inteiro   ? ValidadorCampo::Tipo::Inteiro
                                        : numero    ? ValidadorCampo::Tipo::Numero
                                                    : ValidadorCampo::Tipo::Texto;
      if (c.maiusculas || tipo != ValidadorCampo::Tipo::Texto)
        e->setValidator(new ValidadorCampo(c.maiusculas, tipo, e));
      new vorda::data::DataLink(e, dataSet, c.campo, formatado ? QByteArrayLiteral("Valor") : QByteArray());
      if (c.somenteLeitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        DefineTag(e, 66);
      }
      w = e;
      break;
    }
  }
  w->setObjectName(c.nome);
  w->setToolTip(c.dica);
  const int largura = c.largura > 0 ? c.largura : LarguraPadrao(c.tipo);
  if (largura > 0) w->setFixedWidth(largura);
  w->installEventFilter(this);
  porNome_.insert(c.nome, w);
  return w;
}

void TCadastroPainel::Registra(TTela &tela) const {
  for (auto it = porNome_.begin(); it != porNome_.end(); ++it) tela.Define(it.key(), it.value());
}

void TCadastroPainel::DefineEdicao(bool edicao) {
  pendente_.clear();
  for (const vorda::cad::Controle &c : modulo_.Descricao().controles)
    if (c.tipo == TipoControle::Hora)
      if (QWidget *w = porNome_.value(c.nome)) w->setEnabled(edicao);
}

void TCadastroPainel::MoveFoco(QWidget *de, bool avanca) {
  QWidget *janela = de->window();
  QWidget *w = de;
  for (;;) {
    w = avanca ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == de) return;
    if (w->window() == janela && TomaTab(w)) {
      ModoTeclado(janela);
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
    const bool seta = (k == Qt::Key_Down || k == Qt::Key_Up) && !(tecla->modifiers() & Qt::AltModifier);
    if (k == Qt::Key_Return || k == Qt::Key_Enter || seta) {
      MoveFoco(w, k != Qt::Key_Up);
      return true;
    }
  } else if (evento->type() == QEvent::FocusOut) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    const QString nome = ComSaida(w);
    if (!nome.isEmpty() && !verificando_ && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
      // The focus has already moved: this is where the user went.
      QWidget *destino = QApplication::focusWidget();
      auto *botao = qobject_cast<QAbstractButton *>(destino);
      if (botao && (motivo == Qt::MouseFocusReason || motivo == Qt::ShortcutFocusReason)) {
        AdiaSaida(nome, botao);
      } else {
        const VigiaDialogos vigia;
        ControleExit(nome, destino);
        // The press (or wheel turn) that left the control is still on its way.
        // It must not act once the check has shown a lookup or a message the
        // user never saw when pressing, nor where the check took the focus from.
        if (motivo == Qt::MouseFocusReason && (vigia.Mostrou() || (destino && window()->focusWidget() != destino)))
          new DescartaClique(this);
        // Its lookup gave the control the focus back: it has not been left.
        if (w->hasFocus()) return true;
      }
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

QString TCadastroPainel::ComSaida(const QWidget *w) const {
  if (!w) return {};
  const QString nome = w->objectName();
  return comSaida_.contains(nome) && porNome_.value(nome) == w ? nome : QString();
}

void TCadastroPainel::AdiaSaida(const QString &controle, QAbstractButton *botao) {
  pendente_ = controle;
  // A button whose action does not settle the check (one that only cancels,
  // or a press dragged off the button) leaves it to run once it is released.
  connect(
      botao, &QAbstractButton::released, this,
      [this] {
        QTimer::singleShot(0, this, [this] {
          if (!pendente_.isEmpty()) ControleExit(std::exchange(pendente_, QString()));
        });
      },
      Qt::SingleShotConnection);
}

bool TCadastroPainel::ConcluiSaida() {
  QString nome = std::exchange(pendente_, QString());
  if (nome.isEmpty()) nome = ComSaida(window()->focusWidget());
  if (nome.isEmpty() || ControleExit(nome)) return true;
  // Where the check did not put the focus itself, it goes to the control checked.
  QWidget *w = porNome_.value(nome);
  if (w->isEnabled() && !isAncestorOf(window()->focusWidget())) w->setFocus(Qt::OtherFocusReason);
  return false;
}

bool TCadastroPainel::ControleExit(const QString &controle, const QWidget *destino) {
  QWidget *w = porNome_.value(controle);
  const vorda::cad::Controle *c = modulo_.Descricao().controle(controle);
  // Only while editing, and never again while a lookup or message of a check is up.
  if (verificando_ || !w || !c || !w->isEnabled() || !modulo_.EmEdicao()) return true;
  const QScopedValueRollback<bool> verificando(verificando_, true);
  // What was typed is in the field before the check fills or clears it.
  if (auto *ligacao = w->findChild<vorda::data::DataLink *>(QString(), Qt::FindDirectChildrenOnly))
    ligacao->updateRecord();
  bool passou = true;
  if (c->saida) {
    const vorda::cad::Saida saida = modulo_.ValidaSaida(controle, w->property("text").toString());
    if (saida == vorda::cad::Saida::Recusada) {
      if (c->saida->abrePesquisa) {
        const QString de = c->saida->pesquisaDe.isEmpty() ? controle : c->saida->pesquisaDe;
        const vorda::cad::Controle *dono = modulo_.Descricao().controle(de);
        if (dono && dono->pesquisa) PesquisaClick(dono->pesquisa->botao);
      }
      return false;
    }
    passou = saida == vorda::cad::Saida::Aceita;
  }
  return modulo_.VerificaNaSaida(controle, destino) && passou;
}

void TCadastroPainel::PesquisaClick(const QString &botao) {
  const vorda::cad::Controle *c = modulo_.Descricao().controlePorPesquisa(botao);
  if (!c) return;
  const vorda::cad::Pesquisa &p = *c->pesquisa;
  const QScopedValueRollback<bool> verificando(verificando_, true);
  auto *rotulo = qobject_cast<QLabel *>(porNome_.value(p.rotulo));
  if (rotulo) rotulo->clear();
  const std::optional<vorda::cad::LinhaConsulta> escolha =
      p.dialogo ? p.dialogo(window()) : TFrmPesquisar::Escolhe(window(), p.titulo, p.sql);
  if (modulo_.EmEdicao()) {
    if (escolha) {
      modulo_.Preenche(p.copias, &*escolha);
      if (rotulo && p.textoRotulo) rotulo->setText(p.textoRotulo(*escolha));
    } else if (p.limpaAoCancelar) {
      modulo_.Preenche(p.copias, nullptr);
    }
  }
  QWidget *w = porNome_.value(c->nome);
  if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}
