/*
 * Builds the main window: a black top band with year labels and an exit button, the side bar of
 * action groups, an MDI area, a menu bar mirroring the actions, and a four-panel status bar.
 * Actions start disabled and are enabled as they are wired; some open an MDI child through
 * AbreJanelaFilha, others a modal window. FormShow fills titles, panels and the year on the first
 * show. The focus tracker, eventFilter, PoeFoco and FilhaMinimizada share focoAnterior_,
 * focoDaJanela_ and ladoDoFoco_ to keep the keyboard on the active child or the side bar.
 * FilhaOcupada vetoes opening, exiting and closing.
 */
#include "app/PrincipalVORDA.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Espacos.h"
#include "app/GrupoBarra.h"
#include "app/SubJanela.h"
#include "components/TEvFocusColor.h"
#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/Configuracao.h"
#include "core/Programas.h"
#include "core/UFundo.h"
#include "core/funcoes.h"
#include "generation/UGerarArquivoTXT.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Navegacao.h"
#include "registries/rpps/ListaManual.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/UCadDiarias.h"
#include "registries/UCadObras.h"
#include "registries/UGestores.h"
#include "registries/UResponsaveis.h"
#include "registries/relacionamentos/URelacionaExtra.h"
#include "registries/relacionamentos/URelacionaFonteRecurso.h"
#include "registries/UOrgaoSIM.h"
#include "registries/UUnidadeReceita.h"
#include "registries/LocalizaEmpresa.h"
#include "registries/UCaminhoNotas.h"
#include "registries/folha/UComparaFolha.h"
#include "registries/folha/UFolha.h"
#include "registries/folha/UImportaFolha.h"
#include "registries/UOpenDiretorio.h"

namespace espaco = vorda::espaco;

namespace {
const QString kEnderecoMesclador = QStringLiteral("http://www.brevano.com.br/downloads/Mesclador.zip");

// A menu item that does what a side-bar action does, under its own caption.
QAction *espelho(QMenu *menu, const QString &legenda, QAction *alvo) {
  // The mirror starts with the target's enabled state and then follows it on every changed signal.
  // Triggering the mirror triggers the target, so the target's own handler runs once.
  QAction *item = menu->addAction(legenda);
  item->setEnabled(alvo->isEnabled());
  QObject::connect(item, &QAction::triggered, alvo, &QAction::trigger);
  QObject::connect(alvo, &QAction::changed, item, [item, alvo] { item->setEnabled(alvo->isEnabled()); });
  return item;
}

// The program file, as the suite names it or as it is named here.
QString arquivoDoPrograma(const QString &nomeWindows) {
  // A name such as tool.exe is tried as given and then as tool, its complete base name. An empty
  // string means neither file exists.
  QString caminho = ArquivoNoPrograma(nomeWindows);
  if (QFileInfo::exists(caminho)) return caminho;
  caminho = ArquivoNoPrograma(QFileInfo(nomeWindows).completeBaseName());
  return QFileInfo::exists(caminho) ? caminho : QString();
}
}  // namespace

