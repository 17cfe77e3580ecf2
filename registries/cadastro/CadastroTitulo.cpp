/*
 * Builds the pieces every registry window repeats: the gradient title strip, named buttons, and
 * the search row and footer of a list page. Each function only creates and parents widgets, then
 * hands back what the caller still has to place or fill.
 */
#include "registries/cadastro/CadastroTitulo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "components/TEvGradient.h"
#include "core/Espacos.h"
#include "platform/ui/Widgets.h"

namespace espaco = vorda::espaco;

QWidget *CriaPainelTitulo(const QString &texto, QWidget *parent, QLabel **rotulo) {
  // The gradient runs top to bottom at a fixed height. The caption sits at the left, pushed there
  // by the stretch after it.
  auto *painel = new TEvGradient(parent);
  painel->setBeginColor(QColor(0x1F, 0x4E, 0x79));
  painel->setEndColor(QColor(0x5B, 0x9B, 0xD5));
  painel->setDirection(TEvFillDirection::fdTopToBottom);
  painel->setFixedHeight(espaco::AlturaTitulo);
  auto *h = new QHBoxLayout(painel);
  h->setContentsMargins(espaco::MargemTitulo, espaco::Junto, espaco::MargemTitulo, espaco::Junto);
  auto *label = new QLabel(texto, painel);
  label->setStyleSheet(QStringLiteral("color: white; font: bold 11pt 'Tahoma'; background: transparent;"));
  h->addWidget(label);
  h->addStretch(1);
  // The caller gets the label only when it passes a pointer, so it can change the title later.
  if (rotulo) *rotulo = label;
  return painel;
}

TRzBitBtn *CriaBotaoCadastro(const char *nome, const QString &legenda, int tag, QWidget *pai) {
  auto *b = new TRzBitBtn(legenda, pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setMinimumWidth(espaco::LarguraBotao);
  // A tag of 0 means none, so no tag is set.
  if (tag) DefineTag(b, tag);
  return b;
}

BarraPesquisa CriaBarraPesquisa(const char *nomeEdit, QWidget *pai) {
  BarraPesquisa b;
  // The row layout has no parent; the caller adds `linha` to its page for it to show.
  b.linha = new QHBoxLayout;
  auto *campoBusca = new QVBoxLayout;
  campoBusca->addWidget(new QLabel(QStringLiteral("Compo para Pesquisa:"), pai));
  b.edit = new TMaskEdit(pai);
  b.edit->setObjectName(QString::fromLatin1(nomeEdit));
  DefineTag(b.edit, 55);
  campoBusca->addWidget(b.edit);
  b.linha->addLayout(campoBusca, 1);
  auto *opcoes = new QGroupBox(pai);
  auto *ho = new QHBoxLayout(opcoes);
  b.codigo = new QRadioButton(QStringLiteral("&Código"), opcoes);
  b.descricao = new QRadioButton(QStringLiteral("&Descrição"), opcoes);
  // Description starts ticked. The two buttons share the group box, which makes them exclusive.
  b.descricao->setChecked(true);
  ho->addWidget(b.codigo);
  ho->addWidget(b.descricao);
  b.linha->addWidget(opcoes);
  b.pesquisar = CriaBotaoCadastro("BtnPesquisar", QStringLiteral("Pesquisar"), 0, pai);
  b.linha->addWidget(b.pesquisar);
  return b;
}

QLabel *CriaRodapeLista(QVBoxLayout *pagina, QWidget *pai) {
  auto *rodape = new QHBoxLayout;
  rodape->addWidget(new QLabel(QStringLiteral("Clique no título da coluna para ordenar"), pai), 1);
  // The count label starts at zero records; the returned pointer is how the page updates it.
  auto *msg = new QLabel(QStringLiteral(".: 0 Registros encontrados."), pai);
  msg->setObjectName(QStringLiteral("pnMsg"));
  rodape->addWidget(msg);
  pagina->addLayout(rodape);
  return msg;
}
