// The generation window's controls and their layout.
#include <QEvent>
#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/CabeNaLargura.h"
#include "core/Espacos.h"
#include "generation/Tela.h"
#include "generation/ArquivosTCE.h"
#include "generation/ImagensStatus.h"
#include "generation/UGerarArquivoTXT.h"

namespace espaco = vorda::espaco;

// The column beside the file list: the run's progress.
constexpr int kLarguraLateral = 200;

namespace {

template <typename T>
T *nomeado(T *w, const char *nome) {
  w->setObjectName(QString::fromLatin1(nome));
  return w;
}

QGroupBox *grupo(const QString &titulo, QWidget *pai) {
  auto *g = new QGroupBox(titulo, pai);
  return g;
}

// The page inside a scroll area: its height comes from the minimum sizes
// alone. Were it to follow the wrapped labels' height-for-width, the scroll
// area would give it its preferred height and hide the bottom of the page.
class PaginaRolavel : public QWidget {
 public:
  using QWidget::QWidget;
  bool hasHeightForWidth() const override { return false; }
};

// The generation page: the choices above a handle, the file list below it.
// On every resize the choices get the height of their page and the list the
// rest, until the user drags the handle: from then on it stays where the
// user put it, and the choices scroll when the list takes their room.
class DivisaoDasEscolhas : public QObject {
 public:
  DivisaoDasEscolhas(QSplitter *divisao, QWidget *escolhas) : QObject(divisao), divisao_(divisao), escolhas_(escolhas) {
    divisao->installEventFilter(this);
    connect(divisao, &QSplitter::splitterMoved, this, [this] { arrastada_ = true; });
  }

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (objeto == divisao_ && !arrastada_ && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show)) {
      const int total = divisao_->height() - divisao_->handleWidth();
      // The list's part never below what its column beside it needs.
      const int baixo = std::max(kListaMinima, divisao_->widget(1)->minimumSizeHint().height());
      const int cima = std::min(escolhas_->sizeHint().height(), std::max(0, total - baixo));
      divisao_->setSizes({cima, total - cima});
    }
    return false;
  }

 private:
  static constexpr int kListaMinima = 160;
  QSplitter *divisao_;
  QWidget *escolhas_;
  bool arrastada_ = false;
};

// A word-wrapped label that reserves `linhas` lines: a scroll area sizes its
// page by the minimum size, which knows nothing of wrapping.
void quebraLinhas(QLabel *rotulo, int linhas) {
  rotulo->setWordWrap(true);
  rotulo->setMinimumHeight(rotulo->fontMetrics().lineSpacing() * linhas + 2);
}

template <typename L>
L *comEspaco(L *layout) {
  layout->setContentsMargins(espaco::MargemCompacta, espaco::MargemCompacta, espaco::MargemCompacta,
                             espaco::MargemCompacta);
  layout->setSpacing(espaco::EntrePartes);
  return layout;
}

// Lays the file boxes out in columns, filled top to bottom, as many as fit
// the scroll area's visible width; laid out again whenever it is resized.
class ColunasDeCaixas : public QObject {
 public:
  ColunasDeCaixas(QScrollArea *area, QGridLayout *grade, const QList<TCheckBox *> &caixas)
      : QObject(area), area_(area), visivel_(area->viewport()), grade_(grade), caixas_(caixas) {
    visivel_->installEventFilter(this);
    dispoe();
  }

 protected:
  // Compares with the pointer kept: the area may be half destroyed when its
  // last events arrive.
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (objeto == visivel_ && evento->type() == QEvent::Resize) dispoe();
    return false;
  }

 private:
  void dispoe() {
    int largura = 0;
    for (const TCheckBox *c : caixas_) largura = std::max(largura, c->sizeHint().width());
    const QMargins m = grade_->contentsMargins();
    const int util = area_->viewport()->width() - m.left() - m.right() - 24;
    const int colunas = std::clamp(util / std::max(1, largura + grade_->horizontalSpacing()), 1, 2);
    if (colunas == colunas_) return;
    colunas_ = colunas;
    const int porColuna = int((caixas_.size() + colunas - 1) / colunas);
    for (TCheckBox *c : caixas_) grade_->removeWidget(c);
    for (int r = 0; r < grade_->rowCount(); ++r) grade_->setRowStretch(r, 0);
    for (int i = 0; i < caixas_.size(); ++i) grade_->addWidget(caixas_[i], i % porColuna, i / porColuna);
    grade_->setRowStretch(porColuna, 1);
  }

  QScrollArea *area_;
  QObject *visivel_;
  QGridLayout *grade_;
  QList<TCheckBox *> caixas_;
  int colunas_ = 0;
};