TFrmPrincipalVORDA::TFrmPrincipalVORDA(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FrmPrincipalVORDA"));
  // The data module is parented to the window, so it lives and dies with it.
  dm_ = new Tdm(this);
  larguraTela = [this] {
    // Falls back to the primary screen while the window has none yet, and returns 0 when there is
    // no screen at all, so the 800 check in FormShow then fails.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
  };
  // FormShow reads the user name from index 2; value() yields an empty string when fewer arguments
  // were given.
  argumentos = QCoreApplication::arguments();

  auto *central = new QWidget(this);
  auto *v = new QVBoxLayout(central);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  // Top band: logo, year labels, "Sair".
  auto *painel2 = new QWidget(central);
  painel2->setObjectName(QStringLiteral("painel2"));
  painel2->setAutoFillBackground(true);
  painel2->setStyleSheet(QStringLiteral("#painel2 { background: black; }"));
  painel2->setFixedHeight(56);
  auto *topo = new QHBoxLayout(painel2);
  topo->setContentsMargins(espaco::MargemLarga, espaco::MargemEstreita, espaco::MargemLarga, espaco::MargemEstreita);
  auto *logo = new QLabel(QStringLiteral("PLUV 8.0  |  MÓDULO VORDA"), painel2);
  logo->setStyleSheet(QStringLiteral("color: #33cccc; font: bold 16pt 'Tahoma';"));
  topo->addWidget(logo);
  auto *anos = new QWidget(painel2);
  anos->setFixedSize(110, 40);
  LabANO2 = new QLabel(anos);  // the shadow under the year
  LabANO2->setObjectName(QStringLiteral("LabANO2"));
  LabANO2->setStyleSheet(QStringLiteral("color: #555555; font: bold 18pt 'Tahoma';"));
  LabANO2->setGeometry(2, 2, 108, 38);
  // Created after LabANO2, LabANO1 is painted above it. The other label's 2-pixel offset leaves
  // its grey copy showing below and to the right.
  LabANO1 = new QLabel(anos);
  LabANO1->setObjectName(QStringLiteral("LabANO1"));
  LabANO1->setStyleSheet(QStringLiteral("color: white; font: bold 18pt 'Tahoma';"));
  LabANO1->setGeometry(0, 0, 108, 38);
  topo->addWidget(anos);
  topo->addStretch(1);
  SpeedButton1 = new QToolButton(painel2);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("Sair"));
  // A speed button: the mouse's only. It ends the program, so no key is
  // ever let near it; the keyboard closes the window instead.
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setStyleSheet(
      QStringLiteral("QToolButton { color: white; font: bold 10pt 'Tahoma'; padding: 6px 16px;"
                     " border: 1px solid #33cccc; } QToolButton:hover { background: #004d4d; }"));
  connect(SpeedButton1, &QToolButton::clicked, this, &TFrmPrincipalVORDA::SpeedButton1Click);
  topo->addWidget(SpeedButton1);
  v->addWidget(painel2);

  auto *meio = new QHBoxLayout;
  meio->setSpacing(0);
  auto *lado = new QVBoxLayout;
  lado->setContentsMargins(0, 0, 0, 0);
  RzGroupBar1 = new TGrupoBarra(central);
  RzGroupBar1->setObjectName(QStringLiteral("RzGroupBar1"));
  RzGroupBar1->setFixedWidth(190);
  lado->addWidget(RzGroupBar1, 1);
  meio->addLayout(lado);
  mdi_ = new QMdiArea(central);
  mdi_->setObjectName(QStringLiteral("MdiArea"));
  mdi_->setBackground(QColor(0x80, 0x80, 0x80));
  meio->addWidget(mdi_, 1);
  v->addLayout(meio, 1);
  setCentralWidget(central);

  // Actions, disabled until their window is part of the program.
  AcGerar = criaAcao("AcGerar", QStringLiteral("Gerar Arquivos"), QStringLiteral("Gerar"));
  AcCadDadosOrgaos = criaAcao("AcCadDadosOrgaos", QStringLiteral("Dados dos Orgãos"), QStringLiteral("Cadastros"));
  AcCadGestores = criaAcao("AcCadGestores", QStringLiteral("Gestores e Ordenadores"), QStringLiteral("Cadastros"));
  AcCadResponsavel =
      criaAcao("AcCadResponsavel", QStringLiteral("Responsável pelo Envio"), QStringLiteral("Cadastros"));
  AcCadObras = criaAcao("AcCadObras", QStringLiteral("Obras"), QStringLiteral("Cadastros"));
  AcCadDiarias = criaAcao("AcCadDiarias", QStringLiteral("Diárias"), QStringLiteral("Cadastros"));
  AcCadRPPS = criaAcao("AcCadRPPS", QStringLiteral("RPPS"), QStringLiteral("Cadastros"));
  AcCadRPPS->setEnabled(true);
  // Unlike the other registry actions, RPPS opens as an MDI child, and its window is kept in
  // FrmListaManual.
  connect(AcCadRPPS, &QAction::triggered, this, [this] { AbreJanelaFilha(FrmListaManual = new TFrmListaManual); });
  AcRelExtra = criaAcao("AcRelExtra", QStringLiteral("Extra Orçamentária"), QStringLiteral("Relacionamentos"));
  AcRelFonteRecurso =
      criaAcao("AcRelFonteRecurso", QStringLiteral("Fonte de Recurso"), QStringLiteral("Relacionamentos"));
  AcRelConta = criaAcao("AcRelConta", QStringLiteral("Conta Bancária"), QStringLiteral("Relacionamentos"));
  AcRelUnidOrcRec =
      criaAcao("AcRelUnidOrcRec", QStringLiteral("Unid. Orç. p/ Receitas"), QStringLiteral("Relacionamentos"));
  AcRelFolha = criaAcao("AcRelFolha", QStringLiteral("Folha de Pagamento"), QStringLiteral("Relacionamentos"));
  AcRelOrgaos = criaAcao("AcRelOrgaos", QStringLiteral("Orgãos"), QStringLiteral("Relacionamentos"));
  AcRelUnidGestora = criaAcao("AcRelUnidGestora", QStringLiteral("Unidade Gestora"), QStringLiteral("Relacionamentos"));
  AcRelUnidOrc = criaAcao("AcRelUnidOrc", QStringLiteral("Unidade Orçamentária"), QStringLiteral("Relacionamentos"));
  AcUtilEditor = criaAcao("AcUtilEditor", QStringLiteral("Editor de arquivos"), QStringLiteral("Utilitários"));

  RzGroup4 = RzGroupBar1->adicionaGrupo(QStringLiteral("RzGroup4"), QStringLiteral("Gerar Arquivos"));
  RzGroup4->adicionaAcao(AcGerar);
  RzGroup1 = RzGroupBar1->adicionaGrupo(QStringLiteral("RzGroup1"), QStringLiteral("Cadastros"));
  for (QAction *a : {AcCadDadosOrgaos, AcCadGestores, AcCadResponsavel, AcCadObras, AcCadDiarias, AcCadRPPS})
    RzGroup1->adicionaAcao(a);
  RzGroup2 = RzGroupBar1->adicionaGrupo(QStringLiteral("RzGroup2"), QStringLiteral("Relacionamentos"));
  for (QAction *a : {AcRelExtra, AcRelFonteRecurso, AcRelConta, AcRelUnidOrcRec, AcRelFolha, AcRelOrgaos,
                     AcRelUnidGestora, AcRelUnidOrc})
    RzGroup2->adicionaAcao(a);
  RzGroup3 = RzGroupBar1->adicionaGrupo(QStringLiteral("RzGroup3"), QStringLiteral("Utilitários"));
  RzGroup3->adicionaAcao(AcUtilEditor);
  // The other three groups are closed in FormShow, so every group is closed once the window is
  // shown.
  RzGroup3->defineAberto(false);
  // Made after the side bar's buttons, it follows them in the Tab order, as
  // it shows.
  BitHelp = new QPushButton(QStringLiteral("Arquivo de Help"), central);
  BitHelp->setObjectName(QStringLiteral("BitHelp"));
  BitHelp->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
  BitHelp->setFocusPolicy(Qt::TabFocus);
  // Its focus shows as the side bar's does: a frame two pixels wide.
  BitHelp->setStyleSheet(
      QStringLiteral("QPushButton { background: #f4f8f8; color: #003333; border: 1px solid #7f9f9f; padding: 4px; }"
                     "QPushButton:hover { background: #cce6e6; }"
                     "QPushButton:pressed { background: #b3d9d9; }"
                     "QPushButton:focus { background: #cce6e6; border: 2px solid #003333; padding: 3px; }"));
  connect(BitHelp, &QPushButton::clicked, this, &TFrmPrincipalVORDA::BitHelpClick);
  lado->addWidget(BitHelp);

  // Only the actions wired below, plus RPPS, are enabled; AcRelFonteRecurso gets no handler and
  // stays disabled.
  AcGerar->setEnabled(true);
  connect(AcGerar, &QAction::triggered, this, &TFrmPrincipalVORDA::AcGerarExecute);
  AcRelFolha->setEnabled(true);
  connect(AcRelFolha, &QAction::triggered, this, [] {
    // The window is a local: MostraModalComFundo returns when it closes, and the window is
    // destroyed on leaving the lambda.
    TFrmFolha janela;
    MostraModalComFundo(&janela);
  });
  AcUtilEditor->setEnabled(true);
  connect(AcUtilEditor, &QAction::triggered, this, &TFrmPrincipalVORDA::AcUtilEditorExecute);
  // The registry windows opened modally over a backdrop.
  AbreModal<TfrmOrgaoSIM>(AcCadDadosOrgaos);
  AbreModal<TFRMCCorrente>(AcRelConta);
  AbreModal<TFrmUnidadeReceita>(AcRelUnidOrcRec);
  AbreModal<TFSIMPoder>(AcRelOrgaos);
  AbreModal<TFSIMUnidade>(AcRelUnidGestora);
  AbreModal<TFSIMUOrcamentaria>(AcRelUnidOrc);
  AbreModal<TFrmCadObras>(AcCadObras);
  AbreModal<TfrmGestores>(AcCadGestores);
  AbreModal<TfrmResponsaveis>(AcCadResponsavel);
  AbreModal<TFrmCadDiarias>(AcCadDiarias);
  AbreModal<TFrmRelacionaExtra>(AcRelExtra);

  montaMenu();
  montaBarraStatus();

  // Focused edits turn money green; grids and buttons tagged 99 keep their colour.
  EvFocusColor1 = new TEvFocusColor(this);
  EvFocusColor1->setObjectName(QStringLiteral("EvFocusColor1"));
  EvFocusColor1->setColor(QColor(192, 220, 192));
  EvFocusColor1->setChangeFont(false);
  EvFocusColor1->setSkipTag(99);

  // Ctrl+F4, the system's key for closing the active document window.
  auto *fechaFilha = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
  fechaFilha->setContext(Qt::WindowShortcut);
  connect(fechaFilha, &QShortcut::activated, this, &TFrmPrincipalVORDA::FechaFilhaAtiva);

  // These filters are installed after the bar's key filter, so Qt runs them first. This one acts
  // only on FocusIn and lets key presses go on to the bar.
  for (QWidget *w : RzGroupBar1->findChildren<QToolButton *>()) w->installEventFilter(this);
  BitHelp->installEventFilter(this);
  // Qt sends FocusIn before it emits focusChanged, so when eventFilter runs, focoAnterior_ still
  // names the control the focus is leaving. A focus inside a child window is also handed to that
  // child's anota.
  acompanhaFoco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *novo) {
    focoAnterior_ = novo;
    focoDaJanela_ = focusWidget();
    if (SubJanela *sub = SubJanela::De(novo)) sub->anota(novo);
  });
  // The size it takes when the user restores it; it opens maximised, its
  // design state.
  resize(1024, 700);
  setWindowState(Qt::WindowMaximized);
}

