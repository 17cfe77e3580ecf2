#include "components/CabeNaLargura.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <numeric>

namespace vorda::comp {

namespace {

// Spreads `quanto` pixels over the columns of `pesos` in proportion to their
// weights; the rounding's remainder goes to the heaviest.
void Reparte(QList<int> &larguras, const QList<int> &colunas, const QList<int> &pesos, int quanto) {
  const qint64 total = std::accumulate(pesos.begin(), pesos.end(), qint64(0));
  if (colunas.isEmpty() || quanto <= 0) return;
  int dado = 0;
  for (int i = 0; i < colunas.size(); ++i) {
    const int parte = total > 0 ? int(qint64(quanto) * pesos[i] / total) : quanto / int(colunas.size());
    larguras[colunas[i]] += parte;
    dado += parte;
  }
  const auto maior = std::max_element(pesos.begin(), pesos.end()) - pesos.begin();
  larguras[colunas[maior]] += quanto - dado;
}

// Cuts the columns above a shared width C down to it, never below their
// `menor`, with C the largest for which the sum fits `largura`; what the
// rounding leaves goes to the cut columns, a pixel each. When even the least
// widths do not fit, they are the answer (the grid then scrolls).
QList<int> CortaAsMaiores(const QList<int> &maior, const QList<int> &menor, int largura) {
  const int n = int(maior.size());
  const auto soma = [&](int teto) {
    int s = 0;
    for (int c = 0; c < n; ++c) s += std::max(menor[c], std::min(maior[c], teto));
    return s;
  };
  int baixo = 0, alto = n ? *std::max_element(maior.begin(), maior.end()) : 0;
  while (baixo < alto) {
    const int meio = (baixo + alto + 1) / 2;
    if (soma(meio) <= largura) baixo = meio;
    else alto = meio - 1;
  }
  QList<int> larguras(n);
  for (int c = 0; c < n; ++c) larguras[c] = std::max(menor[c], std::min(maior[c], baixo));
  int sobra = largura - soma(baixo);
  for (int c = 0; sobra > 0 && c < n; ++c)
    if (larguras[c] < maior[c]) ++larguras[c], --sobra;
  return larguras;
}

}  // namespace

QList<int> LargurasQueCabem(const QList<int> &conteudo, const QList<int> &titulo, const QList<bool> &longa,
                            const QList<bool> &fixa, int largura, int teto, const QList<bool> &cede) {
  const int n = int(conteudo.size());
  const auto fixada = [&fixa](int c) { return c < fixa.size() && fixa[c]; };
  const auto soma = [](const QList<int> &l) { return std::accumulate(l.begin(), l.end(), 0); };
  // Two widths per column: whole, and the least it may have (its title and
  // its texts, a long text's only up to the ceiling).
  QList<int> inteira(n), menor(n);
  for (int c = 0; c < n; ++c) {
    if (fixada(c)) {
      inteira[c] = menor[c] = conteudo[c];
      continue;
    }
    inteira[c] = std::max(conteudo[c], titulo[c]);
    menor[c] = std::max(longa.value(c) ? std::min(conteudo[c], teto) : conteudo[c], titulo[c]);
  }

  if (soma(inteira) <= largura) {
    // The spare width goes to the long texts, or else to the last column.
    QList<int> colunas, pesos;
    for (int c = 0; c < n; ++c)
      if (!fixada(c) && longa.value(c)) colunas << c, pesos << inteira[c];
    for (int c = n - 1; colunas.isEmpty() && c >= 0; --c)
      if (!fixada(c)) colunas << c, pesos << 1;
    QList<int> larguras = inteira;
    Reparte(larguras, colunas, pesos, largura - soma(inteira));
    return larguras;
  }
  // Below the least widths the grid scrolls.
  if (soma(menor) > largura) return menor;
  // The long texts give way, those that give way first before the others,
  // the widest first.
  QList<int> soCedem = inteira, semCedem = inteira;
  for (int c = 0; c < n; ++c)
    if (cede.value(c) && longa.value(c) && !fixada(c)) soCedem[c] = semCedem[c] = menor[c];
  if (soma(semCedem) <= largura) return CortaAsMaiores(inteira, soCedem, largura);
  return CortaAsMaiores(semCedem, menor, largura);
}

namespace {

const char kInstalado[] = "vordaCabeNaLargura";

// The long texts' least width, and what makes a text long, in average
// characters of the grid's font.
constexpr int kCaracteresDoTeto = 24;
constexpr int kCaracteresDeTextoLongo = 20;

class Ajuste : public QObject {
 public:
  explicit Ajuste(QTableView *grade)
      : QObject(grade), grade_(grade), area_(grade->viewport()), titulos_(grade->horizontalHeader()->viewport()) {
    setObjectName(QString::fromLatin1(kInstalado));
    area_->installEventFilter(this);
    titulos_->installEventFilter(this);
    QHeaderView *h = grade->horizontalHeader();
    connect(h, &QHeaderView::sectionResized, this, [this](int coluna, int, int nova) {
      if (ajustando_) return;
      // A column the user drags keeps the user's width; any other change
      // of width (a window's, a sorted title's) is measured and fitted again.
      if (arrastando_) larguraDoUsuario_[coluna] = nova;
      agenda(!arrastando_);
    });
    connect(h, &QHeaderView::sectionCountChanged, this, [this] { agenda(true); });
    agenda(true);
  }