// Lays the legend's items (an image and its text) out in rows, as many to
// a row as its width holds, in their order; laid out again whenever it is
// resized. It is never wider than its widest item asks.
class LinhasDaLegenda : public QObject {
 public:
  LinhasDaLegenda(QWidget *legenda, const QList<QWidget *> &itens)
      : QObject(legenda), legenda_(legenda), linhas_(new QVBoxLayout(legenda)), itens_(itens) {
    linhas_->setContentsMargins(0, 0, 0, 0);
    linhas_->setSpacing(espaco::EntreLinhas);
    int maior = 0;
    for (const QWidget *i : itens_) maior = std::max(maior, i->sizeHint().width());
    legenda->setMinimumWidth(maior);
    legenda->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    legenda->installEventFilter(this);
    dispoe();
  }

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (objeto == legenda_ && evento->type() == QEvent::Resize) dispoe();
    return false;
  }

 private:
  static constexpr int kEntreItens = 2 * espaco::EntreColunas;

  void dispoe() {
    const int largura = std::max(legenda_->width(), legenda_->minimumWidth());
    QList<int> porLinha;
    int x = 0;
    for (const QWidget *i : itens_) {
      const int w = i->sizeHint().width();
      if (porLinha.isEmpty() || x + kEntreItens + w > largura) {
        porLinha << 0;
        x = -kEntreItens;
      }
      ++porLinha.last();
      x += kEntreItens + w;
    }
    if (porLinha == porLinha_) return;
    porLinha_ = porLinha;
    while (QLayoutItem *linha = linhas_->takeAt(0)) delete linha;  // the rows, not their items
    int k = 0;
    for (const int quantos : porLinha) {
      auto *linha = new QHBoxLayout;
      linha->setSpacing(kEntreItens);
      for (int n = 0; n < quantos; ++n) linha->addWidget(itens_[k++]);
      linha->addStretch(1);
      linhas_->addLayout(linha);
    }
  }

  QWidget *legenda_;
  QVBoxLayout *linhas_;
  QList<QWidget *> itens_;
  QList<int> porLinha_;
};

TComboBox *combo(const char *nome, const QStringList &itens, const QString &prompt, QWidget *pai) {
  auto *c = nomeado(new TComboBox(pai), nome);
  c->addItems(itens);
  c->setPlaceholderText(prompt);
  c->setCurrentIndex(-1);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(16);
  c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 24);
  return c;
}
}  // namespace

