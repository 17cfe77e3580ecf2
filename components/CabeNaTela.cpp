#include "components/CabeNaTela.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "components/CabeNaLargura.h"

namespace vorda::comp {

namespace {

// The window manager's frame, while the window has not been shown yet:
// its borders, and its title bar with the bottom border.
constexpr int kMolduraLateral = 8;
constexpr int kMolduraVertical = 32;

// Sizes and layouts keep what they measured; from `w` up to the window,
// every one measures again.
void Invalida(QLayout *layout) {
  layout->invalidate();
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout *interno = layout->itemAt(i)->layout()) Invalida(interno);
}

void Invalida(QWidget *w, QWidget *janela) {
  for (QWidget *x = w; x; x = x->parentWidget()) {
    x->updateGeometry();
    if (x->layout()) Invalida(x->layout());
    if (x == janela) break;
  }
}

// What the window's layout needs with every grid at the width it asks for.
QSize Precisa(QWidget *janela) {
  struct Pedido {
    QPointer<QTableView> grade;
    int minimo;
  };
  QList<Pedido> pedidos;
  for (QTableView *grade : janela->findChildren<QTableView *>()) {
    const int pedida = LarguraPedida(grade);
    if (pedida <= grade->minimumWidth()) continue;
    pedidos.push_back({grade, grade->minimumWidth()});
    // Held only while the layout is asked: below it the grid scrolls.
    grade->setMinimumWidth(pedida);
    Invalida(grade, janela);
  }
  const QSize precisa = janela->minimumSizeHint();
  for (const Pedido &p : pedidos) {
    if (!p.grade) continue;
    p.grade->setMinimumWidth(p.minimo);
    Invalida(p.grade, janela);
  }
  return precisa;
}

}  // namespace

void CabeNaTela(QWidget *janela) {
  if (!janela) return;
  const QScreen *tela = janela->isVisible() && janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
  if (!tela) return;
  QRect area = tela->availableGeometry();
  if (area.isEmpty()) area = tela->geometry();
  CabeNaTela(janela, area);
}

void CabeNaTela(QWidget *janela, const QRect &area) {
  if (!janela || area.isEmpty()) return;
  const QSize precisa = Precisa(janela);
  // The frame it has, or the usual one before its first show.
  const bool mostrada = janela->testAttribute(Qt::WA_WState_Created) && janela->isVisible();
  const int molduraX = mostrada ? janela->frameGeometry().width() - janela->width() : kMolduraLateral;
  const int molduraY = mostrada ? janela->frameGeometry().height() - janela->height() : kMolduraVertical;
  const int largura = std::min(std::max(janela->width(), precisa.width()), area.width() - molduraX);
  const int altura = std::min(std::max(janela->height(), precisa.height()), area.height() - molduraY);
  janela->resize(largura, altura);
  janela->move(area.left() + std::max(0, (area.width() - janela->width() - molduraX) / 2),
               area.top() + std::max(0, (area.height() - janela->height() - molduraY) / 2));
}

}  // namespace vorda::comp