TFrmPrincipalVORDA::~TFrmPrincipalVORDA() = default;

QAction *TFrmPrincipalVORDA::criaAcao(const char *nome, const QString &legenda, const QString &categoria) {
  // Every action starts disabled, with its category in the Category property; the constructor
  // enables the ones it wires.
  auto *a = new QAction(legenda, this);
  a->setObjectName(QString::fromLatin1(nome));
  a->setProperty("Category", categoria);
  a->setEnabled(false);
  return a;
}

void TFrmPrincipalVORDA::montaMenu() {
  // The menus' own colours: white menus, the selection in teal (BGR 10460928).
  menuBar()->setStyleSheet(
      QStringLiteral("QMenuBar::item:selected, QMenuBar::item:pressed { background: rgb(0, 159, 159); color: white; }"
                     "QMenu { background: white; }"
                     "QMenu::item:selected { background: rgb(0, 159, 159); color: white; }"
                     "QMenu::item:disabled { color: gray; }"));
  QMenu *cad = menuBar()->addMenu(QStringLiteral("   Cadastros"));
  espelho(cad, QStringLiteral("Orgãos (OR.BAS - 103)"), AcCadDadosOrgaos);
  espelho(cad, QStringLiteral("Gestores/Ordenadores (GE.BAS  - 101)"), AcCadGestores);
  espelho(cad, QStringLiteral("Responsáveis pela Geração e Envio (RC.CTR - 999)"), AcCadResponsavel);
  espelho(cad, QStringLiteral("Diárias (DA.OUT - 805)"), AcCadDiarias);
  espelho(cad, QStringLiteral("RPPS Manual"), AcCadRPPS);
  MnuObras = espelho(cad, QStringLiteral("Obras Municipais/Serviços de Engenharia (OS.OSE - 901)"), AcCadObras);

  QMenu *rel = menuBar()->addMenu(QStringLiteral("Relacionamento"));
  espelho(rel, QStringLiteral("Contas Extra-Orçamentárias"), AcRelExtra);
  // The funding-source links are reached from the menu; their side-bar button stays disabled.
  MnuFonteRecurso = rel->addAction(QStringLiteral("Fontes de Recurso"));
  AbreModal<TFrmRelacionaFonteRecurso>(MnuFonteRecurso);
  espelho(rel, QStringLiteral("Contas Bancárias com Unidades Orçamentárias"), AcRelConta);
  espelho(rel, QStringLiteral("Definir Unidade Orçamentária padrão para as  Receitas"), AcRelUnidOrcRec);
  espelho(rel, QStringLiteral("Configuração dos Tipos de Folha de Pagamento / Diárias"), AcRelFolha);
  espelho(rel, QStringLiteral("Códigos para Unidades Orçamentárias (UO.BAS - 104)"), AcRelUnidOrc);
  espelho(rel, QStringLiteral("Códigos para Orgãos (OR.BAS - 103)"), AcRelOrgaos);
  espelho(rel, QStringLiteral("Códigos para Unidades Gestoras (UG.BAS - 108) "), AcRelUnidGestora);

  QMenu *util = menuBar()->addMenu(QStringLiteral("   Utilitários"));
  MnuImportaFolha = util->addAction(QStringLiteral("Importação dos Arquivos da Folha de Pagto (.CPF)"));
  MnuComparaFolha = util->addAction(QStringLiteral("Comparar Arquivo Externo da Folha de Pagamento"));
  MnuCaminhoNotas = util->addAction(QStringLiteral("Caminho do Editor de Texto (Bloco de Notas)"));
  connect(MnuImportaFolha, &QAction::triggered, this, [] {
    TfrmImportaFolha janela;
    MostraModalComFundo(&janela);
  });
  connect(MnuComparaFolha, &QAction::triggered, this, [] {
    TfrmComparaFolha janela;
    MostraModalComFundo(&janela);
  });
  connect(MnuCaminhoNotas, &QAction::triggered, this, &TFrmPrincipalVORDA::MnuCaminhoNotasClick);
  MnuAcertaDuplicados = util->addAction(QStringLiteral("Acerta Cadastros Duplicados  (Fornecedores)"));
  connect(MnuAcertaDuplicados, &QAction::triggered, this, &TFrmPrincipalVORDA::AcertaCadastrosDuplicadosClick);
}