void TfrmGeraArquivoTXT::criaControles() {
  setObjectName(QStringLiteral("frmGeraArquivoTXT"));
  setWindowTitle(QStringLiteral("Gera Arquivo TXT"));

  auto *raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);

  PgGeral = nomeado(new QTabWidget(this), "PgGeral");
  TabPrincipal = nomeado(montaPaginaGeracao(), "TabPrincipal");
  TabEscolha = nomeado(montaPaginaEscolha(), "TabEscolha");
  TabErros = nomeado(montaPaginaErros(), "TabErros");
  TabSQL = nomeado(new QWidget, "TabSQL");
  auto *sql = comEspaco(new QVBoxLayout(TabSQL));
  Memo1 = nomeado(new TMemo(TabSQL), "Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(QFont(QStringLiteral("Courier New"), 9));
  sql->addWidget(Memo1);
  PgGeral->addTab(TabPrincipal, QStringLiteral("Geração de Arquivos"));
  PgGeral->addTab(TabEscolha, QStringLiteral("Escolha os Arquivos"));
  PgGeral->addTab(TabErros, QStringLiteral("Log de Erros"));
  PgGeral->addTab(TabSQL, QStringLiteral("SQL do Arquivo"));

  // Title band with the two run buttons. Made after the pages, it comes
  // after them in the Tab order: the fields first, row by row, then the
  // run buttons.
  auto *banda = nomeado(new QWidget(this), "pBanda");
  banda->setAutoFillBackground(true);
  banda->setStyleSheet(QStringLiteral("#pBanda { background: #0b4f4f; }"));
  auto *topo = comEspaco(new QHBoxLayout(banda));
  pTitulo = nomeado(new QLabel(banda), "pTitulo");
  pTitulo->setStyleSheet(QStringLiteral("color: white; font: bold 14pt 'Tahoma';"));
  topo->addWidget(pTitulo, 1);
  btnGeraArq = nomeado(new TRzBitBtn(QStringLiteral("Gerar Arquivos"), banda), "btnGeraArq");
  BitParar = nomeado(new TRzBitBtn(QStringLiteral("Cancelar"), banda), "BitParar");
  for (TRzBitBtn *b : {btnGeraArq, BitParar}) {
    b->setMinimumWidth(130);
    b->setMinimumHeight(30);
    topo->addWidget(b);
  }

  raiz->addWidget(banda);
  raiz->addWidget(PgGeral, 1);

  // The output folder before the consolidation box beside it.
  QWidget::setTabOrder(btnAbrir, CheckConsolidar);
}

