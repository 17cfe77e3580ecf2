#pragma once
#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/UFundo.h"
#include "platform/ui/Ligacao.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QToolButton;
class Tdm;
class TGrupo;
class TGrupoBarra;
class TEvFocusColor;

// The main window: a multiple-document frame with the year band on top, the
// side bar of actions, the main menu and the status bar. Every other window
// of the program is opened from here.
//
// The keyboard reaches the side bar and the help button by Tab (Shift+Tab
// and Tab past a child window's last control included), never by a click.
// The focus is never on nothing, and always shown: the program starts with
// it on the side bar's first group; a child window minimised (or closed)
// with the keyboard in it hands it to the child window used before it, or,
// when none is left open, to the side-bar control the child was opened
// from (the first group when the mouse opened it). What the toolkit hands
// on by itself (to the window's first control when a window is activated
// with none focused, to the next one when the focused control is hidden)
// goes to that same place, not to whatever control comes next. "Sair"
// never takes the focus.
class TFrmPrincipalVORDA : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFrmPrincipalVORDA(QWidget *parent = nullptr);
  ~TFrmPrincipalVORDA() override;

  // Status-bar panels: 0 year, 1 entity, 2 version, 3 user.
  QString Painel(int indice) const;

  // Opens a child window maximised: the visible active child is asked to
  // close first. The main window owns the new child. While a child is busy
  // (see FilhaOcupada) nothing opens: `janela` is freed and null returned.
  QMdiSubWindow *AbreJanelaFilha(QWidget *janela);
  // Whether a child window says it is busy (its property "Ocupada", such as
  // a generation run): it is then neither replaced nor freed, and the
  // program does not end.
  bool FilhaOcupada() const;
  // "Gerar Arquivos": a new generation window with the lookups it uses.
  void AcGerarExecute();
  // The editor path window: plain modal ("Editor de arquivos") or over a
  // backdrop (the menu item).
  void AcUtilEditorExecute();
  void MnuCaminhoNotasClick();
  // "Sair": frees the active child window, or ends the program.
  void SpeedButton1Click();
  // Ctrl+F4: the active child window is asked to close, as its own close
  // button asks it (the generation window keeps a run in progress and
  // minimises; the tree minimises).
  void FechaFilhaAtiva();
  void AcertaCadastrosDuplicadosClick();
  void BitHelpClick();

  QMdiArea *mdi() const { return mdi_; }
  // The active child window (the last active one when none has the focus).
  QMdiSubWindow *FilhaAtiva() const;

  // The screen width the show handler looks at (the screen's, by default).
  std::function<int()> larguraTela;
  // The command line (the application's, by default); the second argument
  // is the user name.
  QStringList argumentos;

  // Side-bar actions, by group.
  QAction *AcGerar;
  QAction *AcCadDadosOrgaos, *AcCadGestores, *AcCadResponsavel, *AcCadObras, *AcCadDiarias, *AcCadRPPS;
  QAction *AcRelExtra, *AcRelFonteRecurso, *AcRelConta, *AcRelUnidOrcRec, *AcRelFolha, *AcRelOrgaos, *AcRelUnidGestora,
      *AcRelUnidOrc;
  QAction *AcUtilEditor;
  // Menu items with windows of their own.
  QAction *MnuObras, *MnuFonteRecurso, *MnuImportaFolha, *MnuComparaFolha, *MnuCaminhoNotas, *MnuAcertaDuplicados;

  QLabel *LabANO1, *LabANO2;
  QToolButton *SpeedButton1;
  QPushButton *BitHelp;
  TGrupoBarra *RzGroupBar1;
  TGrupo *RzGroup1, *RzGroup2, *RzGroup3, *RzGroup4;
  TEvFocusColor *EvFocusColor1;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *objeto, QEvent *evento) override;

 private:
  // Where the keyboard is meant to be: the active child window's place, or
  // the side bar's.
  QWidget *LugarDoFoco() const;
  QWidget *LugarNaBarra() const;
  void PoeFoco(QWidget *alvo);
  // The focus on `LugarDoFoco` when it is on nothing shown.
  void GaranteFoco();
  // A child window just minimised: the keyboard, if it was there, goes on.
  void FilhaMinimizada(QMdiSubWindow *filha);
  void FormShow();
  QAction *criaAcao(const char *nome, const QString &legenda, const QString &categoria);
  void montaMenu();
  // Enables `acao` and makes it open a new T modally over a backdrop, freed when it closes.
  template <class T>
  void AbreModal(QAction *acao) {
    acao->setEnabled(true);
    connect(acao, &QAction::triggered, this, [] {
      T janela;
      MostraModalComFundo(&janela);
    });
  }
  void montaBarraStatus();

  Tdm *dm_;
  QMdiArea *mdi_;
  // The program's focused widget and this window's before the latest change
  // of focus: what the focus comes from, and what it may go back to.
  QPointer<QWidget> focoAnterior_;
  QPointer<QWidget> focoDaJanela_;
  // The side bar's place once the last child window left it.
  QPointer<QWidget> ladoDoFoco_;
  QList<QLabel *> paineis_;
  bool mostrado_ = false;
  // Follows the application's changes of focus into the two above; it ends
  // before they go, as the focused control of a child window may go after.
  vorda::ui::Ligacao acompanhaFoco_;
};