  void defineTipicos(const QHash<QString, QStringList> &porTitulo) {
    tipicos_ = porTitulo;
    agenda(true);
  }

  void defineLinhasPrevistas(int linhas) {
    linhasPrevistas_ = linhas;
    agenda(false);
  }

  void defineCedem(const QStringList &titulos) {
    cedem_ = titulos;
    agenda(true);
  }

  // The shown columns' least widths, measured now, and what the grid puts
  // around them.
  int pedida() {
    segueModelo();
    if (!modelo_) return 0;
    mede();
    medir_ = false;
    const int teto = kCaracteresDoTeto * QFontMetrics(grade_->font()).averageCharWidth();
    int soma = 0;
    QHeaderView *h = grade_->horizontalHeader();
    for (int c = 0; c < h->count(); ++c) {
      if (h->isSectionHidden(c)) continue;
      soma += larguraDoUsuario_.contains(c)
                  ? larguraDoUsuario_.value(c)
                  : LargurasQueCabem({conteudo_[c]}, {titulo_[c]}, {longa_[c]}, {}, 0, teto).value(0);
    }
    const QHeaderView *indicador = grade_->verticalHeader();
    if (!indicador->isHidden())
      soma += indicador->minimumWidth() > 0 ? indicador->minimumWidth() : indicador->sizeHint().width();
    return soma + 2 * grade_->frameWidth() +
           grade_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grade_->verticalScrollBar());
  }

