#include "components/TEvFocusColor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeView>

#include "platform/ui/Widgets.h"

namespace {

// The one control coloured in the application, with what it had before.
struct EstadoColorido {
  QPointer<QWidget> controle;
  const QMetaObject *classe = nullptr;  // its class when coloured
  QPalette paleta;
  bool tinhaPaleta = false;
  QFont fonte;
  bool tinhaFonte = false;
  bool estiloPlano = false;  // given the flat drop-down style while coloured
  // A drop-down's list, kept in its own colours while the field is coloured.
  QPointer<QWidget> lista;
  QPalette paletaLista;
  bool listaTinhaPaleta = false;
};

// A drop-down list drawn with its field in one flat colour, as an edit's,
// instead of the application style's button gradient; everything else is
// the application style's.
class EstiloComboPlano : public QProxyStyle {
 public:
  EstiloComboPlano() : QProxyStyle(QApplication::style()->name()) {}

  void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opcao, QPainter *painter,
                     const QWidget *widget) const override {
    if (elemento != PE_PanelButtonCommand || !qobject_cast<const QComboBox *>(widget)) {
      QProxyStyle::drawPrimitive(elemento, opcao, painter, widget);
      return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(opcao->palette.color(QPalette::Window).darker(140));
    painter->setBrush(opcao->palette.color(QPalette::Button));
    painter->drawRect(opcao->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

QStyle *estiloComboPlano() {
  static QPointer<QStyle> estilo;
  if (!estilo) {
    estilo = new EstiloComboPlano;
    estilo->setParent(qApp);
  }
  return estilo;
}

EstadoColorido &colorido() {
  static EstadoColorido c;
  return c;
}

// A widget in its destructor already reports a base class: it is not touched.
bool Vivo(const EstadoColorido &c) { return c.controle && c.controle->metaObject() == c.classe; }

void Restaura() {
  EstadoColorido &c = colorido();
  if (Vivo(c)) {
    QWidget *w = c.controle;
    w->setPalette(c.tinhaPaleta ? c.paleta : QPalette());
    w->setFont(c.tinhaFonte ? c.fonte : QFont());
    if (c.estiloPlano) w->setStyle(nullptr);
    if (c.lista) c.lista->setPalette(c.listaTinhaPaleta ? c.paletaLista : QPalette());
    w->update();
  }
  c = EstadoColorido();
}

}  // namespace

TEvFocusColor::TEvFocusColor(QObject *owner) : QObject(owner) {
  color_ = QToolTip::palette().color(QPalette::ToolTipBase);
  if (auto *janela = qobject_cast<QWidget *>(owner)) font_ = janela->font();
  acompanhaFoco_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) { AtivoMudou(agora); });
}

TEvFocusColor::~TEvFocusColor() { colorido() = EstadoColorido(); }

QWidget *TEvFocusColor::Colorido() { return Vivo(colorido()) ? colorido().controle.data() : nullptr; }

void TEvFocusColor::setChangeColor(bool muda) {
  changeColor_ = muda;
  Reaplica();
}

void TEvFocusColor::setChangeFont(bool muda) {
  changeFont_ = muda;
  Reaplica();
}

void TEvFocusColor::setColor(const QColor &cor) {
  color_ = cor;
  Reaplica();
}

void TEvFocusColor::setFont(const QFont &fonte) {
  font_ = fonte;
  Reaplica();
}

void TEvFocusColor::setControls(TEvFocusControls tipos) {
  controls_ = tipos;
  Reaplica();
}

void TEvFocusColor::setSpecialControls(const QStringList &classes) {
  specialControls_ = classes;
  Reaplica();
}

void TEvFocusColor::setSkipTag(int tag) {
  skipTag_ = tag;
  Reaplica();
}

void TEvFocusColor::Reaplica() { AtivoMudou(QApplication::focusWidget()); }

bool TEvFocusColor::Qualifica(QWidget *w) const {
  if (!w) return false;
  int tipo = 0;
  if (qobject_cast<QTextEdit *>(w)) tipo = fcRichEdit;
  else if (qobject_cast<QPlainTextEdit *>(w)) tipo = fcMemo;
  else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)) tipo = fcEdit;
  else if (w->inherits("TDBLookupComboBox")) tipo = fcListBox;
  else if (qobject_cast<QComboBox *>(w)) tipo = fcComboBox;
  else if (auto *lista = qobject_cast<QListView *>(w))
    tipo = lista->viewMode() == QListView::IconMode ? fcListView : fcListBox;
  else if (qobject_cast<QTreeView *>(w)) tipo = fcTreeView;
  if (tipo) return controls_.testFlag(TEvFocusControl(tipo));
  const QString classe = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
  return specialControls_.contains(classe, Qt::CaseInsensitive);
}

void TEvFocusColor::AtivoMudou(QWidget *ativo) {
  // The list a drop-down opens takes the focus while it is open: it is part
  // of the drop-down, which stays as it is.
  if (ativo && ativo->window() != ativo && qobject_cast<QComboBox *>(ativo->window()->parentWidget())) return;
  Restaura();
  if (!Qualifica(ativo) || !(changeColor_ || changeFont_)) return;
  bool permite = !(skipTag_ != 0 && Tag(ativo) == skipTag_);
  if (permite && OnChangeControl) OnChangeControl(this, ativo, permite);
  if (!permite) return;
  EstadoColorido &c = colorido();
  c.controle = ativo;
  c.classe = ativo->metaObject();
  c.paleta = ativo->palette();
  c.tinhaPaleta = ativo->testAttribute(Qt::WA_SetPalette);
  c.fonte = ativo->font();
  c.tinhaFonte = ativo->testAttribute(Qt::WA_SetFont);
  if (changeColor_) {
    QPalette p = ativo->palette();
    p.setColor(QPalette::Base, color_);
    auto *combo = qobject_cast<QComboBox *>(ativo);
    if (combo) {
      p.setColor(QPalette::Button, color_);
      // Only the field is coloured: the list it drops down (which the
      // drop-down hands its palette on every change) keeps its colours.
      QWidget *lista = combo->view();
      c.lista = lista;
      c.paletaLista = lista->palette();
      c.listaTinhaPaleta = lista->testAttribute(Qt::WA_SetPalette);
      QPalette propria = lista->palette();
      for (QPalette::ColorRole papel : {QPalette::Base, QPalette::Button})
        propria.setColor(papel, propria.color(papel));
      lista->setPalette(propria);
    }
    ativo->setPalette(p);
    if (combo && !combo->isEditable() && !combo->testAttribute(Qt::WA_SetStyle)) {
      c.estiloPlano = true;
      combo->setStyle(estiloComboPlano());
    }
  }
  if (changeFont_) ativo->setFont(font_);
  ativo->update();
}