QWidget *TfrmGeraArquivoTXT::montaPaginaGeracao() {
  auto *divisao = new QSplitter(Qt::Vertical);
  divisao->setChildrenCollapsible(false);
  // Below their minimum size (a small main window) the choices scroll.
  auto *rolagem = new QScrollArea(divisao);
  rolagem->setWidgetResizable(true);
  // Its fields take the focus, not the area: it scrolls to the focused one.
  rolagem->setFocusPolicy(Qt::NoFocus);
  rolagem->setFrameShape(QFrame::NoFrame);
  auto *casca = new QWidget;
  auto *pagina = new PaginaRolavel(casca);
  auto *vc = new QVBoxLayout(casca);
  vc->setContentsMargins(0, 0, 0, 0);
  vc->addWidget(pagina);
  rolagem->setWidget(casca);
  auto *grade = comEspaco(new QGridLayout(pagina));
  auto *baixo = new QWidget(divisao);
  auto *gb = comEspaco(new QGridLayout(baixo));
  gb->setContentsMargins(espaco::MargemCompacta, 0, espaco::MargemCompacta, espaco::MargemCompacta);

  // Entity.
  auto *entidade = grupo(QStringLiteral("Dados da Entidade"), pagina);
  auto *ge = comEspaco(new QGridLayout(entidade));
  edMunicipio = nomeado(new TEdit(entidade), "edMunicipio");
  edMunicipio->setMaximumWidth(70);
  btnEntidade = nomeado(new TSpeedButton(entidade), "btnEntidade");
  btnEntidade->setText(QStringLiteral("..."));
  btnEntidade->setToolTip(QStringLiteral("Pesquisa de Empresas"));
  edEmpresa = nomeado(new TEdit(entidade), "edEmpresa");
  edEmpresa->setMaximumWidth(70);
  lblNome = nomeado(new QLabel(entidade), "lblNome");
  lblNome->setStyleSheet(QStringLiteral("color: #0b4f4f; font-weight: bold;"));
  quebraLinhas(lblNome, 2);
  ge->addWidget(new QLabel(QStringLiteral("Cód. Município"), entidade), 0, 0);
  auto *municipio = new QHBoxLayout;
  municipio->setSpacing(espaco::Junto);
  municipio->addWidget(edMunicipio);
  municipio->addWidget(btnEntidade);
  municipio->addStretch(1);
  ge->addLayout(municipio, 0, 1);
  ge->addWidget(new QLabel(QStringLiteral("Cód. Entidade"), entidade), 1, 0);
  ge->addWidget(edEmpresa, 1, 1, Qt::AlignLeft);
  ge->addWidget(new QLabel(QStringLiteral("Entidade Contábil"), entidade), 2, 0);
  ge->addWidget(lblNome, 2, 1);
  ge->setColumnStretch(1, 1);

  // Reference.
  auto *referencia = grupo(QStringLiteral("Selecione a Referência"), pagina);
  auto *gr = comEspaco(new QVBoxLayout(referencia));
  cboMesSIM = combo("cboMesSIM", ItensMesSIM(), QStringLiteral("< Selecione o Periodo >"), referencia);
  cboMesSIM->setMaxVisibleItems(13);
  cboMesSIM->setToolTip(
      QStringLiteral("A referência 00 gera somente os arquivos do Orçamento;\n"
                     "as demais referências geram os arquivos mensais."));
  gr->addWidget(cboMesSIM, 0, Qt::AlignLeft);
  auto *exemplo = new QLabel(QStringLiteral("Exemplo: 00 - Orçamento, 01 - Janeiro, 02 - Fevereiro, etc."), referencia);
  exemplo->setStyleSheet(QStringLiteral("color: #555555;"));
  quebraLinhas(exemplo, 2);
  gr->addWidget(exemplo);
  gr->addStretch(1);

  // Responsible body, send type, balance type, consolidation.
  auto *responsavel = grupo(QStringLiteral("Responsabilidade pelo Envio"), pagina);
  ComboResponsavel =
      combo("ComboResponsavel", ItensResponsavel(), QStringLiteral("< Selecione o Responsavel >"), responsavel);
  comEspaco(new QVBoxLayout(responsavel))->addWidget(ComboResponsavel);

  auto *envio = grupo(QStringLiteral("Tipo de Envio"), pagina);
  ComboTipoEnvio = combo("ComboTipoEnvio", ItensTipoEnvio(), QString(), envio);
  ComboTipoEnvio->setCurrentIndex(0);
  comEspaco(new QVBoxLayout(envio))->addWidget(ComboTipoEnvio);

  auto *balancete = grupo(QStringLiteral("Tipo de Balancete"), pagina);
  ComboTipoBalancete =
      combo("ComboTipoBalancete", ItensTipoBalancete(), QStringLiteral("< Selecione o Tipo de Balancete >"), balancete);
  comEspaco(new QVBoxLayout(balancete))->addWidget(ComboTipoBalancete);

  auto *consolidar = grupo(QStringLiteral("Consolidar Informações?"), pagina);
  CheckConsolidar = nomeado(new TCheckBox(QStringLiteral("Fazer Dados Consolidados"), consolidar), "CheckConsolidar");
  CheckConsolidar->setChecked(true);
  comEspaco(new QVBoxLayout(consolidar))->addWidget(CheckConsolidar);

  // Output folder.
  auto *pasta = grupo(QStringLiteral("Informe o Diretório onde será gravado os arquivos"), pagina);
  auto *gp = comEspaco(new QHBoxLayout(pasta));
  edCaminho = nomeado(new TEdit(pasta), "edCaminho");
  btnAbrir = nomeado(new TSpeedButton(pasta), "btnAbrir");
  btnAbrir->setText(QStringLiteral("..."));
  btnAbrir->setToolTip(QStringLiteral("Selecione o Diretório"));
  gp->setSpacing(espaco::Junto);
  gp->addWidget(edCaminho, 1);
  gp->addWidget(btnAbrir);

  // Progress.
  auto *progresso = grupo(QStringLiteral("Informações de Progresso de Criação dos Arquivos"), baixo);
  progresso->setFixedWidth(kLarguraLateral);
  // The group's caption is longer than the column: it wraps in a label.
  progresso->setTitle(QString());
  auto *tituloProgresso = new QLabel(QStringLiteral("Informações de Progresso de Criação dos Arquivos"), baixo);
  quebraLinhas(tituloProgresso, 2);
  auto *gg = comEspaco(new QGridLayout(progresso));
  gg->setVerticalSpacing(espaco::EntreLinhas);
  Status = nomeado(new QLabel(QStringLiteral("..."), progresso), "Status");
  LabContaErros = nomeado(new QLabel(QStringLiteral("..."), progresso), "LabContaErros");
  // Long file descriptions never widen the window: they go on to the next
  // lines of the column.
  for (QLabel *l : {Status, LabContaErros}) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The longest description takes four lines of the column.
  quebraLinhas(Status, 4);
  Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabContaErros->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  ProgParcial = nomeado(new QProgressBar(progresso), "ProgParcial");
  ProgTotal = nomeado(new QProgressBar(progresso), "ProgTotal");
  for (QProgressBar *b : {ProgParcial, ProgTotal}) {
    b->setRange(0, 0);
    b->setValue(0);
    b->setMaximum(1);
    b->setTextVisible(true);
  }
  gg->addWidget(new QLabel(QStringLiteral("Gerando Arquivo: "), progresso), 0, 0, 1, 2);
  gg->addWidget(Status, 1, 0, 1, 2);
  gg->addWidget(new QLabel(QStringLiteral("Quant. de Erros:"), progresso), 2, 0, 1, 2);
  gg->addWidget(LabContaErros, 3, 0, 1, 2);
  gg->addWidget(ProgParcial, 4, 0, 1, 2);
  gg->addWidget(ProgTotal, 5, 0, 1, 2);
  gg->setColumnStretch(1, 1);

  // File list and the legend of its images.
  GridList = nomeado(new TDBGrid(pagina), "GridList");
  vorda::comp::CabeNaLargura(GridList);
  // Every path repeats the folder the user chose: it gives way to the
  // descriptions first.
  vorda::comp::CedemPrimeiro(GridList, {QStringLiteral("Salvo Em:")});
  GridList->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridList->setSelectionMode(QAbstractItemView::SingleSelection);
  GridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridList->setAlternatingRowColors(true);
  GridList->verticalHeader()->setDefaultSectionSize(kTamanhoImagemStatus + 4);
  GridList->verticalHeader()->setVisible(false);
  // The titles keep one weight whatever row is current: drawn bold, a
  // title fills its column without a pixel to spare.
  GridList->horizontalHeader()->setHighlightSections(false);
  GridList->setItemDelegateForColumn(0, new TStatusDelegate([](const QVariant &v) { return v.toInt(); }, GridList));
  // The legend of the images under the list.
  auto *legenda = new QWidget(pagina);
  legenda->setObjectName(QStringLiteral("Legenda"));
  const QList<QPair<int, QString>> itens = {{0, QStringLiteral("Dados incorretos")},
                                            {1, QStringLiteral("Com Sucesso")},
                                            {3, QStringLiteral("Advertência ou Não Gerado por este Módulo")},
                                            {2, QStringLiteral("Sendo Preenchido")},
                                            {4, QStringLiteral("Nenhuma Informação")}};
  QList<QWidget *> itensDaLegenda;
  for (const auto &[status, texto] : itens) {
    auto *item = new QWidget(legenda);
    auto *h = new QHBoxLayout(item);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(espaco::EntrePartes);
    auto *imagem = new QLabel(item);
    imagem->setPixmap(ImagemStatus(status));
    h->addWidget(imagem);
    h->addWidget(new QLabel(texto, item));
    itensDaLegenda << item;
  }
  new LinhasDaLegenda(legenda, itensDaLegenda);

  btnEtiqueta = nomeado(new TRzBitBtn(QStringLiteral("Imp. Etiqueta"), pagina), "btnEtiqueta");
  btnOficio = nomeado(new TRzBitBtn(QStringLiteral("Imp. Oficio"), pagina), "btnOficio");
  CkZipar = nomeado(new TCheckBox(QStringLiteral("Zipar Arquivos Gerados?"), pagina), "CkZipar");
  auto *impressao = new QHBoxLayout;
  impressao->setSpacing(espaco::EntrePartes);
  for (TRzBitBtn *b : {btnEtiqueta, btnOficio}) {
    b->setMinimumSize(120, 28);
    impressao->addWidget(b);
  }
  impressao->addSpacing(espaco::EntrePartes);
  impressao->addWidget(CkZipar);
  impressao->addStretch(1);

  auto *envios = new QHBoxLayout;
  envios->setSpacing(espaco::EntrePartes);
  envios->addWidget(responsavel, 1);
  envios->addWidget(envio, 1);
  grade->addWidget(entidade, 0, 0);
  grade->addWidget(referencia, 0, 1);
  grade->addLayout(envios, 1, 0);
  grade->addWidget(balancete, 1, 1);
  grade->addWidget(pasta, 2, 0);
  grade->addWidget(consolidar, 2, 1);
  grade->setColumnStretch(0, 1);
  grade->setColumnStretch(1, 1);

  // The list, with the legend of its images and the run's progress beside it.
  for (QWidget *w : std::initializer_list<QWidget *>{GridList, legenda, btnEtiqueta, btnOficio, CkZipar})
    w->setParent(baixo);
  auto *lateral = new QVBoxLayout;
  lateral->setSpacing(espaco::EntrePartes);
  lateral->addWidget(tituloProgresso);
  lateral->addWidget(progresso);
  lateral->addStretch(1);
  tituloProgresso->setFixedWidth(kLarguraLateral);
  gb->addWidget(GridList, 0, 0);
  gb->addLayout(lateral, 0, 1, 2, 1);
  gb->addWidget(legenda, 1, 0);
  gb->addLayout(impressao, 2, 0, 1, 2);
  gb->setRowStretch(0, 1);
  gb->setColumnStretch(0, 1);
  GridList->setMinimumHeight(100);

  divisao->setStretchFactor(0, 0);
  divisao->setStretchFactor(1, 1);
  new DivisaoDasEscolhas(divisao, casca);
  return divisao;
}