 protected:
  // Compares with the pointers kept: the grid may be half destroyed when its
  // last events arrive.
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (objeto == area_ && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show)) agenda(false);
    if (objeto == titulos_) {
      if (evento->type() == QEvent::MouseButtonPress) arrastando_ = true;
      if (evento->type() == QEvent::MouseButtonRelease) arrastando_ = false;
      if (evento->type() == QEvent::Resize) agenda(false);
    }
    return false;
  }

 private:
  void segueModelo() {
    QAbstractItemModel *m = grade_->model();
    if (m == modelo_) return;
    if (modelo_) disconnect(modelo_, nullptr, this, nullptr);
    modelo_ = m;
    larguraDoUsuario_.clear();
    if (!m) return;
    const auto mede = [this] { agenda(true); };
    connect(m, &QAbstractItemModel::modelReset, this, mede);
    connect(m, &QAbstractItemModel::layoutChanged, this, mede);
    connect(m, &QAbstractItemModel::rowsInserted, this, mede);
    connect(m, &QAbstractItemModel::rowsRemoved, this, mede);
    connect(m, &QAbstractItemModel::dataChanged, this, mede);
    connect(m, &QAbstractItemModel::headerDataChanged, this, mede);
    connect(m, &QAbstractItemModel::columnsInserted, this, mede);
    connect(m, &QAbstractItemModel::columnsRemoved, this, mede);
  }

  // Changes arrive in bursts (a run fills the lists row by row): one fit
  // after each burst, measuring the texts again only when the data changed.
  void agenda(bool medir) {
    medir_ = medir_ || medir;
    if (pendente_) return;
    pendente_ = true;
    QTimer::singleShot(0, this, [this] {
      pendente_ = false;
      ajusta();
    });
  }

  void mede() {
    QHeaderView *h = grade_->horizontalHeader();
    QAbstractItemModel *m = grade_->model();
    const int n = h->count();
    const QFontMetrics texto(grade_->font());
    const int longo = kCaracteresDeTextoLongo * texto.averageCharWidth();
    conteudo_.fill(0, n);
    titulo_.fill(0, n);
    longa_.fill(false, n);
    for (int c = 0; c < n; ++c) {
      if (h->isSectionHidden(c)) continue;
      // Public in the item view, protected in the table view.
      conteudo_[c] = std::max(0, static_cast<QAbstractItemView *>(grade_.data())->sizeHintForColumn(c));
      for (const QString &tipico : tipicos_.value(m->headerData(c, Qt::Horizontal).toString()))
        conteudo_[c] = std::max(conteudo_[c], larguraDaCelula(tipico));
      // What the header says its title needs (its font, margins and arrow).
      titulo_[c] = h->sectionSizeHint(c);
      const QVariant alinhamento = m->rowCount() > 0 ? m->index(0, c).data(Qt::TextAlignmentRole) : QVariant();
      const bool aEsquerda =
          !alinhamento.isValid() || !(Qt::Alignment(alinhamento.toInt()) & (Qt::AlignRight | Qt::AlignHCenter));
      longa_[c] = aEsquerda && conteudo_[c] >= longo;
    }
  }

  // What a cell of the grid's own kind needs for `texto`, as the view
  // measures its rows.
  int larguraDaCelula(const QString &texto) const {
    QStyleOptionViewItem opcao;
    opcao.initFrom(grade_);
    opcao.font = grade_->font();
    opcao.fontMetrics = QFontMetrics(opcao.font);
    opcao.features = QStyleOptionViewItem::HasDisplay;
    opcao.text = texto;
    opcao.textElideMode = grade_->textElideMode();
    // The view counts the grid line with the cell.
    return grade_->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcao, QSize(), grade_).width() +
           (grade_->showGrid() ? 1 : 0);
  }

  // The width the vertical scroll bar will take from the rows once the rows
  // to come outgrow the grid; 0 while it shows already, or never will.
  int reservaDaBarraVertical() const {
    const QScrollBar *barra = grade_->verticalScrollBar();
    if (grade_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || barra->isVisibleTo(grade_)) return 0;
    const int linhas = std::max(linhasPrevistas_, modelo_ ? modelo_->rowCount(grade_->rootIndex()) : 0);
    if (qint64(linhas) * grade_->verticalHeader()->defaultSectionSize() <= grade_->viewport()->height()) return 0;
    return barra->sizeHint().width();
  }

  void ajusta() {
    if (!grade_) return;
    segueModelo();
    if (!modelo_) return;
    QHeaderView *h = grade_->horizontalHeader();
    if (medir_ || conteudo_.size() != h->count()) mede();
    medir_ = false;
    const int livre = grade_->viewport()->width() - reservaDaBarraVertical();
    if (livre <= 0) return;

    // Only the shown columns take part.
    QList<int> colunas, conteudo, titulo;
    QList<bool> longa, fixa, cede;
    for (int c = 0; c < h->count(); ++c) {
      if (h->isSectionHidden(c)) continue;
      colunas << c;
      cede << cedem_.contains(modelo_->headerData(c, Qt::Horizontal).toString());
      const bool doUsuario = larguraDoUsuario_.contains(c);
      conteudo << (doUsuario ? larguraDoUsuario_.value(c) : conteudo_[c]);
      titulo << titulo_[c];
      longa << longa_[c];
      fixa << doUsuario;
    }
    if (colunas.isEmpty()) return;
    const int teto = kCaracteresDoTeto * QFontMetrics(grade_->font()).averageCharWidth();
    const QList<int> larguras = LargurasQueCabem(conteudo, titulo, longa, fixa, livre, teto, cede);
    // The stretched last column would undo the fitting.
    h->setStretchLastSection(false);
    ajustando_ = true;
    for (int i = 0; i < colunas.size(); ++i)
      if (h->sectionSize(colunas[i]) != larguras[i]) h->resizeSection(colunas[i], larguras[i]);
    ajustando_ = false;
  }

  QPointer<QTableView> grade_;
  QObject *area_;
  QObject *titulos_;
  QPointer<QAbstractItemModel> modelo_;
  QList<int> conteudo_, titulo_;
  QList<bool> longa_;
  QHash<int, int> larguraDoUsuario_;
  QHash<QString, QStringList> tipicos_;
  QStringList cedem_;
  int linhasPrevistas_ = 0;
  bool pendente_ = false;
  bool medir_ = false;
  bool ajustando_ = false;
  bool arrastando_ = false;
};

Ajuste *AjusteDa(QTableView *grade) {
  if (!grade) return nullptr;
  for (QObject *filho : grade->children())
    if (filho->objectName() == QLatin1String(kInstalado))
      if (auto *a = dynamic_cast<Ajuste *>(filho)) return a;
  return nullptr;
}

}  // namespace

void CabeNaLargura(QTableView *grade) {
  if (!grade || AjusteDa(grade)) return;
  // One line per row, cut with an ellipsis where the column ends (not at
  // the last whole word).
  grade->setTextElideMode(Qt::ElideRight);
  grade->setWordWrap(false);
  new Ajuste(grade);
}

int LarguraPedida(QTableView *grade) {
  Ajuste *a = AjusteDa(grade);
  return a ? a->pedida() : 0;
}

void TextosTipicos(QTableView *grade, const QHash<QString, QStringList> &porTitulo) {
  if (Ajuste *a = AjusteDa(grade)) a->defineTipicos(porTitulo);
}

void LinhasPrevistas(QTableView *grade, int linhas) {
  if (Ajuste *a = AjusteDa(grade)) a->defineLinhasPrevistas(linhas);
}

void CedemPrimeiro(QTableView *grade, const QStringList &titulos) {
  if (Ajuste *a = AjusteDa(grade)) a->defineCedem(titulos);
}

}  // namespace vorda::comp