void TFrmPrincipalVORDA::montaBarraStatus() {
  QStatusBar *barra = statusBar();
  barra->setObjectName(QStringLiteral("StatusBar1"));
  barra->setSizeGripEnabled(false);
  // Four panels, in the order FormShow fills them: year, client name, version and user. Each is
  // fixed at its minimum width.
  for (int largura : {108, 360, 110, 40}) {
    auto *p = new QLabel(barra);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setMinimumWidth(largura);
    p->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    barra->addWidget(p);
    paineis_ << p;
  }
}

QString TFrmPrincipalVORDA::Painel(int indice) const {
  // value() gives null for an index out of range, so Painel(7) returns an empty string instead of
  // reading past the list.
  return paineis_.value(indice) ? paineis_[indice]->text() : QString();
}

void TFrmPrincipalVORDA::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // showEvent arrives again on every restore after a minimise; mostrado_ lets FormShow run only on
  // the first one.
  if (mostrado_) return;
  mostrado_ = true;
  FormShow();
}

void TFrmPrincipalVORDA::FormShow() {
  const QString versao = VersaoExe();
  const QString exe = arquivoDoPrograma(QStringLiteral("VORDA2022.exe"));
  // When the program file is not found, the title is left empty.
  if (!exe.isEmpty())
    setWindowTitle(QStringLiteral("PLUV 8.0 - MODULO VORDA - Atualizado dia ") +
                   QFileInfo(exe).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                   QStringLiteral("   ") + QStringLiteral("Versão : ") + versao);
  else setWindowTitle(QString());

  paineis_[2]->setText(QStringLiteral("Versão : ") + versao);
  paineis_[3]->setText(QStringLiteral("Usuário: ") + argumentos.value(2));
  // The user panel grows to fit its text but never shrinks below its starting 40 pixels.
  paineis_[3]->setMinimumWidth(qMax(40, paineis_[3]->sizeHint().width()));

  // On a screen 800 pixels wide the window is maximised again, on top of the state the constructor
  // set.
  if (larguraTela() == 800) setWindowState(windowState() | Qt::WindowMaximized);

  DiretorioIni(QStringLiteral("PLUV.INI"), false);
  paineis_[0]->setText(AnoDoProgramaIni());

  {
    // Only the first row is read: its first column becomes the year in AnoExercicio and its second
    // the client panel. An empty table clears the year and leaves that panel as it was.
    vorda::db::Leitura q(dm_->Conexao, QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
    vorda::db::Statement &Qr = q.linhas();
    if (Qr.next()) {
      AnoExercicio = Qr.getString(0);
      paineis_[1]->setText(Qr.getString(1));
    } else {
      AnoExercicio.clear();
    }
    // A year Y gives the label "- Y ", and no year gives "-  "; the shadow label copies the same
    // text.
    LabANO1->setText(QStringLiteral("- ") + AnoExercicio + QStringLiteral(" "));
    LabANO2->setText(LabANO1->text());
  }

  RzGroup1->defineAberto(false);
  RzGroup2->defineAberto(false);
  RzGroup4->defineAberto(false);
  // The keyboard starts on the side bar's first group, shown.
  GaranteFoco();
}

QMdiSubWindow *TFrmPrincipalVORDA::FilhaAtiva() const {
  if (QMdiSubWindow *atual = mdi_->currentSubWindow()) return atual;
  // A minimised child may have lost the activation; it is still the one in use.
  const auto historico = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
  // The activation history ends with the most recently active child, so last() is the one used
  // last.
  return historico.isEmpty() ? nullptr : historico.last();
}

bool TFrmPrincipalVORDA::FilhaOcupada() const {
  // A child marks itself busy through the Ocupada property of its widget; one busy child is enough
  // to block.
  for (const QMdiSubWindow *s : mdi_->subWindowList())
    if (s->widget() && s->widget()->property("Ocupada").toBool()) return true;
  return false;
}

bool TFrmPrincipalVORDA::eventFilter(QObject *objeto, QEvent *evento) {
  if (evento->type() == QEvent::FocusIn) {
    auto *controle = static_cast<QWidget *>(objeto);
    const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
    // A Tab from a control that is still shown (or from none) is the user's;
    // the toolkit's Tab on from a control being hidden is not. The menu bar
    // gives the focus back to the control it took it from.
    const bool navegou = ((razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason) &&
                          (!focoAnterior_ || focoAnterior_->isVisible())) ||
                         razao == Qt::MenuBarFocusReason;
    // A FocusIn on the control the window already means to focus, such as one set by PoeFoco,
    // passes through, and so does the user's navigation.
    if (!navegou && controle != focoDaJanela_) {
      // What the toolkit hands on by itself goes where the keyboard is meant
      // to be: the active child window's place, or the side bar.
      if (QWidget *alvo = LugarDoFoco(); alvo != controle) {
        PoeFoco(alvo);
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(objeto, evento);
}

QWidget *TFrmPrincipalVORDA::LugarNaBarra() const {
  // A remembered side-bar control is used only while it is set and ParadaDeTab accepts it.
  // Otherwise the focus goes to the caption of RzGroup4, the first group added.
  return ladoDoFoco_ && vorda::ui::ParadaDeTab(ladoDoFoco_) ? ladoDoFoco_.data() : RzGroup4->cabecalho();
}

QWidget *TFrmPrincipalVORDA::LugarDoFoco() const {
  // An active SubJanela decides first through lugarDoFoco. A null answer, or a plain
  // QMdiSubWindow, falls through to the side bar.
  if (auto *atual = qobject_cast<SubJanela *>(mdi_->currentSubWindow()))
    if (QWidget *lugar = atual->lugarDoFoco()) return lugar;
  return LugarNaBarra();
}

void TFrmPrincipalVORDA::PoeFoco(QWidget *alvo) {
  // Recording the target before setFocus makes the FocusIn it causes match focoDaJanela_, so
  // eventFilter lets it through.
  focoDaJanela_ = alvo;
  alvo->setFocus(Qt::OtherFocusReason);
}

void TFrmPrincipalVORDA::GaranteFoco() {
  const QWidget *foco = QApplication::focusWidget();
  // A visible focus is left alone, unless it sits on a bare QMdiSubWindow frame.
  if (foco && foco->isVisible() && !qobject_cast<const QMdiSubWindow *>(foco)) return;
  PoeFoco(LugarDoFoco());
}

void TFrmPrincipalVORDA::FilhaMinimizada(QMdiSubWindow *filha) {
  // Only when the keyboard was in it: the focus went with it, or nowhere.
  const QWidget *foco = QApplication::focusWidget();
  // If the focus is somewhere outside this child, the keyboard was elsewhere and nothing moves.
  if (foco && foco != filha && !filha->isAncestorOf(foco)) return;
  const auto historico = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
  // Walking from the end of the history tries the most recently active children first. Hidden,
  // minimised or non-SubJanela entries are passed over.
  for (auto i = historico.crbegin(); i != historico.crend(); ++i) {
    auto *outra = qobject_cast<SubJanela *>(*i);
    if (!outra || outra == filha || !outra->isVisible() || outra->isMinimized()) continue;
    mdi_->setActiveSubWindow(outra);
    outra->devolveFoco();
    return;
  }
  // None is left: the side bar, at the control the keyboard opened the
  // child from, or at its first group.
  if (auto *sub = qobject_cast<SubJanela *>(filha)) ladoDoFoco_ = sub->origem;
  PoeFoco(LugarNaBarra());
}

void TFrmPrincipalVORDA::closeEvent(QCloseEvent *event) {
  // While a child is busy, the close is refused silently and the window stays open.
  if (FilhaOcupada()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

QMdiSubWindow *TFrmPrincipalVORDA::AbreJanelaFilha(QWidget *janela) {
  if (FilhaOcupada()) {
    // This call owns the window: when it cannot be shown, it is deleted and null is returned.
    delete janela;
    return nullptr;
  }
  auto *sub = new SubJanela;
  // origem is taken only from a shown control outside any child, that is, where the keyboard was
  // when this child was opened.
  if (focoDaJanela_ && !focoDaJanela_->isHidden() && !SubJanela::De(focoDaJanela_)) sub->origem = focoDaJanela_;
  // Only one child is shown at a time: the visible one is closed before the new one is added.
  if (QMdiSubWindow *atual = FilhaAtiva(); atual && atual->isVisible()) atual->close();
  // Updates are off while the child is added and maximised, so it is not first painted at its
  // normal size.
  setUpdatesEnabled(false);
  sub->setWidget(janela);
  mdi_->addSubWindow(sub);
  connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates antes, Qt::WindowStates agora) {
    // Only the step into the minimised state is reported, so FilhaMinimizada runs once per
    // minimise.
    if (!(antes & Qt::WindowMinimized) && (agora & Qt::WindowMinimized)) FilhaMinimizada(sub);
  });
  // With delete-on-close off, close keeps the subwindow alive; only the exit button deletes it,
  // after removing it from the area.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->showMaximized();
  mdi_->setActiveSubWindow(sub);
  setUpdatesEnabled(true);
  return sub;
}

void TFrmPrincipalVORDA::SpeedButton1Click() {
  // Nothing happens while a child is busy. Otherwise the exit button first closes the visible
  // child, and it closes the main window only when no child is visible.
  if (FilhaOcupada()) return;
  QMdiSubWindow *atual = FilhaAtiva();
  if (atual && atual->isVisible()) {
    if (QWidget *w = atual->widget()) w->close();
    mdi_->removeSubWindow(atual);
    delete atual;
    GaranteFoco();
    return;
  }
  close();
}

void TFrmPrincipalVORDA::FechaFilhaAtiva() {
  // The child minimises (FilhaMinimizada moves the keyboard on), or keeps
  // its run going and the focus where it is.
  if (QMdiSubWindow *atual = FilhaAtiva(); atual && atual->isVisible()) atual->close();
}

void TFrmPrincipalVORDA::AcGerarExecute() {
  if (FilhaOcupada()) return;
  auto *janela = new TfrmGeraArquivoTXT;
  janela->PesquisaEmpresa = [janela]() -> std::optional<TfrmGeraArquivoTXT::EntidadeEscolhida> {
    // A search that picks nothing yields nullopt. Otherwise the result's empresa, nome and
    // codMunTce become the chosen entity.
    const std::optional<EmpresaPesquisada> e = TFrmPesquisaEmpresa::Pesquisa(janela);
    if (!e) return std::nullopt;
    return TfrmGeraArquivoTXT::EntidadeEscolhida{e->empresa, e->nome, e->codMunTce};
  };
  janela->EscolheDiretorio = [](const QString &atual) { return TfrmOpenDiretorio::Escolhe(atual); };
  frmGeraArquivoTXT = janela;
  AbreJanelaFilha(janela);
}

void TFrmPrincipalVORDA::AcUtilEditorExecute() {
  // Opens the same dialog as the menu item below, but parented to this window and without the
  // backdrop.
  TfrmCaminhoNotas janela(this);
  janela.exec();
}

void TFrmPrincipalVORDA::MnuCaminhoNotasClick() {
  TfrmCaminhoNotas janela;
  MostraModalComFundo(&janela);
}

void TFrmPrincipalVORDA::AcertaCadastrosDuplicadosClick() {
  try {
    const QString programa = arquivoDoPrograma(QStringLiteral("Mesclador.exe"));
    if (!programa.isEmpty()) {
      // The path is quoted so one containing spaces runs as a single program. A failed start is
      // thrown so the catch below shows its message box.
      if (!ExecutaPrograma(QLatin1Char('"') + programa + QLatin1Char('"')))
        throw std::runtime_error("the clean-up tool did not start");
    } else {
      // When the file is not found, the user is told where to get it and nothing runs.
      vorda::ui::caixa(QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\r"
                                      "Arquivo: \"Mesclador.exe\"\rFaça um Donwload do Arquivo em: \"") +
                           kEnderecoMesclador + QStringLiteral("\"!"),
                       QStringLiteral("Atenção"), vorda::ui::Icone::Informacao, vorda::ui::Botao::Ok, this);
    }
  } catch (...) {
    vorda::ui::caixa(QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !\r\r"
                                    "               Favor Verificar !!!               "),
                     QStringLiteral("Atenção"), vorda::ui::Icone::Informacao, vorda::ui::Botao::Ok, this);
  }
}

void TFrmPrincipalVORDA::BitHelpClick() { AbreAjuda(QStringLiteral("::/KORVI_SIM_PG1.htm")); }