QWidget *TfrmGeraArquivoTXT::montaPaginaEscolha() {
  auto *pagina = new QWidget;
  auto *linha = comEspaco(new QHBoxLayout(pagina));

  // The file boxes follow their group: the panel is disabled, but it
  // scrolls on small screens.
  auto *esquerda = new QVBoxLayout;
  esquerda->setSpacing(espaco::EntrePartes);
  auto *rolagem = new QScrollArea(pagina);
  rolagem->setObjectName(QStringLiteral("RolagemArquivos"));
  rolagem->setWidgetResizable(true);
  rolagem->setFocusPolicy(Qt::NoFocus);
  rolagem->setFrameShape(QFrame::NoFrame);
  auto *painel = new QGroupBox(QStringLiteral("Listagem dos arquivos a serem gerados"));
  PanelArquivos = nomeado(painel, "PanelArquivos");
  auto *ga = comEspaco(new QGridLayout(painel));
  ga->setVerticalSpacing(espaco::EntreCaixas);
  QList<const ArquivoTCE *> arquivos;
  for (const ArquivoTCE &a : ArquivosTCE()) arquivos << &a;
  std::stable_sort(arquivos.begin(), arquivos.end(),
                   [](const ArquivoTCE *a, const ArquivoTCE *b) { return a->numero < b->numero; });
  for (int i = 0; i < arquivos.size(); ++i) {
    auto *caixa = new TCheckBox(arquivos[i]->legenda, painel);
    caixa->setObjectName(arquivos[i]->nomeCaixa());
    CaixasArquivo << caixa;
  }
  painel->setEnabled(false);
  rolagem->setWidget(painel);
  // As many columns of boxes as the visible width holds whole (two on a
  // wide screen, one on a small one): a caption is never cut at the side.
  new ColunasDeCaixas(rolagem, ga, CaixasArquivo);
  esquerda->addWidget(rolagem, 1);
  auto *nota = new QLabel(
      QStringLiteral(
          "  Mesmo marcando todos os Arquivos o sistema só irá gerar os que forem referentes ao Tipo escolhido."),
      pagina);
  nota->setStyleSheet(QStringLiteral("color: #b00000;"));
  quebraLinhas(nota, 2);
  esquerda->addWidget(nota);
  CheckBoxXML = nomeado(new TCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), pagina), "CheckBoxXML");
  CheckBoxXML->setChecked(true);
  esquerda->addWidget(CheckBoxXML);
  linha->addLayout(esquerda, 1);

  auto *grupos = new QGroupBox(QStringLiteral("Grupo de Documentos"), pagina);
  grupos->setObjectName(QStringLiteral("PanelGrupos"));
  auto *gg = comEspaco(new QVBoxLayout(grupos));
  TCheckBox **caixas[] = {&CheckBAS, &CheckORC, &CheckBAL, &CheckDCR, &CheckLCO, &CheckOSC, &CheckDCD,
                          &CheckCRD, &CheckOUT, &CheckOSE, &CheckCPF, &CheckRPP, &CheckPAT, &CheckCTR};
  const QList<GrupoArquivosTCE> &tabela = GruposTCE();
  for (int i = 0; i < tabela.size() && i < int(std::size(caixas)); ++i) {
    auto *caixa = new TCheckBox(tabela[i].legenda, grupos);
    caixa->setObjectName(tabela[i].caixa);
    // The parcerias group is not kept with the saved choices and starts unticked.
    caixa->setChecked(tabela[i].grupo != GrupoTCE::OSC);
    *caixas[i] = caixa;
    gg->addWidget(caixa);
  }
  gg->addSpacing(2 * espaco::EntrePartes);
  CheckTOD = nomeado(new TCheckBox(QStringLiteral("Marcar Todos"), grupos), "CheckTOD");
  CheckTOD->setChecked(true);
  CheckTOD->setStyleSheet(QStringLiteral("font-weight: bold;"));
  gg->addWidget(CheckTOD);
  gg->addStretch(1);
  linha->addWidget(grupos, 0, Qt::AlignTop);
  return pagina;
}

