#pragma once
// The generation window: the user chooses what to generate, starts and
// cancels a run, watches its progress, reads the file list and the error log
// and prints the cover letter, the labels and the error report. All the
// generation work is done by its data module; the window copies the choices
// into it and the module drives the window back through Tela.
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/ui/Widgets.h"

class QLabel;
class QProgressBar;
class QTabWidget;
class TDM_GerarArquivos;

class TfrmGeraArquivoTXT : public QWidget {
  Q_OBJECT
  // True while a run is active: the main window then neither frees nor
  // replaces this window.
  Q_PROPERTY(bool Ocupada READ Ocupada)

 public:
  explicit TfrmGeraArquivoTXT(QWidget *parent = nullptr);
  ~TfrmGeraArquivoTXT() override;

  // --- what the creator plugs in (the lookups live in another library)

  // The row chosen in the entity lookup.
  struct EntidadeEscolhida {
    QVariant empresa;    // TABEMPRESA.EMPRESA
    QString nome;        // TABEMPRESA.NOME
    QVariant codMunTce;  // TABEMPRESA.CODMUNTCE (may be null)
  };
  // Opens the entity lookup modally; nothing when the user gave up. Unset:
  // the entity button does nothing but put the focus back.
  std::function<std::optional<EntidadeEscolhida>()> PesquisaEmpresa;
  // Opens the folder picker over a backdrop, starting at `atual`; the folder
  // chosen, or empty. Unset: the folder button does nothing.
  std::function<QString(const QString &atual)> EscolheDiretorio;
  // Starts `programa` detached with `argumentos` (no shell); whether it
  // started. Preset to vorda::processo::IniciaSeparado.
  std::function<bool(const QString &programa, const QStringList &argumentos)> IniciaPrograma;

  // The window's own data module (lives as long as the window).
  TDM_GerarArquivos *DM_GeraArquivos() const { return dm_; }
  bool Ocupada() const;

  // --- handlers
  void FormShow();
  void FormClose();
  void cboMesSIMChange();
  void edMunicipioExit();
  void btnEntidadeClick();
  // The entity label follows the number typed in the entity edit.
  void edEmpresaChange();
  void btnAbrirClick();
  void CheckBoxXMLClick();
  void CheckTODClick();
  void btnGeraArq1Click();
  void BitParar1Click();
  void btnEtiqueta1Click();
  void btnOficioClick();
  void btnVisualizar1Click();
  void GridListDblClick();
  void AlternaAbaSQL();  // Ctrl+F10
  void DBGrid1DblClick(int coluna);
  void DBGrid1TitleClick(int coluna);

  // Whether the file box of (layout "GE.BAS", court code "101") is ticked;
  // false when there is no such box.
  bool ArquivoMarcado(const QString &layout, const QString &codigo) const;
  // Counts the ticked file boxes into the module's QtdProc and lists them,
  // " | GEBAS101" each, into its ListaEtiquetas.
  void MontaListaEtiquetas();

  // The editor read from KORVIPARAM.ini at the last double click.
  QString VarBlocoNotas;

  // --- controls (names as the module and the users know them)
  QLabel *pTitulo;
  TRzBitBtn *btnGeraArq, *BitParar;
  QTabWidget *PgGeral;
  QWidget *TabPrincipal, *TabEscolha, *TabErros, *TabSQL;

  TEdit *edMunicipio, *edEmpresa, *edCaminho;
  TSpeedButton *btnEntidade, *btnAbrir;
  QLabel *lblNome;
  TComboBox *cboMesSIM, *ComboResponsavel, *ComboTipoEnvio, *ComboTipoBalancete;
  TCheckBox *CheckConsolidar;
  QLabel *Status, *LabContaErros;
  QProgressBar *ProgParcial, *ProgTotal;
  TDBGrid *GridList;
  TRzBitBtn *btnEtiqueta, *btnOficio;
  TCheckBox *CkZipar;

  // The 90 file boxes, in court-code order (the window's component order).
  QList<TCheckBox *> CaixasArquivo;
  QWidget *PanelArquivos;  // "Listagem dos arquivos a serem gerados", disabled
  TCheckBox *CheckBoxXML, *CheckTOD;
  TCheckBox *CheckBAS, *CheckORC, *CheckBAL, *CheckDCR, *CheckLCO, *CheckOSC, *CheckDCD, *CheckCRD, *CheckOUT,
      *CheckOSE, *CheckCPF, *CheckRPP, *CheckPAT, *CheckCTR;

  TRzBitBtn *btnVisualizar;
  TDBGrid *DBGrid1;
  TMemo *Memo3;
  TComboBox *ComboFiltroErro, *ComboXML;

  TMemo *Memo1;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void criaControles();
  QWidget *montaPaginaGeracao();
  QWidget *montaPaginaEscolha();
  QWidget *montaPaginaErros();
  void ligaDataModule();
  void ligaEventos();
  void mostraAvisoEditor();
  void preparaLargurasDaLista();

  TDM_GerarArquivos *dm_ = nullptr;
  bool mostrado_ = false;
};

// The generation window the main window opened last.
extern QPointer<TfrmGeraArquivoTXT> frmGeraArquivoTXT;