QWidget *TfrmGeraArquivoTXT::montaPaginaErros() {
  auto *pagina = new QWidget;
  auto *v = comEspaco(new QVBoxLayout(pagina));
  auto *topo = new QHBoxLayout;
  topo->setSpacing(espaco::EntrePartes);
  btnVisualizar = nomeado(new TRzBitBtn(QStringLiteral("Imprimir Erros"), pagina), "btnVisualizar");
  btnVisualizar->setMinimumHeight(28);
  btnVisualizar->setVisible(false);
  topo->addWidget(btnVisualizar);
  topo->addStretch(1);
  topo->addWidget(new QLabel(QStringLiteral("Filtrar por: "), pagina));
  ComboFiltroErro = nomeado(new TComboBox(pagina), "ComboFiltroErro");
  ComboFiltroErro->addItems(
      {QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências"), QString()});
  ComboFiltroErro->setCurrentIndex(2);
  ComboFiltroErro->setMinimumWidth(160);
  topo->addWidget(ComboFiltroErro);
  topo->addWidget(new QLabel(QStringLiteral("Arquivo:"), pagina));
  ComboXML = nomeado(new TComboBox(pagina), "ComboXML");
  ComboXML->addItem(QStringLiteral("TODOS"));
  ComboXML->setCurrentIndex(0);
  ComboXML->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboXML->setMinimumContentsLength(28);
  topo->addWidget(ComboXML);
  v->addLayout(topo);

  auto *divisao = new QSplitter(Qt::Vertical, pagina);
  DBGrid1 = nomeado(new TDBGrid(divisao), "DBGrid1");
  vorda::comp::CabeNaLargura(DBGrid1);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid1->setAlternatingRowColors(true);
  DBGrid1->verticalHeader()->setDefaultSectionSize(kTamanhoImagemStatus + 4);
  DBGrid1->verticalHeader()->setVisible(false);
  DBGrid1->horizontalHeader()->setSectionsClickable(true);
  // As in the file list, the current cell leaves the titles as they are.
  DBGrid1->horizontalHeader()->setHighlightSections(false);
  Memo3 = nomeado(new TMemo(divisao), "Memo3");
  Memo3->setReadOnly(true);
  divisao->addWidget(DBGrid1);
  divisao->addWidget(Memo3);
  divisao->setStretchFactor(0, 4);
  divisao->setStretchFactor(1, 1);
  v->addWidget(divisao, 1);
  return pagina;
}
